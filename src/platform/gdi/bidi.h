// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

namespace kv {

// One run of a line in one direction: the characters [start, end) of the
// line (UTF-16 indices), shown right to left when rightToLeft is set.
struct TBidiRun
{
    int start = 0;
    int end = 0;
    bool rightToLeft = false;
};

// The runs of one line (no line breaks in it) in visual order, left to
// right, by the Unicode bidirectional algorithm. The line's base direction
// is that of its first strong character, left to right when it has none,
// as a plain text box takes each of its lines. A line without any
// right-to-left character is one left-to-right run.
std::vector<TBidiRun> BidiRuns(const QString &line);

} // namespace kv
