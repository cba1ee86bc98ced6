// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kv {

// The settings file's name: the current directory, a "/" unless it already
// ends in one, and the executable's file name with its extension replaced by
// ".ini" (searching from the end, the first "." cuts the name, a "/" ends the
// search; a name without an extension gets ".ini" appended). For /opt/kv and
// /usr/bin/kvfont16 it is /opt/kv/kvfont16.ini; in / it is /kvfont16.ini.
// The directory is where the program was started, not where it lives.
QString SettingsFileName(const QString &currentDir, const QString &moduleFileName);

// The same for the running program (its current directory and executable).
QString SettingsFileName();

} // namespace kv
