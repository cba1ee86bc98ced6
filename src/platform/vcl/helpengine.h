// SPDX-License-Identifier: MIT
#pragma once

#include "platform/system/helpdocument.h"
#include "platform/system/scopedhook.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class QWidget;

namespace kv {

class THelpWindow;

// Commands of the help engine. Every command except HELP_QUIT shows the
// contents page of the document; HELP_QUIT closes the help window.
constexpr unsigned HELP_QUIT = 2;
constexpr unsigned HELP_CONTENTS = 3;

// The system help engine. It maps helpFile to the program's HTML help
// document (see helpdocument.h) and shows that in its help window, a
// non-modal window of its own that every call reuses (owner becomes its
// parent, so it closes with the owner), titled with the application title
// and " – Hilfe". When no document is found, the engine says so itself in a
// message box naming the file it looked for, and returns false. data is not
// used.
bool WinHelp(QWidget *owner, const QString &helpFile, unsigned command, quintptr data);

// The message of a help file that was not found. The sink receives it
// instead of the message box; an empty sink restores the box. Returns the
// previous sink.
using HelpMessageSink = std::function<void(const QString &message)>;
HelpMessageSink SetHelpMessageSink(HelpMessageSink sink);
using ScopedHelpMessageSink = TScopedHook<HelpMessageSink, &SetHelpMessageSink>;

// The help window while one exists, else nullptr.
THelpWindow *HelpWindowInstance();

} // namespace kv
