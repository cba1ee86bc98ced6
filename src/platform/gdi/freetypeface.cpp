// SPDX-License-Identifier: MIT
#include "platform/gdi/freetypeface.h"

#include "platform/gdi/charstringwork.h"
#include "platform/gdi/codepoint.h"
#include "platform/gdi/facemetrics.h"
#include "platform/gdi/fontfile.h"
#include "platform/gdi/sfntdirectory.h"
#include "platform/gdi/sfnttables.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BITMAP_H
#include FT_SIZES_H
#include FT_MULTIPLE_MASTERS_H
#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// FreeType reads through this stream; a failed read is a read of nothing.
unsigned long streamRead(FT_Stream stream, unsigned long offset, unsigned char *buffer, unsigned long count)
{
    // open() puts a raw pointer here; the face's m_file keeps the file alive until the destructor
    // has closed the face.
    auto *file = static_cast<TFontFile *>(stream->descriptor.pointer);
    // For a count of zero FreeType takes the result as an error code rather than a byte count, so
    // 0 means success. An offset equal to the size is still a valid position.
    if (count == 0) // a seek
        return offset <= stream->size ? 0 : 1;
    const qint64 n = file->read(qint64(offset), buffer, qint64(count));
    // A negative result must not reach the cast, which would turn it into a huge byte count.
    return n > 0 ? static_cast<unsigned long>(n) : 0;
}

// An sfnt face's view: its kept tables alone.
unsigned long viewRead(FT_Stream stream, unsigned long offset, unsigned char *buffer, unsigned long count)
{
    // Works as streamRead does, but offsets count from the start of the view, whose size open()
    // gave the stream.
    auto *view = static_cast<TSfntView *>(stream->descriptor.pointer);
    if (count == 0)
        return offset <= stream->size ? 0 : 1;
    const qint64 n = view->read(qint64(offset), buffer, qint64(count));
    return n > 0 ? static_cast<unsigned long>(n) : 0;
}

// Nothing to release: the file and the view belong to the TFreeTypeFace, which outlives the
// FreeType face that calls this.
void streamClose(FT_Stream) {}

// An outline as a painter path, scaled from 26.6 coordinates to units.
struct PathSink
{
    QPainterPath *path;
    // 1/64 for sfnt faces and 1 for other scalable ones. A point 500 design units out in an sfnt
    // face arrives as 32000 and leaves as 500.
    double scale;
    QPointF at(const FT_Vector *v) const { return {double(v->x) * scale, double(v->y) * scale}; }
};

// FreeType's contours close implicitly and no callback marks their end, so each move closes the
// contour before it; outline() closes the last. Returning 0 lets the decomposition go on, as in
// the other callbacks.
int moveTo(const FT_Vector *to, void *user)
{
    auto *sink = static_cast<PathSink *>(user);
    sink->path->closeSubpath();
    sink->path->moveTo(sink->at(to));
    return 0;
}

int lineTo(const FT_Vector *to, void *user)
{
    auto *sink = static_cast<PathSink *>(user);
    sink->path->lineTo(sink->at(to));
    return 0;
}

int conicTo(const FT_Vector *control, const FT_Vector *to, void *user)
{
    auto *sink = static_cast<PathSink *>(user);
    sink->path->quadTo(sink->at(control), sink->at(to));
    return 0;
}

int cubicTo(const FT_Vector *c1, const FT_Vector *c2, const FT_Vector *to, void *user)
{
    auto *sink = static_cast<PathSink *>(user);
    sink->path->cubicTo(sink->at(c1), sink->at(c2), sink->at(to));
    return 0;
}

// A bitmap glyph's set pixels as rectangles of 64 units (one pixel of the
// strike), each twice, a pixel apart, for bold.
QPainterPath bitmapPath(FT_GlyphSlot slot, bool bold)
{
    QPainterPath path;
    // Any depth (1, 2, 4 or 8 bits, colour) as one byte per pixel, rows of
    // the converted pitch; a glyph without bitmap lines has rows but no
    // buffer and draws nothing.
    if (!slot->bitmap.buffer || slot->bitmap.rows == 0 || slot->bitmap.width == 0)
        return path;
    // FT_Bitmap_Convert needs an initialised target and allocates its buffer, so FT_Bitmap_Done
    // has to run on both ways out. An alignment of 1 leaves the rows unpadded.
    FT_Bitmap bitmap;
    FT_Bitmap_Init(&bitmap);
    if (FT_Bitmap_Convert(FreeTypeLibrary(), &slot->bitmap, &bitmap, 1) != 0 || !bitmap.buffer) {
        FT_Bitmap_Done(FreeTypeLibrary(), &bitmap);
        return path;
    }
    // Mono converts to 0 and 1, 2 and 4 bits to 0..3 and 0..15.
    const unsigned levels = bitmap.num_grays > 0 ? unsigned(bitmap.num_grays) : 256;
    const int shifts = bold ? 2 : 1;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const uchar *bits = bitmap.buffer + qptrdiff(row) * std::abs(bitmap.pitch);
        // Set means at least half of the grey range: 1 of 2 levels, 8 of 16, 128 of 256.
        const auto set = [&](unsigned col) { return unsigned(bits[col]) * 2 >= levels; };
        // The row's upper edge, y upwards from the baseline. With bitmap_top 10, row 0 has its top
        // at 640 and its rectangle spans 576 to 640.
        const double top = double(slot->bitmap_top - int(row)) * 64;
        for (unsigned col = 0; col < bitmap.width;) {
            if (!set(col)) {
                ++col;
                continue;
            }
            // Neighbouring set pixels join into one rectangle to keep the path short: pixels 2 to
            // 4 give col 2, end 5 and a width of 192.
            unsigned end = col;
            while (end < bitmap.width && set(end))
                ++end;
            const double left = double(slot->bitmap_left + int(col)) * 64;
            for (int s = 0; s < shifts; ++s)
                path.addRect(QRectF(left + s * 64, top - 64, double(end - col) * 64, 64));
            col = end;
        }
    }
    FT_Bitmap_Done(FreeTypeLibrary(), &bitmap);
    // The two copies of a bold run overlap wherever it is wider than a pixel; an odd-even fill
    // would leave holes there.
    path.setFillRule(Qt::WindingFill);
    return path;
}

// Puts a variable face at an instance's coordinates (axes not named stay
// at their default); false when the face has no axes or refuses them.
bool setVariations(FT_Face face, const TVariations &variations)
{
    // FreeType allocates this description; it is released below once the axis ranges have been
    // read.
    FT_MM_Var *master = nullptr;
    if (!FT_HAS_MULTIPLE_MASTERS(face) || FT_Get_MM_Var(face, &master) != 0 || !master)
        return false;
    std::vector<FT_Fixed> coordinates(master->num_axis);
    for (FT_UInt i = 0; i < master->num_axis; ++i) {
        const FT_Var_Axis &axis = master->axis[i];
        coordinates[i] = axis.def;
        // Tags the face lacks are ignored, and of two values for one tag the later wins. Values
        // become 16.16 fixed point, held to the axis range: 1000 on an axis that ends at 900 gives
        // 900.
        for (const TVariation &v : variations) {
            if (FT_ULong(v.tag) == axis.tag)
                coordinates[i] =
                    std::clamp(FT_Fixed(std::lround(double(v.value) * 65536.0)), axis.minimum, axis.maximum);
        }
    }
    // Copied out first, since master is gone after the next line.
    const FT_UInt count = master->num_axis;
    FT_Done_MM_Var(FreeTypeLibrary(), master);
    return FT_Set_Var_Design_Coordinates(face, count, coordinates.data()) == 0;
}

} // namespace

// Called by outline() before it emboldens or decomposes a glyph. The bounds are in ems and the
// points in 26.6, so em converts between them: a face of 1000 units has an em of 64000, and its
// contours may run to 16,384,000 in all. The cheap tests come first, the walk over the points
// last.
bool OutlineWithinBounds(const FT_Outline &outline, double em)
{
    if (outline.n_points > kMostOutlinePoints || outline.n_points < 0 || outline.n_contours < 0)
        return false;
    // Without an em nothing can be measured and the divisions below would be by zero, so only an
    // empty outline passes.
    if (em <= 0)
        return outline.n_points == 0;
    if (outline.n_points > 0) {
        FT_BBox box{};
        // The control box takes in the off-curve points as well, so it is never smaller than the
        // drawn shape and needs no curve solving.
        FT_Outline_Get_CBox(&outline, &box);
        const double width = (double(box.xMax) - double(box.xMin)) / em;
        const double height = (double(box.yMax) - double(box.yMin)) / em;
        // The area is a limit of its own: a box of 10 by 4 ems passes both sides but fails at 40
        // square ems.
        if (width > kWidestOutlineEms || height > kWidestOutlineEms || width * height > kLargestOutlineArea)
            return false;
    }
    const double most = kLongestOutlineEms * em;
    double length = 0;
    int start = 0;
    for (int c = 0; c < outline.n_contours; ++c) {
        // The index of the contour's last point, inclusive. It must not fall behind the contour's
        // start or reach past the points, or the loop below would read outside the array.
        const int end = outline.contours[c];
        if (end < start || end >= outline.n_points)
            return false;
        for (int p = start; p <= end; ++p) {
            const FT_Vector &a = outline.points[p];
            // The last point joins back to the first, as the contour is closed when filled.
            const FT_Vector &b = outline.points[p == end ? start : p + 1];
            // Summed along the control polygon, which is at least as long as the curve it
            // describes.
            length += std::hypot(double(b.x - a.x), double(b.y - a.y));
        }
        if (length > most)
            return false;
        start = end + 1;
    }
    return true;
}

FT_Library FreeTypeLibrary()
{
    // Initialised once, on first use, even with several threads calling. A failure is kept too:
    // later calls return null without trying again.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0)
            lib = nullptr;
        return lib;
    }();
    return library;
}

std::unique_ptr<TFreeTypeFace> TFreeTypeFace::open(std::shared_ptr<TFontFile> file, int index,
                                                   const Options &options)
{
    FT_Library library = FreeTypeLibrary();
    if (!library || !file)
        return nullptr;
    // The constructor is private, so make_unique cannot be used. From here each early return
    // destroys the partly built object, whose destructor copes with a null m_face.
    std::unique_ptr<TFreeTypeFace> out(new TFreeTypeFace);
    out->m_file = std::move(file);
    out->m_sfnt = options.sfnt;
    // On the heap because FreeType keeps the stream's address for the life of the face;
    // value-initialised, so fields not set below are zero.
    out->m_stream = std::make_unique<FT_StreamRec>();
    FT_Stream stream = out->m_stream.get();
    // An sfnt face is read through a view of the tables its directory may
    // claim (see TSfntView), as the face alone: the view's face 0, with the
    // named instance asked for.
    const QByteArray magic = out->m_file->readExactly(0, std::min<qint64>(4, out->m_file->size()));
    // Decided by the file's first bytes, not by options.sfnt, so a face may have a view although
    // m_sfnt is false.
    if (IsSfnt(magic)) {
        // The low 16 bits number the face in the file, the bits above them the named instance.
        // Index 0x20001 opens the view on face 1 and leaves 0x20000: face 0 of the view, instance
        // 2.
        out->m_view = TSfntView::open(out->m_file, index & 0xFFFF);
        if (!out->m_view)
            return nullptr;
        stream->size = static_cast<unsigned long>(out->m_view->size());
        stream->descriptor.pointer = out->m_view.get();
        stream->read = viewRead;
        index &= ~0xFFFF;
    } else {
        stream->size = static_cast<unsigned long>(out->m_file->size());
        stream->descriptor.pointer = out->m_file.get();
        stream->read = streamRead;
    }
    stream->close = streamClose;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = stream;
    if (FT_Open_Face(library, &args, FT_Long(index), &out->m_face) != 0) {
        out->m_face = nullptr;
        return nullptr;
    }
    // A face that refuses the coordinates is not opened at all, rather than shown at its default
    // instance. Without coordinates the instance in the index stands.
    if (!options.variations.empty() && !setVariations(out->m_face, options.variations))
        return nullptr;
    if (!out->chooseSize(options))
        return nullptr;
    // A font-specific encoding of its own for the characters its Unicode
    // map lacks.
    FT_Face face = out->m_face;
    for (int i = 0; i < face->num_charmaps; ++i) {
        const FT_Encoding encoding = face->charmaps[i]->encoding;
        if (encoding == FT_ENCODING_ADOBE_CUSTOM || encoding == FT_ENCODING_MS_SYMBOL ||
            encoding == FT_ENCODING_NONE) {
            // The first such map counts. It belongs to the face and is not freed here.
            out->m_builtinCharmap = face->charmaps[i];
            break;
        }
    }
    // From here the active map is either Unicode or null, which glyphForChar() and
    // mappedCharacters() rely on.
    if (face->charmap && face->charmap->encoding != FT_ENCODING_UNICODE)
        face->charmap = nullptr; // characters go through the encoding by their byte
    // The size chooseSize() has just set. useRenderSize() works on another, so this one stays as
    // it is for useUnitSize() to return to.
    out->m_unitSize = face->size;
    return out;
}

// The cases are tried in order: colour strikes without outlines, other sfnt faces, other scalable
// faces, bitmap strikes. Each sets the face's current size, and false makes open() fail.
bool TFreeTypeFace::chooseSize(const Options &options)
{
    FT_Face face = m_face;
    if (m_sfnt && !FT_IS_SCALABLE(face) && FT_HAS_COLOR(face) && face->num_fixed_sizes > 0) {
        // Colour bitmaps only (CBDT, sbix): the largest strike, scaled.
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i) {
            if (face->available_sizes[i].y_ppem > face->available_sizes[best].y_ppem)
                best = i;
        }
        if (FT_Select_Size(face, best) != 0)
            return false;
        // A strike's y_ppem is in 26.6 pixels, rounded here: 6976 gives 109.
        m_colourStrike = std::max(1, int((face->available_sizes[best].y_ppem + 32) >> 6));
        return true;
    }
    if (m_sfnt) {
        // One pixel per design unit makes 26.6 coordinates 64 times the design units; this scale
        // undoes it.
        m_outlineScale = 1.0 / 64.0;
        return FT_Set_Pixel_Sizes(face, FT_UInt(options.unitsPerEm), FT_UInt(options.unitsPerEm)) == 0;
    }
    if (FT_IS_SCALABLE(face))
        return face->units_per_EM != 0 &&
               FT_Set_Pixel_Sizes(face, face->units_per_EM, face->units_per_EM) == 0;
    if (face->num_fixed_sizes <= 0)
        return false;
    // The strike closest to the size fontconfig listed (the first strike
    // when it listed none); the same one when the face is opened again.
    int best = 0;
    // A strike chosen at an earlier opening goes before the search by size, so that a reopened
    // face cannot end up on another one.
    if (options.strike >= 0 && options.strike < face->num_fixed_sizes) {
        best = options.strike;
    } else if (options.strikePixels > 0) {
        FT_Pos bestDistance = -1;
        for (int i = 0; i < face->num_fixed_sizes; ++i) {
            // Both in 26.6 pixels. Strikes of 10, 13 and 16 pixels for a wanted 14 lie 256, 64 and
            // 128 away, so the second is taken; a tie keeps the earlier.
            const FT_Pos d = std::abs(face->available_sizes[i].y_ppem - FT_Pos(options.strikePixels) * 64);
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
    }
    if (FT_Select_Size(face, best) != 0)
        return false;
    m_strike = best;
    return true;
}

TFreeTypeFace::~TFreeTypeFace()
{
    // Runs before the members are destroyed, so the stream, view and file are still there while
    // FreeType closes the face. This also frees both sizes.
    if (m_face)
        FT_Done_Face(m_face);
}

qint64 TFreeTypeFace::streamSize() const
{
    return qint64(m_stream->size);
}

bool TFreeTypeFace::isBitmap() const
{
    return !m_sfnt && !FT_IS_SCALABLE(m_face);
}

bool TFreeTypeFace::hasColour() const
{
    return m_colourStrike > 0 || FT_HAS_COLOR(m_face);
}

void TFreeTypeFace::readMetrics(TFaceMetrics &m) const
{
    FT_Face face = m_face;
    if (FT_IS_SCALABLE(face)) {
        // Units are 26.6 pixels at a size of one pixel per design unit.
        m.unitsPerEm = double(face->units_per_EM) * 64;
        m.ascent = double(face->ascender) * 64;
        // FreeType's descender is negative below the baseline; descent is positive there.
        m.descent = -double(face->descender) * 64;
        KeepCellSane(m);
        m.underlineThickness = double(face->underline_thickness) * 64;
        m.underlinePosition = double(face->underline_position) * 64;
        // A face without a usable underline gets one from its em: for 1000 units (64000) a
        // thickness of about 4571 at -6400. The strike-out takes its thickness from the result.
        if (m.underlineThickness <= 0) {
            m.underlineThickness = m.unitsPerEm / 14;
            m.underlinePosition = -m.unitsPerEm / 10;
        }
        m.strikeOutThickness = m.underlineThickness;
        m.strikeOutPosition = m.unitsPerEm * 0.28;
        m.averageCharWidth = m.unitsPerEm / 2;
        m.lines = true;
        return;
    }
    // Bitmap strikes: units are 26.6 pixels of the strike; lines one pixel
    // thick on whole pixels, the underline on the first row below the
    // baseline, the strike-out at about half the height of small letters.
    m.bitmap = true;
    const FT_Size_Metrics &metrics = face->size->metrics;
    // Whole pixels here, unlike the 26.6 y_ppem of available_sizes.
    m.strikePixels = std::max(1, int((metrics.y_ppem)));
    m.unitsPerEm = double(m.strikePixels) * 64;
    // A bitmap font says where its cell lies (FONT_ASCENT, FONT_DESCENT);
    // one whose descent lies above its ascent, or that reaches far beyond
    // its size, is brought into a sane range.
    m.ascent = double((metrics.ascender + 32) >> 6) * 64;
    m.descent = double((-metrics.descender + 32) >> 6) * 64;
    KeepCellSane(m);
    // Read back after KeepCellSane(), so that the lines follow the corrected cell.
    const int ascent = int(m.ascent / 64);
    const int descent = int(m.descent / 64);
    m.underlineThickness = 64;
    m.underlinePosition = descent >= 2 ? -96 : -32;
    m.strikeOutThickness = 64;
    // Whole-pixel arithmetic: an ascent of 11 gives 25 / 6 + 1 = 5 pixels. The lower limit of 1
    // keeps the line above the baseline for a tiny or negative ascent.
    m.strikeOutPosition = double(std::max(1, (ascent * 2 + 3) / 6 + 1)) * 64;
    m.averageCharWidth = m.unitsPerEm / 2;
    m.lines = true;
}

quint32 TFreeTypeFace::glyphForChar(char32_t c)
{
    FT_Face face = m_face;
    quint32 glyph = face->charmap ? FT_Get_Char_Index(face, FT_ULong(c)) : 0;
    // Negative when code page 1252 has no such character; the built-in encoding is then not asked.
    const int byte = Cp1252Byte(c);
    if (glyph != 0 || !m_builtinCharmap || byte < 0)
        return glyph;
    // Kept, even when null, because the lookup below switches the active map and
    // mappedCharacters() reads whichever is active.
    FT_CharMap unicode = face->charmap;
    if (FT_Set_Charmap(face, m_builtinCharmap) == 0) {
        glyph = FT_Get_Char_Index(face, FT_ULong(byte));
        // Symbol maps often place their characters in the private use area from U+F000: byte 0x41
        // is then found at 0xF041.
        if (glyph == 0 && m_builtinCharmap->encoding == FT_ENCODING_MS_SYMBOL)
            glyph = FT_Get_Char_Index(face, FT_ULong(0xF000 + byte));
    }
    face->charmap = unicode; // FT_Set_Charmap takes no null
    return glyph;
}

std::vector<char32_t> TFreeTypeFace::mappedCharacters() const
{
    std::vector<char32_t> out;
    if (!m_face->charmap)
        return out;
    FT_UInt glyph = 0;
    // The end shows in the glyph index becoming 0, not in the character code.
    for (FT_ULong c = FT_Get_First_Char(m_face, &glyph); glyph != 0; c = FT_Get_Next_Char(m_face, c, &glyph))
        out.push_back(char32_t(c));
    return out;
}

bool TFreeTypeFace::mayLoad(quint32 glyph)
{
    // The flag is separate from m_work because opening may give null, which must not be tried
    // again for each glyph. A null m_work sets no limit, as for faces without a view.
    if (!m_workOpened) {
        m_workOpened = true;
        if (m_view)
            m_work = TCharStringWork::open(*m_view);
    }
    return !m_work || m_work->affordable(glyph);
}

double TFreeTypeFace::advance(quint32 glyph)
{
    auto it = m_advances.constFind(glyph);
    if (it != m_advances.constEnd())
        return it.value();
    // A bitmap face has nothing but its strikes to load, so FT_LOAD_NO_BITMAP is left out for it.
    const FT_Int32 flags = isBitmap() ? FT_LOAD_DEFAULT : FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    double advance = 0;
    if (mayLoad(glyph) && FT_Load_Glyph(m_face, glyph, flags) == 0)
        advance = double(m_face->glyph->advance.x);
    // A glyph that may not or cannot be loaded is kept as 0 too. The value comes from the active
    // size, so after useRenderSize() the caller must go back with useUnitSize() before asking.
    m_advances.insert(glyph, advance);
    return advance;
}

QPainterPath TFreeTypeFace::outline(quint32 glyph, bool bold, double boldUnits)
{
    FT_Face face = m_face;
    // Bitmap faces ignore boldUnits: bold is always one pixel of the strike.
    if (isBitmap()) {
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            return {};
        return bitmapPath(face->glyph, bold);
    }
    QPainterPath path;
    if (!mayLoad(glyph) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT) != 0)
        return path;
    FT_GlyphSlot slot = face->glyph;
    // The bounds take the em from the active size, so that has to be the unit size. They are
    // checked before emboldening and decomposing, the work they are there to limit.
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE ||
        !OutlineWithinBounds(slot->outline, double(face->size->metrics.y_ppem) * 64))
        return path;
    // Widened horizontally only. The strength is turned back into 26.6: 20 units of an sfnt face
    // are 1280. This alters the outline in the slot, which the next load replaces.
    if (bold)
        FT_Outline_EmboldenXY(&slot->outline, FT_Pos(std::lround(boldUnits / m_outlineScale)), 0);
    FT_Outline_Funcs funcs{};
    funcs.move_to = moveTo;
    funcs.line_to = lineTo;
    funcs.conic_to = conicTo;
    funcs.cubic_to = cubicTo;
    PathSink sink{&path, m_outlineScale};
    FT_Outline_Decompose(&slot->outline, &funcs, &sink);
    // Closes the last contour, which no further moveTo() follows.
    path.closeSubpath();
    path.setFillRule((slot->outline.flags & FT_OUTLINE_EVEN_ODD_FILL) ? Qt::OddEvenFill : Qt::WindingFill);
    return path;
}

bool TFreeTypeFace::useRenderSize(qint64 em)
{
    if (!m_renderSize) {
        FT_Size size = nullptr;
        if (FT_New_Size(m_face, &size) != 0)
            return false;
        m_renderSize = size;
    }
    // Must come before FT_Set_Char_Size, which changes the active size and would otherwise
    // overwrite the unit size.
    FT_Activate_Size(m_renderSize);
    if (em != m_renderEm) {
        // At 72 dpi a point is a pixel, so em passes straight through: 1280 is 20 pixels.
        if (FT_Set_Char_Size(m_face, FT_F26Dot6(em), FT_F26Dot6(em), 72, 72) != 0) {
            // Forgets the em so that the next call sets it anew. The render size stays active
            // after this failure, and useUnitSize() is still needed before units are read.
            m_renderEm = -1;
            return false;
        }
        m_renderEm = em;
    }
    return true;
}

void TFreeTypeFace::useUnitSize()
{
    FT_Activate_Size(m_unitSize);
}

} // namespace kv
