// SPDX-License-Identifier: MIT
#pragma once

#include "platform/system/scopedhook.h"

#include <QString>
#include <QStringList>

namespace kv {

// Where the help document of a help file lies. helpFile is the program's
// help file name, a plain name such as "kolvfont.hlp"; any directory part is
// ignored. The help file's base name (its name up to the last ".") names the
// document. In each folder of the search path, in order, the lookup tries
//   <base>.html
//   <base>/index.html
// and the same two with the base name in lower case when that differs, and
// takes the first that exists: "kolvfont.hlp" -> "kolvfont.html".

// With a help language set ("en"), <base>.<language>.html comes first, so
// that a translated document is found before the German one beside it.

// The document names tried for a help file, relative to a search folder.
QStringList HelpDocumentCandidates(const QString &helpFile);
// The language of the user interface when it is not German; empty for German.
void SetHelpLanguage(const QString &language);
QString HelpLanguage();

// The search path for an executable at executablePath:
//   <executable dir>/help                  the build tree (build/src/app/help)
//   <executable dir>/../share/kvfont16/help  an installed program (<prefix>/bin)
// The second is the data folder relative to the binaries folder as the build
// was configured to install them.
QStringList HelpSearchPathFor(const QString &executablePath);

// The first existing document for helpFile in the folders of searchPath, or
// an empty string.
QString FindHelpDocument(const QString &helpFile, const QStringList &searchPath);

// The search path the help engine uses: the one set by SetHelpSearchPath,
// else the one for the running executable (ModuleFileName()).
QStringList HelpSearchPath();
// Points the lookup at other folders; an empty list returns to the default.
// Returns the folders set before (empty for the default).
QStringList SetHelpSearchPath(QStringList searchPath);
using ScopedHelpSearchPath = TScopedHook<QStringList, &SetHelpSearchPath>;

// The message for a help file that was not found: its name and every path
// that was tried.
QString HelpNotFoundMessage(const QString &helpFile, const QStringList &searchPath);

} // namespace kv
