// SPDX-License-Identifier: MIT
#pragma once

namespace kv {

// What a face keeps for good of its metrics, in its units, upwards
// positive: the em, ascent and descent of the cell (descent positive below
// the baseline), the centre and thickness of the underline, the top and
// thickness of the strike-out stroke, and the average character width.
// Bitmap faces: units are 26.6 pixels of their strike, whose em and cell
// height in pixels come with them.
struct TFaceMetrics
{
    double unitsPerEm = 1000;
    double ascent = 0;
    double descent = 0;
    double underlinePosition = 0;
    double underlineThickness = 0;
    double strikeOutPosition = 0;
    double strikeOutThickness = 0;
    // The four above are known (sfnt faces read the underline when drawing
    // first asks for it: measuring needs none of them).
    bool lines = false;
    double averageCharWidth = 0;
    bool bitmap = false;
    int strikePixels = 0;
    int strikeCellHeight = 0;
    friend bool operator==(const TFaceMetrics &, const TFaceMetrics &) = default;
};

// The most a face's ascent or descent may reach, in ems: no real font's
// cell goes beyond 2.5 em either way (DejaVu Math TeX Gyre reaches 2.4).
constexpr double kMostCellEms = 4;

// Brings a cell read from a font into a sane range: ascent and descent each
// between 0 and kMostCellEms em (a bitmap face's whole pixels); a cell of
// nothing, or one turned inside out (its descent above its ascent), 0.8 em
// above the baseline and 0.2 em below it; and a bitmap face's cell height
// from the result. Whatever the font says, the text's
// height is then never negative nor beyond a few ems a line.
void KeepCellSane(TFaceMetrics &metrics);

} // namespace kv
