// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class QWidget;

namespace kv {

class THelpWindow;

// Commands of the help engine. Every command except HELP_QUIT shows the
// contents page of the document; HELP_QUIT closes the help window.
constexpr unsigned HELP_QUIT = 2;
constexpr unsigned HELP_CONTENTS = 3;

// The system help engine. helpFile is the program's help file name, a plain
// name such as "kolvfont.hlp"; any directory part is ignored. The engine maps
// it to the program's HTML help document and shows that in its help window,
// a non-modal window of its own that every call reuses (owner becomes its
// parent, so it closes with the owner). When no document is found, the engine
// says so itself in a message box naming the file it looked for, and returns
// false. data is not used.
//
// Mapping: the help file's base name (its name up to the last ".") names the
// document. In each folder of the search path, in order, the engine looks for
//   <base>.html
//   <base>/index.html
// and the same two with the base name in lower case when that differs, and
// takes the first that exists: "kolvfont.hlp" -> "kolvfont.html".
bool WinHelp(QWidget *owner, const QString &helpFile, unsigned command, quintptr data);

// The document names tried for a help file, relative to a search folder.
QStringList HelpDocumentCandidates(const QString &helpFile);

// The search path for an executable at executablePath:
//   <executable dir>/help                  the build tree (build/src/app/help)
//   <executable dir>/../share/kvfont16/help  an installed program (<prefix>/bin)
// The second is the data folder relative to the binaries folder as the build
// was configured to install them.
QStringList HelpSearchPathFor(const QString &executablePath);

// The first existing document for helpFile in the folders of searchPath, or
// an empty string.
QString FindHelpDocument(const QString &helpFile, const QStringList &searchPath);

// The search path the engine uses: the one set by SetHelpSearchPath, else the
// one for the running executable (ModuleFileName()).
QStringList HelpSearchPath();
// Points the engine at other folders; an empty list returns to the default.
void SetHelpSearchPath(const QStringList &searchPath);

// The message of a help file that was not found. The sink receives it
// instead of the message box; an empty sink restores the box. Returns the
// previous sink.
using HelpMessageSink = std::function<void(const QString &message)>;
HelpMessageSink SetHelpMessageSink(HelpMessageSink sink);

// The help window while one exists, else nullptr.
THelpWindow *HelpWindowInstance();

} // namespace kv
