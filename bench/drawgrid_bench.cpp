// SPDX-License-Identifier: MIT
// Paint time of TDrawGrid by row count: a grid shaped like the font grid
// (three columns, one fixed row and column) painted at the top, the middle
// and the end, plus the cost of sizing every row and of paging through.
//   kv_bench_drawgrid [repeats]
#include "benchsupport.h"
#include "platform/vcl/drawgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>

using namespace kv;

namespace {

void setUp(TDrawGrid &grid, qint32 rows)
{
    grid.SetColCount(3);
    grid.SetRowCount(rows);
    grid.SetColWidths(0, 40);
    grid.SetColWidths(1, 141);
    grid.SetColWidths(2, 400);
    grid.SetScrollBars(TScrollStyle::ssNone);
    grid.SetBorderStyle(0);
    grid.resize(585, 255);
    grid.OnDrawCell = [](QObject *sender, qint32 col, qint32 row, const QRect &rect, TGridDrawState) {
        auto *g = static_cast<TDrawGrid *>(sender);
        const QString text = col == 0 ? QString::number(row) : QStringLiteral("Liberation Sans %1").arg(row);
        g->Canvas()->textRect(rect, rect.left() + 2, rect.top() + 2, text);
    };
}

double paintMs(TDrawGrid &grid, qint32 topRow, int repeats)
{
    grid.SetTopRow(topRow);
    QImage image(grid.size(), QImage::Format_RGB32);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i) {
        QPainter painter(&image);
        grid.PaintTo(painter);
    }
    return msSince(timer) / repeats;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    std::printf("TDrawGrid, 585 x 255 client, %d paints per figure\n", repeats);
    std::printf("%8s %10s %12s %12s %12s %12s %12s\n", "rows", "count ms", "heights ms", "paint top",
                "paint mid", "paint end", "page ms");
    for (qint32 rows : {100, 1000, 10000, 100000}) {
        TDrawGrid grid;
        QElapsedTimer timer;
        timer.start();
        setUp(grid, rows);
        const double countMs = msSince(timer);

        // Every row gets its own height, as the row-height update does.
        timer.restart();
        for (qint32 r = 1; r < rows; ++r)
            grid.SetRowHeights(r, 20 + r % 7);
        const double heightsMs = msSince(timer);

        const double top = paintMs(grid, 1, repeats);
        const double mid = paintMs(grid, rows / 2, repeats);
        const double end = paintMs(grid, rows - 1, repeats);

        // Page Down through up to 1000 pages: scroll and paint each.
        QImage image(grid.size(), QImage::Format_RGB32);
        grid.SetTopRow(1);
        grid.SetRow(1);
        int pages = 0;
        timer.restart();
        while (grid.TopRow() < rows - 1 && pages < 1000) {
            grid.SetTopRow(grid.TopRow() + std::max<qint32>(1, grid.VisibleRowCount()));
            QPainter painter(&image);
            grid.PaintTo(painter);
            ++pages;
        }
        const double pageMs = pages ? msSince(timer) / pages : 0.0;
        std::printf("%8d %10.3f %12.3f %12.3f %12.3f %12.3f %12.3f\n", rows, countMs, heightsMs, top, mid,
                    end, pageMs);
    }
    return 0;
}
