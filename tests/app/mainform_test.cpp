// SPDX-License-Identifier: MIT
#include "app/mainform.h"
#include "platform/gdi/fontenum.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"
#include "support/fontfixture.h"
#include "support/scratchdir.h"

#include <QDir>
#include <QImage>
#include <QRegion>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace kv;

namespace {

// Drives a real main window and checks what its controls, font list and grid show after creation,
// after showing and after user actions. Tests either use the default catalogue or fill a
// FontFixture, whose apply() must run before the window is created and shown, because showing it
// is what fills the list. From then on, clicks on the TrueType and other-fonts buttons refill that
// list, and the grid's rows, its column widths and the count label follow it. Expected values are
// mostly literals, so a change to the default fonts or the design layout has to be matched here.
class MainForm : public InScratchDirectory
{
};

// A shown main window over the catalogue the fixture made current.
std::unique_ptr<TMainForm> showMainForm()
{
    auto form = std::make_unique<TMainForm>();
    form->show();
    // A non-fatal check, because the fatal ASSERT macros need a function returning void and this
    // one returns the window.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
}

// Keeps the list's own order and holds just the entries that pass the current filter, so comparing
// against a literal list checks sorting and filtering together.
QStringList listedNames(const TMainForm &form)
{
    QStringList out;
    for (const auto &entry : form.fontList().entries())
        out << entry.name;
    return out;
}

// Sends a real mouse click, so the button toggles and its click handler refills the list.
// SetDown() changes the button's state without that refill.
void click(TSpeedButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

TEST_F(MainForm, ControlsAfterCreate)
{
    // Created but not shown: the fonts are not listed yet, while the texts and list boxes already
    // have their starting values.
    TMainForm form;
    EXPECT_EQ(form.Caption(), QStringLiteral("Kolvex Font-Viewer"));
    EXPECT_FALSE(form.formShown());
    EXPECT_EQ(form.fontList().Count(), 0);
    EXPECT_EQ(form.SampleMemo->Text(), QStringLiteral("Dies ist ein Beispiel !"));
    const std::pair<TComboBox *, const char *> boxes[] = {
        {form.CharsetBox, "DEFAULT_CHARSET"},    {form.QualityBox, "DEFAULT_QUALITY"},
        {form.OutPrecBox, "OUT_DEFAULT_PRECIS"}, {form.ClipPrecBox, "CLIP_DEFAULT_PRECIS"},
        {form.PitchBox, "DEFAULT_PITCH"},        {form.FamilyBox, "FF_DONTCARE"}};
    for (const auto &[box, text] : boxes) {
        EXPECT_EQ(box->ItemText(box->ItemIndex()), QString::fromLatin1(text));
        // Wrapping the literal in std::string makes this compare characters rather than pointers.
        // The charset box is expected to yield 1, the other five 0.
        EXPECT_EQ(box->ItemValue(box->ItemIndex()), text == std::string("DEFAULT_CHARSET") ? 1 : 0);
    }
    EXPECT_EQ(form.CharsetBox->Count(), 7);
    EXPECT_EQ(form.CharsetBox->ItemValue(5), 136);
    EXPECT_EQ(form.OutPrecBox->Count(), 8);
    // Position and value are separate things: the item at index 6 carries 7. A setting must
    // therefore be read through ItemValue(), not taken from the index.
    EXPECT_EQ(form.OutPrecBox->ItemValue(6), 7);
    EXPECT_EQ(form.ClipPrecBox->ItemValue(3), 15);
    // Index 0 carries 80 although the box starts on FF_DONTCARE with value 0, so the initial
    // selection is not the first item.
    EXPECT_EQ(form.FamilyBox->ItemValue(0), 80);
    EXPECT_EQ(form.FamilyBox->ItemText(3), QStringLiteral("FF_ROMAN"));
    EXPECT_FALSE(form.MorePanel->isVisible());
    EXPECT_TRUE(form.settingsFileName().endsWith(QStringLiteral("/test_app_mainform.ini")))
        << form.settingsFileName().toStdString();
}

TEST_F(MainForm, BoldEditHintIsFourteenLinesOf255Characters)
{
    const QString hint = TMainForm::BoldEditHint();
    EXPECT_EQ(hint.size(), 255);
    // Lines are separated by a lone carriage return. The 13 separators of the 14 lines count
    // towards the 255 characters, which leaves 242 for the text itself.
    const QStringList lines = hint.split(QChar(13));
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines.first(), QStringLiteral("Fettschrift, mit Eingabe übernehmen:"));
    EXPECT_EQ(lines.at(3), QStringLiteral("FW_DONTCARE     0"));
    // The last line has a name but no number, unlike the FW_DONTCARE line; the text has reached
    // its 255 characters here.
    EXPECT_EQ(lines.last(), QStringLiteral("FW_BOLD"));
    EXPECT_FALSE(hint.contains(QChar(10)));
}

TEST_F(MainForm, DefaultsAfterShow)
{
    auto form = showMainForm();
    EXPECT_TRUE(form->formShown());
    // 13 * 72 / 96 = 9.75, which rounds to 10 points.
    EXPECT_EQ(form->SizeEdit->Value(), 10); // 13 pixels at 96 pixels per inch
    EXPECT_EQ(form->BoldEdit->Value(), 400);
    EXPECT_EQ(form->AngleEdit->Value(), 0);
    EXPECT_EQ(form->OrientEdit->Value(), 0);
    EXPECT_FALSE(form->CursivBtn->Down());
    EXPECT_FALSE(form->UnderlineBtn->Down());
    EXPECT_FALSE(form->StrikeOutBtn->Down());
    // Both filters start down, so the first list is the complete one.
    EXPECT_TRUE(form->TrueTypeBtn->Down());
    EXPECT_TRUE(form->OtherBtn->Down());
    // The default catalogue: six TrueType families and one bitmap family.
    EXPECT_EQ(listedNames(*form),
              (QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono"),
                           QStringLiteral("DejaVu Serif"), QStringLiteral("Kolvex Bitmap"),
                           QStringLiteral("Liberation Mono"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("Liberation Serif")}));
    EXPECT_EQ(form->totalFontCount(), 7);
    EXPECT_EQ(form->CntLabel->Caption(), QStringLiteral("7"));
    // The first fill says "gefundenen"; a refill by click uses a different wording, so the two
    // hints cannot share one expected string.
    EXPECT_EQ(form->CntLabel->Hint(), QStringLiteral("Alle gefundenen Schriften : 7"));
    // Seven families plus the header row.
    EXPECT_EQ(form->MainGrid->RowCount(), 8);
    EXPECT_EQ(form->MainGrid->FixedRows(), 1);
    EXPECT_EQ(form->MainGrid->ColCount(), 3);
    EXPECT_EQ(form->MainGrid->FixedCols(), 1);
}

TEST_F(MainForm, FilterStates)
{
    auto form = showMainForm();
    struct Case
    {
        bool trueType;
        bool other;
        int entries;
        // One more than the entries, since the header row stays even when the list is empty.
        int rows;
        // Drops to 0 when the header is the only row, in keeping with the VCL rule that a grid has
        // fewer fixed rows than rows.
        int fixedRows;
    };
    // Each state reached by one user click from the one before.
    const std::pair<TSpeedButton *, Case> steps[] = {
        {form->OtherBtn, {true, false, 6, 7, 1}},     // TrueType only
        {form->TrueTypeBtn, {false, false, 0, 1, 0}}, // nothing: the header becomes an ordinary row
        {form->OtherBtn, {false, true, 1, 2, 1}},     // the others only: the fixed header comes back
        {form->TrueTypeBtn, {true, true, 7, 8, 1}},   // everything
    };
    // The steps build on one another: each click flips one button and leaves the other as the
    // previous step left it, so reordering them changes the expected states.
    for (const auto &[button, expected] : steps) {
        click(button);
        EXPECT_EQ(form->TrueTypeBtn->Down(), expected.trueType);
        EXPECT_EQ(form->OtherBtn->Down(), expected.other);
        EXPECT_EQ(form->fontList().Count(), expected.entries);
        EXPECT_EQ(form->MainGrid->RowCount(), expected.rows);
        EXPECT_EQ(form->MainGrid->FixedRows(), expected.fixedRows);
        // The caption counts the filtered entries, while the hint and totalFontCount() stay at 7
        // under every filter.
        EXPECT_EQ(form->CntLabel->Caption(), QString::number(expected.entries));
        // After a refill the hint says "gefundene", and counts every family.
        EXPECT_EQ(form->CntLabel->Hint(), QStringLiteral("Alle gefundene Schriften : 7"));
        EXPECT_EQ(form->totalFontCount(), 7);
        // With both filters up the list is empty and this loop checks nothing; the count above
        // covers that step.
        for (const auto &entry : form->fontList().entries())
            EXPECT_EQ(entry.trueType, entry.name == QStringLiteral("Kolvex Bitmap") ? 0 : 1);
    }
}

TEST_F(MainForm, NamesDifferingOnlyInCaseSortAsEqual)
{
    FontFixture fixture;
    fixture.addBdf(QStringLiteral("Zebra"));
    fixture.addBdf(QStringLiteral("Mixed Case"));
    fixture.addBdf(QStringLiteral("Alpha"));
    fixture.addBdf(QStringLiteral("MIXED CASE"));
    fixture.apply();
    auto form = showMainForm();
    const QStringList names = listedNames(*form);
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names.first(), QStringLiteral("Alpha"));
    EXPECT_EQ(names.last(), QStringLiteral("Zebra"));
    // The one enumerated later stands before the earlier one.
    QStringList enumerated;
    // The enumeration order is read here rather than assumed, because the expected order of the
    // equal names depends on it. Returning 1 keeps the enumeration going.
    EnumFontFamilies(QString(), [&](const TEnumLogFont &lf, int) {
        enumerated << lf.FaceName;
        return 1;
    });
    const int first = enumerated.indexOf(QStringLiteral("Mixed Case"));
    const int second = enumerated.indexOf(QStringLiteral("MIXED CASE"));
    // indexOf() gives -1 for a missing name, which would still compare as "earlier" below and
    // select a wrong expectation.
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    // The middle two of the four names. If "Mixed Case" is enumerated at 1 and "MIXED CASE" at 2,
    // the list must show "MIXED CASE" first.
    EXPECT_EQ(names.mid(1, 2),
              first < second ? (QStringList{QStringLiteral("MIXED CASE"), QStringLiteral("Mixed Case")})
                             : (QStringList{QStringLiteral("Mixed Case"), QStringLiteral("MIXED CASE")}));
}

TEST_F(MainForm, NameColumnWidthsFollowTheList)
{
    // 99 bitmap families and one TrueType family: the row-number column
    // grows with the third digit and shrinks back without it.
    FontFixture fixture;
    // Zero padding gives "Bitmap 00" to "Bitmap 98", so these names have the same number of
    // characters.
    for (int i = 0; i < 99; ++i)
        fixture.addBdf(QStringLiteral("Bitmap %1").arg(i, 2, 10, QLatin1Char('0')));
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.apply();
    auto form = showMainForm();
    ASSERT_EQ(form->fontList().Count(), 100);
    const int width100 = form->MainGrid->ColWidths(0);
    const int names100 = form->MainGrid->ColWidths(1);
    click(form->TrueTypeBtn); // others only: 99 entries
    ASSERT_EQ(form->fontList().Count(), 99);
    const int width99 = form->MainGrid->ColWidths(0);
    EXPECT_LT(width99, width100);
    // The column fits the highest row number as the grid's own canvas measures it, plus 4 pixels,
    // so the check does not depend on a particular font.
    EXPECT_EQ(width99, form->MainGrid->Canvas()->textWidth(QStringLiteral("99")) + 4);
    EXPECT_LT(form->MainGrid->ColWidths(1), names100); // "DejaVu Sans" is the widest name
    // Back to 100 entries: both widths must return exactly, which shows they are computed from the
    // current list and not merely widened or narrowed.
    click(form->TrueTypeBtn);
    EXPECT_EQ(form->MainGrid->ColWidths(0), width100);
    EXPECT_EQ(form->MainGrid->ColWidths(1), names100);
}

TEST_F(MainForm, EmptyCatalogue)
{
    FontFixture fixture;
    // Applied without adding any font, which makes a catalogue with no families current.
    fixture.apply();
    auto form = showMainForm();
    EXPECT_EQ(form->fontList().Count(), 0);
    EXPECT_EQ(form->CntLabel->Caption(), QStringLiteral("0"));
    EXPECT_EQ(form->CntLabel->Hint(), QStringLiteral("Alle gefundenen Schriften : 0"));
    EXPECT_EQ(form->MainGrid->RowCount(), 1);
    EXPECT_EQ(form->MainGrid->FixedRows(), 0);
    // Design widths stay.
    EXPECT_EQ(form->MainGrid->ColWidths(0), 19);
    EXPECT_EQ(form->MainGrid->ColWidths(1), 141);
    // Two clicks refill the empty list twice and leave the button down again. The widths must
    // survive that, and the hint changes to the refill wording.
    click(form->OtherBtn);
    click(form->OtherBtn);
    EXPECT_EQ(form->MainGrid->ColWidths(0), 19);
    EXPECT_EQ(form->CntLabel->Hint(), QStringLiteral("Alle gefundene Schriften : 0"));
}

TEST_F(MainForm, FilterStateSetBeforeTheFirstFillFiltersOnlyAtTheNextClick)
{
    auto form = showMainForm();
    // What restoring "TrueTypeBtn_Down=False" does after the first fill.
    form->TrueTypeBtn->SetDown(false);
    // SetDown() did not run the click handler, so the list is still unfiltered and out of step
    // with the button.
    EXPECT_EQ(form->fontList().Count(), 7);
    click(form->OtherBtn); // now both are up
    EXPECT_EQ(form->fontList().Count(), 0);
    // The other-fonts button is down again while the TrueType button is still up from SetDown(),
    // so just the bitmap family remains.
    click(form->OtherBtn);
    EXPECT_EQ(listedNames(*form), QStringList{QStringLiteral("Kolvex Bitmap")});
}

// On a first start the sample column was sized from the design widths and
// never again: wider than the window (a horizontal scroll bar at once, and a
// click on a sample scrolled the names away), or short of it. Fitted to the
// name columns at the first show and after every refill, it reaches the
// grid's right edge exactly, as the window's resize makes it.
TEST_F(MainForm, TheSampleColumnFitsTheWindowAtTheFirstShowAndAfterEveryRefill)
{
    const struct
    {
        const char *what;
        QStringList bitmaps; // besides the test catalogue's families
    } catalogues[] = {
        {"short names: the name column narrower than designed", {}},
        {"a long name: the name column wider than designed",
         {QStringLiteral("Kolvex Bitmap mit einem sehr langen Familiennamen")}},
    };
    for (const auto &catalogue : catalogues) {
        SCOPED_TRACE(catalogue.what);
        FontFixture fixture;
        for (const char *file : {"DejaVuSans.ttf", "DejaVuSansMono.ttf", "LiberationSerif-Regular.ttf"})
            fixture.addTestFont(QString::fromLatin1(file));
        fixture.addBdf(QStringLiteral("Kolvex Bitmap"));
        for (const QString &family : catalogue.bitmaps)
            fixture.addBdf(family);
        fixture.apply();
        auto form = showMainForm();
        TDrawGrid *grid = form->MainGrid;
        const auto fits = [grid] {
            return grid->ColWidths(0) + grid->ColWidths(1) + grid->ColWidths(2) + 3 * grid->GridLineWidth() +
                       1 ==
                   grid->ClientWidth();
        };
        EXPECT_TRUE(fits()) << grid->ColWidths(0) << " + " << grid->ColWidths(1) << " + "
                            << grid->ColWidths(2) << " in " << grid->ClientWidth();
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), grid->horizontalScrollBar()->minimum());

        // A click on a sample keeps the names in view.
        const QRect sample = grid->CellRect(2, 1);
        ASSERT_FALSE(sample.isEmpty());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, sample.center());
        EXPECT_EQ(grid->LeftCol(), 1);
        EXPECT_EQ(grid->CellRect(1, 1).left(), grid->ColWidths(0) + grid->GridLineWidth());

        // Each refill fits the name columns to other names, and the sample
        // column to them: the TrueType families alone, the others alone, all.
        for (TSpeedButton *button : {form->OtherBtn, form->OtherBtn, form->TrueTypeBtn}) {
            const int names = grid->ColWidths(1);
            click(button);
            EXPECT_TRUE(fits()) << grid->ColWidths(1) << " (was " << names << ") + " << grid->ColWidths(2)
                                << " in " << grid->ClientWidth();
            EXPECT_EQ(grid->horizontalScrollBar()->maximum(), grid->horizontalScrollBar()->minimum());
        }
        form->close();
    }
}

// The "..." panel keeps its size, and its lists show each item whole: the
// ink of the chosen item's name ends inside the box's text field instead of
// being cut at its edge ("OUT_DEFAULT_PREC", "CLIP_DEFAULT_PREC").
TEST_F(MainForm, TheMorePanelsListsShowEveryItemWhole)
{
    auto form = showMainForm();
    QTest::mouseClick(form->MoreBtn, Qt::LeftButton);
    ASSERT_TRUE(form->MorePanel->isVisible());
    EXPECT_EQ(form->MorePanel->size(), QSize(166, 201));
    int checked = 0;
    for (TComboBox *box : {form->CharsetBox, form->QualityBox, form->OutPrecBox, form->ClipPrecBox,
                           form->PitchBox, form->FamilyBox}) {
        EXPECT_EQ(box->size(), QSize(153, 23));
        const QRect field = box->TextField();
        for (int i = 0; i < box->Count(); ++i) {
            box->SetItemIndex(i);
            QImage image(box->size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            box->render(&image);
            int right = -1;
            for (int y = field.top(); y <= field.bottom(); ++y)
                for (int x = field.left(); x <= field.right(); ++x)
                    if (qGray(image.pixel(x, y)) < 100)
                        right = std::max(right, x);
            ASSERT_GT(right, field.left()) << box->ItemText(i).toStdString() << ": no ink";
            EXPECT_LT(right, field.right() - 1) << box->ItemText(i).toStdString() << " is cut at the edge";
            ++checked;
        }
    }
    EXPECT_EQ(checked, 7 + 3 + 8 + 7 + 3 + 6);
}

TEST_F(MainForm, EnlargingTheWindowWidensOnlyTheSampleColumn)
{
    auto form = showMainForm();
    TDrawGrid *grid = form->MainGrid;
    const int col0 = grid->ColWidths(0);
    const int col1 = grid->ColWidths(1);
    // The sample column takes what the first two leave over. With widths 19 and 141 and a client
    // width of 581, it would be 581 - 19 - 141 - 3 - 1 = 417.
    auto followsTheWindow = [&] { return grid->ColWidths(2) == grid->ClientWidth() - col0 - col1 - 3 - 1; };
    const int col2 = grid->ColWidths(2);
    const int client = grid->ClientWidth();
    form->resize(form->width() + 100, form->height() + 50);
    // The new layout arrives through events, hence the wait. The width equation can already hold
    // for the old size, so the client width must have changed as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->ClientWidth() != client && followsTheWindow(); }))
        << grid->ClientWidth() << " " << grid->ColWidths(2);
    EXPECT_GT(grid->ColWidths(2), col2);
    EXPECT_EQ(grid->ColWidths(0), col0);
    EXPECT_EQ(grid->ColWidths(1), col1);
}

TEST_F(MainForm, ClientAreaAndPlaces)
{
    auto form = showMainForm();
    EXPECT_EQ(form->size(), QSize(585, 336));
    EXPECT_EQ(form->TopPanel->geometry(), QRect(0, 0, 585, 81));
    EXPECT_EQ(form->MainGrid->geometry(), QRect(0, 81, 585, 255));
    EXPECT_EQ(form->SampleMemo->geometry(), QRect(8, 8, 145, 57));
    EXPECT_EQ(form->ExitBtn->geometry(), QRect(551, 8, 28, 28));
    EXPECT_EQ(form->MorePanel->geometry(), QRect(400, 80, 166, 201));
    EXPECT_EQ(form->FamilyBox->geometry(), QRect(8, 168, 153, 23));
    EXPECT_EQ(form->SizeEdit->toolTip(), QStringLiteral("Schrifthöhe (Strg+Plus, Strg+Minus, Strg+0)"));
    // The layout's two lines first, then the keys added to them.
    EXPECT_EQ(form->MainGrid->toolTip(),
              QStringLiteral("Rote Zeilennummer : Kein TrueType !\n"
                             "Strg-Einfg : Kopie des Fontnamen in die Zwischenablage (auch Strg+C)\n"
                             "Umschalt+F10, Menütaste : Menü der aktuellen Zeile"));
}

TEST_F(MainForm, AFamilyMixingFormatsIsOneTrueTypeRow)
{
    // A TrueType face and a bitmap face under one family name.
    FontFixture fixture;
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.addBdf(QStringLiteral("DejaVu Sans"));
    fixture.addBdf(QStringLiteral("Only Bitmap"));
    fixture.apply();
    auto form = showMainForm();
    EXPECT_EQ(listedNames(*form),
              (QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Only Bitmap")}));
    // Families are counted, not faces: three faces under two names give 2.
    EXPECT_EQ(form->totalFontCount(), 2);
    // One TrueType face is enough to flag the whole family as 1, even with a bitmap face beside
    // it.
    EXPECT_EQ(form->fontList().Objects(0), 1);
    EXPECT_EQ(form->fontList().Objects(1), 0);
    click(form->OtherBtn); // TrueType only
    EXPECT_EQ(listedNames(*form), QStringList{QStringLiteral("DejaVu Sans")});
    // Puts the other-fonts button down again first; otherwise the next click would leave both
    // filters up and the list empty.
    click(form->OtherBtn);
    click(form->TrueTypeBtn); // the others only
    EXPECT_EQ(listedNames(*form), QStringList{QStringLiteral("Only Bitmap")});
}

TEST_F(MainForm, TheOpenMorePanelCoversTheGridInItsColour)
{
    auto form = showMainForm();
    form->SizeEdit->SetValue(60); // samples taller than the panel's gaps
    QTest::mouseClick(form->MoreBtn, Qt::LeftButton);
    ASSERT_TRUE(form->MorePanel->isVisible());
    // Taken while the panel is open, before the block below hides it to look at the grid alone.
    const QImage window = form->grab().toImage();
    // Converted to window coordinates, since that is how the grabbed images are indexed. Pixels
    // and coordinates match one to one at a device pixel ratio of 1.
    const QRect panel(form->MorePanel->mapTo(form.get(), QPoint(0, 0)), form->MorePanel->size());
    // The grid behind the panel does show ink there.
    {
        form->MorePanel->hide();
        const QImage bare = form->grab().toImage();
        form->MorePanel->show();
        int ink = 0;
        for (int y = panel.top(); y <= panel.bottom(); ++y)
            for (int x = panel.left(); x <= panel.right(); ++x)
                ink += qGray(bare.pixel(x, y)) < 128;
        // Without dark pixels beneath the panel, the colour check further down would pass even if
        // the grid showed through.
        ASSERT_GT(ink, 100) << "no large sample under the panel";
    }
    // The panel's own colour everywhere but its lists and its bevel: the strip
    // left of the lists and the gaps between them.
    const QRgb colour = form->MorePanel->palette().color(QPalette::Window).rgb();
    // Starts 2 pixels in to skip the bevel and is 5 wide, covering x offsets 2 to 6, just short of
    // the lists at 8.
    QRegion gaps(QRect(panel.left() + 2, panel.top() + 2, 5, panel.height() - 4));
    // The offsets are the tops of lists 23 pixels high. The first ends at 8 + 23 = 31, and the 9
    // rows 31 to 39 reach up to the next list at 40; the last gap, 159 to 167, ends above the
    // family box at 168.
    for (int top : {8, 40, 72, 104, 136})
        gaps += QRect(panel.left() + 2, panel.top() + top + 23, panel.width() - 4, 9);
    int wrong = 0;
    // QRegion iterates over non-overlapping rectangles, so pixels where the strip crosses a gap
    // are counted once.
    for (const QRect &r : gaps)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                wrong += window.pixel(x, y) != colour;
    EXPECT_EQ(wrong, 0);
}

TEST_F(MainForm, ALongSampleLineScrollsSidewaysWithoutAScrollBar)
{
    auto form = showMainForm();
    TMemo *memo = form->SampleMemo;
    // Remembered before typing, so that a scroll bar taking space from the text would show up as a
    // smaller viewport.
    const QSize inner = memo->viewport()->size();
    memo->setFocus();
    memo->SetText(QString());
    QTest::keyClicks(memo,
                     QStringLiteral("Eine Zeile, die viel laenger ist als das Beispielfeld breit ist: Ende"));
    EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(memo->verticalScrollBar()->isVisible());
    // The whole box stays for the text.
    EXPECT_EQ(memo->viewport()->size(), inner);
    // The design height of 57 less the frame at top and bottom, with one pixel of tolerance; a
    // frame of 2 would require at least 52.
    EXPECT_GE(inner.height(), 57 - 2 * memo->frameWidth() - 1);
    // The text has moved sideways so that the caret at its end is in view.
    EXPECT_GT(memo->horizontalScrollBar()->value(), 0);
    // cursorRect() is in viewport coordinates, so it can be tested against the viewport's
    // rectangle directly. The hidden scroll bar still holds the sideways offset.
    EXPECT_TRUE(memo->viewport()->rect().contains(memo->cursorRect().center()));
    // Home brings the start back.
    QTest::keyClick(memo, Qt::Key_Home);
    EXPECT_EQ(memo->horizontalScrollBar()->value(), 0);
}
