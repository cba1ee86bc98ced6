// SPDX-License-Identifier: MIT
#include "catalogue/fontgrid.h"
#include "catalogue/fontlist.h"
#include "platform/gdi/fonthandle.h"
#include "platform/vcl/drawgrid.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// A grid as the main window sets it up: three columns, a header row and one
// row per family.
struct GridFixture
{
    explicit GridFixture(std::initializer_list<std::pair<const char *, int>> families)
    {
        for (const auto &[name, trueType] : families)
            fonts.AddObject(QString::fromUtf8(name), trueType);
        grid.SetColCount(3);
        grid.SetRowCount(fonts.Count() + 1);
        grid.SetDefaultRowHeight(18);
    }

    GridSample sample(qint32 size, qint32 angle) const
    {
        return GridSample{SampleFontSettingsFrom(size, angle, 0, 400, false, false, false, 1, 0, 0, 0, 0, 0),
                          QStringLiteral("Beispiel")};
    }

    TFontList fonts;
    TDrawGrid grid;
    TFontGrid fontGrid{fonts};
};

// Measuring leaves the grid's own surface as it was: no sample font stays
// selected there and its font is the grid's, whatever ran before.
TEST(FontGrid, MeasuringLeavesTheGridsSurfaceAlone)
{
    GridFixture f{{"DejaVu Sans", 1}, {"Liberation Serif", 1}};
    TCanvas *canvas = f.grid.Canvas();
    const QFont before = canvas->font();

    f.fontGrid.UpdateRowHeights(f.grid, f.sample(48, 0));
    EXPECT_EQ(canvas->sampleFont(), nullptr);
    EXPECT_EQ(canvas->font(), before);

    f.fontGrid.FitNameColumns(f.grid, QStringLiteral("2 Schriften"));
    EXPECT_EQ(canvas->sampleFont(), nullptr);
    EXPECT_EQ(canvas->font(), before);
}

TEST(FontGrid, RowsTakeTheTurnedSampleHeightAtLeastTheHeaders)
{
    GridFixture f{{"DejaVu Sans", 1}, {"Liberation Serif", 1}};
    const int header = f.grid.RowHeights(0);

    f.fontGrid.UpdateRowHeights(f.grid, f.sample(4, 0));
    for (qint32 row = 1; row < f.grid.RowCount(); ++row)
        EXPECT_EQ(f.grid.RowHeights(row), header) << "row " << row;

    f.fontGrid.UpdateRowHeights(f.grid, f.sample(60, 0));
    const int upright = f.grid.RowHeights(1);
    EXPECT_GT(upright, header);
    // Turned by 90 degrees the sample stands: taller than its upright line.
    f.fontGrid.UpdateRowHeights(f.grid, f.sample(60, 900));
    EXPECT_GT(f.grid.RowHeights(1), upright);
}

TEST(FontGrid, NameColumnsFitTheCaptionAndTheWidestName)
{
    GridFixture f{{"A", 1}, {"Liberation Serif", 1}, {"DejaVu Sans", 0}};
    const QFontMetrics metrics(f.grid.Font());
    const QString caption = QStringLiteral("3 Schriften");

    f.fontGrid.FitNameColumns(f.grid, caption);
    EXPECT_EQ(f.grid.ColWidths(0), metrics.horizontalAdvance(caption) + 4);
    EXPECT_EQ(f.grid.ColWidths(1), metrics.horizontalAdvance(QStringLiteral("Liberation Serif")) + 4);
}

TEST(FontGrid, RowNumberOfAFamilyThatIsNotTrueTypeIsRed)
{
    GridFixture f{{"Bitmap", 0}, {"Outline", 1}};
    TCanvas *canvas = f.grid.Canvas();
    struct Case
    {
        qint32 row;
        QColor colour;
    };
    for (const Case &c : {Case{1, QColor(255, 0, 0)}, Case{2, QColor(Qt::black)}}) {
        canvas->setFontColor(Qt::black);
        f.fontGrid.DrawCell(*canvas, 0, c.row, QRect(0, 0, 40, 18), GridSample{});
        EXPECT_EQ(canvas->fontColor(), c.colour) << "row " << c.row;
    }
}

TEST(FontGrid, ARowBeyondTheListIsAListError)
{
    GridFixture f{{"DejaVu Sans", 1}};
    EXPECT_THROW(f.fontGrid.DrawCell(*f.grid.Canvas(), 1, 2, QRect(0, 0, 40, 18), GridSample{}), EListError);
}

} // namespace
