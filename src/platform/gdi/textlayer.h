// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QTransform;

namespace kv {

class TTextLayout;
struct TMappedFont;

// On a PDF surface (printing), writes the lines of a laid-out text once
// more as invisible text over the drawn glyphs: each line in a font of the
// user interface, stretched to the line's drawn width along its baseline and
// turned with it, so that the document's samples can be searched and copied
// while the page looks as before (the glyphs themselves are outlines, which
// carry no text). block maps the layout's pixels (line i's top at i times
// the line height) to the painter's device. Nothing happens elsewhere.
void WriteTextLayer(QPainter &painter, const TTextLayout &layout, const QTransform &block,
                    const TMappedFont &font);

} // namespace kv
