// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>
#include <vector>

namespace kv {

// One OpenType layout feature to turn on or off when shaping: its tag
// ('smcp' as the four bytes s, m, c, p, high byte first) and its value (0
// off, 1 on, larger numbers choose an alternate), over the whole line.
struct TFeatureSetting
{
    quint32 tag = 0;
    quint32 value = 1;
    friend bool operator==(const TFeatureSetting &, const TFeatureSetting &) = default;
};

// Lists of features by number, so that a logical font carries its list as a
// plain number (TLogFont::features) that compares and hashes with the rest:
// 0 is none (each font's own defaults), and the same list always gets the
// same number for the life of the program. At most kMaxFeatureSets lists
// get numbers; a further new list gets 0.
constexpr quint32 kMaxFeatureSets = 4096;
quint32 FeatureSetNumber(const std::vector<TFeatureSetting> &features);
// The list behind a number; empty for 0 and for a number never given.
const std::vector<TFeatureSetting> &FeatureSet(quint32 number);

// The tags of a list that turn a feature on (value above 0), in order.
std::vector<quint32> FeaturesTurnedOn(quint32 number);

} // namespace kv
