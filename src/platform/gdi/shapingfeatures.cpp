// SPDX-License-Identifier: MIT
#include "platform/gdi/shapingfeatures.h"

#include <algorithm>

namespace kv {

namespace {

// Number n is sets()[n - 1]. The GUI thread alone shapes and makes fonts.
std::vector<std::vector<TFeatureSetting>> &sets()
{
    // The list only grows, which keeps the numbers handed out valid. Adding to it can move the
    // entries, so a reference from FeatureSet is good only until the next new list is numbered.
    static std::vector<std::vector<TFeatureSetting>> all;
    return all;
}

} // namespace

quint32 FeatureSetNumber(const std::vector<TFeatureSetting> &features)
{
    if (features.empty())
        return 0;
    auto &all = sets();
    // Lists are compared setting by setting in order, so the same features in another order count
    // as another list.
    const auto it = std::find(all.begin(), all.end(), features);
    if (it != all.end())
        return quint32(it - all.begin()) + 1;
    // Checked after the search, so lists already numbered are still found when the table is full.
    if (all.size() >= kMaxFeatureSets)
        return 0;
    all.push_back(features);
    return quint32(all.size());
}

const std::vector<TFeatureSetting> &FeatureSet(quint32 number)
{
    static const std::vector<TFeatureSetting> none;
    const auto &all = sets();
    return number > 0 && number <= all.size() ? all[number - 1] : none;
}

std::vector<quint32> FeaturesTurnedOn(quint32 number)
{
    std::vector<quint32> tags;
    for (const TFeatureSetting &f : FeatureSet(number))
        if (f.value > 0)
            tags.push_back(f.tag);
    return tags;
}

} // namespace kv
