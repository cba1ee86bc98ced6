// SPDX-License-Identifier: MIT
#pragma once

namespace kv {

// Nearest integer, a value exactly halfway going to the even neighbour
// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2), whatever the floating-point
// rounding mode.
double RoundHalfEven(double value);

} // namespace kv
