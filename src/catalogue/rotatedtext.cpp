// SPDX-License-Identifier: MIT
#include "catalogue/rotatedtext.h"

#include "catalogue/sampletext.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/textlayout.h"
#include "platform/system/rounding.h"

#include <QPolygonF>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {

// Works out the upright box that a turned block of text fills. RotatedExtent and
// MeasureRotatedText go through TTurn, which turns the size of the whole block and rounds its
// corners to pixels. MeasureOrientedText instead joins the boxes of the laid-out lines and glyphs,
// because a font orientation turns each glyph on its own. Both measuring functions work on the
// sample as MeasuredSampleText cuts it.
RotatedBox RotatedExtent(int w, int h, int angle)
{
    return TTurn(angle).extent(w, h);
}

TTurn::TTurn(int angle)
{
    const double a = angle * std::numbers::pi / 1800.0;
    m_cos = std::cos(a);
    m_sinBack = std::sin(-a);
    m_sin = std::sin(a);
    m_cosBack = std::cos(-a);
}

RotatedBox TTurn::extent(int w, int h) const
{
    // Level: every product is exact, and the block is its own box.
    if (m_cos == 1 && m_sin == 0 && m_sinBack == 0 && w >= 0 && h >= 0)
        return RotatedBox{0, 0, w, h};
    // With y growing downwards, the far end of the top edge is (w cos a, -w sin a) and the lower
    // left corner (h sin a, h cos a). A 100 x 20 block at 900 gives (0, -100) and (20, 0), hence
    // dx 0, dy 100, w 20, h 100.
    const int p2x = int(RoundHalfEven(m_cos * w));
    const int p2y = int(RoundHalfEven(m_sinBack * w));
    const int p4x = int(RoundHalfEven(m_sin * h));
    const int p4y = int(RoundHalfEven(m_cosBack * h));
    const int p3x = p2x + p4x;
    const int p3y = p2y + p4y;
    const int left = std::min({0, p2x, p3x, p4x});
    const int right = std::max({0, p2x, p3x, p4x});
    const int top = std::min({0, p2y, p3y, p4y});
    const int bottom = std::max({0, p2y, p3y, p4y});
    return RotatedBox{-left, -top, right - left, bottom - top};
}

bool TurnedHeightNeedsWidth(int angle)
{
    // At a whole number of half turns sin(a) is below 1e-14 in size, so the
    // width's corner moves less than half a pixel up or down for any width
    // a 16-bit extent holds, and rounds to the baseline.
    return angle % 1800 != 0;
}

namespace {

qint16 to16(int value)
{
    // Clamping comes before the cast, which would turn 40000 into -25536.
    return static_cast<qint16>(std::clamp(value, 0, 32767));
}

} // namespace

void MeasureRotatedText(TCanvas &canvas, const QString &text, qint16 angle, qint16 &dx, qint16 &dy, qint16 &w,
                        qint16 &h)
{
    const QString sample = MeasuredSampleText(text);
    if (sample.isEmpty()) {
        dx = dy = w = h = 0;
        return;
    }
    QRect rect(0, 0, 0, 0);
    DrawText(canvas, sample, rect, DT_CALCRECT);
    const RotatedBox box = RotatedExtent(rect.width(), rect.height(), angle);
    dx = to16(box.dx);
    dy = to16(box.dy);
    w = to16(box.w);
    h = to16(box.h);
}

QRect MeasureOrientedText(TCanvas &canvas, const QString &text, qint16 angle)
{
    const QString sample = MeasuredSampleText(text);
    const TFontHandle *font = canvas.sampleFont();
    if (sample.isEmpty() || !font)
        return QRect();
    const auto layout = font->layout(sample);
    const TMappedFont &m = font->mapped();
    // Qt turns clockwise for positive degrees when y points down, so the counter-clockwise
    // orientation is negated.
    const QTransform turn = QTransform().rotate(-m.orientation);
    const int lineHeight = layout->lineHeight();
    QRectF reach;
    for (size_t i = 0; i < layout->lines().size(); ++i) {
        const TLayoutLine &line = layout->lines()[i];
        const double top = double(i) * lineHeight;
        reach |= QRectF(0, top, line.width, lineHeight);
        const double baseline = top + m.ascent;
        for (const TShapedGlyph &g : line.glyphs) {
            const QRectF glyph(0, -m.ascent, std::max(g.advance, 0.0), m.ascent + m.descent);
            // The left factor applies first: the glyph turns about its own origin and only then
            // moves to its place. Swapped, it would swing about the text's start.
            reach |= (turn * QTransform::fromTranslate(g.x, baseline - g.y)).mapRect(glyph);
        }
    }
    const QRectF turned = QTransform().rotate(-angle / 10.0).mapRect(reach);
    // The tolerance keeps rounding noise from adding a pixel: a right edge of 100.0000001 stays
    // 100, not 101.
    const int left = int(std::floor(turned.left() + 1e-6));
    const int top = int(std::floor(turned.top() + 1e-6));
    const int right = int(std::ceil(turned.right() - 1e-6));
    const int bottom = int(std::ceil(turned.bottom() - 1e-6));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace kv
