// SPDX-License-Identifier: MIT
#include "platform/vcl/gridaxis.h"

#include <algorithm>

namespace kv {

// Finds the cells in view along one grid direction and the limits of scrolling, adding up the
// extents anew on each call.
qint64 GridAxis::fixedExtent() const
{
    qint64 pos = 0;
    for (qint32 i = 0; i < fixed && pos < client; ++i)
        pos += extent(i);
    return pos;
}

QVector<GridSlot> GridAxis::visible() const
{
    QVector<GridSlot> slots;
    qint64 pos = 0;
    for (qint32 i = 0; i < fixed && pos < client; ++i) {
        slots.push_back({i, int(pos)});
        pos += extent(i);
    }
    for (qint32 i = std::max(first, fixed); i < count() && pos < client; ++i) {
        slots.push_back({i, int(pos)});
        pos += extent(i);
    }
    return slots;
}

qint32 GridAxis::fullyVisible() const
{
    qint64 pos = fixedExtent();
    qint32 n = 0;
    for (qint32 i = std::max(first, fixed); i < count(); ++i) {
        pos += extent(i);
        // A cell whose line ends exactly at the client edge still counts as whole.
        if (pos > client)
            break;
        ++n;
    }
    return n;
}

qint32 GridAxis::firstShowing(qint32 last) const
{
    const qint64 room = client - fixedExtent();
    qint64 used = 0;
    // Walks back from last while the cells fit: with room 100, extents of 30 and last 9, cell 6
    // brings the sum to 120, so the result is 7.
    qint32 i = last;
    while (i >= fixed) {
        used += extent(i);
        if (used > room)
            break;
        --i;
    }
    return std::min(last, std::max(fixed, i + 1));
}

} // namespace kv
