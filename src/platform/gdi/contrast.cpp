// SPDX-License-Identifier: MIT
#include "platform/gdi/contrast.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Colours are reduced to a luminance from linearised channels, two luminances to a ratio, and a
// colour too faint on a dark background is blended towards white until that ratio suffices.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor mix(const QColor &from, const QColor &to, double t)
{
    auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double RelativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor &colour, const QColor &background, double minimum)
{
    // A background is dark when white stands out on it more than black.
    const bool dark = ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background);
    if (!dark || ContrastRatio(colour, background) >= minimum)
        return colour.toRgb();
    // Steps of 5% from the faintest change up, so the first that passes stays closest to the
    // colour; step 20 is white.
    for (int step = 1; step <= 20; ++step) {
        const QColor lighter = mix(colour.toRgb(), Qt::white, step / 20.0);
        if (ContrastRatio(lighter, background) >= minimum)
            return lighter;
    }
    // Reached only when minimum exceeds white's own contrast, which is above 4.58 on a dark
    // background.
    return QColor(Qt::white);
}

} // namespace kv
