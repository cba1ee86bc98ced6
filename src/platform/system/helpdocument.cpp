// SPDX-License-Identifier: MIT
#include "platform/system/helpdocument.h"

#include "platform/system/modulepath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

#ifndef KV_HELP_INSTALL_RELDIR
// Relative to the executable's folder; a build may define its own value.
#define KV_HELP_INSTALL_RELDIR "../share/kvfont16/help"
#endif

namespace kv {

namespace {

// No value means that the path follows the executable; see HelpSearchPath.
std::optional<QStringList> &searchPathOverride()
{
    static std::optional<QStringList> path;
    return path;
}

QString &helpLanguage()
{
    static QString language;
    return language;
}

QString baseName(const QString &helpFile)
{
    // Only the file name counts; the document lives in the program's help folder.
    const QString name = QFileInfo(helpFile).fileName();
    // Only the last extension goes: "a.b.hlp" gives "a.b". A name such as ".hlp" leaves nothing,
    // and then there are no candidates.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace

// The order is the preference, since FindHelpDocument takes the first match. "Kv.hlp" with the
// language "de" gives Kv.de.html, kv.de.html, Kv.html, Kv/index.html, kv.html, kv/index.html. The
// lower-case names are left out when they would repeat the others.
QStringList HelpDocumentCandidates(const QString &helpFile)
{
    const QString base = baseName(helpFile);
    if (base.isEmpty())
        return {};
    QStringList names;
    const QString lower = base.toLower();
    if (!helpLanguage().isEmpty()) {
        const QString translated = QLatin1Char('.') + helpLanguage() + QStringLiteral(".html");
        names << base + translated;
        if (lower != base)
            names << lower + translated;
    }
    names << base + QStringLiteral(".html") << base + QStringLiteral("/index.html");
    if (lower != base)
        names << lower + QStringLiteral(".html") << lower + QStringLiteral("/index.html");
    return names;
}

void SetHelpLanguage(const QString &language)
{
    helpLanguage() = language;
}

QString HelpLanguage()
{
    return helpLanguage();
}

QStringList HelpSearchPathFor(const QString &executablePath)
{
    if (executablePath.isEmpty())
        return {};
    const QString dir = QFileInfo(executablePath).absolutePath();
    // With the default folder, /usr/bin/kvfont16 gives /usr/bin/help, then
    // /usr/share/kvfont16/help.
    return {QDir::cleanPath(dir + QStringLiteral("/help")),
            QDir::cleanPath(dir + QLatin1Char('/') + QStringLiteral(KV_HELP_INSTALL_RELDIR))};
}

QString FindHelpDocument(const QString &helpFile, const QStringList &searchPath)
{
    const QStringList candidates = HelpDocumentCandidates(helpFile);
    // The folder counts before the language: an untranslated document in the first folder wins
    // over a translated one in the second.
    for (const QString &dir : searchPath) {
        for (const QString &candidate : candidates) {
            const QFileInfo info(QDir(dir).filePath(candidate));
            if (info.isFile() && info.isReadable())
                return info.absoluteFilePath();
        }
    }
    return {};
}

QStringList HelpSearchPath()
{
    if (searchPathOverride())
        return *searchPathOverride();
    return HelpSearchPathFor(ModuleFileName());
}

// An empty path removes the override, and an empty result means that there was none, so passing
// the result back restores the former state.
QStringList SetHelpSearchPath(QStringList searchPath)
{
    QStringList previous = searchPathOverride().value_or(QStringList());
    if (searchPath.isEmpty())
        searchPathOverride().reset();
    else
        searchPathOverride() = std::move(searchPath);
    return previous;
}

// Lists the paths in the order in which FindHelpDocument tries them, provided that it gets the
// same `searchPath` and the help language hasn't changed since. With nothing to list, the first
// sentence stands alone.
QString HelpNotFoundMessage(const QString &helpFile, const QStringList &searchPath)
{
    QString message =
        QCoreApplication::translate("kv::THelpWindow", "Die Hilfedatei „%1“ wurde nicht gefunden.")
            .arg(helpFile);
    const QStringList candidates = HelpDocumentCandidates(helpFile);
    if (candidates.isEmpty() || searchPath.isEmpty())
        return message;
    message += QLatin1Char('\n') + QCoreApplication::translate("kv::THelpWindow", "Gesucht wurde:");
    for (const QString &dir : searchPath) {
        for (const QString &candidate : candidates)
            message += QLatin1Char('\n') + QDir::cleanPath(dir + QLatin1Char('/') + candidate);
    }
    return message;
}

} // namespace kv
