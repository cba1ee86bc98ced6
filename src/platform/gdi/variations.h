// SPDX-License-Identifier: MIT
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace kv {

// An OpenType tag ("wght") as the 32-bit number fonts store.
constexpr quint32 VariationTag(const char (&tag)[5])
{
    return quint32(quint8(tag[0])) << 24 | quint32(quint8(tag[1])) << 16 | quint32(quint8(tag[2])) << 8 |
           quint32(quint8(tag[3]));
}

// The same for a tag in letters ("wght"); shorter tags are padded with
// spaces as fonts pad them, longer ones cut.
quint32 VariationTagOf(const QString &tag);

// One coordinate of a variable font's instance: an axis and its value in
// the axis's own units (weight 100..900, slant in degrees, optical size in
// points).
struct TVariation
{
    quint32 tag = 0;
    float value = 0;
    friend bool operator==(const TVariation &, const TVariation &) = default;
};
// An instance's coordinates, sorted by tag, each tag once; axes left out
// stand at their default. No coordinates: the font's default instance.
using TVariations = std::vector<TVariation>;

inline size_t qHash(const TVariations &variations, size_t seed = 0)
{
    for (const TVariation &v : variations)
        seed = qHashMulti(seed, v.tag, v.value);
    return seed;
}

// A variation axis of a face, as its fvar table gives it, and where the
// face stands on it (a named instance's coordinate, else the default).
struct TVariationAxis
{
    quint32 tag = 0;
    float minimum = 0;
    float defaultValue = 0;
    float maximum = 0;
    float value = 0;
    friend bool operator==(const TVariationAxis &, const TVariationAxis &) = default;
};

// What the grid's settings ask of a variable font's instance.
struct TInstanceRequest
{
    int weight = 400;       // 1..1000
    bool italic = false;    // an italic (or, failing that, a slanted) instance
    bool faceLeans = false; // the face is italic or oblique already (an italic file)
    double pixelEm = 16;    // the em in pixels, for the optical size
};

// The instance a request gives and what it reaches without synthesis.
struct TInstance
{
    TVariations coordinates;  // only those that differ from the axis's default
    int weight = 0;           // the weight reached on the wght axis, 0 without one
    bool leans = false;       // ital or slnt gives an italic or slanted instance
    bool opticalSize = false; // opsz follows the size
};

// The instance of a face with these axes for the request, from where the
// face stands on each axis (a named instance keeps its width): wght is the
// weight, clamped to the axis; ital is 1 for italic and 0 for upright,
// where the face does not lean already; failing ital, slnt leans 14
// degrees to the right for italic (clamped to the axis) and stands upright
// otherwise; opsz is the em in points at 96 pixels per inch, clamped.
// Other axes (wdth among them) keep their defaults.
TInstance InstanceFor(const std::vector<TVariationAxis> &axes, const TInstanceRequest &request);

} // namespace kv
