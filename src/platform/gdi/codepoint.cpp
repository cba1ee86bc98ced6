// SPDX-License-Identifier: MIT
#include "platform/gdi/codepoint.h"

namespace kv {

// Characters outside 0x80 to 0x9F map to themselves up to 0xFF, and a table supplies the rest; the
// character list is built once by putting code points through this same mapping.
int Cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    static const char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    for (int i = 0; i < 32; ++i) {
        // Zero marks a byte without a character; 0x2122 at index 25 gives 0x99.
        if (high[i] != 0 && char32_t(high[i]) == c)
            return 0x80 + i;
    }
    return -1;
}

const std::vector<char32_t> &Cp1252Characters()
{
    static const std::vector<char32_t> characters = [] {
        std::vector<char32_t> out;
        // 0x2122 is the table's highest value.
        for (char32_t c = 0; c <= 0x2122; ++c) {
            if (Cp1252Byte(c) >= 0)
                out.push_back(c);
        }
        return out;
    }();
    return characters;
}

} // namespace kv
