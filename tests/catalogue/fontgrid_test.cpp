// SPDX-License-Identifier: MIT
#include "catalogue/fontgrid.h"
#include "catalogue/fontlist.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fonthandle.h"
#include "platform/vcl/drawgrid.h"
#include "support/fontfixture.h"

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

// A rebuild that would shape every row measures the rows in reach of the
// view at once and the others later, to the heights a whole rebuild gives:
// also when the angle, the text or a level angle comes before the rest.
TEST(FontGrid, RowsBeyondReachAreMeasuredLaterToTheHeightsOfAWholeRebuild)
{
    const char *const names[] = {"DejaVu Sans", "Liberation Serif", "Kolvex Not Installed"};
    auto makeGrid = [&](GridFixture &f) {
        for (int i = 0; i < 600; ++i)
            f.fonts.AddObject(QString::fromUtf8(names[i % 3]), 1);
        f.grid.SetRowCount(f.fonts.Count() + 1);
        f.grid.resize(400, 300);
    };
    GridFixture lazy{};
    GridFixture whole{};
    makeGrid(lazy);
    makeGrid(whole);
    const qint32 rows = lazy.grid.RowCount();
    auto sample = [](const char *text, qint32 angle) {
        return GridSample{SampleFontSettingsFrom(20, angle, 0, 400, false, false, false, 1, 0, 0, 0, 0, 0),
                          QString::fromUtf8(text)};
    };
    auto heights = [&](GridFixture &f) {
        std::vector<int> h;
        for (qint32 row = 0; row < rows; ++row)
            h.push_back(f.grid.RowHeights(row));
        return h;
    };
    auto reference = [&](const GridSample &s) {
        whole.fontGrid.UpdateRowHeights(whole.grid, s);
        return heights(whole);
    };
    // Rows first to last of the lazy grid as a whole rebuild sets them.
    auto expectAsWhole = [&](const std::vector<int> &expected, qint32 first, qint32 last, const char *step) {
        for (qint32 row = std::max<qint32>(first, 1); row <= std::min(last, rows - 1); ++row)
            ASSERT_EQ(lazy.grid.RowHeights(row), expected[size_t(row)]) << step << ", row " << row;
    };
    const qint32 page = lazy.grid.ClientHeight() / (lazy.grid.RowHeights(0) + lazy.grid.GridLineWidth()) + 1;
    ASSERT_GT(rows, 10 * page);

    lazy.fontGrid.UpdateRowHeights(lazy.grid, sample("Kurz", 450));
    const std::vector<int> before = heights(lazy);
    ASSERT_EQ(before, reference(sample("Kurz", 450)));

    // A new text at a turned angle, nothing beyond reach in the budget.
    const std::vector<int> longer = reference(sample("Ein viel längeres Beispiel", 450));
    lazy.fontGrid.UpdateRowHeights(lazy.grid, sample("Ein viel längeres Beispiel", 450),
                                   TFontGrid::Rows::InReach, 0);
    ASSERT_TRUE(lazy.fontGrid.RowHeightsPending());
    expectAsWhole(longer, 1, 3 * page, "the first pages");
    expectAsWhole(longer, rows - 1 - page, rows - 1, "the last page");
    // Beyond reach the rows keep their heights until they are measured.
    EXPECT_EQ(lazy.grid.RowHeights(300), before[300]);
    EXPECT_NE(before[300], longer[300]);
    lazy.grid.SetTopRow(300);
    lazy.fontGrid.MeasureRowsInReach(lazy.grid);
    expectAsWhole(longer, 300 - 2 * page, 300 + 3 * page, "after a scroll");

    // Another angle while rows wait: measured rows turn again, the others
    // follow in order.
    const std::vector<int> turned = reference(sample("Ein viel längeres Beispiel", 300));
    lazy.fontGrid.UpdateRowHeights(lazy.grid, sample("Ein viel längeres Beispiel", 300),
                                   TFontGrid::Rows::InReach, 0);
    expectAsWhole(turned, 300, 300 + page, "turned again");
    int slices = 0;
    while (lazy.fontGrid.MeasurePendingRows(lazy.grid, 0))
        ++slices;
    EXPECT_GT(slices, 1);
    EXPECT_EQ(heights(lazy), turned);

    // A new text while rows wait starts afresh.
    lazy.fontGrid.UpdateRowHeights(lazy.grid, sample("Noch ein Text", 450), TFontGrid::Rows::InReach, 0);
    ASSERT_TRUE(lazy.fontGrid.RowHeightsPending());
    lazy.fontGrid.UpdateRowHeights(lazy.grid, sample("Zuletzt dieser Text", 450), TFontGrid::Rows::InReach,
                                   0);
    lazy.fontGrid.FinishRowHeights(lazy.grid);
    EXPECT_FALSE(lazy.fontGrid.RowHeightsPending());
    EXPECT_EQ(heights(lazy), reference(sample("Zuletzt dieser Text", 450)));

    // A level angle needs no shaping: every row at once.
    lazy.fontGrid.UpdateRowHeights(lazy.grid, sample("Wieder neu", 450), TFontGrid::Rows::InReach, 0);
    ASSERT_TRUE(lazy.fontGrid.RowHeightsPending());
    lazy.fontGrid.UpdateRowHeights(lazy.grid, sample("Wieder neu", 0), TFontGrid::Rows::InReach, 0);
    EXPECT_FALSE(lazy.fontGrid.RowHeightsPending());
    EXPECT_EQ(heights(lazy), reference(sample("Wieder neu", 0)));
}

// Row heights of a grid over these families for this sample, as a grid that
// kept nothing measures them.
std::vector<int> freshHeights(std::initializer_list<std::pair<const char *, int>> families,
                              const GridSample &sample)
{
    GridFixture fresh(families);
    fresh.fontGrid.UpdateRowHeights(fresh.grid, sample);
    std::vector<int> heights;
    for (qint32 row = 1; row < fresh.grid.RowCount(); ++row)
        heights.push_back(fresh.grid.RowHeights(row));
    return heights;
}

std::vector<int> rowHeights(const GridFixture &f)
{
    std::vector<int> heights;
    for (qint32 row = 1; row < f.grid.RowCount(); ++row)
        heights.push_back(f.grid.RowHeights(row));
    return heights;
}

// The grid keeps each row's chosen face and measured block between
// rebuilds. A list refilled with other families (as many rows, the same
// sample) is a new generation of the list, and every kept row follows it.
TEST(FontGrid, AListRefilledWithANewGenerationReachesTheKeptRows)
{
    GridFixture f{{"DejaVu Sans", 1}, {"Liberation Serif", 1}};
    // Turned, so that a row's height follows its sample's width.
    const GridSample sample = f.sample(30, 450);
    f.fontGrid.UpdateRowHeights(f.grid, sample);
    ASSERT_EQ(rowHeights(f), freshHeights({{"DejaVu Sans", 1}, {"Liberation Serif", 1}}, sample));

    const auto refill = [&f](std::initializer_list<const char *> names) {
        f.fonts.Clear();
        for (const char *name : names)
            f.fonts.AddObject(QString::fromUtf8(name), 1);
    };
    refill({"DejaVu Sans Mono", "Liberation Serif"});
    const std::vector<int> expected =
        freshHeights({{"DejaVu Sans Mono", 1}, {"Liberation Serif", 1}}, sample);
    ASSERT_NE(expected, freshHeights({{"DejaVu Sans", 1}, {"Liberation Serif", 1}}, sample));
    f.fontGrid.UpdateRowHeights(f.grid, sample);
    EXPECT_EQ(rowHeights(f), expected);

    // And back, at another size: the choices kept for the rows follow too.
    refill({"DejaVu Sans", "Liberation Serif"});
    const GridSample larger = f.sample(40, 450);
    f.fontGrid.UpdateRowHeights(f.grid, larger);
    EXPECT_EQ(rowHeights(f), freshHeights({{"DejaVu Sans", 1}, {"Liberation Serif", 1}}, larger));
}

// A catalogue listed afresh (fontconfig's fonts changed) with the list as it
// was: the kept rows were measured and their faces chosen from the old
// catalogue, and the next rebuild measures them from the new one, for the
// same sample as for another size.
TEST(FontGrid, ACatalogueListedAfreshClearsTheKeptRows)
{
    FontFixture first;
    first.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    first.apply();
    GridFixture f{{"DejaVu Sans", 1}};
    const GridSample sample = f.sample(30, 450);
    const GridSample larger = f.sample(40, 450);
    f.fontGrid.UpdateRowHeights(f.grid, sample);
    const std::vector<int> before = rowHeights(f);
    ASSERT_EQ(before, freshHeights({{"DejaVu Sans", 1}}, sample));
    {
        // A catalogue without the family: the row's name maps to the one
        // family there is.
        FontFixture second;
        second.addTestFont(QStringLiteral("LiberationSerif-Regular.ttf"));
        second.apply();
        const std::vector<int> after = freshHeights({{"DejaVu Sans", 1}}, sample);
        ASSERT_NE(after, before);
        f.fontGrid.UpdateRowHeights(f.grid, sample);
        EXPECT_EQ(rowHeights(f), after);
        f.fontGrid.UpdateRowHeights(f.grid, larger);
        EXPECT_EQ(rowHeights(f), freshHeights({{"DejaVu Sans", 1}}, larger));
    }
    // The first catalogue again.
    f.fontGrid.UpdateRowHeights(f.grid, sample);
    EXPECT_EQ(rowHeights(f), before);
}

TEST(FontGrid, ARowBeyondTheListIsAListError)
{
    GridFixture f{{"DejaVu Sans", 1}};
    EXPECT_THROW(f.fontGrid.DrawCell(*f.grid.Canvas(), 1, 2, QRect(0, 0, 40, 18), GridSample{}), EListError);
}

} // namespace

namespace {

// Every family of the current catalogue, as the main window lists them.
void listCatalogue(TFontList &list)
{
    list.Clear();
    const auto catalogue = TFaceCatalogue::current();
    for (size_t i = 0; i < catalogue->families().size(); ++i)
        list.AddObject(catalogue->families()[i].name, 1, int(i));
    list.SetCatalogue(catalogue);
}

std::vector<int> rowHeights(const TDrawGrid &grid)
{
    std::vector<int> out;
    for (qint32 row = 1; row < grid.RowCount(); ++row)
        out.push_back(grid.RowHeights(row));
    return out;
}

// The heights a grid that kept nothing gives the same list and sample.
std::vector<int> freshHeights(const TFontList &list, const GridSample &sample)
{
    TFontList copy;
    copy.Assign(list.entries(), list.Catalogue());
    TDrawGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(copy.Count() + 1);
    grid.SetDefaultRowHeight(18);
    TFontGrid fresh(copy);
    fresh.UpdateRowHeights(grid, sample);
    return rowHeights(grid);
}

} // namespace

// A narrowing refills the list with some of its families; a grid that keeps
// each family's measure and chosen face between lists must give what a grid
// that kept nothing gives, also after the sample changed meanwhile.
TEST(FontGrid, AListNarrowedAndWidenedAgainGivesEachFamilyItsOwnHeight)
{
    GridFixture f{};
    listCatalogue(f.fonts);
    ASSERT_GE(f.fonts.Count(), 5);
    const QVector<TFontList::Entry> all = f.fonts.entries();
    f.grid.SetRowCount(f.fonts.Count() + 1);
    const GridSample big = f.sample(40, 0);
    f.fontGrid.UpdateRowHeights(f.grid, big);
    ASSERT_EQ(rowHeights(f.grid), freshHeights(f.fonts, big));

    QVector<TFontList::Entry> some;
    for (qsizetype i = 0; i < all.size(); i += 2)
        some.push_back(all[i]);
    const struct
    {
        QVector<TFontList::Entry> entries;
        GridSample sample;
    } steps[] = {
        {some, big},
        {all, big},
        {some, f.sample(40, 450)}, // a turn needs the widths
        {all, f.sample(40, 450)},
        {some, f.sample(17, 450)},
        {all, GridSample{big.font, QStringLiteral("Ein anderer Text")}},
        {some, GridSample{big.font, QStringLiteral("Ein anderer Text")}},
    };
    int n = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(n++);
        f.fonts.Assign(step.entries, f.fonts.Catalogue());
        f.grid.SetRowCount(f.fonts.Count() + 1);
        f.fontGrid.UpdateRowHeights(f.grid, step.sample);
        EXPECT_EQ(rowHeights(f.grid), freshHeights(f.fonts, step.sample));
    }
}

// Family indices name other families in another catalogue: the measures
// kept for the old one go.
TEST(FontGrid, ACatalogueOfOtherFamiliesFindsNoMeasureOfTheOldOne)
{
    const GridSample sample =
        GridSample{SampleFontSettingsFrom(30, 900, 0, 400, false, false, false, 1, 0, 0, 0, 0, 0),
                   QStringLiteral("Probe")};
    FontFixture first;
    first.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    first.addTestFont(QStringLiteral("LiberationSerif-Regular.ttf"));
    first.apply();
    GridFixture f{};
    listCatalogue(f.fonts);
    f.grid.SetRowCount(f.fonts.Count() + 1);
    f.fontGrid.UpdateRowHeights(f.grid, sample);
    const std::vector<int> before = rowHeights(f.grid);

    FontFixture second;
    second.addTestFont(QStringLiteral("LiberationMono-Regular.ttf"));
    second.addBdf(QStringLiteral("Kolvex Raster"));
    second.apply();
    listCatalogue(f.fonts);
    f.grid.SetRowCount(f.fonts.Count() + 1);
    f.fontGrid.UpdateRowHeights(f.grid, sample);
    const std::vector<int> expected = freshHeights(f.fonts, sample);
    ASSERT_NE(expected, before); // the two catalogues' rows differ
    EXPECT_EQ(rowHeights(f.grid), expected);
}
