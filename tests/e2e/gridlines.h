// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <vector>

// The main window's grid starts at 81 in its client area.
constexpr int kGridTop = 81;

// The grid's lines beside the header cells: the dark pixels of the header
// row's second line of pixels (its first is the cells' raised edge), in the
// client area of the main window.
inline std::vector<int> GridHeaderLines(const QImage &window)
{
    std::vector<int> lines;
    for (int x = 0; x < window.width(); ++x)
        if (qGray(window.pixel(x, kGridTop + 1)) < 80)
            lines.push_back(x);
    return lines;
}
