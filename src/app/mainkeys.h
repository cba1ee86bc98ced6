// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/events.h"

#include <QKeyCombination>
#include <QString>
#include <span>

class QCoreApplication;

namespace kv {

// What a key of the main window does. The buttons take no focus, so every
// command of the window has a key of its own here.
enum class TMainCommand
{
    Help,
    Print,
    Info,
    Exit,
    Defaults,
    Italic,
    Underline,
    StrikeOut,
    TrueTypeFilter,
    OtherFilter,
    MorePanel,
    SampleFilter,
    Details,
    GridMenu,
    CopyName,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    ApplySample,
    Find,
    FilterPanel,
    Mark,
    MarkedOnly,
    Features,
};

// Where a key works: anywhere in the window, or only while the grid or the
// sample box has the focus (a key that means something else in the other
// controls: Ctrl+C copies their selected text there).
enum class TKeyPlace
{
    Window,
    Grid,
    Sample,
};

struct TMainKey
{
    TMainCommand command;
    quint16 key;          // VK code
    TShiftState shift;    // the modifiers it needs
    TShiftState alsoWith; // modifiers that may be held besides
    TKeyPlace place;
};

// Every key of the main window, in the order the help document lists them;
// a command's first entry is the key its hint and its menu item show.
std::span<const TMainKey> MainKeys();
// The entry for a key-down in that place, or nullptr. Mouse flags are not
// looked at.
const TMainKey *FindMainKey(quint16 key, TShiftState shift, TKeyPlace place);
// The key shown for a command, "Strg+Umschalt+K"; empty when it has none.
QString CommandKeyText(TMainCommand command);
// A key as its hint shows it, in the interface's language: "Strg+P",
// "Umschalt+F10", "Alt+Eingabe", "Menütaste".
QString KeyText(quint16 key, TShiftState shift);
// The entry's key for Qt (a menu item's shortcut, as assistive technology
// reads it).
QKeyCombination QtKeyOf(const TMainKey &entry);
// A command's first entry, or nullptr.
const TMainKey *CommandKey(TMainCommand command);

// Qt's names of keys in the shortcuts it shows (a menu item's key) become
// the hints' names in the interface's language: "Alt+Eingabe", not
// "Alt+Return". Call after the interface's translations are installed;
// a later call replaces the names.
void InstallKeyNames(QCoreApplication &application);

} // namespace kv
