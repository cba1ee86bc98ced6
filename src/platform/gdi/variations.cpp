// SPDX-License-Identifier: MIT
#include "platform/gdi/variations.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// The angle an italic request leans where a font has a slant axis only,
// as style sheets take oblique text by default.
constexpr float kObliqueDegrees = 14;
// Points per pixel at the 96 pixels per inch the program draws for.
constexpr double kPointsPerPixel = 72.0 / 96.0;

// Takes the first axis with the tag whose range is in order. A reversed range is passed over,
// because std::clamp needs its lower bound not to exceed the upper. The pointer leads into axes
// itself, and InstanceFor works out the axis's index from it.
const TVariationAxis *findAxis(const std::vector<TVariationAxis> &axes, quint32 tag)
{
    for (const TVariationAxis &axis : axes) {
        if (axis.tag == tag && axis.minimum <= axis.maximum)
            return &axis;
    }
    return nullptr;
}

float clampTo(const TVariationAxis &axis, double value)
{
    // Clamping would let a NaN through, so a value that is not finite gives the default instead.
    if (!std::isfinite(value))
        return axis.defaultValue;
    return float(std::clamp(value, double(axis.minimum), double(axis.maximum)));
}

} // namespace

quint32 VariationTagOf(const QString &tag)
{
    // Padded with spaces or cut to four letters, so the indexing below stays in bounds: "ab"
    // becomes 0x61622020.
    const QByteArray letters = tag.toLatin1().leftJustified(4, ' ', true);
    // The cast to quint8 comes first so that a letter above 0x7F is not sign-extended over the
    // higher bytes.
    return quint32(quint8(letters[0])) << 24 | quint32(quint8(letters[1])) << 16 |
           quint32(quint8(letters[2])) << 8 | quint32(quint8(letters[3]));
}

TInstance InstanceFor(const std::vector<TVariationAxis> &axes, const TInstanceRequest &request)
{
    TInstance out;
    std::vector<float> values;
    values.reserve(axes.size());
    // Starts from where the font stands now, so axes the request says nothing about keep the
    // values of a named instance.
    for (const TVariationAxis &axis : axes)
        values.push_back(axis.value);
    const auto set = [&](const TVariationAxis &axis, float value) {
        // Works only for a reference into axes, which is what findAxis returns.
        values[size_t(&axis - axes.data())] = value;
    };
    if (const TVariationAxis *weight = findAxis(axes, VariationTag("wght"))) {
        const float value = clampTo(*weight, request.weight);
        set(*weight, value);
        // The weight reached, not the one asked for: 900 on an axis from 200 to 700 gives 700.
        out.weight = int(std::lround(value));
    }
    const TVariationAxis *italic = findAxis(axes, VariationTag("ital"));
    const TVariationAxis *slant = findAxis(axes, VariationTag("slnt"));
    // Where a font has both axes only the italic one is driven and the slant keeps its value, so
    // the lean is not applied twice. A face that leans already has neither changed.
    if (italic && !request.faceLeans) {
        const float value = clampTo(*italic, request.italic ? 1 : 0);
        set(*italic, value);
        out.leans = value > 0;
    } else if (slant && !request.faceLeans) {
        // Negative slant leans to the right.
        const float value = clampTo(*slant, request.italic ? -kObliqueDegrees : 0);
        set(*slant, value);
        // Judged after clamping: an axis from -10 to 0 leans by 10 degrees, while one that cannot
        // go below 0 does not lean at all.
        out.leans = value < 0;
    }
    // Optical size is counted in points, so an em of 16 pixels asks for 12.
    if (const TVariationAxis *size = findAxis(axes, VariationTag("opsz"))) {
        set(*size, clampTo(*size, request.pixelEm * kPointsPerPixel));
        out.opticalSize = true;
    }
    for (size_t i = 0; i < axes.size(); ++i) {
        // Of several axes with one tag only the one findAxis chose is written, so a tag appears at
        // most once.
        const bool first = findAxis(axes, axes[i].tag) == &axes[i];
        if (first && values[i] != axes[i].defaultValue)
            out.coordinates.push_back({axes[i].tag, values[i]});
    }
    // Sorted by tag so that the same position gives the same list whatever order the font names
    // its axes in.
    std::sort(out.coordinates.begin(), out.coordinates.end(),
              [](const TVariation &a, const TVariation &b) { return a.tag < b.tag; });
    return out;
}

} // namespace kv
