// SPDX-License-Identifier: MIT
#include "platform/gdi/fontconfiguration.h"

#include <QSet>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <set>
#include <string>

namespace kv {

namespace {

struct State
{
    std::recursive_mutex mutex;
    FcConfig *full = nullptr; // referenced while split
    QStringList families;
};

State &state()
{
    static State instance;
    return instance;
}

// The generic families Qt itself asks for (its default font, the fixed
// font of its dialogs) besides the interface's own.
const char *const kGenerics[] = {"", "sans-serif", "serif", "monospace"};

QByteArray firstFamily(FcPattern *font)
{
    FcChar8 *family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch || !family)
        return {};
    return QByteArray(reinterpret_cast<const char *>(family));
}

QByteArray fileOf(FcPattern *font)
{
    FcChar8 *file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file)
        return {};
    return QByteArray(reinterpret_cast<const char *>(file));
}

QByteArray xmlEscaped(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A configuration of the same files as fontconfig's default one, holding
// only these font files: every other file and folder is rejected when the
// fonts are built, so only the folders on the way to these files are read.
FcConfig *smallConfiguration(const std::vector<QByteArray> &files)
{
    std::set<QByteArray> accepted;
    for (const QByteArray &file : files) {
        accepted.insert(file);
        for (qsizetype slash = file.lastIndexOf('/'); slash > 0; slash = file.lastIndexOf('/', slash - 1))
            accepted.insert(file.left(slash));
    }
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                     "<fontconfig><selectfont><acceptfont>";
    for (const QByteArray &path : accepted)
        xml += "<glob>" + xmlEscaped(path) + "</glob>";
    xml += "</acceptfont><rejectfont><glob>*</glob></rejectfont></selectfont></fontconfig>\n";

    FcConfig *config = FcInitLoadConfig();
    if (!config)
        return nullptr;
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(xml.constData()),
                                        FcFalse) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    // A file that the folder walk did not reach (a link, a relocated cache)
    // is scanned on its own.
    QSet<QByteArray> present;
    for (FcSetName setName : {FcSetSystem, FcSetApplication}) {
        FcFontSet *set = FcConfigGetFonts(config, setName);
        for (int i = 0; set && i < set->nfont; ++i)
            present.insert(fileOf(set->fonts[i]));
    }
    for (const QByteArray &file : files)
        if (!present.contains(file))
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8 *>(file.constData()));
    return config;
}

bool split(FcConfig *full, const QStringList &families)
{
    FcConfig *small = smallConfiguration(InterfaceFontFiles(full, families));
    if (!small)
        return false;
    FcConfigSetCurrent(small);
    FcConfigDestroy(small); // the current configuration holds its own reference
    return true;
}

} // namespace

std::vector<QByteArray> InterfaceFontFiles(void *fullConfig, const QStringList &interfaceFamilies)
{
    auto *full = static_cast<FcConfig *>(fullConfig);
    std::vector<QByteArray> files;
    std::set<QByteArray> seen;
    std::set<QByteArray> bestFamilies;
    const auto add = [&](const QByteArray &file) {
        if (!file.isEmpty() && seen.insert(file).second)
            files.push_back(file);
    };
    const auto patternFor = [full](const QByteArray &name) {
        FcPattern *pattern = FcPatternCreate();
        if (!name.isEmpty())
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
        FcConfigSubstitute(full, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        return pattern;
    };
    QList<QByteArray> names;
    for (const QString &family : interfaceFamilies)
        names << family.toUtf8();
    for (const char *generic : kGenerics)
        names << QByteArray(generic);
    // The face each of the interface's families resolves to.
    for (const QByteArray &name : names) {
        FcPattern *pattern = patternFor(name);
        FcResult result = FcResultNoMatch;
        if (FcPattern *match = FcFontMatch(full, pattern, &result)) {
            bestFamilies.insert(firstFamily(match));
            add(fileOf(match));
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    // The fallbacks of the first family (the sample box's), trimmed: each
    // font in the list adds characters the ones before it lack, so together
    // they cover every character the whole catalogue covers.
    if (!names.isEmpty()) {
        FcPattern *pattern = patternFor(names.first());
        FcResult result = FcResultNoMatch;
        if (FcFontSet *sorted = FcFontSort(full, pattern, FcTrue, nullptr, &result)) {
            for (int i = 0; i < sorted->nfont; ++i)
                add(fileOf(sorted->fonts[i]));
            FcFontSetDestroy(sorted);
        }
        FcPatternDestroy(pattern);
    }
    // Every face of the families the interface's texts are drawn in (bold,
    // italic and the other styles of the same family).
    for (FcSetName setName : {FcSetSystem, FcSetApplication}) {
        FcFontSet *set = FcConfigGetFonts(full, setName);
        for (int i = 0; set && i < set->nfont; ++i)
            if (bestFamilies.count(firstFamily(set->fonts[i])))
                add(fileOf(set->fonts[i]));
    }
    return files;
}

bool SplitFontConfigurationForInterface(const QStringList &interfaceFamilies)
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    if (s.full)
        return true;
    FcConfig *full = FcConfigReference(nullptr);
    if (!full)
        return false;
    if (!split(full, interfaceFamilies)) {
        FcConfigDestroy(full);
        return false;
    }
    s.full = full;
    s.families = interfaceFamilies;
    return true;
}

bool FontConfigurationIsSplit()
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    return s.full != nullptr;
}

void *CatalogueFontConfig()
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    return s.full ? s.full : FcConfigGetCurrent();
}

bool ReloadFontConfiguration()
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    if (!s.full)
        return FcInitReinitialize() != FcFalse;
    FcConfig *full = FcInitLoadConfigAndFonts();
    if (!full)
        return false;
    if (!split(full, s.families)) {
        // No small configuration: the full one serves Qt as well.
        FcConfigSetCurrent(full);
    }
    FcConfigDestroy(s.full);
    s.full = full;
    return true;
}

void JoinFontConfiguration()
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    if (!s.full)
        return;
    FcConfigSetCurrent(s.full);
    FcConfigDestroy(s.full);
    s.full = nullptr;
}

} // namespace kv
