// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace kv {

class TDrawGrid;

// The draw grid as assistive technology sees it: a table whose fixed rows
// are column headers and whose fixed columns are row headers, each cell
// named by the grid's OnGetCellText. The grid reports its current cell as
// the focused child, so a screen reader reads it when it moves.
void InstallDrawGridAccessibility();
// The grid's current cell changed (while it has the focus, the cell takes it).
void AccessibleCurrentCellChanged(TDrawGrid *grid);
// The row or column count changed: cells known so far are dropped.
void AccessibleCellsChanged(TDrawGrid *grid);

} // namespace kv
