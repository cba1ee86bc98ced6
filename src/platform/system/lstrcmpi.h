// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kv {

// Compares two texts without regard to case, in the collation of the user's
// language (LC_COLLATE). Negative, 0 or positive like strcmp.
int lstrcmpi(const QString &a, const QString &b);

} // namespace kv
