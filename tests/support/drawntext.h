// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/fonthandle.h"

#include <QImage>
#include <QPainter>
#include <memory>

// Text drawn through the text engine (DT_NOCLIP, from the given top left)
// on a white RGB32 image of the given size, for the tests of the engine.
inline QImage DrawnText(std::unique_ptr<kv::TFontHandle> font, const QString &text, QSize size, QPoint at)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    kv::TCanvas canvas(&painter);
    canvas.selectFont(std::move(font));
    QRect rect(at, QSize(0, 0));
    kv::DrawText(canvas, text, rect, kv::DT_NOCLIP);
    painter.end();
    return image;
}
