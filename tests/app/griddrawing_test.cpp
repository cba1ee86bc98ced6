// SPDX-License-Identifier: MIT
// The main grid's cells and row heights, checked on the pixels the grid
// paints and on the heights it gives its rows.
#include "app/mainform.h"
#include "catalogue/rotatedtext.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/fonthandle.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"
#include "support/fontfixture.h"
#include "support/scratchdir.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace kv;

namespace {

// Every test starts in an empty directory of its own: the window reads and
// writes its settings file in the current directory.
class GridDrawing : public InScratchDirectory
{
};

std::unique_ptr<TMainForm> showMainForm(QSize size = QSize())
{
    auto form = std::make_unique<TMainForm>();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    if (size.isValid()) {
        form->resize(size);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return form->MainGrid->size() == QSize(size.width(), size.height() - 81); }));
    }
    return form;
}

// The grid's client area as it paints it.
QImage paintGrid(TDrawGrid *grid)
{
    QImage image(grid->ClientWidth(), grid->ClientHeight(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    grid->PaintTo(painter);
    return image;
}

// The bounding box of the pixels in which a and b differ; null when none do.
QRect differences(const QImage &a, const QImage &b)
{
    QRect out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                out |= QRect(x, y, 1, 1);
    return out;
}

// The same text drawn on its own: a cell of that size filled with the
// background, the text at (2, 2) in the font and colour.
QImage referenceCell(QSize size, QColor background, const QFont &font, QColor color, const QString &text)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPoint(2, 2 + QFontMetrics(font, &image).ascent()), text);
    return image;
}

// Compares a cell of the grid's image with a reference, leaving out the
// cell's top and left pixel line (the raised edge of fixed cells).
void expectCellShows(const QImage &grid, const QRect &cell, const QImage &reference)
{
    ASSERT_EQ(cell.size(), reference.size());
    int mismatches = 0;
    for (int y = 1; y < cell.height(); ++y)
        for (int x = 1; x < cell.width(); ++x)
            if (grid.pixel(cell.left() + x, cell.top() + y) != reference.pixel(x, y))
                ++mismatches;
    EXPECT_EQ(mismatches, 0) << "cell at " << cell.left() << "," << cell.top();
}

int inkPixels(const QImage &image, QColor background)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background.rgb())
                ++n;
    return n;
}

// The turned box of the current sample in this family, measured on the
// screen as the grid measures it.
RotatedBox sampleBox(const TMainForm &form, const QString &family, const QString &text)
{
    TCanvas canvas;
    canvas.selectFont(form.CreateSampleFont(family));
    qint16 dx = 0, dy = 0, w = 0, h = 0;
    MeasureRotatedText(canvas, text, qint16(form.AngleEdit->Value()), dx, dy, w, h);
    return RotatedBox{dx, dy, w, h};
}

QRect unturnedExtent(const TMainForm &form, const QString &family, const QString &text)
{
    TCanvas canvas;
    canvas.selectFont(form.CreateSampleFont(family));
    QRect rect(0, 0, 0, 0);
    DrawText(canvas, text, rect, DT_CALCRECT);
    return rect;
}

// The sample column's ink: what a paint with the sample adds to a paint of
// the same rows without it.
QRect sampleInk(TMainForm &form, const QString &text)
{
    form.SampleMemo->SetText(text);
    const QImage with = paintGrid(form.MainGrid);
    form.SampleMemo->SetText(QString());
    const QImage without = paintGrid(form.MainGrid);
    form.SampleMemo->SetText(text);
    return differences(with, without);
}

} // namespace

TEST_F(GridDrawing, RowNumbersAndHeaders)
{
    auto form = showMainForm();
    TDrawGrid *grid = form->MainGrid;
    const QImage image = paintGrid(grid);
    const QFont font = grid->Font();
    // The default catalogue: "Kolvex Bitmap", the one bitmap family, is row 4.
    ASSERT_EQ(form->fontList().Strings(3), QStringLiteral("Kolvex Bitmap"));
    for (qint32 row = 1; row < grid->RowCount(); ++row) {
        SCOPED_TRACE(row);
        const QRect cell = grid->CellRect(0, row);
        ASSERT_FALSE(cell.isEmpty());
        const QColor color = row == 4 ? QColor(255, 0, 0) : grid->FontColor();
        const QImage reference =
            referenceCell(cell.size(), grid->FixedColor(), font, color, QString::number(row));
        ASSERT_GT(inkPixels(reference, grid->FixedColor()), 5);
        expectCellShows(image, cell, reference);
        const QRect nameCell = grid->CellRect(1, row);
        if (row != grid->Row()) // the current cell is drawn highlighted
            expectCellShows(image, nameCell,
                            referenceCell(nameCell.size(), grid->Color(), font, grid->FontColor(),
                                          form->fontList().Strings(int(row - 1))));
    }
    const std::pair<qint32, QString> headers[] = {{1, QStringLiteral("Schriftart")},
                                                  {2, QStringLiteral("Beispiel")}};
    for (const auto &[col, text] : headers) {
        const QRect cell = grid->CellRect(col, 0);
        expectCellShows(image, cell,
                        referenceCell(cell.size(), grid->FixedColor(), font, grid->FontColor(), text));
    }
    const QRect corner = grid->CellRect(0, 0);
    expectCellShows(image, corner,
                    referenceCell(corner.size(), grid->FixedColor(), font, grid->FontColor(), {}));
}

TEST_F(GridDrawing, TurnedSampleLiesInItsBoxAtTheCellsCorner)
{
    FontFixture fixture;
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.apply();
    auto form = showMainForm(QSize(900, 800));
    TDrawGrid *grid = form->MainGrid;
    ASSERT_EQ(grid->RowCount(), 2);
    const QString family = form->fontList().Strings(0);
    const QString text = QStringLiteral("Beispiel");
    form->SampleMemo->SetText(text);
    form->SizeEdit->SetValue(30);
    const int unturnedWidth = unturnedExtent(*form, family, text).width();
    for (const int angle : {0, 300, 900, 1800, 2700, -450}) {
        SCOPED_TRACE(angle);
        form->AngleEdit->SetValue(angle); // a rebuild
        const RotatedBox box = sampleBox(*form, family, text);
        const QRect cell = grid->CellRect(2, 1);
        ASSERT_FALSE(cell.isEmpty());
        EXPECT_EQ(grid->RowHeights(1), std::max(box.h, grid->RowHeights(0)));
        if (angle == 900) {
            EXPECT_EQ(grid->RowHeights(1), unturnedWidth);
        }

        const QRect expected(cell.left(), cell.top(), box.w, box.h);
        const QRect ink = sampleInk(*form, text);
        ASSERT_FALSE(ink.isNull());
        // Antialiasing may touch the pixel beyond a rounded corner.
        EXPECT_TRUE(expected.adjusted(-1, -1, 1, 1).contains(ink))
            << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height() << ", box "
            << expected.x() << "," << expected.y() << " " << expected.width() << "x" << expected.height();
        // And it fills the box: no edge of the ink lies far inside it.
        const int slack = 8;
        EXPECT_TRUE(ink.contains(expected.adjusted(slack, slack, -slack, -slack)))
            << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    }
}

TEST_F(GridDrawing, RowHeightsFollowTheSample)
{
    FontFixture fixture;
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.addTestFont(QStringLiteral("LiberationSerif-Regular.ttf"));
    fixture.addBdf(QStringLiteral("Bench Bitmap"));
    fixture.apply();
    auto form = showMainForm();
    TDrawGrid *grid = form->MainGrid;
    ASSERT_EQ(grid->RowCount(), 4);
    const QString line = QStringLiteral("Dies ist ein Beispiel !");
    const QString threeLines = QStringLiteral("Erste\r\nZweite\r\nDritte");
    struct Case
    {
        const char *what;
        QString text;
        int size;
        int angle;
    };
    const Case cases[] = {
        {"small one line stays at the header's height", line, 10, 0},
        {"tall one line", line, 40, 0},
        {"three lines", threeLines, 30, 0},
        {"three lines turned", threeLines, 30, 450},
        {"upwards", line, 10, 900},
        {"empty", QString(), 40, 900},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        form->SampleMemo->SetText(c.text);
        form->AngleEdit->SetValue(c.angle);
        form->SizeEdit->SetValue(c.size == form->SizeEdit->Value() ? c.size + 1 : c.size);
        form->SizeEdit->SetValue(c.size); // a rebuild, whatever was set before
        const int header = grid->RowHeights(0);
        for (qint32 row = 1; row < grid->RowCount(); ++row) {
            const QString family = form->fontList().Strings(int(row - 1));
            SCOPED_TRACE(family.toStdString());
            const int h = grid->RowHeights(row);
            EXPECT_GE(h, header);
            EXPECT_EQ(h, std::max(header, sampleBox(*form, family, c.text).h));
            if (c.text.isEmpty() || (c.size == 10 && c.angle == 0)) {
                EXPECT_EQ(h, header);
            }
            if (c.text == threeLines && c.angle == 0) {
                TCanvas canvas;
                canvas.selectFont(form->CreateSampleFont(family));
                EXPECT_EQ(h, 3 * canvas.sampleFont()->height());
            }
            if (c.angle == 900) {
                EXPECT_EQ(h, std::max(header, unturnedExtent(*form, family, c.text).width()));
            }
        }
    }
}

TEST_F(GridDrawing, ThreeLinesAreDrawnOneUnderTheOther)
{
    FontFixture fixture;
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.apply();
    auto form = showMainForm(QSize(700, 500));
    form->SizeEdit->SetValue(30);
    const QString family = form->fontList().Strings(0);
    TCanvas canvas;
    canvas.selectFont(form->CreateSampleFont(family));
    const int lineHeight = canvas.sampleFont()->height();
    const QString lines[] = {QStringLiteral("Erste"), QStringLiteral("Zweite"), QStringLiteral("Dritte")};
    form->SampleMemo->SetText(lines[0] + QStringLiteral("\r\n") + lines[1] + QStringLiteral("\r\n") +
                              lines[2]);
    form->UpdateRowHeights();
    const QRect cell = form->MainGrid->CellRect(2, 1);
    ASSERT_EQ(cell.height(), 3 * lineHeight);
    // Each line alone: its ink lies in its own third of the cell, and the
    // three together paint what the three lines paint.
    const QImage blank = [&] {
        form->SampleMemo->SetText(QString());
        return paintGrid(form->MainGrid);
    }();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QString text;
        for (int k = 0; k < i; ++k)
            text += QStringLiteral("\r\n");
        text += lines[i];
        form->SampleMemo->SetText(text);
        const QRect ink = differences(paintGrid(form->MainGrid), blank);
        ASSERT_FALSE(ink.isNull());
        EXPECT_GE(ink.top(), cell.top() + i * lineHeight);
        EXPECT_LE(ink.bottom(), cell.top() + (i + 1) * lineHeight - 1);
        EXPECT_LE(ink.left(), cell.left() + 4);
    }
}

TEST_F(GridDrawing, TallerHeaderRaisesTheRowsAtTheNextRebuildOnly)
{
    auto form = showMainForm();
    TDrawGrid *grid = form->MainGrid;
    ASSERT_EQ(grid->RowHeights(0), 20);
    for (qint32 row = 1; row < grid->RowCount(); ++row)
        ASSERT_EQ(grid->RowHeights(row), 20);

    // The user drags the header row's lower border down by 15 pixels.
    QWidget *viewport = grid->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(5, 20));
    QTest::mouseMove(viewport, QPoint(5, 35));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(5, 35));
    ASSERT_EQ(grid->RowHeights(0), 35);
    EXPECT_EQ(grid->RowHeights(1), 20);

    // A style button repaints only.
    QTest::mouseClick(form->CursivBtn, Qt::LeftButton);
    ASSERT_TRUE(form->CursivBtn->Down());
    for (qint32 row = 1; row < grid->RowCount(); ++row)
        EXPECT_EQ(grid->RowHeights(row), 20) << row;

    // A spin edit rebuilds.
    form->AngleEdit->SetValue(10);
    for (qint32 row = 1; row < grid->RowCount(); ++row)
        EXPECT_EQ(grid->RowHeights(row), 35) << row;

    // Set from the program the same way: lower again, then a rebuild.
    grid->SetRowHeights(0, 25);
    QTest::mouseClick(form->UnderlineBtn, Qt::LeftButton);
    EXPECT_EQ(grid->RowHeights(1), 35);
    form->SizeEdit->SetValue(form->SizeEdit->Value() + 1);
    for (qint32 row = 1; row < grid->RowCount(); ++row)
        EXPECT_EQ(grid->RowHeights(row), 25) << row;
}

TEST_F(GridDrawing, EmptySampleDrawsNothing)
{
    auto form = showMainForm();
    TDrawGrid *grid = form->MainGrid;
    form->SizeEdit->SetValue(40); // rows taller than the header first
    ASSERT_GT(grid->RowHeights(1), grid->RowHeights(0));
    form->SampleMemo->SetText(QString());
    form->SizeEdit->SetValue(41);
    const QImage image = paintGrid(grid);
    for (qint32 row = 1; row < grid->RowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid->RowHeights(row), grid->RowHeights(0));
        const QRect cell = grid->CellRect(2, row);
        ASSERT_FALSE(cell.isEmpty());
        EXPECT_EQ(inkPixels(image.copy(cell), grid->Color()), 0);
    }
}

TEST_F(GridDrawing, SampleIsCutTo255Characters)
{
    FontFixture fixture;
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.apply();
    auto form = showMainForm(QSize(1100, 400));
    TDrawGrid *grid = form->MainGrid;
    const QString long300 = QString(255, QLatin1Char('i')) + QString(45, QLatin1Char('W'));
    ASSERT_EQ(form->SampleMemo->Lines().size(), 1);
    form->SizeEdit->SetValue(8);
    const QString family = form->fontList().Strings(0);
    // The cut matters: 300 characters would be wider.
    ASSERT_GT(unturnedExtent(*form, family, long300).width(),
              unturnedExtent(*form, family, long300.left(255)).width());

    auto heightAt900 = [&](const QString &text) {
        form->SampleMemo->SetText(text);
        form->AngleEdit->SetValue(0);
        form->AngleEdit->SetValue(900);
        return grid->RowHeights(1);
    };
    const int cut = heightAt900(long300.left(255));
    EXPECT_EQ(heightAt900(long300), cut);
    EXPECT_EQ(form->SampleText(), long300.left(255));
    EXPECT_LT(heightAt900(long300.left(254)), cut);

    // Drawn unturned in a window wide enough for the whole 300: the same
    // pixels as the first 255, not those of 254.
    form->AngleEdit->SetValue(0);
    ASSERT_LT(unturnedExtent(*form, family, long300).width(), grid->ColWidths(2));
    auto painted = [&](const QString &text) {
        form->SampleMemo->SetText(text);
        return paintGrid(grid);
    };
    const QImage first255 = painted(long300.left(255));
    EXPECT_TRUE(differences(painted(long300), first255).isNull());
    EXPECT_FALSE(differences(painted(long300.left(254)), first255).isNull());
}

TEST_F(GridDrawing, SampleIsNotClippedToItsCell)
{
    FontFixture fixture;
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.apply();
    auto form = showMainForm(QSize(700, 300));
    TDrawGrid *grid = form->MainGrid;
    grid->SetColWidths(2, 40);
    const QRect cell = grid->CellRect(2, 1);
    const QString text = QStringLiteral("Dies ist ein Beispiel !");
    const RotatedBox box = sampleBox(*form, form->fontList().Strings(0), text);
    ASSERT_GT(box.w, 2 * cell.width());
    const QRect ink = sampleInk(*form, text);
    ASSERT_FALSE(ink.isNull());
    // The whole line, far beyond the cell's right edge.
    EXPECT_GE(ink.right(), cell.left() + box.w - 4);
    EXPECT_LE(ink.right(), cell.left() + box.w);
    EXPECT_LE(ink.bottom(), cell.bottom());
}

// Characters turned on their own (an orientation) reach out of the box the
// turned text is measured in. The sample column keeps them: a paint with
// any orientation leaves the row numbers and names exactly as a paint
// without a sample does, and every character lies right of the column's
// edge. And the picture does not depend on which cells were painted last:
// the grid painting its cells again one at a time, bottom up or top down,
// gives the picture of one whole paint.
TEST_F(GridDrawing, CharactersTurnedOnTheirOwnStayInTheSampleColumnWhateverIsPaintedLast)
{
    FontFixture fixture;
    for (const char *file : {"DejaVuSans.ttf", "DejaVuSerif.ttf", "LiberationMono-Regular.ttf"})
        fixture.addTestFont(QString::fromLatin1(file));
    fixture.apply();
    auto form = showMainForm(QSize(700, 400));
    TDrawGrid *grid = form->MainGrid;
    form->SizeEdit->SetValue(30);
    const QString text = QStringLiteral("Dies ist ein Beispiel !");
    form->SampleMemo->SetText(text);
    const struct
    {
        int angle;
        int orientation;
    } cases[] = {{0, 900}, {0, 1800}, {0, 2700}, {450, 900}, {0, -450}, {900, 1350}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << ", orientation " << c.orientation);
        form->AngleEdit->SetValue(c.angle);
        form->OrientEdit->SetValue(c.orientation);
        form->FinishRowHeights();
        const QRect column = grid->CellRect(2, 1);
        ASSERT_FALSE(column.isEmpty());
        const QImage whole = paintGrid(grid);

        // Left of the sample column: the numbers and names alone.
        form->SampleMemo->SetText(QString());
        const QImage bare = paintGrid(grid);
        form->SampleMemo->SetText(text);
        const QRect names(0, 0, column.left() - grid->GridLineWidth(), whole.height());
        EXPECT_TRUE(differences(whole.copy(names), bare.copy(names)).isNull())
            << "the sample reaches into the name column";
        const QRect ink = differences(whole, bare);
        ASSERT_FALSE(ink.isNull());
        EXPECT_GE(ink.left(), column.left());

        // The cells painted again one at a time, as the grid repaints what
        // the window system asks for (the cells that meet it, and only
        // those), bottom up and top down.
        std::vector<QRect> cells;
        for (qint32 row = grid->TopRow(); row < grid->RowCount(); ++row)
            for (qint32 col = 0; col < grid->ColCount(); ++col)
                if (const QRect cell = grid->CellRect(col, row); !cell.isEmpty())
                    cells.push_back(cell);
        ASSERT_GE(cells.size(), 6u);
        for (const bool upwards : {true, false}) {
            QImage again = whole;
            std::vector<QRect> order = cells;
            if (upwards)
                std::reverse(order.begin(), order.end());
            for (const QRect &cell : order)
                grid->viewport()->render(&again, cell.topLeft(), QRegion(cell), QWidget::DrawChildren);
            const QRect changed = differences(again, whole);
            EXPECT_TRUE(changed.isNull())
                << (upwards ? "bottom up" : "top down") << ": at " << changed.x() << "," << changed.y();
        }
    }
}

TEST_F(GridDrawing, BothFiltersUpLeaveTheHeaderAsAnOrdinaryRow)
{
    auto form = showMainForm();
    TDrawGrid *grid = form->MainGrid;
    QTest::mouseClick(form->TrueTypeBtn, Qt::LeftButton);
    QTest::mouseClick(form->OtherBtn, Qt::LeftButton);
    ASSERT_FALSE(form->TrueTypeBtn->Down());
    ASSERT_FALSE(form->OtherBtn->Down());
    ASSERT_EQ(grid->RowCount(), 1);
    ASSERT_EQ(grid->FixedRows(), 0);
    const QImage image = paintGrid(grid);
    const QFont font = grid->Font();
    // Row 0 in the grid's own colour (not the fixed one), still with its texts.
    const std::pair<qint32, QString> headers[] = {{1, QStringLiteral("Schriftart")},
                                                  {2, QStringLiteral("Beispiel")}};
    for (const auto &[col, text] : headers) {
        SCOPED_TRACE(col);
        const QRect cell = grid->CellRect(col, 0);
        ASSERT_FALSE(cell.isEmpty());
        if (grid->Row() == 0 && grid->Col() == col)
            continue; // the current cell is drawn highlighted
        expectCellShows(image, cell,
                        referenceCell(cell.size(), grid->Color(), font, grid->FontColor(), text));
    }
    // Nothing below it.
    const int below = grid->CellRect(0, 0).bottom() + 2;
    EXPECT_EQ(inkPixels(image.copy(0, below, image.width(), image.height() - below), grid->Color()), 0);
}

TEST_F(GridDrawing, NoRowHeightsBeforeTheFirstShowingEnds)
{
    TMainForm form;
    ASSERT_FALSE(form.formShown());
    TDrawGrid *grid = form.MainGrid;
    grid->SetRowCount(3);
    grid->SetRowHeights(1, 5);
    grid->SetRowHeights(2, 7);
    form.UpdateRowHeights(); // the list is still empty: rows 1 and 2 have no family
    EXPECT_EQ(grid->RowHeights(1), 5);
    EXPECT_EQ(grid->RowHeights(2), 7);
    form.SizeEdit->SetValue(50);
    EXPECT_EQ(grid->RowHeights(1), 5);

    // Shown, the same call measures every row.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(form.formShown());
    grid->SetRowHeights(1, 5);
    form.UpdateRowHeights();
    EXPECT_GE(grid->RowHeights(1), grid->RowHeights(0));
}
