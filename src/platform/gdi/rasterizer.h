// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>
#include <QtGlobal>

namespace kv {

class TFreeTypeFace;

// How one glyph is to be rendered for a screen.
struct TRasterRequest
{
    double emPixels = 0; // the em in device pixels, for hinting
    // Device pixels (y up) from pixels of the em: x' = xx x + xy y, y' = yx x + yy y.
    double xx = 1, xy = 0, yx = 0, yy = 1;
    double dx = 0, dy = 0; // where the pen stands inside its pixel, y up
    bool bold = false;
    bool antialias = true;
    bool hinting = true;
    int hintStyle = 3; // 0 none, 1 slight, 2 medium, 3 full
    bool autohint = false;
    // Sub-pixel glyphs, antialiased only: the order of the device's colour
    // stripes as fontconfig gives it (1 rgb, 2 bgr, 3 vrgb, 4 vbgr; anything
    // else renders grayscale) and fontconfig's filter across them (-1 not
    // given: FreeType's default; 0 none, 1 default, 2 light, 3 legacy).
    int subpixel = 0;
    int lcdFilter = -1;
};

// A rendered glyph: its coverage (Format_Alpha8) and where the image's
// top-left pixel lies from the pen's pixel, in device pixels (y down).
struct TGlyphRaster
{
    QImage image;
    QPoint offset;
    // A colour glyph (bitmap strike or colour layers): the image is
    // premultiplied ARGB32 in its own colours.
    bool colour = false;
    // A sub-pixel glyph: the image (RGB32) holds the coverage of each
    // pixel's red, green and blue stripe in its red, green and blue channel,
    // whatever the stripes' order on the device.
    bool subpixel = false;
};

// The largest em a glyph is rendered at, in pixels.
constexpr double kLargestRasterEm = 4000;

// Renders a glyph of an outline face with FreeType at the request's size,
// hinting and transform: grayscale (or monochrome where the request is not
// antialiased), as coverage per colour stripe where the request asks for
// sub-pixels (never for colour glyphs), kept to the pixels the glyph's
// outline touches, and colour glyphs (colour layers, or an outline-less
// face's colour strike scaled) in their own colours. False for bitmap
// faces (their glyphs are drawn as paths of their pixels), for glyphs
// without ink and for failures; out is then left empty.
bool RasterizeGlyph(TFreeTypeFace &face, quint32 glyph, const TRasterRequest &request, TGlyphRaster &out);

} // namespace kv
