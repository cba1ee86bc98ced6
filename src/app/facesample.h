// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/logfont.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <memory>

class QPainter;

namespace kv {

class TFaceCatalogue;
class TFontHandle;

// A font of the text engine for one face of the catalogue, chosen by the
// caller rather than by the font mapper (a family's Condensed or Light face,
// which the grid's one row cannot show): an em of pixelEm pixels, with the
// weight, italic, underline and strike-out of styles added as the mapper
// adds what a face lacks (synthetic bold and slant).
std::unique_ptr<TFontHandle> FaceFont(const std::shared_ptr<const TFaceCatalogue> &catalogue, int faceIndex,
                                      const TLogFont &styles, int pixelEm);

// The upright styles of a sample in one face: the grid's weight, italic,
// underline and strike-out, nothing turned.
TLogFont FaceStyles(const TLogFont &gridFont);

// The first line of a sample, or the text to show when it is empty.
QString SampleLine(const QString &sample, const QString &fallback);

// Draws one line of text in the font from x, the line in the middle of
// clip's height, cut off at clip, in colour. Returns the line's width in
// pixels.
int DrawFaceLine(QPainter &painter, const QRect &clip, int x, const TFontHandle &font, const QString &text,
                 const QColor &colour);
// The width and height of the line in the font.
QSize FaceLineSize(const TFontHandle &font, const QString &text);

} // namespace kv
