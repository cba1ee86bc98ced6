// SPDX-License-Identifier: MIT
#include "platform/gdi/rasterizer.h"

#include "platform/gdi/freetypeface.h"

#include <QTransform>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BITMAP_H
#include FT_LCD_FILTER_H
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kv {

namespace {

// Sets FreeType's filter across sub-pixels (fontconfig's numbering, -1 for
// FreeType's default) before a sub-pixel glyph is rendered.
void useLcdFilter(int filter)
{
    static int current = -2;
    if (filter == current)
        return;
    current = filter;
    const FT_LcdFilter ft = filter == 0   ? FT_LCD_FILTER_NONE
                            : filter == 2 ? FT_LCD_FILTER_LIGHT
                            : filter == 3 ? FT_LCD_FILTER_LEGACY
                                          : FT_LCD_FILTER_DEFAULT;
    // A FreeType built without its own filters renders sub-pixels its own
    // way and refuses any filter; the glyphs are still sub-pixel ones.
    FT_Library_SetLcdFilter(FreeTypeLibrary(), ft);
}

// A sub-pixel bitmap (three samples across, or down, per pixel) as an image
// of each pixel's red, green and blue coverage; bgr orders take the samples
// the other way round.
QImage lcdImage(const FT_Bitmap &bitmap, int order)
{
    const bool vertical = bitmap.pixel_mode == FT_PIXEL_MODE_LCD_V;
    const int width = int(vertical ? bitmap.width : bitmap.width / 3);
    const int height = int(vertical ? bitmap.rows / 3 : bitmap.rows);
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const qptrdiff pitch = std::abs(bitmap.pitch);
    const bool reversed = order == 2 || order == 4;
    const qptrdiff step = vertical ? pitch : 1; // from one sample of a pixel to the next
    for (int row = 0; row < height; ++row) {
        const uchar *in = bitmap.buffer + qptrdiff(vertical ? row * 3 : row) * pitch;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int col = 0; col < width; ++col) {
            const uchar *p = in + (vertical ? col : col * 3);
            const int first = p[0];
            const int middle = p[step];
            const int last = p[2 * step];
            line[col] = reversed ? qRgb(last, middle, first) : qRgb(first, middle, last);
        }
    }
    return image;
}

// A BGRA bitmap (premultiplied) as an image.
QImage bgraImage(const FT_Bitmap &bitmap)
{
    QImage image(int(bitmap.width), int(bitmap.rows), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const uchar *in = bitmap.buffer + qptrdiff(row) * std::abs(bitmap.pitch);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(int(row)));
        for (unsigned col = 0; col < bitmap.width; ++col) {
            const uchar *p = in + col * 4;
            line[col] = qRgba(p[2], p[1], p[0], p[3]);
        }
    }
    return image;
}

// Coverage of any depth as Format_Alpha8.
QImage alphaImage(const FT_Bitmap &source)
{
    if (source.pixel_mode == FT_PIXEL_MODE_GRAY && source.num_grays == 256) {
        // Already a byte of coverage per pixel: row by row as it stands.
        QImage image(int(source.width), int(source.rows), QImage::Format_Alpha8);
        for (unsigned row = 0; row < source.rows && !image.isNull(); ++row)
            std::memcpy(image.scanLine(int(row)), source.buffer + qptrdiff(row) * std::abs(source.pitch),
                        source.width);
        return image;
    }
    FT_Bitmap bitmap;
    FT_Bitmap_Init(&bitmap);
    if (FT_Bitmap_Convert(FreeTypeLibrary(), &source, &bitmap, 1) != 0 || !bitmap.buffer) {
        FT_Bitmap_Done(FreeTypeLibrary(), &bitmap);
        return {};
    }
    const int levels = std::max(2, int(bitmap.num_grays));
    QImage image(int(bitmap.width), int(bitmap.rows), QImage::Format_Alpha8);
    for (unsigned row = 0; row < bitmap.rows && !image.isNull(); ++row) {
        const uchar *in = bitmap.buffer + qptrdiff(row) * std::abs(bitmap.pitch);
        uchar *line = image.scanLine(int(row));
        for (unsigned col = 0; col < bitmap.width; ++col)
            line[col] = uchar(std::min(255, int(in[col]) * 255 / (levels - 1)));
    }
    FT_Bitmap_Done(FreeTypeLibrary(), &bitmap);
    return image;
}

// An outline-less colour face: its strike scaled to the em and turned as
// asked.
bool rasterizeStrike(TFreeTypeFace &ftFace, quint32 glyph, const TRasterRequest &r, TGlyphRaster &out)
{
    FT_Face face = ftFace.face();
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return false;
    const FT_Bitmap &source = slot->bitmap;
    if (!source.buffer || source.rows == 0 || source.width == 0 || source.rows > 4096 || source.width > 4096)
        return false;
    const QImage strike = bgraImage(source);
    // The strike scaled to the em and turned as asked, in device pixels
    // (y down) from the pen.
    const double f = r.emPixels / ftFace.colourStrike();
    const QTransform t(r.xx * f, -r.yx * f, -r.xy * f, r.yy * f, 0, 0);
    const QRectF from(slot->bitmap_left, -slot->bitmap_top, source.width, source.rows);
    const QRectF to = t.mapRect(from);
    if (to.width() < 0.5 || to.height() < 0.5 || to.width() > 4096 || to.height() > 4096)
        return false;
    out.image = strike.transformed(t, Qt::SmoothTransformation);
    out.offset = QPoint(int(std::lround(to.left())), int(std::lround(to.top())));
    out.colour = true;
    return !out.image.isNull();
}

// FreeType's load flags for the request's hinting and target.
FT_Int32 loadFlags(const TRasterRequest &r, bool lcd)
{
    const bool vertical = r.subpixel >= 3;
    FT_Int32 flags = FT_LOAD_NO_BITMAP;
    if (!r.hinting || r.hintStyle == 0)
        flags |= FT_LOAD_NO_HINTING;
    else if (!r.antialias)
        flags |= FT_LOAD_TARGET_MONO;
    else if (r.hintStyle == 1)
        flags |= FT_LOAD_TARGET_LIGHT;
    else if (lcd && r.hintStyle == 3)
        flags |= vertical ? FT_LOAD_TARGET_LCD_V : FT_LOAD_TARGET_LCD;
    else
        flags |= FT_LOAD_TARGET_NORMAL;
    if (r.hinting && r.autohint)
        flags |= FT_LOAD_FORCE_AUTOHINT;
    return flags;
}

// The outline in the slot rendered as the request asks.
bool renderOutline(FT_GlyphSlot slot, const TRasterRequest &r, bool lcd, TGlyphRaster &out)
{
    FT_Render_Mode mode = r.antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    QRect pixels; // sub-pixel glyphs: the pixels the outline touches, y up
    if (lcd) {
        FT_BBox box{};
        FT_Outline_Get_CBox(&slot->outline, &box);
        const int left = int(std::floor(double(box.xMin) / 64));
        const int bottom = int(std::floor(double(box.yMin) / 64));
        pixels = QRect(left, bottom, int(std::ceil(double(box.xMax) / 64)) - left,
                       int(std::ceil(double(box.yMax) / 64)) - bottom);
        useLcdFilter(r.lcdFilter);
        mode = r.subpixel >= 3 ? FT_RENDER_MODE_LCD_V : FT_RENDER_MODE_LCD;
    }
    if (FT_Render_Glyph(slot, mode) != 0)
        return false;
    const FT_Bitmap &source = slot->bitmap;
    if (!source.buffer || source.rows == 0 || source.width == 0 || source.rows > 8192 || source.width > 8192)
        return false;
    if (source.pixel_mode == FT_PIXEL_MODE_LCD || source.pixel_mode == FT_PIXEL_MODE_LCD_V) {
        // The filter spreads ink by a pixel beyond the pixels the outline
        // touches; that spill is cut, so that a sub-pixel glyph covers the
        // pixels its grayscale rendering covers and no others.
        const QImage image = lcdImage(source, r.subpixel);
        const QRect own(pixels.left() - slot->bitmap_left,
                        slot->bitmap_top - (pixels.top() + pixels.height()), pixels.width(), pixels.height());
        const QRect kept = own & image.rect();
        if (kept.isEmpty())
            return false;
        out.image = image.copy(kept);
        out.offset = QPoint(slot->bitmap_left + kept.left(), -slot->bitmap_top + kept.top());
        out.subpixel = true;
        return !out.image.isNull();
    }
    if (source.pixel_mode == FT_PIXEL_MODE_BGRA) {
        out.image = bgraImage(source);
        out.offset = QPoint(slot->bitmap_left, -slot->bitmap_top);
        out.colour = true;
        return !out.image.isNull();
    }
    QImage coverage = alphaImage(source);
    if (coverage.isNull())
        return false;
    out.image = std::move(coverage);
    out.offset = QPoint(slot->bitmap_left, -slot->bitmap_top);
    return true;
}

} // namespace

bool RasterizeGlyph(TFreeTypeFace &ftFace, quint32 glyph, const TRasterRequest &r, TGlyphRaster &out)
{
    out = TGlyphRaster();
    if (ftFace.isBitmap() || r.emPixels <= 0 || r.emPixels > kLargestRasterEm)
        return false;
    if (ftFace.colourStrike() > 0)
        return rasterizeStrike(ftFace, glyph, r, out);
    FT_Face face = ftFace.face();
    if (!FT_IS_SCALABLE(face))
        return false;
    // Back to the size of outlines in units whatever happens below.
    struct UnitSize
    {
        TFreeTypeFace &face;
        ~UnitSize() { face.useUnitSize(); }
    } unitSize{ftFace};
    if (!ftFace.useRenderSize(std::max<qint64>(1, std::llround(r.emPixels * 64))))
        return false;
    // Colour layers (COLR) come from FreeType when it is asked for colour;
    // it loads each layer itself, so the transform goes to the face.
    const bool layers = FT_HAS_COLOR(face) && r.antialias;
    const bool lcd = r.antialias && !layers && r.subpixel >= 1 && r.subpixel <= 4;
    FT_Int32 flags = loadFlags(r, lcd);
    const auto fixed = [](double v) {
        return FT_Fixed(std::lround(std::clamp(v, -32000.0, 32000.0) * 65536));
    };
    FT_Matrix matrix{fixed(r.xx), fixed(r.xy), fixed(r.yx), fixed(r.yy)};
    FT_Vector delta{FT_Pos(std::lround(r.dx * 64)), FT_Pos(std::lround(r.dy * 64))};
    if (layers) {
        flags |= FT_LOAD_COLOR;
        FT_Set_Transform(face, &matrix, &delta);
    }
    struct Untransform
    {
        FT_Face face;
        bool on;
        ~Untransform()
        {
            if (on)
                FT_Set_Transform(face, nullptr, nullptr);
        }
    } untransform{face, layers};
    if (!ftFace.mayLoad(glyph) || FT_Load_Glyph(face, glyph, flags) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || !OutlineWithinBounds(slot->outline, r.emPixels * 64))
        return false;
    if (!layers) {
        if (r.bold)
            FT_Outline_EmboldenXY(&slot->outline, FT_Pos(std::lround(r.emPixels / 24.0 * 64)), 0);
        FT_Outline_Transform(&slot->outline, &matrix);
        FT_Outline_Translate(&slot->outline, delta.x, delta.y);
    }
    return renderOutline(slot, r, lcd, out);
}

} // namespace kv
