// SPDX-License-Identifier: MIT
#pragma once

#include "platform/system/rounding.h"

#include <QRect>
#include <QString>
#include <QtGlobal>

namespace kv {

class TCanvas;

// The smallest upright box around a w x h block turned by angle (tenths of
// a degree, counter-clockwise) about its top-left corner, and where in that
// box the corner lies: dx and dy from the box's left and top edges.
struct RotatedBox
{
    int dx = 0;
    int dy = 0;
    int w = 0;
    int h = 0;

    friend bool operator==(const RotatedBox &, const RotatedBox &) = default;
};

// The corners of the turned block are rounded one by one; the far corner is
// the sum of the two rounded ones.
RotatedBox RotatedExtent(int w, int h, int angle);

// RotatedExtent for many blocks at one angle, its sines and cosines worked
// out once: the same boxes.
class TTurn final
{
public:
    explicit TTurn(int angle);
    RotatedBox extent(int w, int h) const;

private:
    double m_cos = 1;
    double m_sinBack = 0; // the sine of the angle turned back
    double m_sin = 0;
    double m_cosBack = 1;
};

// Whether the height of the turned box depends on the block's width: not
// for a block that stays level or is turned upside down (a whole number of
// half turns), whose box is as high as the block whatever its width.
bool TurnedHeightNeedsWidth(int angle);

// Measures text (its first 255 characters, up to a zero character) in the
// surface's sample font and turns the extent by angle. Empty text gives
// zeros without measuring. The results are 16-bit and never negative (an
// extent beyond 32767 pixels stays at 32767).
void MeasureRotatedText(TCanvas &canvas, const QString &text, qint16 angle, qint16 &dx, qint16 &dy, qint16 &w,
                        qint16 &h);

// Where the text as drawn in the surface's sample font reaches, from its
// start point (the top-left corner of the unturned text): every character's
// box (its advance wide, the font's ascent and descent high) turned by the
// font's orientation about the character's own origin, and every line's box,
// all turned by angle. With an orientation of a whole turn, the same box as
// MeasureRotatedText's (-dx, -dy, w, h) up to rounding. Empty text or no
// sample font gives an empty box.
QRect MeasureOrientedText(TCanvas &canvas, const QString &text, qint16 angle);

} // namespace kv
