// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace kv {

// The languages fontconfig knows an orthography of, by their tags ("ru",
// "zh-tw"), sorted: the languages a font's language set can name.
QStringList FontConfigLanguages();

} // namespace kv
