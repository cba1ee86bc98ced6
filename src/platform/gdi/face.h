// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/facemetrics.h"
#include "platform/gdi/fontfile.h"
#include "platform/gdi/rasterizer.h"
#include "platform/gdi/shaper.h"
#include "platform/gdi/variations.h"

#include <QByteArray>
#include <QPainterPath>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace kv {

struct TFaceInfo;
class TFreeTypeFace;

// A face, owned by the face registry (faceregistry.h), which hands it out
// as a TFaceHandle and frees it when its file changes. Its file is read
// through TFontFile (pread, never mapped), so a file that changes or
// vanishes gives failed reads rather than a crash. Outline faces
// (TrueType, OpenType) are shaped with HarfBuzz (TShaper) from their tables
// (TSfntTables): those that shaping and the metrics need are read ahead in
// a few reads when the face is opened, any other one when HarfBuzz first
// asks for it; their outlines and rendered glyphs come from FreeType
// (TFreeTypeFace, RasterizeGlyph), opened on the same file when a glyph is
// first drawn. Bitmap fonts and other formats go through FreeType alone,
// one glyph per character.
//
// What a face keeps for good is small: its metrics and what it is. Its
// tables, HarfBuzz and FreeType objects and outlines are loaded state, kept
// for the TFaceRegistry::kLoadedFaces faces used last and let go of for the
// others; a face used again loads them again from its file, which must
// still be the version it was opened from (else it draws nothing, as a
// changed file does). So a catalogue of any size costs memory for the faces
// in use, not for every face measured once.
class TFace final
{
public:
    ~TFace();
    TFace(const TFace &) = delete;
    TFace &operator=(const TFace &) = delete;

    // Whether this face holds its loaded state now.
    bool isLoaded() const { return m_loaded != nullptr; }

    bool isValid() const { return m_valid; }
    // Fixed-size bitmap strikes only; scaled by whole multiples.
    bool isBitmap() const { return m_metrics.bitmap; }
    // Design units per em (for bitmap faces: per strike size).
    double unitsPerEm() const { return m_metrics.unitsPerEm; }
    // Bitmap faces: the strike's em and cell height in pixels.
    int strikePixels() const { return m_metrics.strikePixels; }
    int strikeCellHeight() const { return m_metrics.strikeCellHeight; }

    // Metrics in units, upwards positive (see TFaceMetrics).
    double ascent() const { return m_metrics.ascent; }
    double descent() const { return m_metrics.descent; }
    // (The lines' metrics are read when they are first asked for: measuring
    // needs none of them.)
    double underlinePosition();
    double underlineThickness();
    double strikeOutPosition();
    double strikeOutThickness();
    double averageCharWidth() const { return m_metrics.averageCharWidth; }
    // A variable font's axes (read when the face is opened; none for other
    // faces), and the coordinates of the instance this face is (none for
    // the font's default instance, a named instance and other faces).
    const std::vector<TVariationAxis> &axes() const;
    const TVariations &variations() const;
    // How far synthetic bold widens each glyph, in units.
    double boldStrength() const { return m_metrics.bitmap ? 64.0 : m_metrics.unitsPerEm / 24.0; }

    // Shapes one line (no line breaks in it) into glyphs in visual order:
    // the line's runs ordered by the bidirectional algorithm (BidiRuns),
    // each shaped in its direction.
    // Returns the line's advance width in units. features is a list of
    // OpenType features (shapingfeatures.h) for faces shaped with HarfBuzz.
    double shape(const QString &line, std::vector<TShapedGlyph> &glyphs, quint32 features = 0);
    // The OpenType layout features the face has (any script), sorted; none
    // for faces FreeType alone reads. Read once and kept.
    const std::vector<quint32> &layoutFeatures();

    // The glyph's outline in units, y upwards; cached per glyph.
    const QPainterPath &glyphPath(quint32 glyph, bool bold);

    // The glyph rendered for a screen (see RasterizeGlyph); false for bitmap
    // faces, glyphs without ink and failures.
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
    friend class TFaceRegistry;
    // The state a face loads from its file and lets go of (see face.cpp).
    struct Loaded;

    TFace();
    void openFile(const TFaceInfo &info, const TVariations &variations);
    void readFile(const TFaceInfo &info);
    // Opens the file of a face opened from the face metrics cache; false
    // (for good) when it is no longer the version the face was opened from.
    bool openFileAgain();
    // Whether the path still names the version of the file the face was
    // opened from (or still names none, when there was none).
    bool isStillFile(const QByteArray &path) const;
    // A read has found the file changed since.
    bool readsFailed() const { return m_file && m_file->changed(); }
    std::unique_ptr<Loaded> loadSfnt(const QByteArray &first = {});
    std::unique_ptr<Loaded> loadFreeTypeOnly();
    TFreeTypeFace *freeType();
    bool lookUpEveryCharacter(const QString &text);
    bool charactersReady();
    void readCharacters();
    bool hasCharacter(char32_t c) const;
    void readLineMetrics();
    // The loaded state, loaded again when it was let go of; false when the
    // face has none (invalid, closed, or its file no longer the version it
    // was opened from). Marks the face as used last.
    bool load();
    void unload();
    void touch();

    QByteArray m_path;
    // Null until the face is first loaded when it was opened from the face
    // metrics cache.
    std::shared_ptr<TFontFile> m_file;
    bool m_hadFile = false;   // the file existed when the face was opened
    TFileIdentity m_identity; // and was this version
    int m_index = 0;
    bool m_valid = false;
    bool m_sfnt = false; // shaped with HarfBuzz
    TFaceMetrics m_metrics;
    // Variable fonts only (null for every other face, which keeps a
    // catalogue of static fonts as small as it was).
    struct Variable
    {
        TVariations variations;
        std::vector<TVariationAxis> axes;
    };
    std::unique_ptr<Variable> m_variable;
    int m_strike = -1; // FreeType bitmap faces: the strike chosen when first opened
    // drawsEveryCharacter's answer for the text asked last.
    QString m_coverageText;
    bool m_coverageKnown = false;
    bool m_covers = false;
    std::vector<quint32> m_layoutFeatures;
    bool m_layoutFeaturesRead = false;
    // The characters the face has a glyph for (symbol and built-in
    // encodings included), as sorted ranges of code points: read once, when
    // first asked, and kept when the face lets go of its tables, so that a
    // new text is looked up without loading the face again.
    std::vector<std::pair<char32_t, char32_t>> m_characters;
    bool m_charactersRead = false;

    bool m_loadFailed = false; // loading it again failed; it is not tried again
    TFace *m_newer = nullptr;  // in the registry's list of loaded faces, by last use
    TFace *m_older = nullptr;
    std::unique_ptr<Loaded> m_loaded;
};

} // namespace kv
