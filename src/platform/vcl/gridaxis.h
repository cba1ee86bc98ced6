// SPDX-License-Identifier: MIT
#pragma once

#include <QVector>
#include <QtGlobal>

namespace kv {

// A cell in view along one direction of a grid, and where it starts.
struct GridSlot
{
    qint32 index;
    int pos;

    friend bool operator==(const GridSlot &, const GridSlot &) = default;
};

// One direction of a grid: column widths or row heights, the fixed count,
// the first scrollable cell in view and the client extent. Every cell is
// followed by its grid line of width line. Fixed cells always come first;
// the scrollable ones follow from max(first, fixed) on.
struct GridAxis
{
    const QVector<int> &sizes;
    qint32 fixed;
    qint32 first;
    int line;
    int client;

    qint32 count() const { return qint32(sizes.size()); }
    // A cell with its line.
    qint64 extent(qint32 i) const { return qint64(sizes[i]) + line; }

    // Width of the fixed cells with their lines, at most up to the client edge
    // (the fixed cell that reaches past it counts whole).
    qint64 fixedExtent() const;
    // The cells in view, partly visible ones included, and where they start.
    QVector<GridSlot> visible() const;
    // Scrollable cells from first on that fit whole, with their lines.
    qint32 fullyVisible() const;
    // The smallest first cell that still shows cell last whole (at least
    // last itself when it does not fit at all).
    qint32 firstShowing(qint32 last) const;
    // The largest first cell: the one that shows the last cell whole.
    qint32 maxFirst() const { return firstShowing(count() - 1); }
};

} // namespace kv
