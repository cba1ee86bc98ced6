// SPDX-License-Identifier: MIT
#include "platform/gdi/facecatalogue.h"

#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fontconfiguration.h"

#include <QSet>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <limits>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace kv {

namespace {

// Turns the font patterns of one fontconfig configuration into lists of faces and families, then
// answers questions about them by index. list() builds a catalogue in which m_faces, m_patterns
// and m_open share one face index. current() keeps one catalogue behind a mutex and replaces it
// when the configuration or its system font set is another object; bringUpToDate() checks for
// changes on disk and has the configuration reloaded first. Render settings, coverage, aliases and
// opened faces are worked out on first request and kept in mutable members, so const methods write
// too. Patterns are borrowed from the configuration, which the catalogue keeps referenced.
QString fcString(FcPattern *pattern, const char *object, int n = 0)
{
    FcChar8 *value = nullptr;
    if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch || !value)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(value));
}

// The fallback stands in both for a missing property and for one whose type does not convert to an
// integer.
int fcInt(FcPattern *pattern, const char *object, int fallback)
{
    int value = 0;
    return FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch ? value : fallback;
}

bool fcBool(FcPattern *pattern, const char *object, bool fallback)
{
    FcBool value = FcFalse;
    return FcPatternGetBool(pattern, object, 0, &value) == FcResultMatch ? value != FcFalse : fallback;
}

// fontconfig's weight scale to the 1..1000 scale of logical fonts.
int logicalWeight(FcPattern *pattern)
{
    // Tried as a double first, since fontconfig weights can be fractional. A weight held as a
    // range, as a whole variable font has, matches neither read and leaves FC_WEIGHT_REGULAR.
    double weight = 0;
    if (FcPatternGetDouble(pattern, FC_WEIGHT, 0, &weight) != FcResultMatch) {
        int w = FC_WEIGHT_REGULAR;
        if (FcPatternGetInteger(pattern, FC_WEIGHT, 0, &w) != FcResultMatch)
            w = FC_WEIGHT_REGULAR;
        weight = w;
    }
    // Regular (80) becomes 400 and bold (200) becomes 700; adding 0.5 rounds to the nearest whole
    // weight. fontconfig answers -1 for a weight outside its scale, which ends as 400 here.
    const double ot = FcWeightToOpenTypeDouble(weight);
    return ot > 0 ? int(ot + 0.5) : 400;
}

// Only FcLangEqual counts, so a face that has the language for another territory is refused: one
// covering zh-cn alone does not pass for "zh-tw". The language set belongs to the pattern and is
// not freed here.
bool hasLang(FcPattern *pattern, const char *lang)
{
    FcLangSet *langs = nullptr;
    if (FcPatternGetLangSet(pattern, FC_LANG, 0, &langs) != FcResultMatch || !langs)
        return false;
    return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8 *>(lang)) == FcLangEqual;
}

// The modification times of the configuration's font folders (those it
// scanned and those it names, which may not exist yet) and of its files,
// to the nanosecond; fontconfig's own check compares whole seconds only.
using Stamps = std::vector<std::pair<std::string, qint64>>;

// A path that cannot be read gives -1, so a folder that appears later changes its stamp. 2 s and 5
// ns give 2000000005; present-day times come to about 1.7e18, well inside 64 bits.
qint64 modified(const FcChar8 *path)
{
    struct stat st
    {
    };
    if (::stat(reinterpret_cast<const char *>(path), &st) != 0)
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// The entries stay in the order of the three lists, and callers compare whole vectors, so a path
// added, removed or moved counts as a change just as a new time does.
Stamps stampsOf(FcConfig *config)
{
    Stamps out;
    if (!config)
        return out;
    for (FcStrList *list :
         {FcConfigGetFontDirs(config), FcConfigGetConfigDirs(config), FcConfigGetConfigFiles(config)}) {
        if (!list)
            continue;
        // The path is copied into a std::string because the characters belong to the list's set,
        // while the stamps are kept long after the list is released.
        while (FcChar8 *path = FcStrListNext(list))
            out.emplace_back(reinterpret_cast<const char *>(path), modified(path));
        FcStrListDone(list);
    }
    return out;
}

// The state behind current(). The two raw pointers serve as identities to compare and own nothing;
// the reference that keeps the configuration alive is the catalogue's.
struct Cache
{
    // Guards the fields below, not the members a catalogue fills on first use.
    std::mutex mutex;
    FcConfig *config = nullptr;
    FcFontSet *fontSet = nullptr;
    std::shared_ptr<const TFaceCatalogue> catalogue;
    Stamps stamps;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

} // namespace

// The scalable flag is tested before the format name, so a face listed as "TrueType" but not
// scalable is ffBitmap. A scalable face with an unknown or empty format name is ffOtherFormat.
quint8 FontFormatOf(const QString &format, bool scalable)
{
    if (!scalable || format == QLatin1String("PCF") || format == QLatin1String("BDF") ||
        format == QLatin1String("Windows FNT"))
        return ffBitmap;
    if (format == QLatin1String("TrueType"))
        return ffTrueType;
    if (format == QLatin1String("CFF"))
        return ffOpenTypeCff;
    if (format == QLatin1String("Type 1") || format == QLatin1String("CID Type 1"))
        return ffType1;
    return ffOtherFormat;
}

std::shared_ptr<TFaceCatalogue> TFaceCatalogue::list(void *fcConfig)
{
    auto *config = static_cast<FcConfig *>(fcConfig);
    auto out = std::make_shared<TFaceCatalogue>();
    if (!config)
        config = static_cast<FcConfig *>(CatalogueFontConfig());
    // The configuration's own font sets, in the order fontconfig holds them
    // (the order of its scan). FcFontList would give the same faces, but in
    // an order that depends on the objects asked for.
    std::vector<FcPattern *> patterns;
    for (FcSetName setName : {FcSetSystem, FcSetApplication}) {
        // Either set can be null, for instance when no application fonts were added; the loop
        // condition then skips it. Without a configuration the result is an empty catalogue, not a
        // null pointer.
        FcFontSet *set = config ? FcConfigGetFonts(config, setName) : nullptr;
        for (int i = 0; set && i < set->nfont; ++i)
            patterns.push_back(set->fonts[i]);
    }
    if (config)
        out->m_config = FcConfigReference(config);
    for (FcPattern *font : patterns) {
        TFaceInfo face;
        face.family = fcString(font, FC_FAMILY);
        // Skipped before any index is taken or array extended, so the face arrays stay in step.
        if (face.family.isEmpty())
            continue;
        face.style = fcString(font, FC_STYLE);
        // The path as fontconfig holds it: bytes, whatever their encoding.
        FcChar8 *file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch && file)
            face.file = QByteArray(reinterpret_cast<const char *>(file));
        face.index = fcInt(font, FC_INDEX, 0);
        face.weight = logicalWeight(font);
        face.slant = fcInt(font, FC_SLANT, FC_SLANT_ROMAN);
        face.width = fcInt(font, FC_WIDTH, FC_WIDTH_NORMAL);
        face.spacing = fcInt(font, FC_SPACING, FC_PROPORTIONAL);
        face.format = fcString(font, FC_FONTFORMAT);
        face.trueType = face.format == QLatin1String("TrueType");
        face.scalable = fcBool(font, FC_SCALABLE, true);
        face.symbol = fcBool(font, FC_SYMBOL, false);
        face.variable = fcBool(font, FC_VARIABLE, false);
        // Passing through quint32 keeps a revision with its top bit set positive: 0x80000000 is
        // negative as an int but becomes 2147483648 here. Revision 1.0 is 0x00010000, or 65536.
        face.fontVersion = qint64(quint32(fcInt(font, FC_FONTVERSION, 0)));
        face.colour = fcBool(font, FC_COLOR, false);
        double pixelSize = 0;
        if (FcPatternGetDouble(font, FC_PIXEL_SIZE, 0, &pixelSize) == FcResultMatch)
            face.pixelSize = pixelSize;
        face.hasLatin = hasLang(font, "en");
        face.hasJapanese = hasLang(font, "ja");
        face.hasKorean = hasLang(font, "ko");
        face.hasTraditionalChinese = hasLang(font, "zh-tw");

        // The position the face will have once it is pushed at the end of this pass; nothing in
        // between may add to m_faces.
        const int faceIndex = int(out->m_faces.size());
        auto it = out->m_exact.constFind(face.family);
        int familyIndex = 0;
        if (it == out->m_exact.constEnd()) {
            familyIndex = int(out->m_families.size());
            TFamilyInfo family;
            family.name = face.family;
            out->m_families.push_back(family);
            out->m_exact.insert(face.family, familyIndex);
            // The first family listed keeps the folded name. If "Foo" is family 4 and "FOO" comes
            // later as family 9, findExact tells them apart while findCaseless gives 4 for both.
            const QString folded = face.family.toCaseFolded();
            if (!out->m_caseless.contains(folded))
                out->m_caseless.insert(folded, familyIndex);
        } else {
            familyIndex = it.value();
        }
        // Taken only after a possible push_back into m_families, which could move the elements and
        // leave an earlier reference dangling.
        TFamilyInfo &family = out->m_families[size_t(familyIndex)];
        family.faces.push_back(faceIndex);
        family.hasTrueTypeFace = family.hasTrueTypeFace || face.trueType;
        family.trueType = family.hasTrueTypeFace;
        // The first listed face alone decides this, unlike the flags around it, which any face can
        // set. Dual spacing (90) is below FC_MONO (100) and does not count; charcell (110) does.
        if (family.faces.size() == 1)
            family.monospaced = face.spacing >= FC_MONO;
        family.hasItalic = family.hasItalic || face.slant > FC_SLANT_ROMAN;
        family.hasBold = family.hasBold || face.weight >= 600;
        family.variable = family.variable || face.variable;
        family.colour = family.colour || face.colour;
        family.symbol = family.symbol || face.symbol;
        family.formats |= FontFormatOf(face.format, face.scalable);
        // Moves the strings out of face, so every read of it has to come before. The pattern
        // pushed next gets the same index.
        out->m_faces.push_back(std::move(face));
        out->m_patterns.push_back(font);
    }
    // The named instances: faces of a file and face number whose whole
    // variable font is listed too (fontconfig lists the instance at the
    // default coordinates without an instance number).
    QSet<std::pair<QByteArray, int>> variableFiles;
    // The low 16 bits of the index are the face number and the high bits the instance number:
    // 0x00020000 is instance 2 of face 0 and matches the whole font at index 0. Collecting these
    // first makes the result independent of whether an instance is listed before or after its
    // whole font.
    for (const TFaceInfo &face : out->m_faces)
        if (face.variable)
            variableFiles.insert({face.file, face.index & 0xFFFF});
    if (!variableFiles.isEmpty())
        for (TFaceInfo &face : out->m_faces)
            face.instance = !face.variable && variableFiles.contains({face.file, face.index & 0xFFFF});
    // One empty handle per face, so openFace() can index m_open without growing it.
    out->m_open.assign(out->m_faces.size(), TFaceHandle());
    return out;
}

std::shared_ptr<const TFaceCatalogue> TFaceCatalogue::current()
{
    Cache &c = cache();
    // The mutex is not recursive and stays held through list() and forget(), so nothing reached
    // from those calls may call current() again.
    const std::lock_guard lock(c.mutex);
    FcConfig *config = static_cast<FcConfig *>(CatalogueFontConfig());
    FcFontSet *fontSet = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
    if (c.catalogue && c.config == config && c.fontSet == fontSet)
        return c.catalogue;
    // The catalogue holds a reference to its configuration, so the address
    // compared above cannot belong to another configuration meanwhile.
    c.config = config;
    c.fontSet = fontSet;
    // Read before the listing, so a file or folder that changes while list() runs differs from its
    // stamp at the next check.
    c.stamps = stampsOf(config);
    c.catalogue = list(config);
    // Follows the assignment above, which has already let go of the previous catalogue; its
    // handles are gone by now unless a caller still holds that catalogue.
    TFaceRegistry::instance().forget(TForget::CatalogueRefilled);
    return c.catalogue;
}

quint64 TFaceCatalogue::generation()
{
    (void)current();
    // Read after current(), because a refill there moves the number. Read the other way round, it
    // could describe the catalogue just replaced.
    return TFaceRegistry::instance().generation();
}

bool TFaceCatalogue::bringUpToDate()
{
    // Only a finished reload gives true; Pending comes out as false, as UpToDate does.
    return bringUpToDate(-1, nullptr, {}) == TRescan::Reloaded;
}

TFaceCatalogue::TRescan TFaceCatalogue::bringUpToDate(int waitMs, QObject *context,
                                                      std::function<void()> whenDone)
{
    // Handed to both calls below, so a load already running and one started here finish the same
    // way: the catalogue is refilled first, and the caller's function then sees the new one.
    auto listed = [whenDone = std::move(whenDone)] {
        // The old catalogue goes here, and the faces of changed files with it.
        current();
        if (whenDone)
            whenDone();
    };
    // Asked before the mutex is taken, since listed calls current(), which locks it. A load
    // already under way is joined and the check for changes is skipped.
    if (FontConfigurationLoadPending(context, listed))
        return TRescan::Pending;
    Cache &c = cache();
    {
        // The lock ends with this block. Holding it any longer would deadlock in current() below,
        // which takes the same mutex.
        const std::lock_guard lock(c.mutex);
        FcConfig *config = static_cast<FcConfig *>(CatalogueFontConfig());
        if (!config)
            return TRescan::UpToDate;
        // FcInitBringUptoDate would do the same for the current
        // configuration, but at most once in its rescan interval (30 s by
        // default, never with 0), and the catalogue's may not be current.
        // Looking costs a stat per folder and file, which no FIFO blocks.
        const bool stale = !FcConfigUptoDate(config) || (config == c.config && stampsOf(config) != c.stamps);
        // The kept stamps count only if they were taken from this same configuration; for another
        // one FcConfigUptoDate decides alone. They catch a change within one second of the last
        // scan, which whole seconds hide.
        if (!stale)
            return TRescan::UpToDate;
    }
    // On false the refill is left to listed, once the load is done; on true it happens in the
    // current() call that follows.
    if (!ReloadFontConfiguration(waitMs, context, listed))
        return TRescan::Pending;
    current();
    return TRescan::Reloaded;
}

int TFaceCatalogue::findExact(const QString &name) const
{
    return m_exact.value(name, -1);
}

// Has to fold the name exactly as list() folds its keys, or lookups would miss.
int TFaceCatalogue::findCaseless(const QString &name) const
{
    return m_caseless.value(name.toCaseFolded(), -1);
}

// Gives back the reference list() took. The patterns in m_patterns are not destroyed here, as they
// belong to the configuration's font sets; pointers got from fontPattern() may dangle from here
// on.
TFaceCatalogue::~TFaceCatalogue()
{
    dropRequests();
    if (m_config)
        FcConfigDestroy(static_cast<FcConfig *>(m_config));
}

// Invalidates every pointer requestAt() has returned, so callers use a request at once and do not
// store it.
void TFaceCatalogue::dropRequests() const
{
    for (void *request : std::as_const(m_requests))
        FcPatternDestroy(static_cast<FcPattern *>(request));
    m_requests.clear();
}

// The result is borrowed and holds until a call for a new size empties the full table or the
// catalogue ends.
void *TFaceCatalogue::requestAt(qint64 size64) const
{
    if (void *kept = m_requests.value(size64))
        return kept;
    // Emptied before the new request is created, so the one returned survives and the table never
    // exceeds kMaxRequestsKept.
    if (m_requests.size() >= kMaxRequestsKept)
        dropRequests();
    // As a program of the desktop asks for text of that size: the pixel
    // size and the size in points at the screen's 96 dots per inch, with
    // the configuration's rules for requests and the defaults. Rules that
    // turn hinting or antialiasing off below a size (DejaVu below 7.5
    // pixels on Debian) test either. The same for every face: the rules
    // for requests are most of the cost of an answer.
    constexpr double kDpi = 96;
    // A size64 of 768 is 12 pixels, which at 96 dots per inch is 12 * 72 / 96 = 9 points.
    const double pixels = double(size64) / 64;
    FcPattern *request = FcPatternCreate();
    FcPatternAddDouble(request, FC_PIXEL_SIZE, pixels);
    FcPatternAddDouble(request, FC_SIZE, pixels * 72 / kDpi);
    FcPatternAddDouble(request, FC_DPI, kDpi);
    // The order matters: the configuration's rules see just the sizes and resolution set above,
    // and FcDefaultSubstitute then fills in only what is still absent.
    FcConfigSubstitute(static_cast<FcConfig *>(m_config), request, FcMatchPattern);
    FcDefaultSubstitute(request);
    m_requests.insert(size64, request);
    return request;
}

TRenderSettings TFaceCatalogue::renderSettings(int faceIndex, double pixelSize) const
{
    if (faceIndex < 0 || size_t(faceIndex) >= m_faces.size())
        return {};
    // Rounds to the nearest 1/64 pixel, so 12.3 becomes 787 and nearby sizes share an answer. The
    // clamp keeps the value non-negative and within the low 32 bits of the key, where it cannot
    // spill into the face index.
    const qint64 size64 =
        std::clamp<qint64>(std::llround(pixelSize * 64), 0, std::numeric_limits<qint32>::max());
    const quint64 key = (quint64(quint32(faceIndex)) << 32) | quint64(size64);
    if (const auto it = m_render.constFind(key); it != m_render.constEnd())
        return it.value();
    // Every size of every face drawn in a long session would add up: past
    // the bound the answers are asked afresh.
    if (m_render.size() >= kMaxRenderSettingsKept)
        m_render.clear();
    // Inserts the default settings at once, so the early returns below are remembered too. The
    // reference stays valid because nothing after this adds to m_render; requestAt() touches only
    // m_requests.
    TRenderSettings &slot = m_render[key];
    auto *config = static_cast<FcConfig *>(m_config);
    auto *font = static_cast<FcPattern *>(m_patterns[size_t(faceIndex)]);
    if (!config || !font)
        return slot;
    // The request for that size, then the rules for fonts applied to this
    // face.
    FcPattern *prepared = FcFontRenderPrepare(config, static_cast<FcPattern *>(requestAt(size64)), font);
    if (!prepared)
        return slot;
    // Each value is copied only when the pattern has it, so an absent property leaves the default
    // of TRenderSettings, such as -1 for lcdFilter.
    FcBool b = FcTrue;
    if (FcPatternGetBool(prepared, FC_ANTIALIAS, 0, &b) == FcResultMatch)
        slot.antialias = b != FcFalse;
    if (FcPatternGetBool(prepared, FC_HINTING, 0, &b) == FcResultMatch)
        slot.hinting = b != FcFalse;
    if (FcPatternGetBool(prepared, FC_AUTOHINT, 0, &b) == FcResultMatch)
        slot.autohint = b != FcFalse;
    int i = 0;
    if (FcPatternGetInteger(prepared, FC_HINT_STYLE, 0, &i) == FcResultMatch)
        slot.hintStyle = std::clamp(i, 0, 3);
    if (FcPatternGetInteger(prepared, FC_RGBA, 0, &i) == FcResultMatch)
        slot.rgba = i;
    if (FcPatternGetInteger(prepared, FC_LCD_FILTER, 0, &i) == FcResultMatch)
        slot.lcdFilter = std::clamp(i, 0, 3);
    // FcFontRenderPrepare made a new pattern that belongs to this call, unlike the request and the
    // font passed to it.
    FcPatternDestroy(prepared);
    return slot;
}

void *TFaceCatalogue::fontPattern(int faceIndex) const
{
    return faceIndex >= 0 && size_t(faceIndex) < m_patterns.size() ? m_patterns[size_t(faceIndex)] : nullptr;
}

const std::vector<bool> &TFaceCatalogue::familiesCovering(const QString &language) const
{
    // Lower case serves both the kept answers and the query, so "zh-TW" and "zh-tw" share one
    // entry.
    const QString tag = language.toLower();
    auto it = m_coverage.find(tag);
    if (it != m_coverage.end())
        return it->second;
    std::vector<bool> out(m_families.size(), false);
    const QByteArray utf8 = tag.toUtf8();
    const auto *lang = reinterpret_cast<const FcChar8 *>(utf8.constData());
    // An empty tag never enters the loop, and its all-false answer is kept like any other.
    for (size_t f = 0; f < m_families.size() && !utf8.isEmpty(); ++f) {
        for (int faceIndex : m_families[f].faces) {
            FcLangSet *langs = nullptr;
            auto *font = static_cast<FcPattern *>(m_patterns[size_t(faceIndex)]);
            if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch && langs &&
                FcLangSetHasLang(langs, lang) == FcLangEqual) {
                out[f] = true;
                // One covering face is enough for the family.
                break;
            }
        }
    }
    return m_coverage.emplace(tag, std::move(out)).first->second;
}

QStringList TFaceCatalogue::familyLanguages(int familyIndex) const
{
    QStringList out;
    if (familyIndex < 0 || size_t(familyIndex) >= m_families.size())
        return out;
    for (int faceIndex : m_families[size_t(familyIndex)].faces) {
        FcLangSet *langs = nullptr;
        auto *font = static_cast<FcPattern *>(m_patterns[size_t(faceIndex)]);
        if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch || !langs)
            continue;
        // A new set, owned here, as is the list that walks it; both are released for each face,
        // the list first.
        FcStrSet *set = FcLangSetGetLangs(langs);
        FcStrList *list = set ? FcStrListCreate(set) : nullptr;
        while (FcChar8 *lang = list ? FcStrListNext(list) : nullptr) {
            out << QString::fromUtf8(reinterpret_cast<const char *>(lang));
        }
        if (list)
            FcStrListDone(list);
        if (set)
            FcStrSetDestroy(set);
    }
    // Faces of one family repeat tags: "en" from a regular and a bold face is reported once.
    out.sort();
    out.removeDuplicates();
    return out;
}

QString TFaceCatalogue::faceCharacters(int faceIndex, int count) const
{
    if (faceIndex < 0 || size_t(faceIndex) >= m_patterns.size() || count <= 0)
        return {};
    FcCharSet *characters = nullptr;
    auto *font = static_cast<FcPattern *>(m_patterns[size_t(faceIndex)]);
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch || !characters)
        return {};
    // Two groups filled in code point order, each holding at most count characters, so letters can
    // go first even where digits and punctuation have lower codes.
    std::vector<char32_t> letters;
    std::vector<char32_t> others;
    const auto wanted = size_t(count);
    FcChar32 map[FC_CHARSET_MAP_SIZE];
    FcChar32 next = 0;
    // Each page covers 256 code points in eight 32-bit words. The walk stops after the page that
    // completes the letters; with too few letters it goes through the whole set.
    for (FcChar32 base = FcCharSetFirstPage(characters, map, &next);
         base != FC_CHARSET_DONE && letters.size() < wanted;
         base = FcCharSetNextPage(characters, map, &next)) {
        for (int word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
            for (int bit = 0; bit < 32 && map[word]; ++bit) {
                if (!(map[word] & (FcChar32(1) << bit)))
                    continue;
                // In the page at base 0, word 2 and bit 1 give 2 * 32 + 1 = 65, the letter A.
                const char32_t c = char32_t(base + FcChar32(word) * 32 + FcChar32(bit));
                const QChar::Category category = QChar::category(c);
                if (QChar::isSpace(c) || category == QChar::Other_Control ||
                    category == QChar::Other_Format || category == QChar::Other_PrivateUse ||
                    category == QChar::Other_Surrogate || category == QChar::Mark_NonSpacing ||
                    category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing ||
                    category == QChar::Other_NotAssigned)
                    continue;
                std::vector<char32_t> &into = QChar::isLetter(c) ? letters : others;
                if (into.size() < wanted)
                    into.push_back(c);
            }
        }
    }
    // Other characters only fill what the letters leave: with a count of 5, three letters and four
    // others give the three letters and the first two others.
    letters.insert(letters.end(), others.begin(), others.end());
    letters.resize(std::min(letters.size(), wanted));
    return QString::fromUcs4(letters.data(), qsizetype(letters.size()));
}

TFaceHandle TFaceCatalogue::openFace(int faceIndex) const
{
    if (faceIndex < 0 || size_t(faceIndex) >= m_faces.size())
        return {};
    TFaceHandle &face = m_open[size_t(faceIndex)];
    // A slot left empty by the registry is tried again at the next call, so an empty result is not
    // remembered.
    if (!face)
        face = TFaceRegistry::instance().open(m_faces[size_t(faceIndex)]);
    return face;
}

// Gives the family names in order of preference after the configuration's rules for requests have
// run, installed or not; callers look them up themselves.
QStringList TFaceCatalogue::substitutes(const QString &name) const
{
    QStringList out;
    if (!m_config)
        return out;
    FcPattern *pattern = FcPatternCreate();
    const QByteArray utf8 = name.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(utf8.constData()));
    FcConfigSubstitute(static_cast<FcConfig *>(m_config), pattern, FcMatchPattern);
    // The number of names is not known beforehand, so the walk ends at the first index without a
    // string.
    for (int i = 0;; ++i) {
        FcChar8 *family = nullptr;
        if (FcPatternGetString(pattern, FC_FAMILY, i, &family) != FcResultMatch)
            break;
        out << QString::fromUtf8(reinterpret_cast<const char *>(family));
    }
    FcPatternDestroy(pattern);
    return out;
}

namespace {

// Marks where aliasFamily() stops, since names from a generic one onwards are broad fallbacks and
// not substitutes for the name asked about.
bool isGeneric(const QString &name)
{
    static const QStringList generics = {
        QStringLiteral("serif"),     QStringLiteral("sans-serif"), QStringLiteral("sans"),
        QStringLiteral("monospace"), QStringLiteral("mono"),       QStringLiteral("cursive"),
        QStringLiteral("fantasy"),   QStringLiteral("system-ui"),  QStringLiteral("emoji"),
        QStringLiteral("math"),      QStringLiteral("fangsong")};
    return generics.contains(name, Qt::CaseInsensitive);
}

} // namespace

int TFaceCatalogue::aliasFamily(const QString &name) const
{
    auto it = m_aliases.constFind(name);
    if (it != m_aliases.constEnd())
        return it.value();
    int found = -1;
    const QStringList names = substitutes(name);
    // Starts at 1 because the pattern was built with the asked name as its first family. With "A",
    // "B", "serif", "C", only B is looked up; if it is not listed the answer is -1, even if C is.
    for (qsizetype i = 1; i < names.size() && found < 0; ++i) {
        if (isGeneric(names[i]))
            break;
        found = findExact(names[i]);
        if (found < 0)
            found = findCaseless(names[i]);
    }
    // A failed search is kept as -1 too, so an unknown name runs the rules only once.
    m_aliases.insert(name, found);
    return found;
}

const std::vector<int> &TFaceCatalogue::genericFamilies(const QString &generic) const
{
    auto it = m_generics.find(generic);
    if (it != m_generics.end())
        return it.value();
    std::vector<int> out;
    for (const QString &name : substitutes(generic)) {
        const int family = findExact(name);
        // Drops names that are not listed and repeats of a family, keeping the first position and
        // so the configuration's preference.
        if (family >= 0 && std::find(out.begin(), out.end(), family) == out.end())
            out.push_back(family);
    }
    // The reference points into a QHash, which may move its values as it grows, so callers should
    // not hold it across a call for another generic name.
    return m_generics.insert(generic, std::move(out)).value();
}

} // namespace kv
