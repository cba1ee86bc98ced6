// SPDX-License-Identifier: MIT
#include "platform/system/helpengine.h"

#include "platform/system/helpwindow.h"
#include "platform/system/modulepath.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <optional>

#ifndef KV_HELP_INSTALL_RELDIR
// Answers help requests by finding the HTML document for a help file and showing it in a single
// shared window. WinHelp handles the quit command first, then takes the search path, looks up the
// document and either reports the failure or hands the path to the window. The override path, the
// message sink and the window pointer are function-local statics, created at first use and kept
// for the whole process.
#define KV_HELP_INSTALL_RELDIR "../share/kvfont16/help"
#endif

namespace kv {

namespace {

// An unset optional selects the path derived from the executable.
std::optional<QStringList> &searchPathOverride()
{
    static std::optional<QStringList> path;
    return path;
}

HelpMessageSink &messageSink()
{
    static HelpMessageSink sink;
    return sink;
}

// QPointer becomes null when the window is destroyed, for instance along with its owner, so a
// later request creates a new window instead of using a dangling pointer.
QPointer<THelpWindow> &helpWindow()
{
    static QPointer<THelpWindow> window;
    return window;
}

QString baseName(const QString &helpFile)
{
    // Only the file name counts; the document lives in the program's help folder.
    const QString name = QFileInfo(helpFile).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString notFoundMessage(const QString &helpFile, const QStringList &searchPath)
{
    QString message =
        QStringLiteral("Die Hilfedatei „") + helpFile + QStringLiteral("“ wurde nicht gefunden.");
    // An empty base name or search path means nothing was tried, so the message ends after its
    // first sentence.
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

void report(QWidget *owner, const QString &message)
{
    // An installed sink replaces the dialog, which would otherwise block until the user dismisses
    // it.
    if (messageSink()) {
        messageSink()(message);
        return;
    }
    QMessageBox::warning(owner, QStringLiteral("Kolvex Font-Viewer – Hilfe"), message);
}

} // namespace

QStringList HelpDocumentCandidates(const QString &helpFile)
{
    const QString base = baseName(helpFile);
    if (base.isEmpty())
        return {};
    QStringList names{base + QStringLiteral(".html"), base + QStringLiteral("/index.html")};
    const QString lower = base.toLower();
    // "Kolv.hlp" gives four names, "kolv.hlp" only two, so no path is tried or listed twice on
    // account of case.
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
    // An empty list clears the override, so it cannot be used to search nowhere.
    if (searchPath.isEmpty())
        searchPathOverride().reset();
    else
        searchPathOverride() = searchPath;
}

HelpMessageSink SetHelpMessageSink(HelpMessageSink sink)
{
    // The old sink goes back to the caller, who can restore it by passing it in again.
    HelpMessageSink previous = std::move(messageSink());
    messageSink() = std::move(sink);
    return previous;
}

THelpWindow *HelpWindowInstance()
{
    return helpWindow().data();
}

bool WinHelp(QWidget *owner, const QString &helpFile, unsigned command, quintptr data)
{
    Q_UNUSED(data);
    // Quitting comes before the lookup, so it needs no document and succeeds even when no window
    // exists. Every other command value shows the document.
    if (command == HELP_QUIT) {
        if (THelpWindow *window = helpWindow())
            window->close();
        return true;
    }

    // The path is taken once, so the failure message lists the same folders that were searched.
    const QStringList searchPath = HelpSearchPath();
    const QString document = FindHelpDocument(helpFile, searchPath);
    if (document.isEmpty()) {
        report(owner, notFoundMessage(helpFile, searchPath));
        return false;
    }

    THelpWindow *window = helpWindow();
    if (!window) {
        window = new THelpWindow(owner);
        helpWindow() = window;
    } else if (owner && window->parentWidget() != owner) {
        // One window for the program; it follows the latest owner.
        window->setParent(owner, Qt::Window);
    }
    window->ShowContents(document);
    return true;
}

} // namespace kv
