// SPDX-License-Identifier: MIT
// Any text as the list of OpenType features the samples are shaped with (a
// line of the settings file, or what a user types): read, written back and
// read again, which must give the same list; nothing read lies outside the
// list's bounds.
#include "catalogue/featurelist.h"
#include "catalogue/featurenames.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace kv;

namespace {

void Check(bool condition, int line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "check failed at line %d\n", line);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const TFeatureList list = ParseFeatureList(text);
    Check(int(list.features.size()) <= TFeatureList::kMaxFeatures);
    for (size_t i = 0; i < list.features.size(); ++i) {
        const TFeatureSetting &f = list.features[i];
        Check(f.value <= 65535);
        Check(!FeatureName(FeatureTagText(f.tag)).isEmpty());
        for (size_t j = 0; j < i; ++j)
            Check(list.features[j].tag != f.tag); // each tag once
    }
    const QString written = FeatureListText(list.features);
    const TFeatureList again = ParseFeatureList(written);
    Check(again.features == list.features);
    Check(again.dropped.isEmpty());
    Check(FeatureListText(again.features) == written);
    // As a number for fonts: the same list, the same number.
    const quint32 number = FeatureSetNumber(list.features);
    Check(number == 0 || FeatureSet(number) == list.features);
    return 0;
}
