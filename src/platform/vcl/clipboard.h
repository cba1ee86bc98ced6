// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kv {

// Empties the clipboard and puts text on it as plain text only.
void ClipboardSetText(const QString &text);
// The clipboard's plain text; empty when it holds none.
QString ClipboardText();

} // namespace kv
