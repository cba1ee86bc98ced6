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
};

} // namespace kv
