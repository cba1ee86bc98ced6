// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace kv {

// Unicode's blocks (unicodeblocks_table.cpp, written from Unicode's
// Blocks.txt), each with the number of characters Unicode assigns in it
// (controls and surrogates aside, private use counted) and its German
// name; the English one comes through the translation.
struct TUnicodeBlock
{
    char32_t first;
    char32_t last;
    int assigned;
    const char *name;
};
extern const TUnicodeBlock kUnicodeBlocks[];
extern const int kUnicodeBlockCount;

// The block a code point lies in, or -1 outside every block.
int UnicodeBlockOf(char32_t c);
// A block's name as the user reads it ("Griechisch"); "Ohne Block" for -1.
QString UnicodeBlockName(int block);

// How many characters of a repertoire (sorted, disjoint ranges of code
// points, both ends included) lie in each block, for the blocks that hold
// any, in the blocks' order; characters outside every block come last as
// block -1.
struct TBlockCount
{
    int block = -1;
    int count = 0;
};
std::vector<TBlockCount> CountByBlock(const std::vector<std::pair<char32_t, char32_t>> &ranges);

// "Griechisch 74 von 135"; without a block "Ohne Block 3".
QString BlockCountText(const TBlockCount &count);

} // namespace kv
