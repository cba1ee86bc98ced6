// SPDX-License-Identifier: MIT
#include "platform/system/rounding.h"

#include <cmath>

namespace kv {

double RoundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5)
        return lower + 1;
    if (fraction < 0.5)
        return lower;
    // Exactly halfway, so the even neighbour is taken: -2.5 has lower -3, fmod gives -1, and the
    // result is -2.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

} // namespace kv
