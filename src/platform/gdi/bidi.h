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

// A line's base direction (its paragraph level).
enum class TBidiDirection
{
    // That of its first strong character, left to right when it has none,
    // as a plain text box takes each of its lines.
    FirstStrong,
    LeftToRight,
    RightToLeft,
};

// The runs of one line (no line breaks in it) in visual order, left to
// right, by the Unicode bidirectional algorithm (rules up to L2: no
// mirroring, which shaping does, and no reordering of combining marks). A
// left-to-right line without anything that can stand right to left (a
// right-to-left letter, an Arabic digit, an embedding, override or isolate)
// is one run.
std::vector<TBidiRun> BidiRuns(const QString &line, TBidiDirection direction = TBidiDirection::FirstStrong);

} // namespace kv
