// SPDX-License-Identifier: MIT
#include "platform/gdi/bidi.h"

#include "platform/gdi/codepoint.h"

#include <fribidi.h>

namespace kv {

std::vector<TBidiRun> BidiRuns(const QString &line, TBidiDirection direction)
{
    std::vector<TBidiRun> runs;
    const int length = int(line.size());
    if (length == 0)
        return runs;
    // Code points and the UTF-16 index each starts at.
    std::vector<FriBidiChar> chars;
    std::vector<int> at;
    chars.reserve(size_t(length));
    at.reserve(size_t(length) + 1);
    // What can stand right to left in a left-to-right line: letters of a
    // right-to-left script, Arabic digits (which take a level of their own
    // even among left-to-right letters) and explicit formatting.
    bool reorders = false;
    const auto *utf16 = line.utf16();
    for (int i = 0; i < length;) {
        at.push_back(i);
        const char32_t c = CodePointAt(utf16, length, i);
        chars.push_back(FriBidiChar(c));
        const FriBidiCharType type = fribidi_get_bidi_type(FriBidiChar(c));
        reorders = reorders || FRIBIDI_IS_RTL(type) || type == FRIBIDI_TYPE_AN || FRIBIDI_IS_EXPLICIT(type) ||
                   FRIBIDI_IS_ISOLATE(type);
    }
    at.push_back(length);
    if (!reorders && direction != TBidiDirection::RightToLeft) {
        runs.push_back({0, length, false});
        return runs;
    }

    const auto count = FriBidiStrIndex(chars.size());
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    std::vector<FriBidiStrIndex> map(chars.size());
    fribidi_get_bidi_types(chars.data(), count, types.data());
    fribidi_get_bracket_types(chars.data(), count, types.data(), brackets.data());
    FriBidiParType base = direction == TBidiDirection::LeftToRight   ? FRIBIDI_PAR_LTR
                          : direction == TBidiDirection::RightToLeft ? FRIBIDI_PAR_RTL
                                                                     : FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &base, levels.data()) ==
        0) {
        runs.push_back({0, length, false});
        return runs;
    }
    for (FriBidiStrIndex i = 0; i < count; ++i)
        map[size_t(i)] = i;
    // Trailing white space takes the line's direction, then levels reverse.
    if (fribidi_reorder_line(0, types.data(), count, 0, base, levels.data(), nullptr, map.data()) == 0) {
        runs.push_back({0, length, false});
        return runs;
    }
    // Visual positions whose characters follow each other at one level make
    // one run: ascending when even, descending when odd.
    for (size_t v = 0; v < chars.size();) {
        const FriBidiStrIndex first = map[v];
        const FriBidiLevel level = levels[size_t(first)];
        const bool rtl = (level & 1) != 0;
        FriBidiStrIndex low = first;
        FriBidiStrIndex high = first;
        size_t w = v + 1;
        while (w < chars.size()) {
            const FriBidiStrIndex next = map[w];
            if (levels[size_t(next)] != level || next != (rtl ? low - 1 : high + 1))
                break;
            if (rtl)
                low = next;
            else
                high = next;
            ++w;
        }
        runs.push_back({at[size_t(low)], at[size_t(high) + 1], rtl});
        v = w;
    }
    return runs;
}

} // namespace kv
