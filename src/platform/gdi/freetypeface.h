// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/variations.h"

#include <QHash>
#include <QPainterPath>
#include <QtGlobal>
#include <memory>
#include <vector>

// FreeType's handles, as its own headers declare them: opaque here.
typedef struct FT_Outline_ FT_Outline;
typedef struct FT_LibraryRec_ *FT_Library;
typedef struct FT_FaceRec_ *FT_Face;
typedef struct FT_SizeRec_ *FT_Size;
typedef struct FT_CharMapRec_ *FT_CharMap;
struct FT_StreamRec_;

namespace kv {

class TFontFile;
class TSfntView;
class TCharStringWork;
struct TFaceMetrics;

// The process's FreeType library; null when FreeType cannot start.
FT_Library FreeTypeLibrary();

// What one glyph's outline may hold: filling it costs about its length in
// pixels and its area, and a glyph no real font has (thousands of lines
// criss-crossing the em, a box of a hundred ems) would hold up a whole row.
// The heaviest glyph of the Noto fonts has 1,273 points, the longest
// outline 44 ems (its lines and control points followed round), the widest
// 8.5 ems (an Arabic ligature), the tallest 4.3 ems (a mathematical sign),
// the largest box 17 square ems (Nastaliq); the bounds leave room for far
// heavier ones.
constexpr int kMostOutlinePoints = 16384;
constexpr double kLongestOutlineEms = 256;
constexpr double kWidestOutlineEms = 16;
constexpr double kLargestOutlineArea = 32; // square ems
// Whether an outline at an em of this many of its units stays within them.
bool OutlineWithinBounds(const FT_Outline &outline, double em);

// A face opened by FreeType on a stream over a TFontFile (pread, never a
// mapping; a failed read is a read of nothing). It gives the glyphs of the
// faces HarfBuzz does not shape (bitmap fonts, Type 1) and every face's
// outlines and rendered glyphs (see rasterizer.h).
//
// Sizes: an sfnt face stands at one size at which 26.6 coordinates are
// design units times 64 (outline-less colour faces at their largest
// strike); another scalable face at one pixel per design unit, so that its
// units are 26.6 pixels; a bitmap face at the strike closest to the size
// fontconfig listed. Rendering takes a second size of its own.
class TFreeTypeFace final
{
public:
    struct Options
    {
        bool sfnt = false;    // shaped with HarfBuzz; its units are the design units
        int unitsPerEm = 0;   // sfnt faces: the design units per em
        int strikePixels = 0; // bitmap faces: the strike wanted (0: the first)
        int strike = -1;      // bitmap faces: the strike chosen when first opened
        // Variable fonts: the instance's coordinates (none: the instance the
        // index names, the default one without an instance number).
        TVariations variations;
    };
    // Null when FreeType cannot open the face or set its size.
    static std::unique_ptr<TFreeTypeFace> open(std::shared_ptr<TFontFile> file, int index,
                                               const Options &options);
    ~TFreeTypeFace();
    TFreeTypeFace(const TFreeTypeFace &) = delete;
    TFreeTypeFace &operator=(const TFreeTypeFace &) = delete;

    FT_Face face() const { return m_face; }
    // The bytes FreeType may read: an sfnt face's kept tables (see
    // TSfntView), another face's whole file.
    qint64 streamSize() const;
    // Fixed-size bitmap strikes (not an sfnt's colour strike).
    bool isBitmap() const;
    // Bitmap faces: the strike chosen.
    int strike() const { return m_strike; }
    // Outline-less colour faces (CBDT, sbix): the strike's em in pixels; 0
    // for every other face.
    int colourStrike() const { return m_colourStrike; }
    // Colour bitmaps or colour layers.
    bool hasColour() const;

    // The metrics of a face FreeType alone reads, in its units (26.6
    // pixels of its size).
    void readMetrics(TFaceMetrics &metrics) const;

    // The glyph a character is drawn with: through the Unicode map, and
    // where that has none, through a font-specific encoding of the face's
    // own (a Type 1 font's built-in encoding, a symbol map, a bitmap font of
    // another registry) by the character's byte in code page 1252.
    quint32 glyphForChar(char32_t c);
    // Every character the face's Unicode map names (none without one).
    std::vector<char32_t> mappedCharacters() const;
    // Whether FreeType may load the glyph: false for a glyph whose program
    // takes more work than any real glyph's (see TCharStringWork).
    bool mayLoad(quint32 glyph);
    // A glyph's advance in units, unhinted; kept per glyph.
    double advance(quint32 glyph);
    // A glyph's outline in units, y upwards, widened by bold units when bold
    // is set; bitmap faces give their pixels as rectangles.
    QPainterPath outline(quint32 glyph, bool bold, double boldUnits);

    // Rendering: the face at an em of this many 26.6 pixels until
    // useUnitSize(); false when FreeType refuses the size.
    bool useRenderSize(qint64 em);
    void useUnitSize();

private:
    TFreeTypeFace() = default;
    bool chooseSize(const Options &options);

    std::shared_ptr<TFontFile> m_file;
    std::shared_ptr<TSfntView> m_view;       // an sfnt face's tables, as FreeType reads them
    std::unique_ptr<TCharStringWork> m_work; // CFF faces: what each glyph program takes
    bool m_workOpened = false;
    std::unique_ptr<FT_StreamRec_> m_stream; // what FreeType reads through
    FT_Face m_face = nullptr;
    FT_CharMap m_builtinCharmap = nullptr;
    FT_Size m_unitSize = nullptr;   // the size at which outlines are in units
    FT_Size m_renderSize = nullptr; // the size of the last rendering
    qint64 m_renderEm = -1;         // its em in 26.6 pixels
    bool m_sfnt = false;
    double m_outlineScale = 1; // 26.6 coordinates to units
    int m_strike = -1;
    int m_colourStrike = 0;
    QHash<quint32, double> m_advances;
};

} // namespace kv
