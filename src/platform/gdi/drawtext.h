// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QString>

namespace kv {

class TCanvas;

constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;

// Measures or draws text in the surface's selected sample font (the
// surface's QFont mapped through the font mapper when none is selected).
// DT_CALCRECT: sets rect's width to the widest line's and its height to
// all lines' and draws nothing. Otherwise draws the text from rect's
// top-left corner, left- and top-aligned, turned by the font's escapement
// about that corner, clipped to rect unless DT_NOCLIP is given. Lines and
// "&" marks as TTextLayout says. Returns the height of the text.
int DrawText(TCanvas &canvas, const QString &text, QRect &rect, unsigned format);

} // namespace kv
