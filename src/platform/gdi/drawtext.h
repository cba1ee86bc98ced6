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
//
// On a raster surface under no more than a translation (a screen, an
// image), glyphs of outline faces are rendered by FreeType at their size
// with the font's hinting and antialiasing and kept in the face registry's
// bounded glyph cache (by face, glyph, size, angle, quality, colour and
// quarter-pixel position; see glyphcache.h);
// elsewhere (printers, scaled painters) and for bitmap faces they are filled
// as outlines. Where the face's fontconfig settings give a sub-pixel order
// (rgb, bgr, vrgb, vbgr), upright antialiased text on an image, pixmap or
// window in colour is rendered per colour stripe, with the settings'
// filter, and blended channel by channel on opaque pixels; turned text,
// printers and the rest stay grayscale. Measuring is the same either way.
int DrawText(TCanvas &canvas, const QString &text, QRect &rect, unsigned format);

} // namespace kv
