// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/facehandle.h"

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRgb>

namespace kv {

class TFace;
struct TRasterRequest;

// What tells one rendered glyph from another: the face, the glyph, its em
// in 26.6 pixels of the device it is drawn on (the font's em times the
// device's pixel ratio, so a glyph of a screen of ratio 2 is never taken
// for one of ratio 1; what is rendered depends on that em alone), the turn
// and slant (in 1/4096), the pen's quarter pixel, the rendering (bold,
// antialias, hinting, autohint, hint style, sub-pixel order and filter, as
// the face's settings give them at that em, packed by DrawText) and the
// colour.
struct TGlyphKey
{
    TFaceHandle face;
    quint32 glyph = 0;
    qint32 em64 = 0;
    qint32 matrix[4] = {};
    quint8 quarterX = 0;
    quint8 quarterY = 0;
    quint16 mode = 0;
    QRgb colour = 0;
    friend bool operator==(const TGlyphKey &, const TGlyphKey &) = default;
};
size_t qHash(const TGlyphKey &key, size_t seed = 0);

// A glyph ready to be drawn in its key's colour.
struct TCachedGlyph
{
    // Premultiplied, in the key's colour; null for a glyph without ink. For
    // a sub-pixel glyph the ink of each stripe (colour times the stripe's
    // coverage c) with no alpha, drawn with CompositionMode_Plus; null for
    // black.
    QImage image;
    // Sub-pixel glyphs, drawn with CompositionMode_Multiply before the
    // image: alpha the largest coverage m of the pixel's stripes, each
    // channel m - c. On an opaque pixel this leaves background times
    // (1 - c) in each channel, so that with the image each channel is
    // background times (1 - c) plus colour times c; on a pixel of any alpha
    // whose stripes are covered alike it is the usual blend over it.
    QImage mask;
    QPoint offset;
};

// The glyphs rendered for screens, owned by the face registry: bounded in
// memory (dropped all at once when they pass kMaxBytes), and dropped when
// the registry's generation moves.
class TGlyphCache final
{
public:
    static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

    // The glyph of the key, rendered by the face for the request on first
    // use.
    const TCachedGlyph &glyph(TFace &face, const TGlyphKey &key, const TRasterRequest &request);
    qint64 bytes() const { return m_bytes; }
    void clear();
    // Keeps the glyphs only if they were rendered under this generation.
    void keepFor(quint64 generation);

private:
    QHash<TGlyphKey, TCachedGlyph> m_glyphs;
    qint64 m_bytes = 0;
    quint64 m_generation = 0;
};

} // namespace kv
