// SPDX-License-Identifier: MIT
#include "platform/gdi/familydetails.h"

#include "platform/gdi/facecatalogue.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <tuple>

namespace kv {

namespace {

// Gathers what can be told of a family's faces by joining three sources: the catalogue's entry,
// its fontconfig pattern and the facts read from the font file. FamilyDetails finds the family by
// exact name, fills one record per face and sorts them. FaceCharacters works from the pattern
// alone and turns its character set into ranges. A missing pattern or property gives false or an
// empty list, not an error.
bool fcBool(FcPattern *pattern, const char *object)
{
    FcBool value = FcFalse;
    return FcPatternGetBool(pattern, object, 0, &value) == FcResultMatch && value;
}

QStringList languages(FcPattern *pattern)
{
    QStringList out;
    FcLangSet *langs = nullptr;
    if (FcPatternGetLangSet(pattern, FC_LANG, 0, &langs) != FcResultMatch || !langs)
        return out;
    // This set is a new one that must be destroyed here, while langs belongs to the pattern and
    // must not be. The strings belong to the set, so they are copied before it goes.
    FcStrSet *set = FcLangSetGetLangs(langs);
    if (!set)
        return out;
    FcStrList *list = FcStrListCreate(set);
    while (FcChar8 *lang = FcStrListNext(list))
        out << QString::fromUtf8(reinterpret_cast<const char *>(lang));
    FcStrListDone(list);
    FcStrSetDestroy(set);
    out.sort();
    return out;
}

} // namespace

std::vector<std::pair<char32_t, char32_t>> FaceCharacters(const TFaceCatalogue &catalogue, int faceIndex)
{
    std::vector<std::pair<char32_t, char32_t>> out;
    auto *font = static_cast<FcPattern *>(catalogue.fontPattern(faceIndex));
    FcCharSet *set = nullptr;
    if (!font || FcPatternGetCharSet(font, FC_CHARSET, 0, &set) != FcResultMatch || !set)
        return out;
    // fontconfig hands the set out a page of 256 code points at a time.
    FcChar32 map[FC_CHARSET_MAP_SIZE];
    // fontconfig's own place in the set, carried from one page call to the next.
    FcChar32 next = 0;
    for (FcChar32 base = FcCharSetFirstPage(set, map, &next); base != FC_CHARSET_DONE;
         base = FcCharSetNextPage(set, map, &next)) {
        for (int word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
            if (!map[word])
                continue;
            for (int bit = 0; bit < 32; ++bit) {
                if (!(map[word] & (FcChar32(1) << bit)))
                    continue;
                // Each word covers 32 code points: in the page at base 0, word 2, bit 1 is 0 + 64
                // + 1 = 65, the letter A.
                const char32_t c = base + FcChar32(word) * 32 + FcChar32(bit);
                // Code points come in ascending order, so comparing with the last range is enough,
                // across words and pages too: A to Z ends up as the single pair (65, 90).
                if (!out.empty() && out.back().second + 1 == c)
                    out.back().second = c;
                else
                    out.emplace_back(c, c);
            }
        }
    }
    return out;
}

QString FormatName(const QString &format, bool sfntContainer)
{
    // Bare CFF files, outside an sfnt container, keep the plain name.
    if (format == QLatin1String("CFF") && sfntContainer)
        return QStringLiteral("OpenType CFF");
    return format; // "TrueType", "Type 1", "CID Type 1", "PCF", "BDF", "PFR", "Windows FNT", ...; empty if
                   // unknown
}

std::vector<TFaceDetails> FamilyDetails(const QString &family)
{
    return FamilyDetails(*TFaceCatalogue::current(), family);
}

std::vector<TFaceDetails> FamilyDetails(const TFaceCatalogue &catalogue, const QString &family)
{
    std::vector<TFaceDetails> out;
    const int familyIndex = catalogue.findExact(family);
    // An unknown family gives an empty list.
    if (familyIndex < 0)
        return out;
    for (int faceIndex : catalogue.families()[size_t(familyIndex)].faces) {
        const TFaceInfo &info = catalogue.faces()[size_t(faceIndex)];
        auto *font = static_cast<FcPattern *>(catalogue.fontPattern(faceIndex));
        TFaceDetails face;
        face.faceIndex = faceIndex;
        face.style = info.style;
        face.weight = info.weight;
        face.slant = info.slant;
        face.width = info.width;
        face.file = info.file;
        face.index = info.index;
        face.variable = info.variable;
        // An entry without a pattern is still listed, as not coloured and with no languages.
        face.colour = font && fcBool(font, FC_COLOR);
        if (font)
            face.languages = languages(font);
        // Read before the format, version and licence, which all draw on these facts.
        face.facts = ReadFontFacts(face.file, face.index);
        face.format = FormatName(info.format, face.facts.sfnt);
        face.version = face.facts.names.version;
        face.licence =
            face.facts.names.licence.isEmpty() ? face.facts.names.licenceUrl : face.facts.names.licence;
        out.push_back(std::move(face));
    }
    // Slant comes first, so a bold upright (0, 700) sorts ahead of a regular italic (100, 400).
    // File and index come last to give faces alike in all else a fixed order.
    std::sort(out.begin(), out.end(), [](const TFaceDetails &a, const TFaceDetails &b) {
        return std::tie(a.slant, a.weight, a.width, a.style, a.file, a.index) <
               std::tie(b.slant, b.weight, b.width, b.style, b.file, b.index);
    });
    return out;
}

} // namespace kv
