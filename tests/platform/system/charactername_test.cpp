// SPDX-License-Identifier: MIT
#include "platform/system/charactername.h"

#include <gtest/gtest.h>

using namespace kv;

// Checks a table of code points against two texts, the number in U+ form and the name, from plain
// letters to code points that get only a label. The number has at least four hex digits: 0x7 gives
// U+0007, while 0x1F600 keeps its five.
TEST(CharacterName, NamesAndLabelsOfEveryKindOfCodePoint)
{
    const struct
    {
        char32_t c;
        const char *code;
        const char *name;
    } cases[] = {
        {0x41, "U+0041", "LATIN CAPITAL LETTER A"},
        {0xE9, "U+00E9", "LATIN SMALL LETTER E WITH ACUTE"},
        {0x3B1, "U+03B1", "GREEK SMALL LETTER ALPHA"},
        {0x20AC, "U+20AC", "EURO SIGN"},
        {0x4E00, "U+4E00", "CJK UNIFIED IDEOGRAPH-4E00"}, // names made from the code point
        {0xAC00, "U+AC00", "HANGUL SYLLABLE GA"},
        {0x1F600, "U+1F600", "GRINNING FACE"},
        {0x7, "U+0007", "<control-0007>"}, // no name, a label
        {0xE000, "U+E000", "<private use area-E000>"},
        {0x378, "U+0378", "<unassigned-0378>"},
        {0x10FFFF, "U+10FFFF", "<noncharacter-10FFFF>"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CodePointText(c.c), QString::fromLatin1(c.code));
        EXPECT_EQ(CharacterName(c.c), QString::fromLatin1(c.name)) << c.code;
    }
    // 0x110000 is one past 0x10FFFF, the last code point, so not even a label is expected.
    EXPECT_TRUE(CharacterName(0x110000).isEmpty());
}
