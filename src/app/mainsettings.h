// SPDX-License-Identifier: MIT
#pragma once

#include "platform/profile/storedproperty.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <variant>
#include <vector>

namespace kv {

class TIniFile;

// Every setting of the main window, declared once: the table in
// mainsettings.cpp names for each its section and key in the settings file,
// how it is written and read back, the control that holds it and what the
// default command sets. Saving, restoring, the default command and the tests
// all walk that one table.
//
// A new setting is one row. A new section is one more section name on its
// rows; its values are read leniently (an unknown key, a damaged value or a
// missing section gives the default, never an error) and only values that
// differ from their defaults are written, so that a file at the defaults
// keeps its three sections.

// How a setting is kept.
enum class SettingType
{
    // In the window's own section, through the form storage's stored
    // properties ("SizeEdit.Value" under the key "SizeEdit_Value"): a decimal
    // number, read by the storage's rules.
    Integer,
    // The same for "True" / "False".
    Boolean,
    // The sample text's lines: "Count" and "Item0".."Item<Count-1>".
    SampleText,
    // The text of the chosen item of a list, found again without regard to
    // case; a text that names no item gives the default item.
    Choice,
    // In a section of its own: a decimal number, "1" / "0", a text. Read
    // leniently; written only when it differs from the default.
    Number,
    Flag,
    Text,
    // In a section of its own: "Count" and "Item0".."Item<Count-1>", one text
    // each (the value's lines joined by line feeds); the section is there
    // only when the list is not empty. Read leniently: a damaged count
    // gives no items, a missing or empty item is left out.
    TextList,
    // Reset by the default command, not kept in the file.
    Unsaved,
};

// One item of a list: its text and the number it stands for.
struct SettingItem
{
    const char *text;
    int value;
};

struct MainSetting
{
    // The section, or nullptr for Unsaved; Integer and Boolean rows are the
    // form storage's and stand in its section.
    const char *section;
    // The key in the section; for Integer and Boolean the control's
    // property ("Value", "Down"), which the storage adds to the control's name.
    const char *key;
    SettingType type;
    // The control's name (its object name, as the field of TMainForm).
    const char *control;
    // What the default command sets: a number, 0 or 1, the item's index.
    int defaultValue = 0;
    // SampleText: what the default command sets, and what a file without
    // the text gives.
    const char *defaultText = nullptr;
    const char *missingText = nullptr;
    // Choice: the list's items in their order.
    std::span<const SettingItem> items = {};
    // Where the default command sets it: in rising order, 0 for never.
    int defaultStep = 0;

    // "SizeEdit.Value" for the storage's rows.
    QString storedPropertyName() const;
    // The item texts of a Choice row.
    QStringList itemTexts() const;
};

// The table, in the order the file holds the values.
std::span<const MainSetting> MainSettings();
// The row of a control, or nullptr.
const MainSetting *FindMainSetting(const char *control);

// The value of a setting as the code sees it: qint32 for Integer, Number and
// Choice (the item's index), bool for Boolean, Flag and Unsaved, QString for
// SampleText (lines joined by CR LF, as the memo gives them) and Text.
using SettingValue = std::variant<qint32, bool, QString>;

// Reads and sets the value behind one setting: the window's control, or a
// test's stand-in.
struct SettingAccess
{
    std::function<SettingValue()> get;
    std::function<void(const SettingValue &)> set;
};
using SettingBinder = std::function<SettingAccess(const MainSetting &setting)>;

// Each of these walks the main window's table unless given another one.
//
// The form storage's stored properties: the Integer and Boolean rows, in
// table order.
std::vector<StoredProperty> StoredPropertiesOf(const SettingBinder &bind,
                                               std::span<const MainSetting> table = MainSettings());
// The window's own sections: the sample text, the list choices, then any
// further sections, in table order. Save throws EIniFileException when a key
// cannot be written.
void SaveOwnSettings(TIniFile &ini, const SettingBinder &bind,
                     std::span<const MainSetting> table = MainSettings());
void RestoreOwnSettings(const TIniFile &ini, const SettingBinder &bind,
                        std::span<const MainSetting> table = MainSettings());
// The default command's part: every row with a step, by rising step.
void ApplyDefaultSettings(const SettingBinder &bind, std::span<const MainSetting> table = MainSettings());

} // namespace kv
