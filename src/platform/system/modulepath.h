// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kv {

// The running executable's full path (the module file name).
QString ModuleFileName();
// The process's current directory, as an absolute path.
QString CurrentDirectory();

} // namespace kv
