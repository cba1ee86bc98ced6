// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/glyphcache.h"
#include "platform/gdi/rasterizer.h"

#include <QColor>
#include <QTransform>
#include <optional>
#include <variant>

class QPaintEngine;
class QPainter;

namespace kv {

class TFace;
struct TLayoutLine;
struct TMappedFont;
struct TShapedGlyph;

// What every way of drawing a laid-out text needs of one DrawText call.
struct TTextFrame
{
    QPainter &painter;
    const TMappedFont &font;
    TFace &face;
    // From the block's pixels (y down from its top-left corner, the
    // escapement applied) to the painter's device.
    QTransform block;
    QColor colour;
};

// The painter's own transform from its world to its device's pixels (a
// widget's place in its window's backing store, a screen's or an image's
// device pixel ratio: 1.25, 2, ...) where that is a scale alike in x and y
// and a move; nullopt where it is any other transform.
std::optional<QTransform> DeviceScale(const QPainter &painter);
// The scale of DeviceScale (1 where there is none or it is another
// transform).
double DeviceRatio(const QPainter &painter);

// Glyphs rendered by FreeType at their size, hinting and turn, kept in the
// face registry's glyph cache and drawn as images on whole device pixels:
// for raster surfaces (screens, images) under no more than a translation.
// On a device of more pixels than the layout has (a device pixel ratio of
// 1.25, 2, 3, ...) glyphs are rendered at the em in the device's pixels,
// with the face's fontconfig settings for that em, and placed in the
// device's pixels, so that they are as sharp as on a screen of ratio 1;
// the layout, its widths and heights stay in the painter's units.
// Upright antialiased text on a target in colour is rendered per colour
// stripe where the face's settings give a sub-pixel order.
class TRenderedGlyphs final
{
public:
    TRenderedGlyphs(const TTextFrame &frame, const QPaintEngine &engine, const QTransform &toDevice);
    void drawLine(const TLayoutLine &line, double baseline);

private:
    const TTextFrame &m_frame;
    TGlyphCache &m_cache;
    TRasterRequest m_request;
    TGlyphKey m_key;
    QTransform m_toDevice;   // from the block's pixels to the device's
    QTransform m_fromDevice; // the painter's transform that draws in the device's pixels
    bool m_horizontal = false;
};

// Glyph outlines filled as painter paths under the painter's transform:
// printers, scaled painters and bitmap faces. In a PDF of 300 dots per inch
// or more, a line's glyphs are one path of whole device dots (0.085 mm at
// 300 dpi, finer above), written with few digits: the document is a
// fraction of the size of one with exact coordinates, and looks the same.
class TGlyphOutlines final
{
public:
    explicit TGlyphOutlines(const TTextFrame &frame);
    void drawLine(const TLayoutLine &line, double baseline) const;
    void drawGlyph(const TShapedGlyph &glyph, double baseline) const;

private:
    QTransform glyphTransform(const TShapedGlyph &glyph, double baseline) const;
    const TTextFrame &m_frame;
    QTransform m_glyphScale; // units to pixels, with synthetic italic's slant
    QTransform m_turn;       // the orientation, about each glyph's origin
    bool m_onDeviceDots = false;
    QTransform m_toDevice; // from the painter's world to its device
};

// Where glyphs are filled as outlines, colour glyphs are images rendered
// upright at the device's scale (at most 8 device pixels to one of the
// layout), turned and placed as the outline would be; glyphs without
// colour are filled as outlines.
class TColourGlyphImages final
{
public:
    explicit TColourGlyphImages(const TTextFrame &frame);
    void drawLine(const TLayoutLine &line, double baseline) const;

private:
    const TTextFrame &m_frame;
    TGlyphOutlines m_outlines;
    double m_deviceScale = 1;
    TRasterRequest m_request;
};

using TGlyphStrategy = std::variant<TRenderedGlyphs, TColourGlyphImages, TGlyphOutlines>;
// How the frame's glyphs reach its painter.
TGlyphStrategy PickGlyphStrategy(const TTextFrame &frame);

// The lines drawn over the glyphs: the underline, the marks of "&" prefixes
// (underlined spans) and the strike-out, at the face's own positions and
// thicknesses, at least one pixel thick.
class TDecorations final
{
public:
    explicit TDecorations(const TTextFrame &frame);
    void drawLine(const TLayoutLine &line, double baseline) const;

private:
    const TTextFrame &m_frame;
    double m_underlineCentre = 0;
    double m_underlineThickness = 1;
    double m_strikeTop = 0;
    double m_strikeThickness = 1;
    double m_ratio = 1; // device pixels to one of the layout's
};

} // namespace kv
