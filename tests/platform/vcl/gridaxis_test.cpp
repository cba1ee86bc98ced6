// SPDX-License-Identifier: MIT
#include "platform/vcl/gridaxis.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

// The geometry of one direction of a grid, worked out by hand: cells in view
// (with the pixel each starts at), scrollable cells that fit whole, and the
// largest first row (the one that shows the last cell whole).
TEST(GridAxis, VisibleCellsFullyVisibleCountAndLargestFirst)
{
    struct Case
    {
        const char *name;
        QVector<int> sizes;
        qint32 fixed;
        qint32 first;
        int line;
        int client;
        QVector<GridSlot> visible;
        qint32 fullyVisible;
        qint32 maxFirst;
    };
    const Case cases[] = {
        {"one fixed, scrolled to the start",
         {10, 20, 30, 40},
         1,
         1,
         1,
         100,
         {{0, 0}, {1, 11}, {2, 32}, {3, 63}},
         2,
         2},
        {"one fixed, scrolled by one", {10, 20, 30, 40}, 1, 2, 1, 100, {{0, 0}, {2, 11}, {3, 42}}, 2, 2},
        {"no fixed cell, no lines", {50, 50, 50}, 0, 0, 0, 120, {{0, 0}, {1, 50}, {2, 100}}, 2, 1},
        {"a cell taller than the client", {10, 200}, 1, 1, 1, 100, {{0, 0}, {1, 11}}, 0, 1},
        {"fixed cells fill the client", {60, 60, 10}, 2, 2, 0, 100, {{0, 0}, {1, 60}}, 0, 2},
        {"first before the fixed ones", {10, 20}, 1, 0, 1, 50, {{0, 0}, {1, 11}}, 1, 1},
        {"no client at all", {10, 10}, 1, 1, 1, 0, {}, 0, 1},
        {"every cell fits", {10, 10, 10}, 1, 1, 2, 100, {{0, 0}, {1, 12}, {2, 24}}, 2, 1},
    };
    for (const Case &c : cases) {
        const GridAxis axis{c.sizes, c.fixed, c.first, c.line, c.client};
        EXPECT_EQ(axis.visible(), c.visible) << c.name;
        EXPECT_EQ(axis.fullyVisible(), c.fullyVisible) << c.name;
        EXPECT_EQ(axis.maxFirst(), c.maxFirst) << c.name;
    }
}

} // namespace
