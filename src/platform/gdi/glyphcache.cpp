// SPDX-License-Identifier: MIT
#include "platform/gdi/glyphcache.h"

#include "platform/gdi/face.h"

#include <QColor>
#include <algorithm>
#include <utility>

namespace kv {

// Renders glyphs on demand and keeps them for reuse. A lookup goes by the whole key, and this hash
// takes in the same fields as the key's equality, so a field that tells glyphs apart belongs in
// both. On a miss the face rasterizes the glyph, the result becomes an image, a mask or both, and
// its size joins a running byte count that decides when everything is dropped. A returned
// reference lasts only until the next insertion or clearing.
size_t qHash(const TGlyphKey &k, size_t seed)
{
    return qHashMulti(seed, k.face, k.glyph, k.em64, k.matrix[0], k.matrix[1], k.matrix[2], k.matrix[3],
                      k.quarterX, k.quarterY, k.mode, k.colour);
}

namespace {

// A sub-pixel glyph's multiply mask and, unless black, its ink.
void subpixelGlyph(const QImage &coverage, QRgb colour, TCachedGlyph &glyph)
{
    const QSize size = coverage.size();
    const int alpha = qAlpha(colour);
    const int red = qRed(colour);
    const int green = qGreen(colour);
    const int blue = qBlue(colour);
    const bool black = red == 0 && green == 0 && blue == 0;
    glyph.mask = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (!black)
        glyph.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
        auto *mask = reinterpret_cast<QRgb *>(glyph.mask.scanLine(y));
        auto *ink = black ? nullptr : reinterpret_cast<QRgb *>(glyph.image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Coverage of each stripe, times the colour's own alpha.
            const int r = qRed(in[x]) * alpha / 255;
            const int g = qGreen(in[x]) * alpha / 255;
            const int b = qBlue(in[x]) * alpha / 255;
            const int most = std::max({r, g, b});
            // The largest coverage becomes the alpha, so no channel exceeds it, as premultiplied
            // pixels require. Coverages 200, 100 and 50 give (0, 100, 150) with alpha 200.
            mask[x] = qRgba(most - r, most - g, most - b, most);
            if (ink)
                ink[x] = qRgba(red * r / 255, green * g / 255, blue * b / 255, 0);
        }
    }
}

} // namespace

const TCachedGlyph &TGlyphCache::glyph(TFace &face, const TGlyphKey &key, const TRasterRequest &request)
{
    auto it = m_glyphs.constFind(key);
    if (it != m_glyphs.constEnd())
        return it.value();
    // A glyph that yields no image is stored empty as well, so it is not rendered again at each
    // use.
    TCachedGlyph glyph;
    TGlyphRaster raster;
    if (face.rasterize(key.glyph, request, raster) && raster.colour) {
        glyph.image = std::move(raster.image);
        glyph.offset = raster.offset;
    } else if (raster.subpixel) {
        subpixelGlyph(raster.image, key.colour, glyph);
        glyph.offset = raster.offset;
    } else if (!raster.image.isNull()) {
        QImage coloured(raster.image.size(), QImage::Format_ARGB32_Premultiplied);
        coloured.fill(QColor::fromRgba(key.colour));
        coloured.setAlphaChannel(raster.image);
        glyph.image = std::move(coloured);
        glyph.offset = raster.offset;
    }
    const qint64 bytes = glyph.image.sizeInBytes() + glyph.mask.sizeInBytes() +
                         qint64(sizeof(TGlyphKey) + sizeof(TCachedGlyph));
    // Tested before the new glyph is counted, so a glyph larger than the limit is still stored,
    // alone.
    if (m_bytes + bytes > kMaxBytes)
        clear();
    m_bytes += bytes;
    return m_glyphs.insert(key, std::move(glyph)).value();
}

void TGlyphCache::clear()
{
    m_glyphs.clear();
    m_bytes = 0;
}

void TGlyphCache::keepFor(quint64 generation)
{
    if (generation == m_generation)
        return;
    // Clearing leaves the generation as it was, so it is set separately.
    clear();
    m_generation = generation;
}

} // namespace kv
