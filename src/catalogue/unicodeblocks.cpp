// SPDX-License-Identifier: MIT
#include "catalogue/unicodeblocks.h"

#include <QCoreApplication>
#include <algorithm>

namespace kv {

// Finds the Unicode block of a code point and counts how a set of ranges spreads over the blocks.
// The lookups are binary searches in kUnicodeBlocks, so the table must stay sorted by first code
// point, without overlaps. CountByBlock yields block indexes, with -1 for characters in gaps,
// which BlockCountText turns into translated text.
int UnicodeBlockOf(char32_t c)
{
    const TUnicodeBlock *end = kUnicodeBlocks + kUnicodeBlockCount;
    const TUnicodeBlock *it = std::upper_bound(
        kUnicodeBlocks, end, c, [](char32_t v, const TUnicodeBlock &b) { return v < b.first; });
    if (it == kUnicodeBlocks)
        return -1;
    --it;
    // The candidate is the last block starting at or before c, which may end short of it: 0x10200
    // finds the block ending at 0x101FF and gives -1.
    return c <= it->last ? int(it - kUnicodeBlocks) : -1;
}

QString UnicodeBlockName(int block)
{
    if (block < 0 || block >= kUnicodeBlockCount)
        return QCoreApplication::translate("kv::UnicodeBlocks", "Ohne Block");
    return QCoreApplication::translate("kv::UnicodeBlocks", kUnicodeBlocks[block].name);
}

std::vector<TBlockCount> CountByBlock(const std::vector<std::pair<char32_t, char32_t>> &ranges)
{
    std::vector<int> counts(size_t(kUnicodeBlockCount), 0);
    int outside = 0;
    for (const auto &[first, last] : ranges) {
        // Walk the range block by block, not character by character.
        char32_t c = first;
        while (c <= last) {
            const int block = UnicodeBlockOf(c);
            if (block >= 0) {
                // The range 0x0370 to 0x0410 takes two steps: 144 up to 0x03FF, then 17 from
                // 0x0400.
                const char32_t end = std::min(last, kUnicodeBlocks[block].last);
                counts[size_t(block)] += int(end - c) + 1;
                // Leaving here keeps end + 1 from wrapping to 0 when a range ends at the largest
                // char32_t.
                if (end == last)
                    break;
                c = end + 1;
                continue;
            }
            // Up to the next block, or the range's end.
            const TUnicodeBlock *next =
                std::upper_bound(kUnicodeBlocks, kUnicodeBlocks + kUnicodeBlockCount, c,
                                 [](char32_t v, const TUnicodeBlock &b) { return v < b.first; });
            // Past the final block the rest of the range counts in one step; otherwise the gap
            // ends just before the next block.
            const char32_t end = next == kUnicodeBlocks + kUnicodeBlockCount
                                     ? last
                                     : std::min<char32_t>(last, next->first - 1);
            outside += int(end - c) + 1;
            if (end == last)
                break;
            c = end + 1;
        }
    }
    std::vector<TBlockCount> out;
    for (int b = 0; b < kUnicodeBlockCount; ++b)
        if (counts[size_t(b)] > 0)
            out.push_back({b, counts[size_t(b)]});
    if (outside > 0)
        out.push_back({-1, outside});
    return out;
}

QString BlockCountText(const TBlockCount &count)
{
    if (count.block < 0)
        return QCoreApplication::translate("kv::UnicodeBlocks", "%1 %2")
            .arg(UnicodeBlockName(-1))
            .arg(count.count);
    return QCoreApplication::translate("kv::UnicodeBlocks", "%1 %2 von %3")
        .arg(UnicodeBlockName(count.block))
        .arg(count.count)
        .arg(kUnicodeBlocks[count.block].assigned);
}

} // namespace kv
