// SPDX-License-Identifier: MIT
#include "catalogue/unicodeblocks.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace kv;

// One pass over neighbours is enough: if each block starts after the previous one ends, and none
// ends before it starts, the whole table is in order without overlaps. Gaps between blocks are
// allowed.
TEST(UnicodeBlocks, TheTableIsSortedDisjointAndNamesEveryBlockOnce)
{
    ASSERT_GT(kUnicodeBlockCount, 300);
    QSet<QString> names;
    for (int b = 0; b < kUnicodeBlockCount; ++b) {
        const TUnicodeBlock &block = kUnicodeBlocks[b];
        SCOPED_TRACE(block.name);
        EXPECT_LE(block.first, block.last);
        // Both ends belong to the block, hence the + 1. The count may be smaller than the range:
        // the first block spans 128 code points but has 95 assigned, as its controls are not
        // counted.
        EXPECT_LE(block.assigned, int(block.last - block.first) + 1);
        if (b > 0) {
            EXPECT_GT(block.first, kUnicodeBlocks[b - 1].last);
        }
        EXPECT_FALSE(names.contains(UnicodeBlockName(b))) << "two blocks of one name";
        names.insert(UnicodeBlockName(b));
    }
    EXPECT_EQ(kUnicodeBlocks[kUnicodeBlockCount - 1].last, char32_t(0x10FFFF));
}

TEST(UnicodeBlocks, EachCodePointFindsItsBlock)
{
    const struct
    {
        char32_t c;
        const char *name;
        int assigned;
    } cases[] = {
        {0x0000, "Lateinisch, Basis", 95}, // controls are not counted
        {0x0041, "Lateinisch, Basis", 95},
        {0x007F, "Lateinisch, Basis", 95},
        {0x0080, "Lateinisch-1, Ergänzung", 96},
        {0x0370, "Griechisch", 135},
        {0x03FF, "Griechisch", 135},
        {0x4E00, "Vereinheitlichte CJK-Ideogramme", 20992},
        {0xD800, "Hohe Surrogate", 0},
        {0xE000, "Private Nutzung", 6400},
        {0x1F600, "Smileys", 80},
        {0x10FFFF, "Zusätzliche private Nutzung-B", 65534},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(uint(c.c));
        const int block = UnicodeBlockOf(c.c);
        // Must stop the test here, since -1 would index before the start of the table below.
        ASSERT_GE(block, 0);
        EXPECT_EQ(UnicodeBlockName(block), QString::fromUtf8(c.name));
        EXPECT_EQ(kUnicodeBlocks[block].assigned, c.assigned);
    }
    // Between blocks, and beyond Unicode.
    for (char32_t c : {char32_t(0x2FE0), char32_t(0xE0080), char32_t(0x110000)})
        EXPECT_EQ(UnicodeBlockOf(c), -1) << uint(c);
    // The -1 that a failed lookup returns is a valid argument here and has a name of its own.
    EXPECT_EQ(UnicodeBlockName(-1), QStringLiteral("Ohne Block"));
}

TEST(UnicodeBlocks, CountsOfARepertoireByBlock)
{
    // A through Z, Greek capitals and small letters across one range,
    // a range that runs from Cyrillic into Cyrillic Supplement, one
    // character between blocks.
    const std::vector<std::pair<char32_t, char32_t>> ranges = {
        {0x41, 0x5A}, {0x391, 0x3A1}, {0x3A3, 0x3C9}, {0x4FE, 0x501}, {0x2FE0, 0x2FE0}, {0x1F600, 0x1F600}};
    const std::vector<TBlockCount> counts = CountByBlock(ranges);
    // Six ranges give six entries only by coincidence: the two Greek ranges merge into one entry,
    // and the Cyrillic one splits at 0x500 into two.
    ASSERT_EQ(counts.size(), 6u);
    const QStringList texts = [&] {
        QStringList out;
        for (const TBlockCount &c : counts)
            out << BlockCountText(c);
        return out;
    }();
    // Greek is 17 + 39 = 56. The entry without a block comes last, although 0x2FE0 lies before the
    // smileys, and has no total to compare with.
    EXPECT_EQ(
        texts,
        (QStringList{QStringLiteral("Lateinisch, Basis 26 von 95"), QStringLiteral("Griechisch 56 von 135"),
                     QStringLiteral("Kyrillisch 2 von 256"), QStringLiteral("Kyrillisch, Ergänzung 2 von 48"),
                     QStringLiteral("Smileys 1 von 80"), QStringLiteral("Ohne Block 1")}));
    EXPECT_TRUE(CountByBlock({}).empty());
    // A range over every code point counts each block's size.
    const std::vector<TBlockCount> all = CountByBlock({{0, 0x10FFFF}});
    int total = 0;
    for (const TBlockCount &c : all)
        total += c.count;
    // Holds only if code points between blocks are counted too, under the entry without a block.
    EXPECT_EQ(total, 0x110000);
    // 128, not 95: the count takes every code point of the range, assigned or not.
    EXPECT_EQ(all.front().count, 128);
}
