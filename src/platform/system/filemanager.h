// SPDX-License-Identifier: MIT
#pragma once

#include "platform/system/scopedhook.h"

#include <QString>
#include <functional>

namespace kv {

// Shows a file in the desktop's file manager: through the freedesktop
// file-manager interface (org.freedesktop.FileManager1, ShowItems) on the
// session bus when a service offers it, which opens the folder with the
// file selected; else xdg-open opens the file's folder. The path goes to
// either as one argument, never through a shell. Returns false when neither
// could be started.
bool ShowInFileManager(const QString &file);

// Starts a program with its arguments, detached; tests replace it. Returns
// the previous starter (empty: QProcess::startDetached).
using ProgramStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
ProgramStarter SetProgramStarter(ProgramStarter starter);
using ScopedProgramStarter = TScopedHook<ProgramStarter, &SetProgramStarter>;

} // namespace kv
