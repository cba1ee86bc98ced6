// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/fontclass.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace kv {

class TFaceCatalogue;

// The design kind of every family of a catalogue (by family index), from the
// OS/2 table of one face of each: its upright face nearest to regular
// weight. The tables are read with pread, never mapped, in a thread of the
// process's pool the first time a catalogue's kinds are asked for, and kept
// as long as that catalogue is the one asked about; the fonts' other facts
// come with fontconfig's listing and cost nothing.
class TFamilyKinds final
{
public:
    using Kinds = std::shared_ptr<const std::vector<TDesignKind>>;
    // The kinds of this catalogue, or null while they are being read: the
    // first call starts reading them, and ready then runs on the program's
    // main thread once they are there, unless context is gone by then.
    static Kinds of(const std::shared_ptr<const TFaceCatalogue> &catalogue, QObject *context,
                    std::function<void()> ready);
    // The kinds if they are there already; never starts reading.
    static Kinds known(const std::shared_ptr<const TFaceCatalogue> &catalogue);
    // Reads them here and now (what the thread runs).
    static std::vector<TDesignKind> read(const TFaceCatalogue &catalogue);
    // The face whose table gives a family's kind.
    static int representativeFace(const TFaceCatalogue &catalogue, int familyIndex);
};

} // namespace kv
