// SPDX-License-Identifier: MIT
#include "platform/gdi/textlayer.h"

#include "platform/gdi/fonthandle.h"
#include "platform/gdi/textlayout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <cmath>

namespace kv {

// Breaks the text again with the layout's own split, so that texts[i] and lines()[i] are the same
// line, with "&" marks already taken out. The layout must come from the same font, whose ascent
// and em size place the text.
void WriteTextLayer(QPainter &painter, const TTextLayout &layout, const QTransform &block,
                    const TMappedFont &font)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Pdf || layout.lines().empty() || font.pixelEm <= 0)
        return;
    QStringList texts;
    std::vector<std::vector<int>> marks;
    TTextLayout::split(layout.text(), texts, marks);
    // The interface's font finds a face for any character the catalogue
    // covers; its size is the sample's em, so a selection covers the line.
    QFont layerFont = QGuiApplication::font();
    layerFont.setPixelSize(std::max(1, int(std::lround(font.pixelEm))));
    // Measured for the painter's device, so that the natural width matches what drawText produces
    // there.
    const QFontMetricsF metrics(layerFont, painter.device());
    painter.save();
    painter.setFont(layerFont);
    // Fully transparent: the text is written to the page but leaves nothing to see.
    painter.setPen(QColor(0, 0, 0, 0));
    const int lineHeight = layout.lineHeight();
    for (size_t i = 0; i < layout.lines().size() && i < size_t(texts.size()); ++i) {
        const QString &text = texts[qsizetype(i)];
        const double width = layout.lines()[i].width;
        const double natural = metrics.horizontalAdvance(text);
        // A blank line has nothing to find, and a zero width would give a scale of zero or a
        // division by zero.
        if (text.trimmed().isEmpty() || width <= 0 || natural <= 0)
            continue;
        const double baseline = double(i) * lineHeight + font.ascent;
        // Applied from left to right: stretch about the line's start, move down to the baseline,
        // then map to the device. A line drawn 100 wide whose natural width is 80 is stretched by
        // 1.25. The transform replaces the previous line's instead of adding to it.
        painter.setTransform(QTransform::fromScale(width / natural, 1) *
                             QTransform::fromTranslate(0, baseline) * block);
        painter.drawText(QPointF(0, 0), text);
    }
    painter.restore();
}

} // namespace kv
