// SPDX-License-Identifier: MIT
#include "platform/gdi/drawtext.h"

#include "platform/gdi/canvas.h"
#include "platform/gdi/drawstrategies.h"
#include "platform/gdi/face.h"
#include "platform/gdi/fontfile.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "platform/gdi/textlayer.h"
#include "platform/gdi/textlayout.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace kv {

namespace {

// Measures text, or paints it line by line through a QPainter. The font is the canvas's sample
// font, or else one built here from its QFont, and its layout alone answers a measuring call. For
// drawing, one frame is set up first, which the glyph strategy and the decorations share. Each
// line gets its opaque background if asked for, then glyphs, then decorations; the text layer
// follows the last line.
std::unique_ptr<TFontHandle> fontFromQFont(const QFont &font)
{
    // Qt gives -1 here for a font sized in points; 10 points then become 13.33 pixels and a height
    // of -13.
    double pixels = font.pixelSize();
    if (pixels <= 0)
        pixels = font.pointSizeF() * 96.0 / 72.0;
    const int height = -std::max(1, int(std::lround(pixels)));
    return CreateFont(qint16(height), 0, 0, 0, qint16(font.weight()), font.italic() ? 1 : 0,
                      font.underline() ? 1 : 0, font.strikeOut() ? 1 : 0, 1, 0, 0, 0, 0, font.family());
}

} // namespace

int DrawText(TCanvas &canvas, const QString &text, QRect &rect, unsigned format)
{
    // One check of each font file for all the reads of this text.
    const TFontFile::Operation reading;
    std::unique_ptr<TFontHandle> fallback;
    const TFontHandle *font = canvas.sampleFont();
    if (!font) {
        fallback = fontFromQFont(canvas.font());
        font = fallback.get();
    }
    const auto layout = font->layout(text);
    if (format & DT_CALCRECT) {
        rect.setWidth(layout->width());
        rect.setHeight(layout->height());
        return layout->height();
    }
    QPainter *painter = canvas.painter();
    const TMappedFont &m = font->mapped();
    if (!painter || layout->lines().empty())
        return layout->height();

    painter->save();
    // Set before any transform changes, so the clip stays upright in the caller's coordinates even
    // for turned text.
    if (!(format & DT_NOCLIP))
        painter->setClipRect(rect, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing, m.antialiased);
    // A face forgotten since the font was made stands for none.
    TFace &face = *m.face;
    const bool drawsGlyphs = face.isValid();
    // Qt applies the leftmost factor first: turn about the origin, move to rect's corner, then the
    // caller's transform.
    const TTextFrame frame{*painter, m, face,
                           QTransform().rotate(-m.escapement) *
                               QTransform::fromTranslate(rect.left(), rect.top()) * painter->worldTransform(),
                           canvas.fontColor()};
    std::optional<TGlyphStrategy> glyphs;
    std::optional<TDecorations> decorations;
    if (drawsGlyphs) {
        glyphs.emplace(PickGlyphStrategy(frame));
        decorations.emplace(frame);
    }
    const int lineHeight = layout->lineHeight();
    for (size_t i = 0; i < layout->lines().size(); ++i) {
        const TLayoutLine &line = layout->lines()[i];
        const double top = double(i) * lineHeight;
        const double baseline = top + m.ascent;
        if (canvas.opaqueText()) {
            // Set again for each line, so the fill does not depend on the transform the previous
            // line's drawing left.
            painter->setTransform(frame.block);
            // The small subtraction keeps rounding noise from adding a pixel: 40.0000001 fills 40,
            // 40.2 fills 41.
            painter->fillRect(QRectF(0, top, std::ceil(line.width - 1e-6), lineHeight), canvas.brushColor());
        }
        // An invalid face still gets its backgrounds and text layer.
        if (!drawsGlyphs)
            continue;
        std::visit([&](auto &strategy) { strategy.drawLine(line, baseline); }, *glyphs);
        decorations->drawLine(line, baseline);
    }
    WriteTextLayer(*painter, *layout, frame.block, m);
    painter->restore();
    return layout->height();
}

} // namespace kv
