// SPDX-License-Identifier: MIT
#include "printing/pagination.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Sums column widths and row heights and splits a range of rows into page bands, with no drawing
// of its own. PaginateRows calls NextPageBand repeatedly, starting each page at the row after the
// previous band's last. Nothing is kept between calls, so equal input gives equal pages.
qint16 sumExtents(const std::vector<int> &sizes, qint32 first, qint32 last, int lineWidth)
{
    qint32 sum = 1;
    const qint32 count = qint32(sizes.size());
    for (qint32 i = std::max<qint32>(first, 0); i <= last && i < count; ++i)
        sum += sizes[size_t(i)] + lineWidth;
    return qint16(sum);
}

int sizeAt(const std::vector<int> &sizes, qint32 index)
{
    return index >= 0 && index < qint32(sizes.size()) ? sizes[size_t(index)] : 0;
}

} // namespace

qint16 SumColumnWidths(const GridLayout &grid, qint32 first, qint32 last)
{
    return sumExtents(grid.colWidths, first, last, grid.lineWidth);
}

qint16 SumRowHeights(const GridLayout &grid, qint32 first, qint32 last)
{
    return sumExtents(grid.rowHeights, first, last, grid.lineWidth);
}

PrintRange FullPrintRange(const GridLayout &grid)
{
    // When every row is fixed, firstRow exceeds lastRow; PaginateRows then still yields one page
    // with just the fixed part.
    return {grid.fixedCols, grid.fixedRows, qint32(grid.colWidths.size()) - 1,
            qint32(grid.rowHeights.size()) - 1};
}

PrintRange ClampPrintRange(const GridLayout &grid, const PrintRange &range)
{
    PrintRange r = range;
    r.firstCol = std::max<qint32>(r.firstCol, 0);
    r.firstRow = std::max<qint32>(r.firstRow, 0);
    r.lastCol = std::min<qint32>(r.lastCol, qint32(grid.colWidths.size()) - 1);
    r.lastRow = std::min<qint32>(r.lastRow, qint32(grid.rowHeights.size()) - 1);
    return r;
}

qint16 PageUnits(int devicePixels, int pixelsPerInch, int deviceDpi)
{
    if (deviceDpi <= 0)
        return 0;
    const double units = RoundHalfEven(devicePixels * (double(pixelsPerInch) / double(deviceDpi)));
    // Clamped first, because converting a double outside the qint16 range is undefined. 4800
    // pixels at 600 dpi and 96 per inch give 768.
    return qint16(std::clamp(units, -32768.0, 32767.0));
}

PageBand NextPageBand(const GridLayout &grid, const PrintRange &range, qint32 firstRow,
                      qint32 pageHeightUnits)
{
    const int line = grid.lineWidth;
    const qint32 fixedWidth = SumColumnWidths(grid, 0, grid.fixedCols - 1);
    const qint32 fixedHeight = SumRowHeights(grid, 0, grid.fixedRows - 1);

    qint32 columnSpan = fixedWidth;
    for (qint32 c = range.firstCol; c <= range.lastCol; ++c)
        columnSpan += sizeAt(grid.colWidths, c) + line;

    qint32 rowSpan = fixedHeight;
    qint32 lastRow = range.lastRow;
    for (qint32 r = firstRow; r <= range.lastRow; ++r) {
        rowSpan += sizeAt(grid.rowHeights, r) + line;
        // With line width 1, a fixed row of 20 and data rows of 20, the span runs 22, 43, 64, 85.
        // A page of 64 takes two rows, and the band's height becomes 65.
        if (rowSpan > pageHeightUnits) {
            rowSpan -= sizeAt(grid.rowHeights, r) + line;
            lastRow = r - 1;
            break;
        }
    }
    // The second condition tells a row that does not fit from a range without rows, which keeps
    // lastRow below firstRow.
    if (lastRow < firstRow && firstRow <= range.lastRow) {
        // Not even the first row fits: it goes alone on this page, cut off at the bottom.
        lastRow = firstRow;
        rowSpan = fixedHeight + sizeAt(grid.rowHeights, firstRow) + line;
    }
    return {firstRow, lastRow, line + columnSpan, line + rowSpan};
}

std::vector<PageBand> PaginateRows(const GridLayout &grid, const PrintRange &range, qint32 pageHeightUnits)
{
    std::vector<PageBand> pages;
    qint32 firstRow = range.firstRow;
    for (;;) {
        const PageBand band = NextPageBand(grid, range, firstRow, pageHeightUnits);
        pages.push_back(band);
        // Tested after the push, so an empty range still gets its page.
        if (band.lastRow >= range.lastRow)
            break;
        firstRow = band.lastRow + 1;
    }
    return pages;
}

} // namespace kv
