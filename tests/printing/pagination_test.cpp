// SPDX-License-Identifier: MIT
#include "printing/pagination.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

// Three columns (row numbers, names, samples), one 20-pixel header row and
// data rows of the given height.
GridLayout fontGrid(int dataRows, int rowHeight = 30)
{
    GridLayout grid;
    grid.colWidths = {19, 150, 400};
    // One entry more than the data rows, for the header at index 0, whose height is then
    // overwritten. Index r is therefore data row r, and fontGrid(0) has the header alone.
    grid.rowHeights.assign(size_t(dataRows) + 1, rowHeight);
    grid.rowHeights[0] = 20;
    grid.fixedCols = 1;
    grid.fixedRows = 1;
    grid.lineWidth = 1;
    return grid;
}

TEST(PaginationTest, SumsStartAtOneAndAddTheLineWidth)
{
    const GridLayout grid = fontGrid(3);
    EXPECT_EQ(SumColumnWidths(grid, 0, 0), 21);
    EXPECT_EQ(SumRowHeights(grid, 0, 0), 22);
    // The fixed column adds 19 + 1 = 20, the others 151 and 401, and the starting 1 brings the sum
    // to 573.
    EXPECT_EQ(SumColumnWidths(grid, 0, 2), 1 + 20 + 151 + 401);
    EXPECT_EQ(SumRowHeights(grid, 1, 3), 1 + 3 * 31);
    // An empty range, with its last index before its first, gives the starting 1 and not 0.
    EXPECT_EQ(SumColumnWidths(grid, 2, 1), 1);
    EXPECT_EQ(SumRowHeights(grid, 0, -1), 1);

    GridLayout thick = grid;
    thick.lineWidth = 3;
    // The line width is added to each column, 19 + 3 and 150 + 3, while the starting 1 does not
    // grow with it.
    EXPECT_EQ(SumColumnWidths(thick, 0, 1), 1 + 22 + 153);
}

TEST(PaginationTest, PageUnitsRoundHalfToEven)
{
    struct Case
    {
        int pixels, ppi, dpi, units;
    };
    // Units are pixels x ppi / dpi. A resolution of 0 gives 0 units and must not lead to a
    // division.
    const Case cases[] = {
        {3300, 96, 300, 1056},                        // letter height at 300 dpi under a 96-pixel screen
        {2400, 96, 300, 768},   {4961, 96, 600, 794}, // 793.76
        {5, 96, 192, 2},                              // 2.5 -> 2
        {7, 96, 192, 4},                              // 3.5 -> 4
        {3300, 120, 300, 1320}, {100, 96, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PageUnits(c.pixels, c.ppi, c.dpi), c.units) << c.pixels << " at " << c.dpi;
    // Ties go to the even neighbour below zero as well, so -2.5 moves up and -3.5 moves down.
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(-3.5), -4);
}

TEST(PaginationTest, ThirtyThreeRowsOnAPageOf1056)
{
    const GridLayout grid = fontGrid(100);
    const std::vector<PageBand> pages = PaginateRows(grid, FullPrintRange(grid), 1056);
    ASSERT_EQ(pages.size(), 4u);
    // Width and height are each the sum of the fixed cells plus a sum of the range, and both sums
    // start at 1. The height is 22 + (1 + 33 x 31) = 1046.
    EXPECT_EQ(pages[0], (PageBand{1, 33, 1 + 21 + 151 + 401, 1046}));
    EXPECT_EQ(pages[1].firstRow, 34);
    EXPECT_EQ(pages[1].lastRow, 66);
    EXPECT_EQ(pages[2].lastRow, 99);
    // The width is the same on the last page, while the height covers only the rows it holds: 54.
    EXPECT_EQ(pages[3], (PageBand{100, 100, pages[0].gridWidth, 1 + 22 + 31}));
}

TEST(PaginationTest, ARowThatFillsThePageExactlyStays)
{
    const GridLayout grid = fontGrid(40);
    // 22 + 33 x 31 = 1045: a page of 1045 still takes 33 rows, one of 1044 only 32.
    EXPECT_EQ(NextPageBand(grid, FullPrintRange(grid), 1, 1045).lastRow, 33);
    EXPECT_EQ(NextPageBand(grid, FullPrintRange(grid), 1, 1044).lastRow, 32);
}

TEST(PaginationTest, ARangeThatFitsGivesOnePage)
{
    // Exactly as many rows as one page takes, so a full page must not be followed by an empty one.
    const GridLayout grid = fontGrid(33);
    const std::vector<PageBand> pages = PaginateRows(grid, FullPrintRange(grid), 1056);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].firstRow, 1);
    EXPECT_EQ(pages[0].lastRow, 33);
}

TEST(PaginationTest, SelectionOfColumnTwoAndRowsFiveTo80)
{
    const GridLayout grid = fontGrid(200);
    // The order is first column, first row, last column, last row. The 76 rows split into 5 to 37,
    // 38 to 70 and 71 to 80.
    const PrintRange selection{2, 5, 2, 80};
    const std::vector<PageBand> pages = PaginateRows(grid, selection, 1056);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].firstRow, 5);
    EXPECT_EQ(pages[0].lastRow, 37);
    EXPECT_EQ(pages[1].firstRow, 38);
    EXPECT_EQ(pages[2].lastRow, 80);
    for (const PageBand &page : pages)
        EXPECT_EQ(page.gridWidth, 1 + 21 + 401); // fixed column and column 2 only
}

TEST(PaginationTest, ARangeWiderThanThePageAddsNoPages)
{
    GridLayout grid = fontGrid(10);
    grid.colWidths = {19, 3000, 5000};
    const std::vector<PageBand> pages = PaginateRows(grid, FullPrintRange(grid), 1056);
    ASSERT_EQ(pages.size(), 1u);
    // The width of 8024 is reported uncut. Only the rows decide on new pages, and they need just
    // 22 + 10 x 31 = 332.
    EXPECT_EQ(pages[0].gridWidth, 1 + 21 + 3001 + 5001);
}

TEST(PaginationTest, ARowTallerThanThePageGoesAloneOnItsPage)
{
    GridLayout grid = fontGrid(5);
    // Rows 1 and 2 reach 22 + 2 x 31 = 84, and row 3 with its 2001 no longer fits under them.
    grid.rowHeights[3] = 2000;
    const std::vector<PageBand> pages = PaginateRows(grid, FullPrintRange(grid), 1056);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].firstRow, 1);
    EXPECT_EQ(pages[0].lastRow, 2);
    // The height of an oversized row is not cut to the page: 2024 on a page of 1056.
    EXPECT_EQ(pages[1], (PageBand{3, 3, pages[0].gridWidth, 1 + 22 + 2001}));
    EXPECT_EQ(pages[2].firstRow, 4);
    EXPECT_EQ(pages[2].lastRow, 5);

    // Fixed rows taller than the page: still one row per page, and the loop ends.
    GridLayout tall = fontGrid(3);
    tall.rowHeights[0] = 5000;
    EXPECT_EQ(PaginateRows(tall, FullPrintRange(tall), 1056).size(), 3u);
}

TEST(PaginationTest, AnEmptyRangeGivesOnePageOfFixedCells)
{
    // fixedRows is still 1 here although the grid has no other row, so no row is left for the
    // range.
    const GridLayout grid = fontGrid(0); // the header row alone
    const std::vector<PageBand> pages = PaginateRows(grid, FullPrintRange(grid), 1056);
    ASSERT_EQ(pages.size(), 1u);
    // A last row before the first marks a band without data rows. Its height is the fixed sum 22
    // plus the 1 of the empty sum.
    EXPECT_LT(pages[0].lastRow, pages[0].firstRow);
    EXPECT_EQ(pages[0].gridHeight, 1 + 22);
}

TEST(PaginationTest, RangesAreCutToTheGrid)
{
    const GridLayout grid = fontGrid(10);
    // Each bound is cut by itself. Ten data rows and the header make row 10 the last, and a range
    // may begin at fixed cells.
    const PrintRange r = ClampPrintRange(grid, {-1, -5, 7, 99});
    EXPECT_EQ(r.firstCol, 0);
    EXPECT_EQ(r.firstRow, 0);
    EXPECT_EQ(r.lastCol, 2);
    EXPECT_EQ(r.lastRow, 10);
}

} // namespace
