// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/fontfile.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace kv {

struct TFaceInfo;
struct TBidiRun;

// One glyph of a shaped line, in the face's units (see TFace::unitsPerEm),
// in visual order from the line's start.
struct TShapedGlyph
{
    quint32 glyph = 0;
    double x = 0; // pen position of the glyph's origin
    double y = 0; // offset upwards from the baseline
    double advance = 0;
    int cluster = 0; // index into the line's text of the first character it shows
};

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

// A face opened once per process and kept for the process's lifetime. Its
// file is read through TFontFile (pread, never mapped), so a file that
// changes or vanishes gives failed reads rather than a crash. Outline faces
// (TrueType, OpenType) are shaped with HarfBuzz from their tables: those
// that shaping and the metrics need are read ahead in a few reads when the
// face is opened, any other one when HarfBuzz first asks for it; their
// outlines come from FreeType, opened on the same file when a glyph is first
// drawn. Bitmap fonts and other formats go through FreeType alone, one
// glyph per character.
//
// What a face keeps for good is small: its metrics and what it is. Its
// tables, HarfBuzz and FreeType objects and outlines are loaded state, kept
// for the kLoadedFaces faces used last (process-wide) and let go of for the
// others; a face used again loads them again from its file, which must
// still be the version it was opened from (else it draws nothing, as a
// changed file does). So a catalogue of any size costs memory for the faces
// in use, not for every face measured once.
class TFace final
{
public:
    // The face of this catalogue entry; never null. A file that cannot be
    // opened gives an empty face that has no glyphs and draws nothing. The
    // same file and index give the same face while the file is unchanged.
    static TFace *open(const TFaceInfo &info);
    ~TFace();
    TFace(const TFace &) = delete;
    TFace &operator=(const TFace &) = delete;

    // Closes every open face whose file has changed or is gone since it was
    // opened: such a face lets go of its file and tables and draws nothing
    // from then on (font handles that still hold it stay safe to use), and
    // the next open() of that file and index reads the file afresh. Called
    // after fontconfig's view of the fonts has been brought up to date, before
    // the next rebuild. Returns the number of faces closed.
    static int forgetChangedFaces();

    // How many faces keep their loaded state at most, and (for tests and
    // benchmarks) how many do now.
    static constexpr int kLoadedFaces = 256;
    static int loadedFaceCount();
    // Whether this face holds its loaded state now.
    bool isLoaded() const { return m_loaded; }

    bool isValid() const { return m_valid; }
    // Closed by forgetChangedFaces(); the catalogue opens the entry again.
    bool isClosed() const { return m_closed; }
    // Fixed-size bitmap strikes only; scaled by whole multiples.
    bool isBitmap() const { return m_bitmap; }
    // Design units per em (for bitmap faces: per strike size).
    double unitsPerEm() const { return m_unitsPerEm; }
    // Bitmap faces: the strike's em and cell height in pixels.
    int strikePixels() const { return m_strikePixels; }
    int strikeCellHeight() const { return m_strikeCell; }

    // Metrics in units, upwards positive: ascent and descent of the cell
    // (descent positive below the baseline), the centre and thickness of the
    // underline, the top and thickness of the strike-out stroke.
    double ascent() const { return m_ascent; }
    double descent() const { return m_descent; }
    // (The lines' metrics are read when they are first asked for: measuring
    // needs none of them.)
    double underlinePosition();
    double underlineThickness();
    double strikeOutPosition();
    double strikeOutThickness();
    double averageCharWidth() const { return m_avgCharWidth; }
    // How far synthetic bold widens each glyph, in units.
    double boldStrength() const { return m_bitmap ? 64.0 : m_unitsPerEm / 24.0; }

    // Shapes one line (no line breaks in it) into glyphs in visual order:
    // the line's runs ordered by the bidirectional algorithm (BidiRuns),
    // each shaped in its direction.
    // Returns the line's advance width in units.
    double shape(const QString &line, std::vector<TShapedGlyph> &glyphs);

    // The glyph's outline in units, y upwards; cached per glyph.
    const QPainterPath &glyphPath(quint32 glyph, bool bold);

    // Renders a glyph of an outline face with FreeType at the request's
    // size, hinting and transform, as coverage per colour stripe where the
    // request asks for sub-pixels (never for colour glyphs), kept to the
    // pixels the glyph's outline touches. False for bitmap faces (their
    // glyphs are drawn as paths of their pixels), for glyphs without ink and
    // for failures; out is then left empty.
    bool rasterize(quint32 glyph, const TRasterRequest &request, TGlyphRaster &out);
    // Whether the face has colour glyphs (a colour bitmap strike or colour
    // layers), which rasterize() gives in their own colours.
    bool hasColourGlyphs();

    // The glyph a character is drawn with, 0 for what the face lacks. A
    // TrueType face whose only map is the Microsoft symbol map takes
    // characters of code page 1252 as 0xF000 plus their byte; a face with a
    // font-specific encoding of its own (Type 1, bitmap) takes them as their
    // byte in that encoding where its Unicode map has no glyph.
    quint32 glyphForChar(char32_t c);
    // Whether every character of the text has a glyph (line breaks and
    // characters that are never drawn aside); false for an invalid face.
    bool drawsEveryCharacter(const QString &text);

private:
    TFace() = default;
    void openFile(const TFaceInfo &info);
    bool openSfnt(int index, const QByteArray &first = {});
    bool lookUpEveryCharacter(const QString &text);
    bool charactersReady();
    void readCharacters();
    bool hasCharacter(char32_t c) const;
    void readLineMetrics();
    void close();
    // The loaded state, loaded again when it was let go of; false when the
    // face has none (invalid, closed, or its file no longer the version it
    // was opened from). Marks the face as used last.
    bool load();
    void unload();
    void touch();
    bool openFreeType();
    void readSfntMetrics();
    void readFreeTypeMetrics();
    void shapeRun(const QString &line, const TBidiRun &run, std::vector<TShapedGlyph> &glyphs, double &x);
    void simpleShapeRun(const QString &line, const TBidiRun &run, std::vector<TShapedGlyph> &glyphs,
                        double &x);
    QPainterPath buildPath(quint32 glyph, bool bold);
    quint32 freeTypeGlyph(char32_t c);
    bool rasterizeStrike(quint32 glyph, const TRasterRequest &request, TGlyphRaster &out);
    char32_t symbolChar(char32_t c) const;

    std::shared_ptr<TFontFile> m_file;
    bool m_hadFile = false;   // the file existed when the face was opened
    TFileIdentity m_identity; // and was this version
    int m_index = 0;
    bool m_valid = false;
    bool m_closed = false;
    bool m_sfnt = false; // shaped with HarfBuzz
    bool m_bitmap = false;
    bool m_msSymbol = false;          // only the Microsoft symbol map
    void *m_builtinCharmap = nullptr; // FreeType faces: a font-specific encoding
    double m_unitsPerEm = 1000;
    double m_outlineScale = 1; // FreeType 26.6 coordinates to units
    int m_strikePixels = 0;
    int m_strikeCell = 0;
    double m_ascent = 0;
    double m_descent = 0;
    double m_underlinePos = 0;
    double m_underlineSize = 0;
    double m_strikePos = 0;
    double m_strikeSize = 0;
    bool m_lineMetrics = false; // the four above are read
    // drawsEveryCharacter's answer for the text asked last.
    QString m_coverageText;
    bool m_coverageKnown = false;
    bool m_covers = false;
    // The characters the face has a glyph for (symbol and built-in
    // encodings included), as sorted ranges of code points: read once, when
    // first asked, and kept when the face lets go of its tables, so that a
    // new text is looked up without loading the face again.
    std::vector<std::pair<char32_t, char32_t>> m_characters;
    bool m_charactersRead = false;
    double m_avgCharWidth = 0;

    bool m_loaded = false;     // the state below is there
    bool m_loadFailed = false; // loading it again failed; it is not tried again
    TFace *m_newer = nullptr;  // in the list of loaded faces, by last use
    TFace *m_older = nullptr;
    int m_strike = -1; // FreeType bitmap faces: the strike chosen when first opened

    // Loaded state.
    void *m_tables = nullptr; // the TableSource of m_hbFace
    void *m_hbFace = nullptr;
    void *m_hbFont = nullptr;
    void *m_ftFace = nullptr;
    std::unique_ptr<char[]> m_ftStream; // the FT_StreamRec FreeType reads through
    bool m_ftTried = false;
    void *m_unitSize = nullptr;   // the FT_Size at which outlines are in units
    void *m_renderSize = nullptr; // the FT_Size of the last rasterize()
    qint64 m_renderEm = -1;       // its em in 26.6 pixels
    int m_colourStrike = 0;       // outline-less colour faces: the strike's em in pixels
    QHash<quint64, QPainterPath> m_paths;
    QHash<quint32, double> m_advances; // FreeType-shaped faces
};

} // namespace kv
