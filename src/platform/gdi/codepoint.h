// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <vector>

namespace kv {

// The code point at utf16[at]; a well-formed surrogate pair counts as one.
// at moves past it.
template <typename Unit> char32_t CodePointAt(const Unit *utf16, int length, int &at)
{
    char32_t c = utf16[at];
    ++at;
    if (QChar::isHighSurrogate(c) && at < length && QChar::isLowSurrogate(utf16[at])) {
        c = QChar::surrogateToUcs4(char16_t(c), char16_t(utf16[at]));
        ++at;
    }
    return c;
}

// The byte of a character in code page 1252, or -1 for a character it lacks.
// Symbol-encoded faces and font-specific encodings take characters by it.
int Cp1252Byte(char32_t c);
// The characters of code page 1252, in the order of their code points.
const std::vector<char32_t> &Cp1252Characters();

} // namespace kv
