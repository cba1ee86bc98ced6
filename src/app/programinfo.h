// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace kv {

// What the program knows of itself; start-up hands it to the layers below
// (the application's title and help file), which never name it themselves.

// The window caption, the print job's name, the information dialog's
// product line and the title of the help and error windows.
QString ProgramTitle(); // "Kolvex Font-Viewer"
// The help file as the program asks for it; the help engine finds the
// document that stands for it (kolvfont.html, kolvfont.en.html).
QString ProgramHelpFile(); // "kolvfont.hlp"
// The families the main window and its dialogs name for their own texts,
// the design font first; start-up keeps them out of the catalogue's
// fontconfig configuration.
QStringList InterfaceFamilies();

} // namespace kv
