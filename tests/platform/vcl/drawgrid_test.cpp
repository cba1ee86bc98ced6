// SPDX-License-Identifier: MIT
#include "platform/gdi/contrast.h"
#include "platform/vcl/application.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/form.h"
#include "qtprint.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

using namespace kv;

namespace {

// Covers the layout, drawing and input of a cell grid. The fixture's OnDrawCell handler appends
// one Call for each cell drawn, and paint() sends the hidden grid into an image, so both the calls
// and the pixels can be compared. A second fixture shows the grid and sends it key, mouse and
// wheel events. The expected positions follow from one rule: a column or row takes its size plus
// one pixel of line. Columns 0, 1 and 2 thus start at x 0, 20 and 162, and rows of the default
// height lie 21 apart.
struct Call
{
    qint32 col;
    qint32 row;
    QRect rect;
    TGridDrawState state;
};

// A grid laid out like the font grid: three columns 19, 141 and 256 wide,
// one fixed row and column, rows 20 high, lines 1 wide.
class DrawGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The counts come first, so that the widths below are set for columns that exist.
        grid.SetColCount(3);
        grid.SetRowCount(1000);
        grid.SetColWidths(0, 19);
        grid.SetColWidths(1, 141);
        grid.SetColWidths(2, 256);
        grid.OnDrawCell = [this](QObject *sender, qint32 col, qint32 row, const QRect &rect,
                                 TGridDrawState state) {
            EXPECT_EQ(sender, &grid);
            // The canvas has a painter during a paint and none afterwards, so handlers may use it
            // only while they are called.
            EXPECT_NE(grid.Canvas()->painter(), nullptr);
            calls.push_back({col, row, rect, state});
        };
    }

    // Paints the hidden grid at its size into an image.
    QImage paint(const QSize &size)
    {
        grid.resize(size);
        QImage image(size, QImage::Format_RGB32);
        // Magenta is used by no cell, so a pixel that was not painted can be told from one that
        // was.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        grid.PaintTo(painter);
        return image;
    }

    // Gives the first matching call, or null if the cell was not drawn. The pointer leads into the
    // vector, so clearing it or painting again may leave it dangling.
    const Call *find(qint32 col, qint32 row) const
    {
        for (const Call &c : calls)
            if (c.col == col && c.row == row)
                return &c;
        return nullptr;
    }

    // Sorted by column, then row, so the expected lists do not depend on the drawing order.
    // Duplicates stay in, so a cell drawn twice makes the comparison fail.
    std::vector<std::pair<qint32, qint32>> cellsDrawn() const
    {
        std::vector<std::pair<qint32, qint32>> cells;
        for (const Call &c : calls)
            cells.emplace_back(c.col, c.row);
        std::sort(cells.begin(), cells.end());
        return cells;
    }

    // Without bars and border the client area is the whole widget, and positions in the image can
    // be worked out from the cell sizes alone.
    void useHiddenPlainGrid()
    {
        grid.SetScrollBars(TScrollStyle::ssNone);
        grid.SetBorderStyle(0);
    }

    TDrawGrid grid;
    // Grows with each paint; a test that paints twice has to clear it in between to look at the
    // second paint alone.
    std::vector<Call> calls;
};

TEST_F(DrawGrid, FixedRowsStayBelowTheRowCount)
{
    EXPECT_EQ(grid.FixedRows(), 1);
    // At least one row has to remain that is not fixed, unless there is just one row: then the
    // number of fixed rows drops to 0.
    grid.SetRowCount(1);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.FixedRows(), 0); // the header is an ordinary row now
    grid.SetRowCount(20);
    EXPECT_EQ(grid.FixedRows(), 0); // and stays one
    grid.SetFixedRows(1);
    EXPECT_EQ(grid.FixedRows(), 1);
    // With 20 rows, 25 is cut to 19, which leaves one row to scroll.
    grid.SetFixedRows(25);
    EXPECT_EQ(grid.FixedRows(), 19);
    grid.SetColCount(1);
    EXPECT_EQ(grid.FixedCols(), 0);
    // A grid has at least one row, so 0 becomes 1.
    grid.SetRowCount(0);
    EXPECT_EQ(grid.RowCount(), 1);
}

TEST_F(DrawGrid, SizesFollowTheCountsAndDefaults)
{
    EXPECT_EQ(grid.DefaultRowHeight(), 20);
    EXPECT_EQ(grid.GridLineWidth(), 1);
    EXPECT_EQ(grid.RowHeights(999), 20);
    EXPECT_EQ(grid.ColWidths(1), 141);
    grid.SetRowHeights(2, 30);
    grid.SetRowCount(3);
    // The value equals the present default, but the call still has to replace the 30 set for row
    // 2.
    grid.SetDefaultRowHeight(20); // every row gets the default again
    EXPECT_EQ(grid.RowHeights(2), 20);
    grid.SetRowHeights(2, 31);
    // Growing from 3 to 6 rows keeps the 31 of row 2 and gives rows 3 to 5 the default.
    grid.SetRowCount(6);
    EXPECT_EQ(grid.RowHeights(2), 31);
    EXPECT_EQ(grid.RowHeights(3), 20);
    EXPECT_EQ(grid.RowHeights(5), 20);
    grid.SetRowHeights(6, 99); // beyond the last row: ignored
    grid.SetColCount(5);
    EXPECT_EQ(grid.ColWidths(4), grid.DefaultColWidth());
    EXPECT_EQ(grid.DefaultColWidth(), 64);
    // A negative width is taken as 0.
    grid.SetColWidths(2, -5);
    EXPECT_EQ(grid.ColWidths(2), 0);
}

TEST_F(DrawGrid, DrawsOnlyTheCellsInViewWithTheirRectsAndStates)
{
    useHiddenPlainGrid();
    grid.SetTopRow(10);
    paint(QSize(420, 105)); // five row pitches of 21: row 0 and rows 10 to 13
    const std::vector<std::pair<qint32, qint32>> expected = {{0, 0}, {0, 10}, {0, 11}, {0, 12}, {0, 13},
                                                             {1, 0}, {1, 10}, {1, 11}, {1, 12}, {1, 13},
                                                             {2, 0}, {2, 10}, {2, 11}, {2, 12}, {2, 13}};
    EXPECT_EQ(cellsDrawn(), expected);
    ASSERT_NE(find(0, 0), nullptr);
    EXPECT_EQ(find(0, 0)->rect, QRect(0, 0, 19, 20));
    // Column 1 starts after column 0 and its line, at 19 + 1 = 20. Row 10 is the first below the
    // header, at 20 + 1 = 21, and row 13 three pitches further down, at 21 + 3 * 21 = 84.
    EXPECT_EQ(find(1, 10)->rect, QRect(20, 21, 141, 20));
    EXPECT_EQ(find(2, 13)->rect, QRect(162, 84, 256, 20));
    // Being in the fixed column or in the fixed row is enough: (0, 12) has an ordinary row and (2,
    // 0) an ordinary column.
    EXPECT_EQ(find(0, 12)->state, TGridDrawState(TGridDrawFlag::gdFixed));
    EXPECT_EQ(find(2, 0)->state, TGridDrawState(TGridDrawFlag::gdFixed));
    EXPECT_EQ(find(2, 11)->state, TGridDrawState());
    EXPECT_EQ(grid.Canvas()->painter(), nullptr);

    calls.clear();
    // Row 11 starts at 21 + 70 + 1 = 92, inside the 105 pixels; row 12 would start at 92 + 21 =
    // 113.
    grid.SetRowHeights(10, 70); // row 11 then starts at 92, partly in view; row 12 not
    paint(QSize(420, 105));
    EXPECT_NE(find(1, 11), nullptr);
    EXPECT_EQ(find(1, 12), nullptr);
}

TEST_F(DrawGrid, FillsEachCellAndSetsTheSurfaceBeforeTheHandler)
{
    useHiddenPlainGrid();
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(13);
    grid.SetFont(font);
    grid.SetColor(QColor(250, 250, 240));
    grid.SetFixedColor(QColor(10, 200, 10));
    // The fields are left, top, right and bottom, so columns 1 to 2 of rows 2 to 3 are selected.
    grid.SetSelection(TGridRect{1, 2, 2, 3});
    const QColor highlight = grid.palette().color(QPalette::Highlight);
    const QColor highlightText = grid.palette().color(QPalette::HighlightedText);
    std::map<std::pair<qint32, qint32>, std::pair<QColor, QColor>> surface; // brush, font colour
    // A copy of the fixture's handler, called from the new one so that find() still has its calls.
    auto record = grid.OnDrawCell;
    grid.OnDrawCell = [&](QObject *sender, qint32 col, qint32 row, const QRect &rect, TGridDrawState state) {
        record(sender, col, row, rect, state);
        EXPECT_EQ(grid.Canvas()->font().family(), QStringLiteral("Liberation Serif"));
        EXPECT_EQ(grid.Canvas()->font().pixelSize(), 13);
        // Read before the handler changes anything, so this is the surface as the grid prepared it
        // for this cell.
        surface[{col, row}] = {grid.Canvas()->brushColor(), grid.Canvas()->fontColor()};
        // Leave the surface changed: the grid resets it for the next cell.
        grid.Canvas()->setFontColor(QColor(255, 0, 0));
        grid.Canvas()->setFont(QFont(QStringLiteral("DejaVu Sans")));
    };
    // The handler paints nothing itself, so the colours below come from the grid's own filling.
    const QImage image = paint(QSize(420, 105));

    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(10, 200, 10));   // fixed corner
    EXPECT_EQ(QColor(image.pixel(90, 10)), QColor(10, 200, 10));   // header
    EXPECT_EQ(QColor(image.pixel(10, 50)), QColor(10, 200, 10));   // row number
    // Row 2 covers y 42 to 61 and row 3 y 63 to 82, so this point and the next lie inside the
    // selected cells.
    EXPECT_EQ(QColor(image.pixel(90, 52)), highlight);             // selected (1, 2)
    EXPECT_EQ(QColor(image.pixel(300, 73)), highlight);            // selected (2, 3)
    EXPECT_EQ(QColor(image.pixel(90, 31)), QColor(250, 250, 240)); // plain (1, 1)
    // Row 0 covers y 0 to 19 and column 1 x 20 to 160; the lines are the pixels right after them,
    // at 20 and 161.
    EXPECT_EQ(QColor(image.pixel(90, 20)), QColor(0, 0, 0));       // line below row 0
    EXPECT_EQ(QColor(image.pixel(161, 31)), QColor(0, 0, 0));      // line right of col 1

    // Inside the selection the font colour changes along with the brush, so that text drawn by a
    // handler suits the highlight.
    EXPECT_EQ(surface[std::make_pair(1, 2)], std::make_pair(highlight, highlightText));
    EXPECT_EQ(surface[std::make_pair(1, 1)], std::make_pair(QColor(250, 250, 240), QColor(0, 0, 0)));
    EXPECT_EQ(surface[std::make_pair(0, 1)], std::make_pair(QColor(10, 200, 10), QColor(0, 0, 0)));
    EXPECT_TRUE(find(1, 2)->state.testFlag(TGridDrawFlag::gdSelected));
    EXPECT_FALSE(find(1, 1)->state.testFlag(TGridDrawFlag::gdSelected));
}

TEST_F(DrawGrid, HandlersDrawOnTheGridsSurface)
{
    useHiddenPlainGrid();
    grid.OnDrawCell = [&](QObject *sender, qint32 col, qint32 row, const QRect &rect, TGridDrawState) {
        auto *g = qobject_cast<TDrawGrid *>(sender);
        ASSERT_NE(g, nullptr);
        if (col == 1 && row == 1) {
            g->Canvas()->setBrushColor(QColor(0, 0, 255));
            g->Canvas()->fillRect(rect);
        }
    };
    const QImage image = paint(QSize(420, 105));
    EXPECT_EQ(QColor(image.pixel(90, 31)), QColor(0, 0, 255));
    // The handler leaves its brush blue, and the cell below must not take that colour over.
    EXPECT_NE(QColor(image.pixel(90, 52)), QColor(0, 0, 255));
}

TEST_F(DrawGrid, PaintsFromTopRowAndLeftColAtAnySizeUnderThePaintersTransform)
{
    useHiddenPlainGrid();
    grid.SetColCount(5); // columns 3 and 4 are 64 wide
    grid.SetRowHeights(40, 30);
    grid.SetLeftCol(2);
    grid.SetTopRow(40);
    EXPECT_EQ(grid.TopRow(), 40);
    EXPECT_EQ(grid.LeftCol(), 2);
    // Fixed column (20) + column 2 (257) + column 3 (65) = 342; rows: 21 + 31 + 21.
    grid.resize(342, 73);
    QImage image(700, 200, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    // A logical point (x, y) now lands on the device at (5 + 2x, 7 + 2y). The grid has to draw on
    // top of this transform and not reset it.
    painter.translate(5, 7);
    painter.scale(2, 2);
    grid.SetFixedColor(QColor(10, 200, 10));
    grid.PaintTo(painter);
    painter.end();

    const std::vector<std::pair<qint32, qint32>> expected = {{0, 0},  {0, 40}, {0, 41}, {2, 0}, {2, 40},
                                                             {2, 41}, {3, 0},  {3, 40}, {3, 41}};
    // Column 1 is scrolled out by LeftCol. Column 4 would start at 277 + 64 + 1 = 342, just past
    // the client area, and is not drawn.
    EXPECT_EQ(cellsDrawn(), expected);
    // The first scrolled column follows the fixed one at x 20, and column 3 comes at 20 + 256 + 1
    // = 277. Row 41 lies below the taller row 40, at 21 + 30 + 1 = 52.
    EXPECT_EQ(find(2, 40)->rect, QRect(20, 21, 256, 30));
    EXPECT_EQ(find(3, 41)->rect, QRect(277, 52, 64, 20));
    // Logical (10, 10) of the fixed corner lies at device (25, 27).
    EXPECT_EQ(QColor(image.pixel(25, 27)), QColor(10, 200, 10));
    // Nothing beyond the client area: right of 342 and below 73 logical units.
    EXPECT_EQ(QColor(image.pixel(5 + 2 * 342 + 2, 50)), QColor(Qt::magenta));
    // This is device y 155, logical 74: below the grid's 73 but well inside the image of 200.
    EXPECT_EQ(QColor(image.pixel(50, 7 + 2 * 73 + 2)), QColor(Qt::magenta));
}

TEST_F(DrawGrid, TheNextRowsHandlerCannotDrawBelowTheClientArea)
{
    useHiddenPlainGrid();
    grid.resize(420, 45); // rows 0 and 1 whole, row 2 starts at 42
    grid.OnDrawCell = [&](QObject *sender, qint32 col, qint32, const QRect &rect, TGridDrawState) {
        if (col == 2) {
            auto *g = static_cast<TDrawGrid *>(sender);
            // Fills 200 pixels down through the bare painter, far past the cell, so only a clip
            // set by the grid can stop it.
            g->Canvas()->painter()->fillRect(QRect(rect.left(), rect.top(), 10, 200), QColor(0, 0, 255));
        }
    };
    QImage image(420, 100, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    grid.PaintTo(painter);
    painter.end();
    // The last line of the client area is y 44 and the first beyond it y 45; x 165 lies in the
    // filled strip from 162 to 171.
    EXPECT_EQ(QColor(image.pixel(165, 44)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(165, 45)), QColor(Qt::magenta));
}

TEST_F(DrawGrid, ASelectionBeyondTheLastCellDrawsNoCellSelected)
{
    grid.SetRowCount(10);
    grid.SetScrollBars(TScrollStyle::ssNone);
    grid.resize(420, 400);
    grid.show();
    // The grid gets the focus here, since the focused state checked below would mean little
    // without it.
    grid.setFocus();
    QApplication::setActiveWindow(&grid);
    // One past the last column and row, that is cell (3, 10) in a grid of 3 by 10.
    grid.SetSelection(TGridRect{grid.ColCount(), grid.RowCount(), grid.ColCount(), grid.RowCount()});
    QImage image(420, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    grid.PaintTo(painter);
    painter.end();
    // Three columns by ten rows: the rows take 210 of the 400 pixels, so all of them are in view.
    ASSERT_EQ(calls.size(), 30u);
    for (const Call &c : calls) {
        EXPECT_FALSE(c.state.testFlag(TGridDrawFlag::gdSelected)) << c.col << "," << c.row;
        EXPECT_FALSE(c.state.testFlag(TGridDrawFlag::gdFocused)) << c.col << "," << c.row;
    }
    const QColor highlight = grid.palette().color(QPalette::Highlight);
    // Steps by one row pitch, so y 25 to 193 meets rows 1 to 9 once each.
    for (int y = 25; y < 200; y += 21)
        EXPECT_NE(QColor(image.pixel(90, y)), highlight);
}

TEST_F(DrawGrid, AnExceptionInTheHandlerIsShownAndTheOtherCellsStillDraw)
{
    useHiddenPlainGrid();
    QStringList shown;
    const ScopedExceptionSink sink([&](const QString &m) { shown << m; });
    auto record = grid.OnDrawCell;
    grid.OnDrawCell = [&](QObject *sender, qint32 col, qint32 row, const QRect &rect, TGridDrawState state) {
        // Recorded before the throw, so the broken cell counts among the nine calls as well.
        record(sender, col, row, rect, state);
        if (col == 1 && row == 1)
            throw Exception(QStringLiteral("broken cell"));
    };
    paint(QSize(420, 63));
    EXPECT_EQ(calls.size(), 9u);
    EXPECT_TRUE(shown.isEmpty()); // never in the middle of a paint
    // The message comes only when events are processed after the paint, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
    EXPECT_EQ(shown, QStringList({QStringLiteral("broken cell")}));
}

// On screen: keyboard, mouse and scroll bars.
class DrawGridOnScreen : public DrawGrid
{
protected:
    void SetUp() override
    {
        // The base set-up comes first: the counts, widths and handler have to be there before the
        // grid is shown and painted.
        DrawGrid::SetUp();
        grid.SetOptions({TGridOption::goFixedVertLine, TGridOption::goFixedHorzLine, TGridOption::goVertLine,
                         TGridOption::goHorzLine, TGridOption::goRangeSelect, TGridOption::goRowSizing,
                         TGridOption::goColSizing, TGridOption::goThumbTracking});
        grid.SetBorderStyle(0);
        grid.resize(440, 230);
        grid.show();
        QApplication::setActiveWindow(&grid);
        grid.setFocus();
        // A failure here is fatal, and GoogleTest then leaves out the test's body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        QCoreApplication::processEvents(); // scroll bars settle
    }

    // Mouse positions and CellRect() refer to the viewport, so mouse events go there; keys go to
    // the grid itself.
    QWidget *view() { return grid.viewport(); }
};

TEST_F(DrawGridOnScreen, TakesFocusAndShowsBothScrollBarsWithThumbTracking)
{
    EXPECT_EQ(grid.focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_TRUE(grid.verticalScrollBar()->hasTracking());
    // The bar's value is the top row itself. Row 0 is fixed and never scrolls, so the lowest value
    // is 1.
    EXPECT_EQ(grid.verticalScrollBar()->minimum(), 1);
    // At the maximum the last row is just in view: with nine rows visible it would be 991, which
    // shows rows 991 to 999.
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 1000 - grid.VisibleRowCount());
    const int heightWithoutBar = grid.ClientHeight();
    // The columns now need 20 + 142 + 901 = 1063 pixels, far more than the 440 of the widget.
    grid.SetColWidths(2, 900); // shows the bar at once
    EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
    EXPECT_EQ(grid.ClientHeight(), heightWithoutBar - grid.horizontalScrollBar()->height());
    grid.SetColWidths(2, 100);
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    // Three rows take 63 pixels, so the bar goes and its width falls back to the client area.
    grid.SetRowCount(3);
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    EXPECT_EQ(grid.ClientWidth(), 440);
    grid.SetRowCount(1000);
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    grid.SetColWidths(2, 900);
    EXPECT_GT(grid.ClientWidth(), 0);
    EXPECT_EQ(grid.ClientWidth(), view()->width());
}

TEST_F(DrawGridOnScreen, TheFocusedCurrentCellIsFilledAndFramedSoItIsNoHarderToSeeThanWithoutTheFocus)
{
    const struct
    {
        const char *name;
        QColor base, text, highlight, highlightText;
    } palettes[] = {
        {"light", QColor(255, 255, 255), QColor(0, 0, 0), QColor(48, 140, 198), QColor(255, 255, 255)},
        {"dark", QColor(28, 29, 31), QColor(225, 225, 225), QColor(38, 95, 160), QColor(255, 255, 255)},
    };
    // The light and the dark palette run through the same checks, as a frame that stands out on
    // one may vanish on the other.
    for (const auto &p : palettes) {
        SCOPED_TRACE(p.name);
        QPalette palette = grid.palette();
        palette.setColor(QPalette::Base, p.base);
        palette.setColor(QPalette::Text, p.text);
        palette.setColor(QPalette::Highlight, p.highlight);
        palette.setColor(QPalette::HighlightedText, p.highlightText);
        grid.setPalette(palette);
        grid.SetRow(3);
        const QRect cell = grid.CellRect(grid.Col(), grid.Row());
        ASSERT_FALSE(cell.isEmpty());
        // The pixels of the current cell that differ from a plain cell's face.
        auto marked = [&](const QImage &image) {
            int count = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    count += QColor(image.pixel(x, y)) != p.base;
            return count;
        };
        grid.setFocus();
        // Focus may change only with a later event, so the picture has to wait for it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid.hasFocus(); }));
        const QImage focused = view()->grab().toImage();
        grid.clearFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !grid.hasFocus(); }));
        const QImage unfocused = view()->grab().toImage();

        // Both filled with the selection's colour; with the focus framed too.
        EXPECT_EQ(QColor(unfocused.pixel(cell.center())), p.highlight);
        EXPECT_EQ(QColor(focused.pixel(cell.center())), p.highlight);
        // The frame stands out from the fill and from the cells around.
        const QColor frame(focused.pixel(cell.topLeft()));
        // No particular frame colour is asked for, only enough contrast with both the fill inside
        // and the plain cells outside.
        EXPECT_GE(ContrastRatio(frame, p.highlight), GraphicContrast) << frame.name().toStdString();
        EXPECT_GE(ContrastRatio(frame, p.base), GraphicContrast) << frame.name().toStdString();
        // Two of these points lie one pixel in from the top and the left edge, so the frame has to
        // be at least two pixels thick there.
        for (const QPoint &edge : {cell.bottomRight(), QPoint(cell.center().x(), cell.top() + 1),
                                   QPoint(cell.left() + 1, cell.center().y())})
            EXPECT_EQ(QColor(focused.pixel(edge)), frame) << edge.x() << "," << edge.y();
        EXPECT_EQ(QColor(unfocused.pixel(cell.topLeft())), p.highlight);
        EXPECT_GE(marked(focused), marked(unfocused));
        // Without the focus the whole cell is filled, so each of its pixels differs from the base
        // colour. With the check above, the focused cell must have no plain pixel either.
        EXPECT_EQ(marked(unfocused), cell.width() * cell.height());
    }
}

TEST_F(DrawGridOnScreen, KeyboardMovesTheCurrentCellAndExtendsWithShift)
{
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 3);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
    // Shift keeps the anchor at column 1, row 3 and moves the current cell to column 2, row 4.
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 2, 4}));
    EXPECT_EQ(grid.Row(), 4);
    QTest::keyClick(&grid, Qt::Key_Up); // collapses the range
    // The move starts from the current cell (2, 4), not from the anchor, and so ends at (2, 3).
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 3, 2, 3}));
    QTest::keyClick(&grid, Qt::Key_Home);
    EXPECT_EQ(grid.Col(), 1);
    QTest::keyClick(&grid, Qt::Key_End);
    EXPECT_EQ(grid.Col(), 2);
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.Row(), 999);
    // Scrolls just far enough for the last row to stand whole at the bottom.
    EXPECT_EQ(grid.TopRow(), 1000 - grid.VisibleRowCount());
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.TopRow(), 1);
    QTest::keyClick(&grid, Qt::Key_Up); // stays on the first row, never the header
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(DrawGridOnScreen, PageKeysMoveByTheRowsInView)
{
    // Read from the grid, because it depends on the room the scroll bars leave.
    const qint32 page = grid.VisibleRowCount();
    ASSERT_GT(page, 2);
    QTest::keyClick(&grid, Qt::Key_PageDown);
    // The view moves along with the current row: with a page of nine both go from 1 to 10, and the
    // next page extends the selection to row 19.
    EXPECT_EQ(grid.Row(), 1 + page);
    EXPECT_EQ(grid.TopRow(), 1 + page);
    QTest::keyClick(&grid, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 1 + page, 1, 1 + 2 * page}));
    QTest::keyClick(&grid, Qt::Key_PageUp);
    EXPECT_EQ(grid.Row(), 1 + page);
    EXPECT_EQ(grid.TopRow(), 1 + page);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 1 + page);
}

TEST_F(DrawGridOnScreen, KeyDownHandlerRunsFirstAndKeyZeroStopsTheGrid)
{
    QList<std::pair<quint16, bool>> seen;
    // The key is passed by reference; setting it to 0 tells the grid to do nothing with it.
    grid.OnKeyDown = [&](QObject *sender, quint16 &key, TShiftState shift) {
        EXPECT_EQ(sender, &grid);
        seen << std::make_pair(key, shift.testFlag(TShiftFlag::ssCtrl));
        if (key == VK_DOWN)
            key = 0;
    };
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 1);
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Col(), 2);
    // Down was seen by the handler although the grid did not move, so the handler runs before the
    // grid acts.
    EXPECT_TRUE(seen.contains(std::make_pair(VK_DOWN, false)));
    EXPECT_TRUE(seen.contains(std::make_pair(VK_INSERT, true)));
    EXPECT_TRUE(seen.contains(std::make_pair(VK_RIGHT, false)));
}

TEST_F(DrawGridOnScreen, MouseSelectsACellAndDragsARange)
{
    const QRect c13 = grid.CellRect(1, 3);
    const QRect c25 = grid.CellRect(2, 5);
    ASSERT_FALSE(c13.isEmpty());
    ASSERT_FALSE(c25.isEmpty());
    // Takes the focus away first, so that the click has to bring it back.
    grid.clearFocus();
    QTest::mouseClick(view(), Qt::LeftButton, {}, c13.center());
    EXPECT_TRUE(grid.hasFocus());
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 1, 3}));
    QTest::mousePress(view(), Qt::LeftButton, {}, c13.center());
    QTest::mouseMove(view(), c25.center());
    QTest::mouseRelease(view(), Qt::LeftButton, {}, c25.center());
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 2, 5}));
    // The current cell is where the drag ended; the press only fixed the anchor.
    EXPECT_EQ(grid.Row(), 5);
    // A Shift click keeps the anchor at row 3 and moves the other end, here from column 2, row 5
    // to column 1, row 7.
    QTest::mouseClick(view(), Qt::LeftButton, Qt::ShiftModifier, grid.CellRect(1, 7).center());
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 1, 7}));
    QTest::mouseClick(view(), Qt::LeftButton, {}, grid.CellRect(0, 4).center()); // fixed: nothing
    EXPECT_EQ(grid.Row(), 7);
}

TEST_F(DrawGridOnScreen, ADragHeldBelowTheGridGoesOnScrolling)
{
    QTest::mousePress(view(), Qt::LeftButton, {}, grid.CellRect(1, 2).center());
    const QPoint below(50, view()->height() + 20);
    QTest::mouseMove(view(), below);
    const qint32 first = grid.Row();
    // No more mouse events are sent, so the row can go on only if the grid scrolls by itself while
    // the button is held.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.Row() >= first + 3; }));
    QTest::mouseRelease(view(), Qt::LeftButton, {}, below);
    const qint32 released = grid.Row();
    QTest::qWait(200);
    EXPECT_EQ(grid.Row(), released); // stops with the button
    // The anchor stays at the pressed row, though it has been scrolled out of view or towards the
    // top.
    EXPECT_EQ(grid.Selection().Top, 2);
    EXPECT_EQ(grid.Selection().Bottom, released);
    EXPECT_GT(grid.TopRow(), 1);
}

TEST_F(DrawGridOnScreen, DraggingBordersResizesColumnsAndRows)
{
    // The line right of column 1 lies at x = 20 + 141 = 161, in the header.
    QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(161, 10));
    // The border moves by 200 - 161 = 39 pixels, so the column grows from 141 to 180; column 2 is
    // pushed along and keeps its width.
    QTest::mouseMove(view(), QPoint(200, 10));
    QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(grid.ColWidths(1), 180);
    EXPECT_EQ(grid.ColWidths(2), 256);
    // The line below row 0 lies at y = 20, in the fixed column.
    QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(8, 20));
    // Here the move is 34 - 20 = 14 pixels, which makes the header 34 high.
    QTest::mouseMove(view(), QPoint(8, 34));
    QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(8, 34));
    EXPECT_EQ(grid.RowHeights(0), 34);
    EXPECT_EQ(grid.RowHeights(1), 20);
    EXPECT_EQ(grid.Row(), 1); // sizing selects nothing

    // The new set replaces the old one, so leaving out the two sizing options switches sizing off.
    grid.SetOptions({TGridOption::goVertLine, TGridOption::goHorzLine});
    QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(201, 10));
    QTest::mouseMove(view(), QPoint(250, 10));
    QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(250, 10));
    EXPECT_EQ(grid.ColWidths(1), 180); // sizing is off
}

TEST_F(DrawGridOnScreen, DraggingTheThumbScrollsWhileItMoves)
{
    QScrollBar *bar = grid.verticalScrollBar();
    // Where the thumb lies depends on the style, so the style is asked with the bar's present
    // range, value and steps.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    ASSERT_FALSE(thumb.isEmpty());
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    QTest::mouseMove(bar, thumb.center() + QPoint(0, 60));
    // Taken before the button is released: without thumb tracking the top row would still be 1
    // here.
    const qint32 whileDragging = grid.TopRow();
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center() + QPoint(0, 60));
    EXPECT_GT(whileDragging, 1);
    EXPECT_EQ(grid.TopRow(), bar->value());
}

TEST_F(DrawGridOnScreen, FewerRowsBringTheEndIntoView)
{
    grid.SetTopRow(900);
    ASSERT_EQ(grid.TopRow(), 900);
    grid.SetRowCount(20);
    // Row 900 no longer exists, so the view falls back to the last full page; with nine rows
    // visible that is row 11.
    EXPECT_EQ(grid.TopRow(), 20 - grid.VisibleRowCount());
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(DrawGrid, AHiddenGridsClientAreaIsItsSizeLessTheBorder)
{
    grid.SetScrollBars(TScrollStyle::ssNone);
    grid.resize(300, 200);
    EXPECT_EQ(grid.BorderStyle(), 1);
    // The border takes one pixel on each side: 300 - 2 = 298 and 200 - 2 = 198.
    EXPECT_EQ(grid.ClientWidth(), 298);
    EXPECT_EQ(grid.ClientHeight(), 198);
    grid.SetBorderStyle(0);
    EXPECT_EQ(grid.ClientWidth(), 300);
    grid.SetScrollBars(TScrollStyle::ssBoth); // 1000 rows need the vertical bar, 419 pixels the other
    // The grid was never shown, so the bars have no settled size and their size hints are
    // subtracted instead.
    EXPECT_EQ(grid.ClientWidth(), 300 - grid.verticalScrollBar()->sizeHint().width());
    EXPECT_EQ(grid.ClientHeight(), 200 - grid.horizontalScrollBar()->sizeHint().height());
}

TEST_F(DrawGridOnScreen, ScrollingMovesTopRowByWholeRows)
{
    grid.verticalScrollBar()->setValue(50);
    EXPECT_EQ(grid.TopRow(), 50);
    calls.clear();
    // repaint() paints before it returns, so the calls can be checked at once.
    grid.repaint();
    EXPECT_NE(find(1, 50), nullptr);
    EXPECT_EQ(find(1, 49), nullptr);
    EXPECT_NE(find(1, 0), nullptr);
    // Far past the range: the bar cuts the value to its maximum, and the top row follows.
    grid.verticalScrollBar()->setValue(100000);
    EXPECT_EQ(grid.TopRow(), grid.verticalScrollBar()->maximum());
    // bottom() is the last pixel inside the cell, so one is added for the edge and one more for
    // the grid line.
    EXPECT_EQ(grid.CellRect(1, 999).bottom() + 1 + 1 <= grid.ClientHeight(), true); // last row whole
    grid.SetTopRow(3);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 3);
    EXPECT_EQ(grid.Row(), 1); // scrolling leaves the current row alone

    const QPoint at = grid.CellRect(1, 5).center();
    // An angle of -120 is one notch of a common wheel, turned towards the user; it scrolls by the
    // number of lines Qt is set to.
    QWheelEvent wheel(at, view()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view(), &wheel);
    EXPECT_EQ(grid.TopRow(), 3 + QApplication::wheelScrollLines());
}

TEST(DrawGridInForm, ThePreviewingFormSeesTheGridsKeysFirst)
{
    TForm form;
    // The form is the parent and deletes the grid.
    auto *grid = new TDrawGrid(&form);
    grid->resize(300, 200);
    QStringList log;
    // With the preview on, the form's handler gets the key before the grid's, and a key it sets to
    // 0 goes no further.
    form.KeyPreview = true;
    form.OnKeyDown = [&](QObject *, quint16 &key, TShiftState) {
        log << QStringLiteral("form %1").arg(key);
        if (key == VK_NEXT)
            key = 0;
    };
    grid->OnKeyDown = [&](QObject *, quint16 &key, TShiftState) {
        log << QStringLiteral("grid %1").arg(key);
    };
    form.show();
    QApplication::setActiveWindow(&form);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F1);
    QTest::keyClick(grid, Qt::Key_PageDown);
    QTest::keyClick(grid, Qt::Key_Down);
    // The numbers are virtual key codes: 112 is F1, 34 Page Down and 40 Down. There is no "grid
    // 34", because the form took that key.
    EXPECT_EQ(log,
              QStringList({QStringLiteral("form 112"), QStringLiteral("grid 112"), QStringLiteral("form 34"),
                           QStringLiteral("form 40"), QStringLiteral("grid 40")}));
    EXPECT_EQ(grid->Row(), 2); // Page Down never reached the grid
}

} // namespace
