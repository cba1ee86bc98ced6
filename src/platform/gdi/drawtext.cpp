// SPDX-License-Identifier: MIT
#include "platform/gdi/drawtext.h"

#include "platform/gdi/canvas.h"
#include "platform/gdi/face.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "platform/gdi/textlayout.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kv {

namespace {

// Synthetic italic leans glyphs by a fifth of their height.
constexpr double kItalicSlant = 0.2;

std::unique_ptr<TFontHandle> fontFromQFont(const QFont &font)
{
    double pixels = font.pixelSize();
    if (pixels <= 0)
        pixels = font.pointSizeF() * 96.0 / 72.0;
    const int height = -std::max(1, int(std::lround(pixels)));
    return CreateFont(qint16(height), 0, 0, 0, qint16(font.weight()), font.italic() ? 1 : 0,
                      font.underline() ? 1 : 0, font.strikeOut() ? 1 : 0, 1, 0, 0, 0, 0, font.family());
}

// A horizontal stroke along a line, y given as its centre.
QRectF stroke(double from, double to, double centre, double thickness)
{
    const double top = std::round(centre - thickness / 2);
    return QRectF(from, top, to - from, thickness);
}

} // namespace

int DrawText(TCanvas &canvas, const QString &text, QRect &rect, unsigned format)
{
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
    if (!(format & DT_NOCLIP))
        painter->setClipRect(rect, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing, m.antialiased);
    const QTransform base = painter->worldTransform();
    const QTransform block =
        QTransform().rotate(-m.escapement) * QTransform::fromTranslate(rect.left(), rect.top()) * base;
    const QColor color = canvas.fontColor();
    const double sx = m.unitScale * m.xScale;
    const double sy = m.unitScale;
    const QTransform glyphScale(sx, 0, m.syntheticItalic ? kItalicSlant * sy : 0, -sy, 0, 0);
    const QTransform turn = QTransform().rotate(-m.orientation);
    const int lineHeight = layout->lineHeight();

    double underlineCentre = 0;
    double underlineThickness = 1;
    double strikeTop = 0;
    double strikeThickness = 1;
    if (m.face) {
        underlineThickness = std::max(1.0, std::round(m.face->underlineThickness() * sy));
        underlineCentre = -m.face->underlinePosition() * sy;
        strikeThickness = std::max(1.0, std::round(m.face->strikeOutThickness() * sy));
        strikeTop = -m.face->strikeOutPosition() * sy;
    }

    for (size_t i = 0; i < layout->lines().size(); ++i) {
        const TLayoutLine &line = layout->lines()[i];
        const double top = double(i) * lineHeight;
        const double baseline = top + m.ascent;
        if (canvas.opaqueText()) {
            painter->setTransform(block);
            painter->fillRect(QRectF(0, top, std::ceil(line.width - 1e-6), lineHeight), canvas.brushColor());
        }
        if (!m.face)
            continue;
        for (const TShapedGlyph &g : line.glyphs) {
            const QPainterPath &path = m.face->glyphPath(g.glyph, m.syntheticBold);
            if (path.isEmpty())
                continue;
            painter->setTransform(glyphScale * turn * QTransform::fromTranslate(g.x, baseline - g.y) * block);
            painter->fillPath(path, color);
        }
        painter->setTransform(block);
        if (m.underline && line.width > 0)
            painter->fillRect(stroke(0, line.width, baseline + underlineCentre, underlineThickness), color);
        for (const auto &[from, to] : line.marks)
            painter->fillRect(stroke(from, to, baseline + underlineCentre, underlineThickness), color);
        if (m.strikeOut && line.width > 0)
            painter->fillRect(QRectF(0, std::round(baseline + strikeTop), line.width, strikeThickness),
                              color);
    }
    painter->restore();
    return layout->height();
}

} // namespace kv
