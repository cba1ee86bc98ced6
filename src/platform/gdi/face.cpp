// SPDX-License-Identifier: MIT
#include "platform/gdi/face.h"

#include "platform/gdi/bidi.h"
#include "platform/gdi/codepoint.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/facemetricscache.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fontfile.h"
#include "platform/gdi/freetypeface.h"
#include "platform/gdi/sfnttables.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace kv {

// What a face loads from its file and lets go of, all in one place: its
// tables and the HarfBuzz objects over them (sfnt faces), its FreeType
// face (opened when first needed for an sfnt face) and the outlines built
// from it. Members are destroyed in the reverse order of their
// declaration: the shaper, which reads the tables, before them.
struct TFace::Loaded
{
    std::unique_ptr<TSfntTables> tables;
    std::unique_ptr<TShaper> shaper;
    std::unique_ptr<TFreeTypeFace> freeType;
    bool freeTypeTried = false;
    QHash<quint64, QPainterPath> paths;
};

namespace {

// Line breaks and characters that are never drawn need no glyph.
bool neverDrawn(char32_t c)
{
    return c == U'\r' || c == U'\n' || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2064) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

} // namespace

TFace::TFace() = default;

// The registry takes a face out of its list of loaded faces before it
// frees it.
TFace::~TFace() = default;

const std::vector<TVariationAxis> &TFace::axes() const
{
    static const std::vector<TVariationAxis> none;
    return m_variable ? m_variable->axes : none;
}

const TVariations &TFace::variations() const
{
    static const TVariations none;
    return m_variable ? m_variable->variations : none;
}

bool TFace::isStillFile(const QByteArray &path) const
{
    TFileIdentity now;
    const bool exists = TFontFile::identityOf(path, now);
    return exists == m_hadFile && (!exists || now == m_identity);
}

void TFace::touch()
{
    TFaceRegistry::instance().touch(*this);
}

bool TFace::load()
{
    if (m_loaded) {
        touch();
        return true;
    }
    if (!m_valid || m_loadFailed || !(m_file || openFileAgain()))
        return false;
    m_loaded = m_sfnt ? loadSfnt() : loadFreeTypeOnly();
    if (!m_loaded) {
        m_loadFailed = true;
        return false;
    }
    touch();
    return true;
}

void TFace::unload()
{
    TFaceRegistry::instance().unlinkLoaded(*this);
    m_loaded.reset();
}

void TFace::openFile(const TFaceInfo &info, const TVariations &variations)
{
    m_index = info.index;
    m_path = info.file;
    if (!variations.empty())
        m_variable.reset(new Variable{variations, {}});
    m_metrics.strikePixels = int(std::lround(info.pixelSize));
    // What this version of the file gave when it was opened before, in this
    // run or an earlier one: its file is opened when it is first shaped or
    // drawn. (An instance of a variable font, opened after its face was
    // chosen, reads its file.)
    if (!variations.empty()) {
        readFile(info);
        return;
    }
    TFaceMetricsCache &cache = TFaceMetricsCache::instance();
    TFaceMetricsKey key;
    auto known = cache.findChecked(info.file, info.index, info.scalable, m_metrics.strikePixels, key);
    const bool keyed =
        known || TFaceMetricsCache::keyOf(info.file, info.index, info.scalable, m_metrics.strikePixels, key);
    if (keyed && !known)
        known = cache.find(key);
    if (known) {
        m_hadFile = true;
        m_identity = key.identity;
        m_valid = known->valid;
        m_sfnt = known->sfnt;
        m_strike = known->strike;
        m_metrics = known->metrics;
        if (!known->axes.empty())
            m_variable.reset(new Variable{{}, std::move(known->axes)});
        return;
    }
    readFile(info);
    if (keyed && m_file && m_file->identity() == key.identity)
        cache.remember(key, TFaceOpening{m_valid, m_sfnt, m_strike, m_metrics, axes()});
}

bool TFace::openFileAgain()
{
    // The version the face was opened from, or nothing.
    if (m_hadFile && !m_file) {
        m_file = TFontFile::open(m_path);
        if (m_file && m_file->identity() == m_identity)
            return true;
    }
    m_file.reset();
    m_loadFailed = true;
    return false;
}

void TFace::readFile(const TFaceInfo &info)
{
    m_file = TFontFile::open(info.file);
    if (!m_file)
        return;
    m_hadFile = true;
    m_identity = m_file->identity();
    // The file's first bytes: its kind, and for an sfnt its directory and
    // the tables beside it.
    const QByteArray first = m_file->readExactly(0, std::min(TSfntTables::kFirstRead, m_file->size()));
    if (first.size() < 12)
        return;
    if (IsSfnt(first) && info.scalable) {
        m_loaded = loadSfnt(first);
        if (m_loaded) {
            m_sfnt = true;
            m_metrics.unitsPerEm = m_loaded->shaper->unitsPerEm();
            m_loaded->tables->readMetrics(m_metrics);
            if (std::vector<TVariationAxis> axes = m_loaded->shaper->axes(); !axes.empty()) {
                if (!m_variable)
                    m_variable = std::make_unique<Variable>();
                m_variable->axes = std::move(axes);
            }
            // The underline (and the strike-out where OS/2 has none) when
            // drawing first asks for it.
            m_valid = true;
            return;
        }
    }
    m_loaded = loadFreeTypeOnly();
    if (!m_loaded)
        return;
    m_loaded->freeType->readMetrics(m_metrics);
    m_valid = true;
}

std::unique_ptr<TFace::Loaded> TFace::loadSfnt(const QByteArray &first)
{
    auto loaded = std::make_unique<Loaded>();
    loaded->tables = TSfntTables::read(m_file, m_index & 0xFFFF, first);
    if (!loaded->tables)
        return nullptr;
    loaded->shaper =
        TShaper::open(*loaded->tables, m_index >> 16, loaded->tables->onlySymbolMap(), variations());
    if (!loaded->shaper)
        return nullptr;
    return loaded;
}

std::unique_ptr<TFace::Loaded> TFace::loadFreeTypeOnly()
{
    auto loaded = std::make_unique<Loaded>();
    TFreeTypeFace::Options options;
    options.strikePixels = m_metrics.strikePixels;
    options.strike = m_strike;
    loaded->freeType = TFreeTypeFace::open(m_file, m_index, options);
    loaded->freeTypeTried = true;
    if (!loaded->freeType)
        return nullptr;
    m_strike = loaded->freeType->strike();
    return loaded;
}

TFreeTypeFace *TFace::freeType()
{
    if (!m_loaded)
        return nullptr;
    if (!m_loaded->freeTypeTried) {
        m_loaded->freeTypeTried = true;
        TFreeTypeFace::Options options;
        options.sfnt = true;
        options.unitsPerEm = int(m_metrics.unitsPerEm);
        options.variations = variations();
        m_loaded->freeType = TFreeTypeFace::open(m_file, m_index, options);
    }
    return m_loaded->freeType.get();
}

void TFace::readLineMetrics()
{
    if (m_metrics.lines || !m_valid)
        return;
    m_metrics.lines = true;
    const double em = m_metrics.unitsPerEm;
    if (m_sfnt && load())
        m_loaded->tables->readUnderline(m_metrics);
    if (m_metrics.underlineThickness <= 0) {
        m_metrics.underlineThickness = em / 14;
        m_metrics.underlinePosition = -em / 10;
    }
    if (m_metrics.strikeOutThickness <= 0) {
        m_metrics.strikeOutThickness = m_metrics.underlineThickness;
        m_metrics.strikeOutPosition = em * 0.28;
    }
}

double TFace::underlinePosition()
{
    readLineMetrics();
    return m_metrics.underlinePosition;
}

double TFace::underlineThickness()
{
    readLineMetrics();
    return m_metrics.underlineThickness;
}

double TFace::strikeOutPosition()
{
    readLineMetrics();
    return m_metrics.strikeOutPosition;
}

double TFace::strikeOutThickness()
{
    readLineMetrics();
    return m_metrics.strikeOutThickness;
}

quint32 TFace::glyphForChar(char32_t c)
{
    if (!m_valid || !load())
        return 0;
    return m_sfnt ? m_loaded->shaper->glyphForChar(c) : m_loaded->freeType->glyphForChar(c);
}

bool TFace::drawsEveryCharacter(const QString &text)
{
    if (!m_valid)
        return false;
    // The answer for the text asked last is kept: a filter asks every
    // family the same text, refill after refill, and most faces would have
    // to be loaded again for it.
    if (m_coverageKnown && m_coverageText == text)
        return m_covers;
    m_covers = lookUpEveryCharacter(text);
    m_coverageText = text;
    m_coverageKnown = true;
    return m_covers;
}

bool TFace::lookUpEveryCharacter(const QString &text)
{
    const auto *utf16 = text.utf16();
    const int length = int(text.size());
    bool ready = false;
    for (int i = 0; i < length;) {
        const char32_t c = CodePointAt(utf16, length, i);
        if (neverDrawn(c))
            continue;
        if (!ready) {
            if (!charactersReady())
                return false;
            ready = true;
        }
        if (!hasCharacter(c))
            return false;
    }
    return true;
}

bool TFace::charactersReady()
{
    if (m_charactersRead && !m_loaded) {
        // Kept from before the face let go of its tables: they hold for the
        // version of the file they were read from only.
        return m_file && m_file->unchangedOnDisk();
    }
    if (!load())
        return false;
    if (!m_charactersRead)
        readCharacters();
    return true;
}

void TFace::readCharacters()
{
    // A face mapped by Unicode gives a glyph to exactly the characters its
    // map names: their ranges as they are, with no lookup for each.
    if (m_sfnt && !m_loaded->shaper->onlySymbolMap()) {
        m_characters = m_loaded->shaper->mappedRanges();
        m_characters.shrink_to_fit();
        m_charactersRead = true;
        return;
    }
    // Every character a map of the face names, and those of code page 1252
    // (which symbol and built-in encodings take by their bytes); each is
    // kept if the face gives it a glyph, by the same lookup as drawing.
    std::vector<char32_t> candidates =
        m_sfnt ? m_loaded->shaper->mappedCharacters() : m_loaded->freeType->mappedCharacters();
    const std::vector<char32_t> &cp1252 = Cp1252Characters();
    candidates.insert(candidates.end(), cp1252.begin(), cp1252.end());
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    m_characters.clear();
    for (char32_t c : candidates) {
        if (glyphForChar(c) == 0)
            continue;
        if (!m_characters.empty() && m_characters.back().second + 1 == c)
            m_characters.back().second = c;
        else
            m_characters.emplace_back(c, c);
    }
    m_characters.shrink_to_fit();
    m_charactersRead = true;
}

bool TFace::hasCharacter(char32_t c) const
{
    const auto after =
        std::upper_bound(m_characters.begin(), m_characters.end(), c,
                         [](char32_t value, const auto &range) { return value < range.first; });
    return after != m_characters.begin() && c <= std::prev(after)->second;
}

const std::vector<quint32> &TFace::layoutFeatures()
{
    if (!m_layoutFeaturesRead && m_valid && (!m_sfnt || load())) {
        if (m_sfnt)
            m_layoutFeatures = m_loaded->shaper->layoutFeatures();
        m_layoutFeaturesRead = true;
    }
    return m_layoutFeatures;
}

double TFace::shape(const QString &line, std::vector<TShapedGlyph> &glyphs, quint32 features)
{
    glyphs.clear();
    if (!m_valid || line.isEmpty() || !load())
        return 0;
    double x = 0;
    for (const TBidiRun &run : BidiRuns(line)) {
        if (m_sfnt)
            m_loaded->shaper->shapeRun(line, run, glyphs, x, features);
        else
            ShapeRunByCharacter(*m_loaded->freeType, line, run, glyphs, x);
    }
    return x;
}

bool TFace::hasColourGlyphs()
{
    if (!m_valid || isBitmap() || !load())
        return false;
    TFreeTypeFace *ft = freeType();
    return ft && ft->hasColour();
}

bool TFace::rasterize(quint32 glyph, const TRasterRequest &request, TGlyphRaster &out)
{
    out = TGlyphRaster();
    if (!m_valid || isBitmap() || !load())
        return false;
    TFreeTypeFace *ft = freeType();
    return ft && RasterizeGlyph(*ft, glyph, request, out);
}

const QPainterPath &TFace::glyphPath(quint32 glyph, bool bold)
{
    static const QPainterPath none;
    // Used last; an outline cached before stays one.
    if (!m_valid || !load())
        return none;
    const quint64 key = quint64(glyph) | (bold ? (quint64(1) << 32) : 0);
    auto it = m_loaded->paths.find(key);
    if (it == m_loaded->paths.end()) {
        TFreeTypeFace *ft = freeType();
        it = m_loaded->paths.insert(key, ft ? ft->outline(glyph, bold, boldStrength()) : QPainterPath());
    }
    return it.value();
}

} // namespace kv
