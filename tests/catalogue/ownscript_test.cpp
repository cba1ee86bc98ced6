// SPDX-License-Identifier: MIT
// The own-script sample on a catalogue of families made for other scripts
// than the sample's (tests/fixtures/fonts/README.md).
#include "../platform/vcl/qtprint.h"
#include "catalogue/fontgrid.h"
#include "catalogue/fontlist.h"
#include "catalogue/ownscript.h"
#include "catalogue/rotatedtext.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/contrast.h"
#include "platform/gdi/coverage.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fonthandle.h"
#include "platform/vcl/drawgrid.h"
#include "support/fontfixture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace kv;

namespace {

class OwnScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_fonts.addTestFont(QStringLiteral("DejaVuSans.ttf"));
        m_fonts.addTestFont(QStringLiteral("kolvex-bitmap.bdf"));
        for (const char *file :
             {"fonts/kolvex-armenian.ttf", "fonts/kolvex-sampler.ttf", "fonts/kolvex-runes.ttf"})
            m_fonts.addFile(FontFixture::fixturePath(QString::fromLatin1(file)));
        m_fonts.apply();
        const auto catalogue = TFaceCatalogue::current();
        for (size_t i = 0; i < catalogue->families().size(); ++i)
            m_list.AddObject(catalogue->families()[i].name, 1, int(i));
        m_list.SetCatalogue(catalogue);
        ASSERT_EQ(m_list.Count(), 5);
    }

    GridSample sample(const QString &text, qint32 size = 20, qint32 angle = 0) const
    {
        return GridSample{SampleFontSettingsFrom(size, angle, 0, 400, false, false, false, 1, 0, 0, 0, 0, 0),
                          text};
    }

    // What each family shows for the sample: "family: label: text" where it
    // shows its own, else "family: -".
    QStringList shown(const QString &text) const
    {
        QStringList out;
        TOwnScript own;
        for (const auto &entry : m_list.entries()) {
            const auto font = TFontGrid::CreateSampleFont(sample(text), entry.name);
            const auto result = own.SampleFor(entry, m_list.Catalogue(), font->mapped().face, text);
            out << entry.name + QStringLiteral(": ") +
                       (result ? result->label + QStringLiteral(": ") + result->text : QStringLiteral("-"));
            // Never another font: the row's own face draws every character.
            if (result) {
                EXPECT_TRUE(FontDrawsText(*font, result->text)) << result->text.toStdString();
            }
        }
        return out;
    }

    FontFixture m_fonts;
    TFontList m_list;
};

} // namespace

TEST_F(OwnScriptTest, AFamilyThatDrawsNoneOfTheSamplesLettersShowsASampleOfItsOwn)
{
    // The name table's own sample first, then a language the family
    // covers, then its own characters; a family that draws a letter of the
    // sample shows the sample.
    EXPECT_EQ(shown(QStringLiteral("Dies ist ein Beispiel !")),
              (QStringList{QStringLiteral("DejaVu Sans: -"),
                           QStringLiteral("Kolvex Armenian: Armenisch: Բարեւ աշխարհ"),
                           QStringLiteral("Kolvex Bitmap: -"),
                           QStringLiteral("Kolvex Runes: Zeichen der Schrift: ᚠᚡᚢᚣᚤᚥᚦᚧᚨᚩᚪ"),
                           QStringLiteral("Kolvex Sampler: Mustertext der Schrift: ქართული")}));
    // A Greek sample: the bitmap font, which has none of it, shows its own
    // letters; the sample's own script needs nothing.
    EXPECT_EQ(shown(QStringLiteral("Ελληνικά")),
              (QStringList{QStringLiteral("DejaVu Sans: -"),
                           QStringLiteral("Kolvex Armenian: Armenisch: Բարեւ աշխարհ"),
                           QStringLiteral("Kolvex Bitmap: Zeichen der Schrift: ABCDEFGHIJKL"),
                           QStringLiteral("Kolvex Runes: Zeichen der Schrift: ᚠᚡᚢᚣᚤᚥᚦᚧᚨᚩᚪ"),
                           QStringLiteral("Kolvex Sampler: Mustertext der Schrift: ქართული")}));
    // One letter it has is enough to show the sample; a sample without
    // letters or digits shows everywhere.
    const QStringList mixed = shown(QStringLiteral("ᚠ and A"));
    EXPECT_EQ(mixed.filter(QStringLiteral(": -")),
              (QStringList{QStringLiteral("DejaVu Sans: -"), QStringLiteral("Kolvex Bitmap: -"),
                           QStringLiteral("Kolvex Runes: -")}));
    EXPECT_EQ(shown(QStringLiteral("!?–")).filter(QStringLiteral(": -")).size(), 5);
}

TEST_F(OwnScriptTest, TheOwnSampleIsMeasuredAndDrawnGreyAsASampleIs)
{
    TDrawGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(m_list.Count() + 1);
    grid.SetDefaultRowHeight(18);
    grid.SetColWidths(2, 600);
    TFontGrid cells(m_list);
    // Turned upright, a row is as high as its text is wide.
    const GridSample latin = sample(QStringLiteral("Dies ist ein sehr langer Beispieltext"), 30, 900);
    cells.UpdateRowHeights(grid, latin);
    const int armenianRow = 2;
    ASSERT_EQ(m_list.Strings(armenianRow - 1), QStringLiteral("Kolvex Armenian"));
    const int withSample = grid.RowHeights(armenianRow);
    cells.SetOwnScript(true);
    cells.UpdateRowHeights(grid, latin);
    const int withOwn = grid.RowHeights(armenianRow);
    EXPECT_NE(withOwn, withSample);
    TCanvas measure;
    measure.selectFont(TFontGrid::CreateSampleFont(latin, QStringLiteral("Kolvex Armenian")));
    qint16 dx = 0, dy = 0, w = 0, h = 0;
    MeasureRotatedText(measure, QStringLiteral("Բարեւ աշխարհ"), 900, dx, dy, w, h);
    EXPECT_EQ(withOwn, std::max<int>(h, grid.RowHeights(0)));
    // DejaVu Sans draws the sample: its row is as it was.
    cells.SetOwnScript(false);
    cells.UpdateRowHeights(grid, latin);
    const int dejavu = grid.RowHeights(1);
    cells.SetOwnScript(true);
    cells.UpdateRowHeights(grid, latin);
    EXPECT_EQ(grid.RowHeights(1), dejavu);

    // Drawn in a grey between the text's colour and the cell's, at the
    // user's settings, with what it is at the cell's right.
    const GridSample level = sample(QStringLiteral("Dies ist ein Beispiel !"), 30, 0);
    auto draw = [&](bool own) {
        cells.SetOwnScript(own);
        QImage image(620, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        canvas.setFontColor(Qt::black);
        canvas.setBrushColor(Qt::white);
        cells.DrawCell(canvas, 2, armenianRow, QRect(0, 0, 600, 60), level);
        return image;
    };
    auto inks = [](const QImage &image, int x0, int x1) {
        QSet<QRgb> out;
        for (int y = 0; y < image.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    out.insert(image.pixel(x, y));
        return out;
    };
    const QImage plain = draw(false);
    const QImage own = draw(true);
    // The boxes of missing letters are black; the own sample's darkest
    // ink is the grey.
    auto darkest = [](const QSet<QRgb> &colours) {
        int least = 255;
        for (QRgb c : colours)
            least = std::min(least, qGray(c));
        return least;
    };
    EXPECT_LT(darkest(inks(plain, 0, 400)), 40);
    EXPECT_EQ(darkest(inks(own, 0, 400)), 102); // six tenths of black on white
    // The label at the right, none without the own sample.
    EXPECT_TRUE(inks(plain, 450, 600).isEmpty());
    EXPECT_FALSE(inks(own, 450, 600).isEmpty());
    EXPECT_EQ(cells.OwnSampleOf(armenianRow, level)->label, QStringLiteral("Armenisch"));

    // On a dark cell the grey is lighter than the cell and still reads.
    QImage dark(620, 60, QImage::Format_RGB32);
    const QColor cell(28, 29, 31);
    dark.fill(cell);
    {
        QPainter painter(&dark);
        TCanvas canvas(&painter);
        canvas.setFontColor(QColor(225, 225, 225));
        canvas.setBrushColor(cell);
        cells.DrawCell(canvas, 2, armenianRow, QRect(0, 0, 600, 60), level);
    }
    int lightest = 0;
    for (int y = 0; y < dark.height(); ++y)
        for (int x = 0; x < 400; ++x)
            lightest = std::max(lightest, qGray(dark.pixel(x, y)));
    EXPECT_EQ(lightest, 146); // six tenths of the text, four of the cell
    EXPECT_GE(ContrastRatio(QColor(146, 146, 147), cell), TextContrast);
    EXPECT_GE(ContrastRatio(QColor(102, 102, 102), Qt::white), TextContrast);
    EXPECT_FALSE(cells.OwnSampleOf(1, level).has_value());
}

TEST(LanguageSamples, EachNamesALanguageAndUsesItsScript)
{
    for (const TLanguageSample &sample : LanguageSamples()) {
        const QString text = QString::fromUtf8(sample.text);
        SCOPED_TRACE(sample.tag);
        EXPECT_FALSE(text.trimmed().isEmpty());
        // No Latin letters: a font that has them draws the sample anyway.
        for (const QChar c : text)
            EXPECT_FALSE(c.isLetter() && c.script() == QChar::Script_Latin) << int(c.unicode());
    }
}
