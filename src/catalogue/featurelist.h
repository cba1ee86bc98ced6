// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/shapingfeatures.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kv {

// The OpenType features every sample is shaped with, as a user writes them:
// "smcp, onum, ss01, -liga". Entries are parted by commas, semicolons or
// blanks; each is a tag, "+tag" (on), "-tag" (off) or "tag=value" (a number
// from 0 to 65535 that picks an alternate, or "on" / "off"), blanks allowed
// around "=". Only tags with a name in the table of feature names
// (featurenames.h: the registered ones, ss01..ss20, cv01..cv99) count; tags
// are case-sensitive, as in OpenType ("SMCP" is not "smcp"). A later entry
// for a tag replaces an earlier one in its place. Whatever is no such entry is dropped and the
// rest kept; past kMaxFeatures entries the rest are dropped.
struct TFeatureList
{
    static constexpr int kMaxFeatures = 64;
    // Longer texts are read up to here (a settings line may be long).
    static constexpr int kMaxText = 2000;

    std::vector<TFeatureSetting> features;
    // The entries left out, as written.
    QStringList dropped;
};

TFeatureList ParseFeatureList(const QString &text);

// The list as the parser reads it back: "smcp, -liga, aalt=2".
QString FeatureListText(const std::vector<TFeatureSetting> &features);

// "smcp" of a tag, and the tag of "smcp" (0 for anything not four
// characters of printable ASCII).
QString FeatureTagText(quint32 tag);
quint32 FeatureTagOf(const QString &text);

} // namespace kv
