// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kv {

// Unicode's name of a character ("LATIN SMALL LETTER A", "CJK UNIFIED
// IDEOGRAPH-4E00"); for a character without one its label in angle
// brackets ("<control-0007>", "<private use area-E000>", "<unassigned-0378>").
// Unicode names characters in English only, so the name is the same in
// every language of the interface.
QString CharacterName(char32_t c);

// "U+00E9" (at least four hexadecimal digits).
QString CodePointText(char32_t c);

} // namespace kv
