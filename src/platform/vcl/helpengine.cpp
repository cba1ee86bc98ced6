// SPDX-License-Identifier: MIT
#include "platform/vcl/helpengine.h"

#include "platform/vcl/application.h"
#include "platform/vcl/helpwindow.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

namespace kv {

namespace {

// Shows a help document in one window shared by the whole program, or reports that none was found.
// WinHelp looks for the document before it touches the window, so a failed search leaves an open
// one as it is. The sink and the window pointer are function-local statics, created on first use.
HelpMessageSink &messageSink()
{
    static HelpMessageSink sink;
    return sink;
}

// The QPointer turns null when the window is deleted, for instance with its owner, and the next
// WinHelp then makes a new one.
QPointer<THelpWindow> &helpWindow()
{
    static QPointer<THelpWindow> window;
    return window;
}

QString helpTitle()
{
    return ApplicationTitle() + QCoreApplication::translate("kv::THelpWindow", " – Hilfe");
}

void report(QWidget *owner, const QString &message)
{
    if (messageSink()) {
        messageSink()(message);
        return;
    }
    QMessageBox::warning(owner, helpTitle(), message);
}

} // namespace

HelpMessageSink SetHelpMessageSink(HelpMessageSink sink)
{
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
    if (command == HELP_QUIT) {
        // Closing only hides the window, so a later call reuses it.
        if (THelpWindow *window = helpWindow())
            window->close();
        return true;
    }

    const QStringList searchPath = HelpSearchPath();
    const QString document = FindHelpDocument(helpFile, searchPath);
    if (document.isEmpty()) {
        report(owner, HelpNotFoundMessage(helpFile, searchPath));
        return false;
    }

    THelpWindow *window = helpWindow();
    if (!window) {
        window = new THelpWindow(helpTitle(), owner);
        helpWindow() = window;
    } else if (owner && window->parentWidget() != owner) {
        // One window for the program; it follows the latest owner.
        window->setParent(owner, Qt::Window);
    }
    // Also brings back a window that setParent has just hidden.
    window->ShowContents(document);
    return true;
}

} // namespace kv
