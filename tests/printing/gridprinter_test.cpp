// SPDX-License-Identifier: MIT
#include "platform/vcl/application.h"
#include "platform/vcl/form.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/screen.h"
#include "printing/gridprinter.h"
#include "printing/pdftools.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace kv;

namespace {

// Collects Qt's warnings about painter states left saved.
class StateWarnings
{
public:
    StateWarnings()
    {
        // The count is static and outlives the object, so it starts again at zero before the
        // handler can be called. Two collectors alive at once would share it.
        s_count = 0;
        m_previous = qInstallMessageHandler(handler);
    }
    // Puts back the handler that was active before, so later tests report their messages as usual.
    ~StateWarnings() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    // Counts both kinds of imbalance: a painter ended with states still saved, and a restore
    // without a save. Messages are not passed on to the previous handler, so other Qt output is
    // silent while a collector lives.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (message.contains(QLatin1String("saved states")) || message.contains(QLatin1String("Unbalanced")))
            ++s_count;
    }
    // Static because Qt takes a plain function pointer as the handler, which cannot carry an
    // object.
    static inline int s_count = 0;
    QtMessageHandler m_previous;
};

// Gives each test its own temporary directory, a printer writing a PDF into it, and the log that
// the test grids' draw handlers fill. Tests either call print() and check the pages it returns, or
// run BeginDoc and EndDoc themselves when they need the TGridPrinter in between.
class GridPrinterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test prints to an
        // invalid path.
        ASSERT_TRUE(dir.isValid());
        setUpTestPrinter(printer, pdf());
        printer.SetTitle(QStringLiteral("Kolvex Font-Viewer"));
    }

    QString pdf() const { return dir.filePath(QStringLiteral("grid.pdf")); }

    // Prints the grid in one job; the cells drawn, page by page.
    std::map<int, std::set<std::pair<qint32, qint32>>> print(TDrawGrid &grid, bool selectionOnly = false)
    {
        std::map<int, std::set<std::pair<qint32, qint32>>> pages;
        printer.BeginDoc();
        {
            // The inner scope destroys the grid printer before EndDoc, while the job's painter it
            // has changed still exists.
            TGridPrinter gridPrinter(&grid, printer);
            gridPrinter.KeepColumnsTogether = true;
            gridPrinter.SelectionOnly = selectionOnly;
            // Runs after a page is drawn. Whatever the draw handler logged since the last call
            // belongs to this page, and clearing the log keeps it out of the next one. The sets
            // drop repeated draws and ignore the drawing order. Height, top row and page height
            // are copied here because the grid copy changes from page to page and is gone once
            // print() returns.
            gridPrinter.OnPagePrinted = [&](int page) {
                for (const DrawnCell &cell : drawn)
                    pages[page].insert({cell.col, cell.row});
                drawn.clear();
                heights.push_back(gridPrinter.PrintGrid()->height());
                topRows.push_back(gridPrinter.PrintGrid()->TopRow());
                pageHeightUnits = gridPrinter.PageHeightUnits();
            };
            gridPrinter.Print();
        }
        printer.EndDoc();
        return pages;
    }

    // The cells expected on one page: for each column the header row 0 and the rows firstRow to
    // lastRow, both included. For example, cells({0, 2}, 5, 37) holds 2 * (1 + 33) = 68 cells.
    static std::set<std::pair<qint32, qint32>> cells(std::initializer_list<qint32> cols, qint32 firstRow,
                                                     qint32 lastRow)
    {
        std::set<std::pair<qint32, qint32>> result;
        for (qint32 c : cols) {
            result.insert({c, 0});
            for (qint32 r = firstRow; r <= lastRow; ++r)
                result.insert({c, r});
        }
        return result;
    }

    // Declared before the printer, so it is destroyed after it and the output directory outlasts
    // the printer.
    QTemporaryDir dir;
    TPrinter printer;
    // Filled by the handler that setUpTestGrid installs when it is given this vector's address;
    // with nullptr nothing is logged and print() returns no cells.
    std::vector<DrawnCell> drawn;
    // One entry per printed page, in page order.
    std::vector<int> heights, topRows;
    int pageHeightUnits = 0;
};

TEST_F(GridPrinterTest, ThePageMappingMakesAGridPixelAScreenPixelsInch)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 3, nullptr);
    printer.BeginDoc();
    {
        TGridPrinter gridPrinter(&grid, printer);
        // Called directly, without Print(), so that the mapping can be checked before anything is
        // drawn with it.
        gridPrinter.SetupPage();
        const int ppi = Screen()->PixelsPerInch();
        // The page is 2550 x 3300 dots at 300 per inch. On a 96-pixel screen that makes 3300 * 96
        // / 300 = 1056 units high and 2550 * 96 / 300 = 816 wide.
        EXPECT_EQ(gridPrinter.PageHeightUnits(), PageUnits(3300, ppi, 300));
        EXPECT_EQ(gridPrinter.PageWidthUnits(), PageUnits(2550, ppi, 300));
        if (ppi == 96) {
            EXPECT_EQ(gridPrinter.PageHeightUnits(), 1056);
            EXPECT_EQ(gridPrinter.PageWidthUnits(), 816);
        }
        // One screen inch of grid pixels must come out as 300 printer dots in both directions,
        // with the origin unmoved.
        const QTransform t = printer.Painter()->combinedTransform();
        EXPECT_DOUBLE_EQ(t.map(QPointF(ppi, ppi)).x(), 300.0);
        EXPECT_DOUBLE_EQ(t.map(QPointF(ppi, ppi)).y(), 300.0);
        EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(0, 0));

        // The hidden host form: off-screen, borderless, never shown.
        TForm *host = gridPrinter.HostForm();
        EXPECT_FALSE(host->isVisible());
        EXPECT_TRUE(host->testAttribute(Qt::WA_DontShowOnScreen));
        EXPECT_TRUE(host->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(host->geometry(), QRect(Screen()->Width() + 10, Screen()->Height() + 10, 50, 50));
        EXPECT_EQ(gridPrinter.PrintGrid()->parentWidget(), host);
    }
    // The surface's state is back as it was.
    EXPECT_TRUE(printer.Painter()->combinedTransform().isIdentity());
    printer.EndDoc();
}

TEST_F(GridPrinterTest, TheCopyCarriesTheGridsSettings)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 5, &drawn);
    // The settings changed here differ from those of setUpTestGrid, so a copy that kept defaults
    // would be noticed. Scroll bars are the exception to copying: the source has both and the copy
    // must have none.
    grid.SetRowHeights(3, 77);
    grid.SetColor(QColor(250, 240, 230));
    grid.SetFixedColor(QColor(200, 200, 255));
    grid.SetScrollBars(TScrollStyle::ssBoth);
    printer.BeginDoc();
    {
        TGridPrinter gridPrinter(&grid, printer);
        TDrawGrid *copy = gridPrinter.PrintGrid();
        EXPECT_EQ(copy->ColCount(), 3);
        EXPECT_EQ(copy->RowCount(), 6);
        EXPECT_EQ(copy->FixedCols(), 1);
        EXPECT_EQ(copy->FixedRows(), 1);
        EXPECT_EQ(copy->ColWidths(2), 400);
        EXPECT_EQ(copy->RowHeights(0), 20);
        EXPECT_EQ(copy->RowHeights(3), 77);
        EXPECT_EQ(copy->Color(), QColor(250, 240, 230));
        EXPECT_EQ(copy->FixedColor(), QColor(200, 200, 255));
        EXPECT_EQ(copy->ScrollBars(), TScrollStyle::ssNone);
        EXPECT_EQ(copy->pos(), QPoint(0, 0));
        EXPECT_EQ(copy->Font().pixelSize(), 11);
        // The selection sits at column 3 and row 6, one past the last column and the last row, so
        // no cell of the copy lies inside it.
        const TGridRect s = copy->Selection();
        EXPECT_EQ(s.Left, 3);
        EXPECT_EQ(s.Top, 6);
        EXPECT_EQ(s.Right, 3);
        EXPECT_EQ(s.Bottom, 6);
        // Sums over the control, from 1.
        EXPECT_EQ(gridPrinter.SumColumnWidths(0, 0), 42);
        // Each row or column counts its size plus one pixel of grid line, on top of the starting
        // 1: the header gives 1 + 20 + 1 = 22. An empty range, from 2 to 1, leaves just the 1.
        EXPECT_EQ(gridPrinter.SumRowHeights(0, 0), 22);
        EXPECT_EQ(gridPrinter.SumRowHeights(2, 1), 1);
        EXPECT_EQ(gridPrinter.ContentWidth(), 1 + 41 + 151 + 401);
        EXPECT_EQ(gridPrinter.ContentHeight(), 1 + 21 + 4 * 31 + 78);
        gridPrinter.Print();
    }
    printer.EndDoc();
    // The handler drew the copy's cells with the copy as sender.
    ASSERT_FALSE(drawn.empty());
    for (const DrawnCell &cell : drawn)
        EXPECT_NE(cell.sender, &grid);
}

// 33 rows are the most that fit at 96 pixels per inch: the header's 22 plus 1 + 33 * 31 make 1046
// of 1056 units, and one more row would need 1077. The page count of the file also shows that no
// blank page follows.
TEST_F(GridPrinterTest, ARangeThatFitsGivesOnePageWithoutANewPage)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 33, &drawn);
    const auto pages = print(grid);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages.at(1), cells({0, 1, 2}, 1, 33));
    EXPECT_EQ(pdfPageCount(pdf()), 1);
}

// 100 rows split into 33 + 33 + 33 + 1. The test checks the split twice: in the cells the handler
// drew, and in the words read back from the finished file.
TEST_F(GridPrinterTest, HeaderRowAndRowNumbersOnEveryPage)
{
    if (Screen()->PixelsPerInch() != 96)
        GTEST_SKIP() << "the figures assume a 96-pixel screen";
    TDrawGrid grid;
    setUpTestGrid(grid, 100, &drawn);
    const auto pages = print(grid);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pageHeightUnits, 1056);
    EXPECT_EQ(pages.at(1), cells({0, 1, 2}, 1, 33));
    EXPECT_EQ(pages.at(2), cells({0, 1, 2}, 34, 66));
    EXPECT_EQ(pages.at(3), cells({0, 1, 2}, 67, 99));
    EXPECT_EQ(pages.at(4), cells({0, 1, 2}, 100, 100));
    // The copy is as high as the rows it shows. A full page has 22 + 1 + 33 * 31 = 1046, the last
    // one, with a single row, 54.
    EXPECT_EQ(heights, (std::vector<int>{1046, 1046, 1046, 1 + 22 + 31}));
    EXPECT_EQ(topRows, (std::vector<int>{1, 34, 67, 100}));

    ASSERT_EQ(pdfPageCount(pdf()), 4);
    for (int page = 1; page <= 4; ++page) {
        const QStringList words = pdfPageWords(pdf(), page);
        EXPECT_TRUE(words.contains(QStringLiteral("Schriftart"))) << page;
        EXPECT_TRUE(words.contains(QStringLiteral("Beispiel"))) << page;
        // The first data row of each page: 1, 34, 67 and 100. The words are compared whole, so
        // Name1 is not found in Name10.
        const int first = (page - 1) * 33 + 1;
        EXPECT_TRUE(words.contains(QString::number(first))) << page;
        EXPECT_TRUE(words.contains(QStringLiteral("Name%1").arg(first))) << page;
        EXPECT_FALSE(words.contains(QStringLiteral("Name%1").arg(first + 33))) << page;
    }
}

TEST_F(GridPrinterTest, SelectionOnlyPrintsTheSelectedColumnBesideTheFixedOne)
{
    if (Screen()->PixelsPerInch() != 96)
        GTEST_SKIP() << "the figures assume a 96-pixel screen";
    TDrawGrid grid;
    setUpTestGrid(grid, 200, &drawn);
    // Column 2, rows 5 to 80: 76 rows, which split into 33 + 33 + 10. The fixed column 0 is
    // printed with them although it is not selected, and column 1 is left out.
    grid.SetSelection(TGridRect{2, 5, 2, 80});
    const auto pages = print(grid, true);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages.at(1), cells({0, 2}, 5, 37));
    EXPECT_EQ(pages.at(2), cells({0, 2}, 38, 70));
    EXPECT_EQ(pages.at(3), cells({0, 2}, 71, 80));
    EXPECT_EQ(topRows.front(), 5);
    const QStringList first = pdfPageWords(pdf(), 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Probe5")));
    EXPECT_FALSE(first.contains(QStringLiteral("Probe4")));
    EXPECT_FALSE(first.contains(QStringLiteral("Name5")));
}

TEST_F(GridPrinterTest, AGridOfTheHeaderRowAlonePrintsItAsAnOrdinaryRow)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 0, &drawn); // one row: no fixed row is left
    // Makes sure the case is the intended one: with one row in all, the grid has given up the
    // fixed row that setUpTestGrid asked for.
    ASSERT_EQ(grid.FixedRows(), 0);
    const auto pages = print(grid);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages.at(1), (std::set<std::pair<qint32, qint32>>{{0, 0}, {1, 0}, {2, 0}}));
    const QStringList words = pdfPageWords(pdf(), 1);
    EXPECT_TRUE(words.contains(QStringLiteral("Schriftart")));
    EXPECT_TRUE(words.contains(QStringLiteral("Beispiel")));
}

TEST_F(GridPrinterTest, ARangeWiderThanThePageIsCutOffAndAddsNoPages)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 10, &drawn);
    // Widened after setUpTestGrid, which sets the widths itself. Column 2 now starts past 40 + 900
    // grid pixels, yet the excess must not spill onto further pages.
    grid.SetColWidths(1, 900);
    grid.SetColWidths(2, 900);
    const auto pages = print(grid);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pdfPageCount(pdf()), 1);
    const QStringList words = pdfPageWords(pdf(), 1);
    EXPECT_TRUE(words.contains(QStringLiteral("Name10")));
    // Column 2 starts beyond the page's right edge (816 grid pixels).
    EXPECT_FALSE(words.contains(QStringLiteral("Probe1")));
}

// Row 2 cannot fit on any page, but it must neither be dropped nor stall the paging: it starts a
// new page, and the rows after it continue on the next.
TEST_F(GridPrinterTest, ARowTallerThanThePageGoesAloneOnItsPage)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 4, &drawn);
    grid.SetRowHeights(2, 3000);
    const auto pages = print(grid);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages.at(1), cells({0, 1, 2}, 1, 1));
    EXPECT_EQ(pages.at(2), cells({0, 1, 2}, 2, 2));
    EXPECT_EQ(pages.at(3), cells({0, 1, 2}, 3, 4));
    EXPECT_EQ(pdfPageCount(pdf()), 3);
}

TEST_F(GridPrinterTest, AControlThatIsNoGridIsRefusedAndTakenDown)
{
    const StateWarnings warnings;
    QLabel label(QStringLiteral("Kein Gitter"));
    // The host form is a top-level window, so an equal count after the exception shows that it was
    // destroyed. The label is created first and is therefore in both counts.
    const int windows = int(QApplication::topLevelWidgets().size());
    printer.BeginDoc();
    // A constructor that throws gets no destructor call, so the window and the saved painter state
    // have to be cleaned up during construction itself.
    try {
        TGridPrinter gridPrinter(&label, printer);
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot create Grid-Printer-Object!"));
    }
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windows);
    // Ending the job comes before the warnings are counted, because Qt reports states left saved
    // when a painter ends.
    printer.EndDoc();
    EXPECT_EQ(warnings.count(), 0);
    EXPECT_EQ(pdfPageWords(pdf(), 1), QStringList());
}

// BeginDoc is deliberately not called: the constructor itself must refuse, before any printing is
// tried.
TEST_F(GridPrinterTest, APrinterNeedsARunningJob)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 3, nullptr);
    EXPECT_THROW(TGridPrinter(&grid, printer), Exception);
}

TEST_F(GridPrinterTest, ASampleRunsOnToThePagesRightEdge)
{
    // A sample that reaches far past its column, as a large sample does.
    TDrawGrid grid;
    setUpTestGrid(grid, 3, nullptr);
    // Replaces the handler of setUpTestGrid, so the bar is all that the cells draw. It starts in
    // cell (2, 2) and is 5000 grid pixels long, far beyond the page's 816 at 96 per inch.
    grid.OnDrawCell = [](QObject *sender, qint32 col, qint32 row, const QRect &rect, TGridDrawState) {
        if (col == 2 && row == 2)
            static_cast<TDrawGrid *>(sender)->Canvas()->painter()->fillRect(
                QRect(rect.left(), rect.top() + 5, 5000, 10), Qt::black);
    };
    print(grid);
    // The page at 30 dots per inch; the grid's columns end at 594 grid pixels.
    const QString png = dir.filePath(QStringLiteral("page"));
    runPdfTool(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), pdf(), png});
    const QImage page(png + QStringLiteral(".png"));
    // Letter is 8.5 x 11 inches, so 255 x 330 pixels at 30 per inch. The check also fails if the
    // tool gave no image.
    ASSERT_EQ(page.size(), QSize(255, 330));
    const int ppi = Screen()->PixelsPerInch();
    // Grid pixels converted to image pixels, multiplying before the integer division: 594 * 30 /
    // 96 gives 185.
    const int columnsEnd = (1 + 41 + 151 + 401) * 30 / ppi;
    // 63 grid pixels down is inside the bar, which is 10 high; at 96 per inch that is image row
    // 19.
    const int rowMiddle = (1 + 21 + 31 + 5 + 5) * 30 / ppi;
    ASSERT_LT(columnsEnd + 20, page.width());
    int inkBeyond = 0;
    // Starts two pixels past the columns to stay clear of rounding. At 96 per inch that leaves 68
    // pixels up to the page's edge, of which at least 255 - 185 - 4 = 66 must be dark.
    for (int x = columnsEnd + 2; x < page.width(); ++x)
        inkBeyond += qGray(page.pixel(x, rowMiddle)) < 128;
    EXPECT_GE(inkBeyond, page.width() - columnsEnd - 4) << "the bar stops before the page's edge";
}

// A glyph taller than its row drew past its cell after the lines were
// drawn: part of the cell's border went missing. Whatever a cell draws past
// its edges (here a box in the cell's colour three pixels beyond each side,
// as an opaque line of text does), every line around it is printed whole.
TEST_F(GridPrinterTest, EveryPrintedCellIsClosedWhateverItsCellDrawsPastItsEdges)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 3, nullptr);
    // The capture copies the old handler before the assignment replaces it, so the new one can
    // call it for the text without calling itself.
    grid.OnDrawCell = [draw = grid.OnDrawCell](QObject *sender, qint32 col, qint32 row, const QRect &rect,
                                               TGridDrawState state) {
        if (col == 2 && row == 2)
            static_cast<TDrawGrid *>(sender)->Canvas()->painter()->fillRect(rect.adjusted(-3, -3, 3, 3),
                                                                            Qt::white);
        draw(sender, col, row, rect, state);
    };
    print(grid);
    // One grid pixel to one pixel of the page.
    const int ppi = Screen()->PixelsPerInch();
    const QString png = dir.filePath(QStringLiteral("page"));
    runPdfTool(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(ppi), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), pdf(), png});
    const QImage page = QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    // Cell (2, 2) spans x 192..591 and y 52..81; its lines lie at x 191 and
    // 592 and at y 51 and 82.
    const auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // The coordinates follow from widths of 40 and 150 and heights of 20 and 30 with one-pixel
    // lines: 40 + 1 + 150 + 1 = 192 and 20 + 1 + 30 + 1 = 52. Corners are counted twice, which
    // does no harm because the sum has to be zero.
    int gaps = 0;
    for (int x = 191; x <= 592; ++x)
        gaps += !dark(x, 51) + !dark(x, 82);
    for (int y = 51; y <= 82; ++y)
        gaps += !dark(191, y) + !dark(592, y);
    EXPECT_EQ(gaps, 0);
    // The neighbours' text is still there: a cell's own drawing is not cut.
    EXPECT_TRUE(pdfPageWords(pdf(), 1).contains(QStringLiteral("Probe2")));
}

// Counts the pixels of a colour in an image.
int pixelsOf(const QImage &image, QColor colour)
{
    // Just exact matches count; pixels blended with the colour at an edge do not.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

TEST_F(GridPrinterTest, NoPrintedCellIsDrawnAsSelected)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 20, &drawn);
    grid.SetOptions(grid.Options() << TGridOption::goRangeSelect << TGridOption::goDrawFocusSelected);
    grid.SetSelection(TGridRect{1, 2, 2, 6});
    grid.SetRow(4);
    grid.SetCol(1);
    const QColor highlight = grid.palette().color(QPalette::Active, QPalette::Highlight);

    // The screen grid itself shows its selection in the highlight colour...
    grid.resize(600, 400);
    QImage screen(600, 400, QImage::Format_RGB32);
    {
        QPainter painter(&screen);
        grid.PaintTo(painter);
    }
    // Without this the later zero would prove nothing: it shows that the selection really is
    // visible in this colour when the grid is painted normally.
    ASSERT_GT(pixelsOf(screen, highlight), 0);
    // Drops the cells of the screen painting, which may rightly be marked as selected, so that the
    // final loop sees the copy's cells alone.
    drawn.clear();

    // ...its printing copy, under the page mapping, nowhere.
    printer.BeginDoc();
    {
        TGridPrinter gridPrinter(&grid, printer);
        TDrawGrid *copy = gridPrinter.PrintGrid();
        copy->resize(600, 400);
        const int ppi = Screen()->PixelsPerInch();
        // The same 600 x 400 grid pixels at 300 dots per inch: 1875 x 1250 on a 96-pixel screen.
        QImage paper(600 * 300 / ppi, 400 * 300 / ppi, QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        SetWindowOrg(painter, 0, 0);
        SetWindowExt(painter, ppi, ppi);
        SetViewportExt(painter, 300, 300);
        copy->PaintTo(painter);
        // Ended by hand because the image is read while the painter is still in scope.
        painter.end();
        EXPECT_EQ(pixelsOf(paper, highlight), 0);
        // Guards against an empty picture, which would have no highlight either.
        EXPECT_GT(pixelsOf(paper, Qt::black), 0);
        gridPrinter.Print();
    }
    printer.EndDoc();
    ASSERT_FALSE(drawn.empty());
    // The log holds the cells of both the painting into the image and the real print job; neither
    // may pass the selected or focused state to the draw handler, which could otherwise colour the
    // cell itself.
    for (const DrawnCell &cell : drawn) {
        EXPECT_FALSE(cell.state.testFlag(TGridDrawFlag::gdSelected)) << cell.col << "," << cell.row;
        EXPECT_FALSE(cell.state.testFlag(TGridDrawFlag::gdFocused)) << cell.col << "," << cell.row;
    }
}

} // namespace
