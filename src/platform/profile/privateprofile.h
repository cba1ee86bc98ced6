// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kv {

// The profile operations on a settings file (format in profileformat.h).
// Each call reads the file afresh; nothing is cached between calls.

// The value of `key` in `section` of `fileName`, or `defaultValue` (both cut
// to 255 characters) when the file, the section or the key is missing or the
// file cannot be read.
QString GetPrivateProfileString(const QString &section, const QString &key, const QString &defaultValue,
                                const QString &fileName);

// Writes `key`=`value` into `section` of `fileName`, creating the file if it
// is missing. A null `key` erases the section, a null `value` removes the
// key. The file is replaced atomically: the new contents go to a temporary
// file in the same folder, which then takes the old file's place and
// permissions, so a crash or a full disk leaves either the old or the new
// file. False when the file cannot be read or written; the file is then
// left as it was.
bool WritePrivateProfileString(const QString &section, const QString &key, const QString &value,
                               const QString &fileName);

} // namespace kv
