// SPDX-License-Identifier: MIT
#include "platform/gdi/familydetails.h"

#include "platform/gdi/facecatalogue.h"

#include <QFile>
#include <algorithm>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include <tuple>

namespace kv {

namespace {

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

bool isSfnt(const QByteArray &head)
{
    return head.startsWith(QByteArray("\x00\x01\x00\x00", 4)) || head.startsWith("OTTO") ||
           head.startsWith("true") || head.startsWith("ttcf");
}

// One name record as text: UTF-16BE for the Unicode and Windows platforms,
// Latin-1 for the Macintosh Roman encoding (close enough for versions and
// licence texts); anything else is skipped.
QString nameText(const FT_SfntName &name)
{
    const auto *bytes = reinterpret_cast<const char *>(name.string);
    if (name.platform_id == TT_PLATFORM_APPLE_UNICODE ||
        (name.platform_id == TT_PLATFORM_MICROSOFT &&
         (name.encoding_id == TT_MS_ID_UNICODE_CS || name.encoding_id == TT_MS_ID_SYMBOL_CS ||
          name.encoding_id == TT_MS_ID_UCS_4))) {
        QString out;
        out.reserve(int(name.string_len / 2));
        for (FT_UInt i = 0; i + 1 < name.string_len; i += 2)
            out += QChar(char16_t((name.string[i] << 8) | name.string[i + 1]));
        return out;
    }
    if (name.platform_id == TT_PLATFORM_MACINTOSH && name.encoding_id == TT_MAC_ID_ROMAN)
        return QString::fromLatin1(bytes, qsizetype(name.string_len));
    return {};
}

FT_Library library()
{
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return lib;
}

} // namespace

QString FormatName(const QString &format, bool sfntContainer)
{
    if (format == QLatin1String("CFF") && sfntContainer)
        return QStringLiteral("OpenType CFF");
    if (format == QLatin1String("TrueType") || format.isEmpty())
        return format.isEmpty() ? QStringLiteral("unbekannt") : format;
    return format; // "Type 1", "CID Type 1", "PCF", "BDF", "PFR", "Windows FNT", ...
}

void ReadNameTable(const QByteArray &data, int index, QString &version, QString &licence)
{
    version.clear();
    licence.clear();
    if (!library() || data.size() < 12 || !isSfnt(data.left(4)))
        return;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte *>(data.constData()),
                           FT_Long(data.size()), FT_Long(index & 0xFFFF), &face) != 0)
        return;
    // Per name: the best record so far (English on Windows first).
    QString licenceUrl;
    int versionRank = -1, licenceRank = -1, urlRank = -1;
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0)
            continue;
        QString *target = nullptr;
        int *rank = nullptr;
        if (name.name_id == TT_NAME_ID_VERSION_STRING) {
            target = &version;
            rank = &versionRank;
        } else if (name.name_id == TT_NAME_ID_LICENSE) {
            target = &licence;
            rank = &licenceRank;
        } else if (name.name_id == TT_NAME_ID_LICENSE_URL) {
            target = &licenceUrl;
            rank = &urlRank;
        } else {
            continue;
        }
        const int r = name.platform_id == TT_PLATFORM_MICROSOFT   ? (name.language_id == 0x0409 ? 3 : 2)
                      : name.platform_id == TT_PLATFORM_MACINTOSH ? (name.language_id == 0 ? 1 : 0)
                                                                  : 1;
        if (r <= *rank)
            continue;
        const QString text = nameText(name).trimmed();
        if (text.isEmpty())
            continue;
        *target = text;
        *rank = r;
    }
    FT_Done_Face(face);
    if (licence.isEmpty())
        licence = licenceUrl;
}

std::vector<TFaceDetails> FamilyDetails(const QString &family)
{
    return FamilyDetails(*TFaceCatalogue::current(), family);
}

std::vector<TFaceDetails> FamilyDetails(const TFaceCatalogue &catalogue, const QString &family)
{
    std::vector<TFaceDetails> out;
    const int familyIndex = catalogue.findExact(family);
    if (familyIndex < 0)
        return out;
    QByteArray lastPath, data;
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
        face.colour = font && fcBool(font, FC_COLOR);
        if (font)
            face.languages = languages(font);
        // Read once per file (the faces of a collection follow each other);
        // a file that cannot be read has no names.
        if (face.file != lastPath) {
            lastPath = face.file;
            QFile file(QString::fromLocal8Bit(face.file));
            data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        face.format = FormatName(info.format, isSfnt(data.left(4)));
        ReadNameTable(data, face.index, face.version, face.licence);
        out.push_back(std::move(face));
    }
    std::sort(out.begin(), out.end(), [](const TFaceDetails &a, const TFaceDetails &b) {
        return std::tie(a.slant, a.weight, a.width, a.style, a.file, a.index) <
               std::tie(b.slant, b.weight, b.width, b.style, b.file, b.index);
    });
    return out;
}

} // namespace kv
