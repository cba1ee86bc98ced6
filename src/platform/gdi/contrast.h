// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace kv {

// The relative luminance of a colour (0 black, 1 white), as the contrast
// rules of accessibility guidelines define it on sRGB.
double RelativeLuminance(const QColor &colour);
// The contrast of two colours, 1 (none) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);

// Text contrast that reads at the interface's sizes; pictures and lines need less.
inline constexpr double TextContrast = 4.5;
inline constexpr double GraphicContrast = 3.0;

// A colour the program names (a red row number, a blue link) on that
// background: the colour itself on a light background, where it was chosen
// to stand; on a dark one the same hue made lighter until it has at least
// minimum contrast (or white, when even that has not).
QColor ReadableOn(const QColor &colour, const QColor &background, double minimum);

} // namespace kv
