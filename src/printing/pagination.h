// SPDX-License-Identifier: MIT
#pragma once

#include "platform/system/rounding.h"

#include <QtGlobal>
#include <vector>

namespace kv {

// The page arithmetic of a grid printout, on plain figures. All sizes are in
// grid pixels (the unit of the grid's column widths and row heights).

// What the pagination needs of a grid.
struct GridLayout
{
    std::vector<int> colWidths;
    std::vector<int> rowHeights;
    qint32 fixedCols = 0;
    qint32 fixedRows = 0;
    int lineWidth = 1;
};

// Cells to print, both ends included.
struct PrintRange
{
    qint32 firstCol = 0;
    qint32 firstRow = 0;
    qint32 lastCol = -1;
    qint32 lastRow = -1;
};

// One page: the data rows it carries and the size of the printing grid for it.
struct PageBand
{
    qint32 firstRow = 0;
    qint32 lastRow = -1; // below firstRow when the range has no rows left
    int gridWidth = 0;
    int gridHeight = 0;
    bool operator==(const PageBand &) const = default;
};

// 1 plus, for every index from first to last, the size plus the line width;
// 1 when first > last. Indices outside the grid add nothing. 16-bit result,
// as the page fields are.
qint16 SumColumnWidths(const GridLayout &grid, qint32 first, qint32 last);
qint16 SumRowHeights(const GridLayout &grid, qint32 first, qint32 last);

// All non-fixed cells.
PrintRange FullPrintRange(const GridLayout &grid);
// The range cut to the cells the grid has.
PrintRange ClampPrintRange(const GridLayout &grid, const PrintRange &range);

// Device pixels to grid pixels: pixels x (pixelsPerInch / deviceDpi), rounded
// to the nearest integer, a half to the even neighbour.
qint16 PageUnits(int devicePixels, int pixelsPerInch, int deviceDpi);

// The page that starts at firstRow. Rows never split: the page ends before the
// first row that does not fit whole; a row that fills the page exactly stays.
// A row taller than the page below the fixed rows goes alone on its page (cut
// off at the bottom), so every page carries at least one row of the range.
// Every page has the full width of the range (cut off at the page's edge).
PageBand NextPageBand(const GridLayout &grid, const PrintRange &range, qint32 firstRow,
                      qint32 pageHeightUnits);

// Every page of the range; one page when the range has no rows.
std::vector<PageBand> PaginateRows(const GridLayout &grid, const PrintRange &range, qint32 pageHeightUnits);

} // namespace kv
