// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/variations.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

// HarfBuzz's face and font, as its own headers declare them: opaque here.
typedef struct hb_face_t hb_face_t;
typedef struct hb_font_t hb_font_t;

namespace kv {

class TFreeTypeFace;
class TSfntTables;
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

// Shaping with HarfBuzz: a face and a font over an sfnt face's tables, at a
// scale of one unit per design unit, so that a line shaped once serves
// every size. A face whose only character map is the Microsoft symbol map
// takes characters of code page 1252 as 0xF000 plus their byte, where the
// map has no glyph for the character itself.
//
// Shape plans are HarfBuzz's to cache (per face and direction, script and
// language); a cache of our own would be kept here, beside the font.
class TShaper final
{
public:
    // A shaper over tables that outlive it, at a named instance of a
    // variable font (0 for none, else the instance's number plus one) or
    // at the coordinates of an instance of its own (which then hold);
    // null when the tables hold no glyphs or no units per em.
    static std::unique_ptr<TShaper> open(TSfntTables &tables, int namedInstance, bool onlySymbolMap,
                                         const TVariations &variations = {});
    ~TShaper();
    TShaper(const TShaper &) = delete;
    TShaper &operator=(const TShaper &) = delete;

    unsigned unitsPerEm() const { return m_unitsPerEm; }
    // The glyph a character is drawn with, 0 for what the face lacks.
    quint32 glyphForChar(char32_t c) const;
    // Every character the face's character map names.
    std::vector<char32_t> mappedCharacters() const;
    // The same as sorted ranges, for a face whose map is by Unicode (not the
    // symbol map only): the characters glyphForChar gives a glyph.
    std::vector<std::pair<char32_t, char32_t>> mappedRanges() const;
    bool onlySymbolMap() const { return m_onlySymbolMap; }
    // The variation axes of a variable font (fvar), none for other faces.
    std::vector<TVariationAxis> axes() const;
    // Shapes one run of a line: pieces of one script each (characters
    // common to all scripts join their neighbours), each shaped in the
    // run's direction with the OpenType features of that list
    // (shapingfeatures.h, 0 for the face's defaults), from pen position x
    // on, which moves past them.
    void shapeRun(const QString &line, const TBidiRun &run, std::vector<TShapedGlyph> &glyphs, double &x,
                  quint32 features = 0) const;
    // The layout features the face's substitution and positioning tables
    // name for any script and language, sorted, each once.
    std::vector<quint32> layoutFeatures() const;

private:
    TShaper() = default;
    char32_t symbolChar(char32_t c) const;

    hb_face_t *m_face = nullptr;
    hb_font_t *m_font = nullptr;
    unsigned m_unitsPerEm = 0;
    bool m_onlySymbolMap = false;
};

// Shaping without HarfBuzz, for faces FreeType alone reads (bitmap fonts,
// Type 1): one glyph per character at its own advance; a right-to-left run
// from its last character on, with mirrored brackets.
void ShapeRunByCharacter(TFreeTypeFace &face, const QString &line, const TBidiRun &run,
                         std::vector<TShapedGlyph> &glyphs, double &x);

} // namespace kv
