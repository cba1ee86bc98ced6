// SPDX-License-Identifier: MIT
#include "platform/system/helpdocument.h"

#include "platform/system/modulepath.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#ifndef KV_HELP_INSTALL_RELDIR
#define KV_HELP_INSTALL_RELDIR "../share/kvfont16/help"
#endif

namespace kv {

namespace {

std::optional<QStringList> &searchPathOverride()
{
    static std::optional<QStringList> path;
    return path;
}

QString baseName(const QString &helpFile)
{
    // Only the file name counts; the document lives in the program's help folder.
    const QString name = QFileInfo(helpFile).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace

QStringList HelpDocumentCandidates(const QString &helpFile)
{
    const QString base = baseName(helpFile);
    if (base.isEmpty())
        return {};
    QStringList names{base + QStringLiteral(".html"), base + QStringLiteral("/index.html")};
    const QString lower = base.toLower();
    if (lower != base)
        names << lower + QStringLiteral(".html") << lower + QStringLiteral("/index.html");
    return names;
}

QStringList HelpSearchPathFor(const QString &executablePath)
{
    if (executablePath.isEmpty())
        return {};
    const QString dir = QFileInfo(executablePath).absolutePath();
    return {QDir::cleanPath(dir + QStringLiteral("/help")),
            QDir::cleanPath(dir + QLatin1Char('/') + QStringLiteral(KV_HELP_INSTALL_RELDIR))};
}

QString FindHelpDocument(const QString &helpFile, const QStringList &searchPath)
{
    const QStringList candidates = HelpDocumentCandidates(helpFile);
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

void SetHelpSearchPath(const QStringList &searchPath)
{
    if (searchPath.isEmpty())
        searchPathOverride().reset();
    else
        searchPathOverride() = searchPath;
}

QString HelpNotFoundMessage(const QString &helpFile, const QStringList &searchPath)
{
    QString message =
        QStringLiteral("Die Hilfedatei „") + helpFile + QStringLiteral("“ wurde nicht gefunden.");
    const QStringList candidates = HelpDocumentCandidates(helpFile);
    if (candidates.isEmpty() || searchPath.isEmpty())
        return message;
    message += QStringLiteral("\nGesucht wurde:");
    for (const QString &dir : searchPath) {
        for (const QString &candidate : candidates)
            message += QLatin1Char('\n') + QDir::cleanPath(dir + QLatin1Char('/') + candidate);
    }
    return message;
}

} // namespace kv
