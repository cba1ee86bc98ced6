// SPDX-License-Identifier: MIT
#pragma once

namespace kv {

// The screen as the program sees it: logical pixels per inch (rounded) and
// the primary screen's size in pixels; 96 and 1024 x 768 without a screen.
class TScreen final
{
public:
    int PixelsPerInch() const;
    int Width() const;
    int Height() const;
};

TScreen *Screen();

} // namespace kv
