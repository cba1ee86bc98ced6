// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kv {

// The program's own folder under the user's configuration directory:
// `xdgConfigHome`/`name`, or `home`/.config/`name` when `xdgConfigHome` is
// empty or not an absolute path (such a value is to be ignored).
QString UserSettingsFolder(const QString &xdgConfigHome, const QString &home, const QString &name);

// Makes UserSettingsFolder of the environment (XDG_CONFIG_HOME, HOME) the
// current directory, creating it and its parents when missing. False, with
// the current directory unchanged, when that cannot be done.
bool EnterUserSettingsFolder(const QString &name);

} // namespace kv
