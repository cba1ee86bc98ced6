// SPDX-License-Identifier: MIT
#include "app/charactergrid.h"
#include "app/elidedlabel.h"
#include "app/familydetailsdialog.h"
#include "app/familypagedata.h"
#include "app/mainform.h"
#include "app/waterfall.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fontconfiguration.h"
#include "platform/system/filemanager.h"
#include "platform/vcl/drawgrid.h"
#include "support/eventually.h"
#include "support/fontfixture.h"
#include "support/scratchdir.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kv;

namespace {

// The body is empty because set-up and tear-down come from InScratchDirectory; the class gives the
// tests below their common suite name. The dialog under test is TFamilyDetailsDialog, with the
// leading T.
class FamilyDetailsDialog : public InScratchDirectory
{
};

// Reads a row as one text per column, from the children of parent when one is given and from the
// top level otherwise. Qt returns null for an index out of range, and the loop condition then ends
// at once, so a missing row comes back as an empty list and shows up as a failed comparison.
// Callers that index into the result need the row to exist.
QStringList row(const QTreeWidget *list, int index, QTreeWidgetItem *parent = nullptr)
{
    QStringList out;
    const QTreeWidgetItem *item = parent ? parent->child(index) : list->topLevelItem(index);
    for (int col = 0; item && col < list->columnCount(); ++col)
        out << item->text(col);
    return out;
}

QStringList listTexts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

using enum TFamilyDetailsDialog::Page;
using enum TFamilyDetailsDialog::FaceColumn;

// The literals are joined at compile time, so KV_TEST_FIXTURE_DIR has to be a string literal. The
// tests that install this file open it under the family name "Kolvex Variable".
QString variableFixture()
{
    return QStringLiteral(KV_TEST_FIXTURE_DIR "/fonts/kolvex-variable.ttf");
}

// How many columns of a rectangle lie between the first and the last that
// hold ink: pixels far from the colour of its top-left pixel, the cell's
// background (selected or not).
int inkWidth(const QImage &image, const QRect &rect)
{
    // The rectangle has to lie inside the image and its corner has to be free of ink, since this
    // single pixel is the reference for all the others. Comparing with it instead of with white
    // lets a selected row be measured like the rest.
    const int background = qGray(image.pixel(rect.topLeft()));
    int left = -1, right = -1;
    // One inked pixel settles a column, so the break leaves only the inner loop over y. Gaps
    // between glyphs count as width: ink in columns 12 and 20 with nothing between them gives 20 -
    // 12 + 1 = 9.
    for (int x = rect.left(); x <= rect.right(); ++x)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (std::abs(qGray(image.pixel(x, y)) - background) > 96) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
    // A cell without ink gives 0 and not 1, so a caller can tell that nothing was drawn.
    return left < 0 ? 0 : right - left + 1;
}

} // namespace

// The default catalogue's DejaVu Sans: Book, Bold, Oblique, Bold Oblique.
TEST_F(FamilyDetailsDialog, ShowsTheFacesAndTheChosenFacesFileAndNames)
{
    TFamilyDetailsDialog dialog(QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Schriftdetails – DejaVu Sans"));
    EXPECT_EQ(dialog.TitleLabel->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(dialog.SummaryLabel->text(), QStringLiteral("4 Schnitte · TrueType"));
    ASSERT_EQ(dialog.FaceList->topLevelItemCount(), 4);
    // The sample column is taken out because it is judged by its pixels in another test. Removing
    // it moves the later columns one place to the left, so positions in this list no longer match
    // the FaceColumn values.
    const auto styleAndAfter = [&](int index) {
        QStringList r = row(dialog.FaceList, index);
        r.removeAt(SampleColumn);
        return r;
    };
    // The face the grid draws for its settings (weight 400, upright) is marked.
    EXPECT_EQ(styleAndAfter(0),
              (QStringList{QStringLiteral("Book – im Raster"), QStringLiteral("400 (Normal)"),
                           QStringLiteral("aufrecht"), QStringLiteral("normal"), QStringLiteral("TrueType"),
                           QStringLiteral("DejaVuSans.ttf")}));
    EXPECT_EQ(styleAndAfter(1),
              (QStringList{QStringLiteral("Bold"), QStringLiteral("700 (Fett)"), QStringLiteral("aufrecht"),
                           QStringLiteral("normal"), QStringLiteral("TrueType"),
                           QStringLiteral("DejaVuSans-Bold.ttf")}));
    EXPECT_EQ(styleAndAfter(3).mid(0, 3),
              (QStringList{QStringLiteral("Bold Oblique"), QStringLiteral("700 (Fett)"),
                           QStringLiteral("schräg")}));
    EXPECT_EQ(dialog.FaceBox->count(), 4);
    EXPECT_EQ(dialog.FaceBox->currentIndex(), 0);
    // isVisibleTo asks whether the list would show if the dialog did, so it can be checked here
    // before show().
    EXPECT_FALSE(dialog.AxisList->isVisibleTo(&dialog)) << "no axes for a static family";

    // The names page shows the face chosen, each choice its own file.
    dialog.Pages->setCurrentIndex(NamesPage);
    EXPECT_TRUE(dialog.FileEdit->text().endsWith(QStringLiteral("/DejaVuSans.ttf")));
    EXPECT_EQ(dialog.FormatLabel->text(), QStringLiteral("TrueType"));
    EXPECT_EQ(dialog.VersionLabel->text(), QStringLiteral("Version 2.37 · Revision 2,370"));
    EXPECT_TRUE(dialog.LicenceLabel->text().startsWith(QStringLiteral("Fonts are (c) Bitstream")));
    EXPECT_EQ(dialog.LicenceUrlLabel->text(),
              QStringLiteral("http://dejavu.sourceforge.net/wiki/index.php/License"));
    EXPECT_EQ(dialog.VendorLabel->text(),
              QStringLiteral("DejaVu fonts team [PfEd] http://dejavu.sourceforge.net"));
    EXPECT_EQ(dialog.PostScriptLabel->text(), QStringLiteral("DejaVuSans"));
    EXPECT_EQ(dialog.GlyphsLabel->text(), QStringLiteral("6.253"));
    EXPECT_EQ(dialog.UnitsLabel->text(), QStringLiteral("2.048"));
    EXPECT_EQ(dialog.KindLabel->text(),
              QStringLiteral("einfarbig, nicht variabel; Einbetten: ohne Einschränkung"));
    // The expected size is read from the file the dialog names and written with German digit
    // grouping, so the check does not depend on one build of the font.
    EXPECT_TRUE(dialog.SizeLabel->text().endsWith(
        QStringLiteral("(%1 Bytes)")
            .arg(QLocale(QLocale::German).toString(QFileInfo(dialog.FileEdit->text()).size()))))
        << dialog.SizeLabel->text().toStdString();
    // The date differs from machine to machine, so the check is only that something other than a
    // dash stands there.
    EXPECT_NE(dialog.ModifiedLabel->text(), QStringLiteral("–"));
    // The choice has to travel both ways: here the list moves the box and the file field, and
    // below the box moves the list. Using a different row each time shows that the second change
    // really arrived.
    dialog.FaceList->setCurrentItem(dialog.FaceList->topLevelItem(3));
    EXPECT_EQ(dialog.FaceBox->currentIndex(), 3);
    EXPECT_TRUE(dialog.FileEdit->text().endsWith(QStringLiteral("/DejaVuSans-BoldOblique.ttf")));
    dialog.FaceBox->setCurrentIndex(1);
    EXPECT_TRUE(dialog.FileEdit->text().endsWith(QStringLiteral("/DejaVuSans-Bold.ttf")));
    EXPECT_EQ(dialog.FaceList->currentItem(), dialog.FaceList->topLevelItem(1));

    // Features and languages of the face.
    dialog.Pages->setCurrentIndex(FeaturesPage);
    // Each top-level item is a group and the features are its children, so feature texts are read
    // one level down.
    ASSERT_EQ(dialog.FeatureList->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.FeatureList->topLevelItem(0)->text(0), QStringLiteral("Ersetzungen (GSUB): 13"));
    QStringList features;
    for (int i = 0; i < dialog.FeatureList->topLevelItem(0)->childCount(); ++i)
        features << dialog.FeatureList->topLevelItem(0)->child(i)->text(0);
    EXPECT_TRUE(features.contains(QStringLiteral("liga – Standardligaturen")))
        << features.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialog.FeatureList->topLevelItem(1)->child(0)->text(0),
              QStringLiteral("kern – Unterschneidung"));
    EXPECT_EQ(dialog.ColourLabel->text(), QStringLiteral("keine"));
    dialog.Pages->setCurrentIndex(CharactersPage);
    EXPECT_TRUE(dialog.LanguagesLabel->text().contains(QStringLiteral("Griechisch")))
        << dialog.LanguagesLabel->text().toStdString();

    // The folder button shows the chosen face's file.
    QStringList started;
    // The callback takes the place of a real program start: it records the program with its
    // arguments and returns true for a successful start. The list it fills is declared before it,
    // so the captured reference stays valid as long as the callback can be called.
    const ScopedProgramStarter starter([&](const QString &program, const QStringList &arguments) {
        started << program << arguments;
        return true;
    });
    // The address names a socket that does not exist, so no file manager can be reached over the
    // session bus and the request has to arrive at the recorded xdg-open call, which gets the
    // folder and not the file.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kolvex-bus");
    QTest::mouseClick(dialog.FolderBtn, Qt::LeftButton);
    EXPECT_EQ(started, (QStringList{QStringLiteral("xdg-open"), QStringLiteral(KV_TEST_FONT_DIR)}));

    // Inside the screen, resizable, closed by Escape.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << "inside the screen";
    // A fixed-size window has equal minimum and maximum sizes, so a strict difference in both
    // directions means that the user can resize it.
    EXPECT_LT(dialog.minimumSize().width(), dialog.maximumSize().width());
    EXPECT_LT(dialog.minimumSize().height(), dialog.maximumSize().height());
    dialog.Pages->setCurrentIndex(FacesPage);
    // Both rectangles are in viewport coordinates. Row 3 is the last of the four, so if it lies
    // wholly inside the viewport the rows above it fit as well.
    const QRect list = dialog.FaceList->viewport()->rect();
    const QRect last = dialog.FaceList->visualItemRect(dialog.FaceList->topLevelItem(3));
    EXPECT_TRUE(last.top() >= list.top() && last.bottom() <= list.bottom())
        << "every face in view without scrolling: " << list.height() << " high, the last face at "
        << last.top() << ".." << last.bottom() << ", the dialog " << dialog.height() << " high";
    // Escape only hides the dialog, which lives on the stack until the test ends, so its
    // visibility can still be asked afterwards.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

// The program makes a small fontconfig configuration current for the
// interface's own fonts; the catalogue keeps the full one. A family the
// interface does not use has no file in the small one, so every face and
// file must come from the catalogue's.
TEST_F(FamilyDetailsDialog, ListsEveryFaceAndFileOfAFamilyTheInterfaceDoesNotUse)
{
    // The split has to be in place before a dialog is built. The interface gets only DejaVu Sans
    // Mono, which is none of the families listed below.
    ASSERT_TRUE(SplitFontConfigurationForInterface({QStringLiteral("DejaVu Sans Mono")}));
    // The destructor joins the configurations again when the test ends, also when a failed ASSERT
    // returns early, so the split does not reach into later tests.
    struct Join
    {
        ~Join() { JoinFontConfiguration(); }
    } join;
    const struct
    {
        const char *family;
        QStringList files;
    } cases[] = {
        {"Liberation Serif",
         {QStringLiteral("LiberationSerif-Regular.ttf"), QStringLiteral("LiberationSerif-Bold.ttf"),
          QStringLiteral("LiberationSerif-Italic.ttf")}},
        {"Liberation Mono", {QStringLiteral("LiberationMono-Regular.ttf")}},
        {"DejaVu Sans",
         {QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSans-Bold.ttf"),
          QStringLiteral("DejaVuSans-Oblique.ttf"), QStringLiteral("DejaVuSans-BoldOblique.ttf")}},
        {"Kolvex Bitmap", {QStringLiteral("kolvex-bitmap.bdf")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.family);
        TFamilyDetailsDialog dialog(QString::fromLatin1(c.family));
        QStringList files;
        for (const TFaceDetails &face : dialog.faces()) {
            // The face keeps its path as bytes, so it is decoded with the local encoding before
            // its folder and name are taken. A file from any other folder would mean that the face
            // came from another font set.
            EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(face.file)).path(), QStringLiteral(KV_TEST_FONT_DIR));
            files << QFileInfo(QString::fromLocal8Bit(face.file)).fileName();
            EXPECT_EQ(face.facts.problem, TFontProblem::None);
            EXPECT_FALSE(face.format.isEmpty());
        }
        QStringList expected = c.files;
        // Both lists are sorted because only the set of files matters here; the order of the faces
        // is checked for the variable font below.
        files.sort();
        expected.sort();
        EXPECT_EQ(files, expected);
        EXPECT_EQ(dialog.FaceList->topLevelItemCount(), c.files.size());
        EXPECT_TRUE(dialog.FolderBtn->isEnabled());
        // gridFace is an index into the dialog's faces, and a negative value means that none of
        // them is the grid's.
        EXPECT_GE(dialog.page().gridFace, 0) << "the face the grid draws is among them";
    }
}

// A variable font: its named instances are its faces (the whole font is not
// listed beside them), each sample drawn in its own instance, and its axes
// are listed.
TEST_F(FamilyDetailsDialog, AVariableFontsInstancesAreItsFacesAndItsAxesAreListed)
{
    // Files are added first, then applied, and only then is a dialog built; the other tests with a
    // FontFixture keep the same order.
    FontFixture fixture;
    fixture.addFile(variableFixture());
    fixture.apply();
    TFamilyPageSample sample;
    // The second line is there to be dropped: the waterfall has to show "AAAA" alone, and the
    // samples in the list use the first line too.
    sample.text = QStringLiteral("AAAA\r\nzweite Zeile");
    TFamilyDetailsDialog dialog(QStringLiteral("Kolvex Variable"), sample);
    QStringList styles;
    for (const TFaceDetails &face : dialog.faces())
        styles << face.style;
    // By weight, the narrower first.
    EXPECT_EQ(styles, (QStringList{QStringLiteral("Thin"), QStringLiteral("Regular"),
                                   QStringLiteral("Condensed Bold"), QStringLiteral("Bold")}));
    EXPECT_EQ(row(dialog.FaceList, 2).at(WidthColumn), QStringLiteral("schmal"));
    ASSERT_TRUE(dialog.AxisList->isVisibleTo(&dialog));
    ASSERT_EQ(dialog.AxisList->topLevelItemCount(), 2);
    // The last column: the grid's instance (weight 400 of the Regular face).
    EXPECT_EQ(row(dialog.AxisList, 0),
              (QStringList{QStringLiteral("wght"), QStringLiteral("Weight"), QStringLiteral("100"),
                           QStringLiteral("400"), QStringLiteral("900"), QStringLiteral("400")}));
    EXPECT_EQ(row(dialog.AxisList, 1),
              (QStringList{QStringLiteral("wdth"), QStringLiteral("Width"), QStringLiteral("75"),
                           QStringLiteral("100"), QStringLiteral("125"), QStringLiteral("100")}));

    // Each row's sample (the sample's first line) in its own instance: the
    // box glyphs widen with the weight and narrow with the width.
    dialog.resize(900, 600);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage shot = dialog.FaceList->viewport()->grab().toImage();
    // Cuts the sample cell out of one picture of the whole list. The left edge is set before the
    // width, because setLeft keeps the right edge and so changes the width, while setWidth keeps
    // the left edge.
    const auto sampleInk = [&](int index) {
        QRect cell = dialog.FaceList->visualItemRect(dialog.FaceList->topLevelItem(index));
        cell.setLeft(dialog.FaceList->header()->sectionViewportPosition(SampleColumn));
        cell.setWidth(dialog.FaceList->header()->sectionSize(SampleColumn));
        // A grab can have more pixels than the widget has units on a scaled display. Bringing it
        // back to the viewport's size makes the cell's coordinates fit the picture.
        return inkWidth(shot.scaled(dialog.FaceList->viewport()->size()), cell);
    };
    // The rows are Thin, Regular, Condensed Bold and Bold. If every row were drawn in the same
    // instance the widths would be equal and the strict comparisons below would fail; the two bold
    // rows differ only in width, which tests the second axis.
    const int thin = sampleInk(0), regular = sampleInk(1), condensedBold = sampleInk(2), bold = sampleInk(3);
    EXPECT_GT(thin, 0);
    EXPECT_LT(thin, regular);
    EXPECT_LT(regular, bold);
    EXPECT_LT(condensedBold, bold);
    EXPECT_EQ(dialog.faces()[1].facts.names.designer, QStringLiteral("Erika Mustermann"));

    // The waterfall shows the first line at every size, in the face chosen.
    dialog.Pages->setCurrentIndex(WaterfallPage);
    EXPECT_EQ(dialog.Waterfall->text(), QStringLiteral("AAAA"));
    // Starts at 1 because each line is compared with the one before it: its top has to lie below
    // that line's bottom, so large sizes may not run into each other.
    for (size_t i = 1; i < TWaterfall::sizes().size(); ++i)
        EXPECT_GT(dialog.Waterfall->lineRect(int(i)).top(), dialog.Waterfall->lineRect(int(i) - 1).bottom());
    EXPECT_GE(dialog.Waterfall->lineRect(11).height(), 72);
}

// The axes' last column gives the instance the grid draws for its settings:
// the weight on wght, clamped, italic on slnt, the size on opsz.
TEST_F(FamilyDetailsDialog, TheAxesGiveTheInstanceTheGridDraws)
{
    FontFixture fixture;
    fixture.addFile(variableFixture());
    fixture.addFile(FontFixture::fixturePath(QStringLiteral("fonts/kolvex-axes.ttf")));
    fixture.apply();
    // Heights are negative as in a Windows LOGFONT, where that means the character height in
    // pixels. At 96 pixels to the inch, -16 is 16 * 72 / 96 = 12 points, the opsz value expected
    // in the last case.
    struct Case
    {
        QString family;
        qint16 height;
        qint16 weight;
        bool italic;
        QStringList values; // of the axes in the font's order
    };
    // The second case asks for more than the font has: weight 1000 ends at 900, the top of wght,
    // and italic changes neither value because this font has no slnt axis. The width stays at its
    // default of 100 in both cases of that font.
    const Case cases[] = {
        {QStringLiteral("Kolvex Variable"), -20, 550, false, {QStringLiteral("550"), QStringLiteral("100")}},
        {QStringLiteral("Kolvex Variable"), -20, 1000, true, {QStringLiteral("900"), QStringLiteral("100")}},
        // 100 pixels are 75 points: opsz ends at 48; slnt at -10.
        {QStringLiteral("Kolvex Axes"),
         -100,
         700,
         true,
         {QStringLiteral("500"), QStringLiteral("-10"), QStringLiteral("48")}},
        {QStringLiteral("Kolvex Axes"),
         -16,
         300,
         false,
         {QStringLiteral("300"), QStringLiteral("0"), QStringLiteral("12")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.family.toStdString() + " " + std::to_string(c.weight));
        TFamilyPageSample sample;
        sample.text = QStringLiteral("AAAA");
        sample.font.height = c.height;
        sample.font.weight = c.weight;
        sample.font.italic = c.italic ? 1 : 0;
        TFamilyDetailsDialog dialog(c.family, sample);
        // A wrong number of axes stops the test here, so the loop below reads only rows that exist
        // and last() is not called on an empty list.
        ASSERT_EQ(dialog.AxisList->topLevelItemCount(), c.values.size());
        for (int i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(row(dialog.AxisList, i).last(), c.values[i]) << i;
    }
}

// Debian's static Cantarell and the same made variable by the test, the
// static files listed first: of each face's copies the page shows the
// variable font's, and why, against the static copy it shows beside it.
TEST_F(FamilyDetailsDialog, AVariableFontsCopyIsDrawnBeforeAStaticOneAndThePageSaysWhy)
{
    // Declared before the fixture, so it is destroyed after it and the generated font stays on
    // disk for as long as the fixture exists.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString variable = dir.filePath(QStringLiteral("cantarell-variable.otf"));
    // execute waits for the script and returns its exit code, or a negative value if Python could
    // not be started or crashed, so anything but 0 means there is no font to test with.
    ASSERT_EQ(QProcess::execute(
                  QStringLiteral("/usr/bin/python3"),
                  {FontFixture::fixturePath(QStringLiteral("fonts/make-cantarell-variable.py")), variable}),
              0)
        << "needs python3-fonttools and fonts-cantarell (scripts/setup.sh)";
    FontFixture fixture;
    // The order matters: with the static files first, a choice that simply took the first copy
    // would pick one of them and the test would fail.
    fixture.addFile(QStringLiteral("/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf"));
    fixture.addFile(QStringLiteral("/usr/share/fonts/opentype/cantarell/Cantarell-Bold.otf"));
    fixture.addFile(variable);
    fixture.apply();
    TLogFont grid;
    grid.height = -20;
    // 550 lies between the static Regular and Bold, so only the variable font can meet it exactly.
    // The axis value at the end shows that it does.
    grid.weight = 550;
    // Reads the page's data without building a dialog, so the choice and its reason are checked
    // apart from the widgets.
    const TFamilyPageData page = ReadFamilyPage(QStringLiteral("Cantarell"), grid);
    ASSERT_EQ(page.copies.size(), 2u) << "Regular and Bold";
    // Each entry gathers the copies of one face. Its drawn member is an index into page.faces, not
    // into the entry's own list of faces.
    for (const TFamilyPageData::Copies &copies : page.copies) {
        EXPECT_EQ(copies.faces.size(), 2u);
        EXPECT_TRUE(page.faces[size_t(copies.drawn)].file.endsWith("cantarell-variable.otf"));
        EXPECT_EQ(copies.reason, TCopyReason::Axes) << page.faces[size_t(copies.drawn)].style.toStdString();
    }
    // Has to come before the cast below: a negative index turned into size_t would become a huge
    // one and read past the end.
    ASSERT_GE(page.gridFace, 0);
    EXPECT_TRUE(page.faces[size_t(page.gridFace)].file.endsWith("cantarell-variable.otf"));
    ASSERT_EQ(page.gridAxes.size(), 1u);
    EXPECT_EQ(page.gridAxes[0].value, 550);
}

// The characters of a small fixture by block, a click on one names it and
// Ctrl+C copies it.
TEST_F(FamilyDetailsDialog, CharactersAreCountedByBlockAndTheChosenOneIsNamedAndCopied)
{
    FontFixture fixture;
    fixture.addFile(variableFixture());
    fixture.apply();
    TFamilyDetailsDialog dialog(QStringLiteral("Kolvex Variable"));
    dialog.resize(900, 640);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.Pages->setCurrentIndex(CharactersPage);
    // The first row is the sum of the others: 63 + 49 + 32 + 1 = 145. In each block's row the
    // second number is the size of the block and not what the font holds.
    EXPECT_EQ(
        listTexts(dialog.BlockList),
        (QStringList{QStringLiteral("Alle Blöcke: 145 Zeichen"),
                     QStringLiteral("Lateinisch, Basis 63 von 95"), QStringLiteral("Griechisch 49 von 135"),
                     QStringLiteral("Kyrillisch 32 von 256"), QStringLiteral("Währungszeichen 1 von 33")}));
    EXPECT_EQ(dialog.CharGrid->characters().size(), 145u);
    EXPECT_TRUE(dialog.LanguagesLabel->text().contains(QStringLiteral("Suaheli")))
        << dialog.LanguagesLabel->text().toStdString();

    // One block alone; then a click on alpha.
    dialog.BlockList->setCurrentRow(2);
    ASSERT_EQ(dialog.CharGrid->characters().size(), 49u);
    EXPECT_EQ(dialog.CharGrid->characters().front(), char32_t(0x391));
    // The iterators come from separate calls of characters(), so it has to hand out the same
    // container each time. Changing the block between these lines would make them invalid.
    const auto alpha =
        std::find(dialog.CharGrid->characters().begin(), dialog.CharGrid->characters().end(), 0x3B1);
    ASSERT_NE(alpha, dialog.CharGrid->characters().end());
    const int index = int(alpha - dialog.CharGrid->characters().begin());
    const QRect cell = dialog.CharGrid->cellRect(index);
    ASSERT_FALSE(cell.isEmpty());
    // cellRect gives viewport coordinates, so the click goes to the viewport; sent to the grid
    // itself it could be off by the frame.
    QTest::mouseClick(dialog.CharGrid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(dialog.CharGrid->currentIndex(), index);
    EXPECT_TRUE(dialog.CharLabel->text().startsWith(QStringLiteral("U+03B1 \u03b1 GREEK SMALL LETTER ALPHA")))
        << dialog.CharLabel->text().toStdString();
    EXPECT_TRUE(dialog.CharGrid->accessibleName().contains(QStringLiteral("GREEK SMALL LETTER ALPHA")));
    // Emptied first, so that the text found afterwards can only have been put there by the key
    // press.
    QApplication::clipboard()->clear();
    QTest::keyClick(dialog.CharGrid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("\u03b1"));
    // The arrow keys move through the cells.
    QTest::keyClick(dialog.CharGrid, Qt::Key_Right);
    EXPECT_EQ(dialog.CharGrid->currentCharacter(), char32_t(0x3B2));
    QTest::keyClick(dialog.CharGrid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(dialog.CharGrid->currentCharacter(), char32_t(0x391));
    QTest::keyClick(dialog.CharGrid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(dialog.CharGrid->currentCharacter(), char32_t(0x3C9));

    // A combining mark is named on a dotted circle, not on the space before it.
    EXPECT_EQ(TCharacterGrid::describe(0x301), QStringLiteral("U+0301 \u25CC\u0301 COMBINING ACUTE ACCENT"));
    EXPECT_EQ(TCharacterGrid::describe(0x20AC), QStringLiteral("U+20AC \u20AC EURO SIGN"));
}

// Debian's URW fonts as Type 1 and OpenType, the Type 1 copies listed first:
// each copy is listed with its version and folder, the OpenType one marked
// as the one the grid draws, with why.
TEST_F(FamilyDetailsDialog, CopiesOfAFaceAreListedWithTheOneTheGridDrawsAndWhy)
{
    FontFixture fixture;
    for (const char *file : {"/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1",
                             "/usr/share/fonts/type1/urw-base35/NimbusSans-Bold.t1",
                             "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf",
                             "/usr/share/fonts/opentype/urw-base35/NimbusSans-Bold.otf"})
        fixture.addFile(QString::fromLatin1(file));
    fixture.apply();
    // Checks the premise of the test: the family's first face has to be a Type 1 copy, or choosing
    // the OpenType one would prove nothing. A family holds indices into the catalogue's faces,
    // hence the two steps to reach the format.
    const auto catalogue = TFaceCatalogue::current();
    const int family = catalogue->findExact(QStringLiteral("Nimbus Sans"));
    ASSERT_GE(family, 0);
    ASSERT_EQ(catalogue->faces()[size_t(catalogue->families()[size_t(family)].faces.front())].format,
              QStringLiteral("Type 1"))
        << "the Type 1 copy is listed first";

    TFamilyDetailsDialog dialog(QStringLiteral("Nimbus Sans"));
    // Two styles in two formats make four faces, and two of the styles are there twice.
    EXPECT_EQ(dialog.SummaryLabel->text(),
              QStringLiteral("4 Schnitte · Type 1, OpenType CFF · 2 doppelt installiert"));
    ASSERT_GE(dialog.page().gridFace, 0);
    EXPECT_TRUE(dialog.faces()[size_t(dialog.page().gridFace)].file.endsWith("NimbusSans-Regular.otf"));
    QStringList styles;
    for (int i = 0; i < dialog.FaceList->topLevelItemCount(); ++i)
        styles << dialog.FaceList->topLevelItem(i)->text(StyleColumn);
    EXPECT_TRUE(styles.contains(QStringLiteral("Regular – im Raster")));
    EXPECT_TRUE(styles.contains(QStringLiteral("Regular – Kopie")));
    EXPECT_TRUE(styles.contains(QStringLiteral("Bold – Kopie")));

    // The number in the tab counts the faces with more than one copy here. In the test with
    // damaged files, which has no copies, it counts the unreadable ones.
    EXPECT_EQ(dialog.Pages->tabText(CopiesPage), QStringLiteral("&Doppelte und Zustand (2)"));
    dialog.Pages->setCurrentIndex(CopiesPage);
    ASSERT_EQ(dialog.CopyList->topLevelItemCount(), 2);
    for (int g = 0; g < 2; ++g) {
        QTreeWidgetItem *group = dialog.CopyList->topLevelItem(g);
        SCOPED_TRACE(group->text(0).toStdString());
        EXPECT_TRUE(group->text(0).endsWith(QStringLiteral(": 2 Kopien")));
        ASSERT_EQ(group->childCount(), 3); // two copies and why
        QStringList drawn, other;
        for (int c = 0; c < 2; ++c) {
            // The conditional yields the list itself, so each copy is assigned to the one its
            // prefix selects and the order within the group does not matter. If both rows were
            // marked as drawn, or neither, one list would stay empty and one of the two assertions
            // below would fail.
            const QStringList copy = row(dialog.CopyList, c, group);
            (copy.at(0).startsWith(QStringLiteral("gezeichnet: ")) ? drawn : other) = copy;
        }
        ASSERT_FALSE(drawn.isEmpty());
        ASSERT_FALSE(other.isEmpty());
        EXPECT_TRUE(drawn.at(0).endsWith(QStringLiteral(".otf")));
        EXPECT_EQ(drawn.at(1), QStringLiteral("OpenType CFF"));
        EXPECT_EQ(drawn.at(2), QStringLiteral("Version 1.00"));
        EXPECT_EQ(drawn.at(3), fixture.directory());
        EXPECT_EQ(other.at(1), QStringLiteral("Type 1"));
        EXPECT_EQ(other.at(2), QStringLiteral("1.00"));
        EXPECT_EQ(group->child(2)->text(0),
                  QStringLiteral(
                      "Warum: Ihr Format setzt den Text vollständig (Unterschneidung, Ligaturen, Akzente)."));
    }
    EXPECT_EQ(dialog.ProblemsLabel->text(),
              QStringLiteral("Alle Dateien der Familie lassen sich vollständig lesen."));
}

// Files changed after fontconfig listed them: each is listed with its
// reason in plain words, none is left out, and a pipe in place of a file
// does not hold the dialog. (The interface's own texts come from DejaVu
// Sans, which stays whole: Qt reads its fonts through a mapping.)
TEST_F(FamilyDetailsDialog, FilesThatCannotBeReadWholeAreListedWithTheirReason)
{
    // The fixture puts a running number before each name in the order of adding, from 0, so
    // LiberationSans-Regular as the third file becomes 2-LiberationSans-Regular.ttf. Adding a font
    // before it would shift the names used below.
    FontFixture fixture;
    for (const char *file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "LiberationSans-Regular.ttf",
                             "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf"})
        fixture.addTestFont(QString::fromLatin1(file));
    fixture.addConfig(
        "<alias><family>Sans Serif</family><prefer><family>DejaVu Sans</family></prefer></alias>"
        "<alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>");
    fixture.apply();
    // The family is read while its files are still whole. The damage has to come after apply(), or
    // fontconfig would not list these faces at all.
    ASSERT_EQ(FamilyDetails(QStringLiteral("Liberation Sans")).size(), 3u);
    const QString dir = fixture.directory();
    // Cut, removed, a pipe in its place.
    QFile cut(dir + QStringLiteral("/2-LiberationSans-Regular.ttf"));
    // 4096 bytes keep the table directory at the front of the font, at 16 bytes a table, and cut
    // off data that it points to. That is why the reason can name a table that is missing its end.
    ASSERT_TRUE(cut.resize(4096));
    ASSERT_TRUE(QFile::remove(dir + QStringLiteral("/3-LiberationSans-Bold.ttf")));
    const QByteArray pipe = QFile::encodeName(dir + QStringLiteral("/4-LiberationSans-Italic.ttf"));
    ASSERT_TRUE(QFile::remove(QString::fromLocal8Bit(pipe)));
    // Opening a pipe for reading waits until somebody opens it for writing, and nobody does here.
    // Code that opened the path like a normal file would hang.
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);

    TFamilyDetailsDialog dialog(QStringLiteral("Liberation Sans"));
    EXPECT_EQ(dialog.faces().size(), 3u);
    dialog.Pages->setCurrentIndex(CopiesPage);
    ASSERT_EQ(dialog.ProblemList->topLevelItemCount(), 3);
    // Keyed by file name so that the order of the list does not matter. A file without a row gives
    // an empty reason and fails its comparison.
    QMap<QString, QString> reasons;
    for (int i = 0; i < 3; ++i)
        reasons.insert(QFileInfo(dialog.ProblemList->topLevelItem(i)->text(0)).fileName(),
                       dialog.ProblemList->topLevelItem(i)->text(1));
    // Only the start is compared, because the name of the table that follows depends on the layout
    // of the font.
    EXPECT_TRUE(reasons.value(QStringLiteral("2-LiberationSans-Regular.ttf"))
                    .startsWith(QStringLiteral(
                        "Die Datei ist kürzer, als ihr Inhaltsverzeichnis angibt: die Tabelle „")))
        << reasons.value(QStringLiteral("2-LiberationSans-Regular.ttf")).toStdString();
    EXPECT_EQ(
        reasons.value(QStringLiteral("3-LiberationSans-Bold.ttf")),
        QStringLiteral("Die Datei fehlt: sie wurde gelöscht oder verschoben, seit die Schriften eingelesen "
                       "wurden. Im Raster zeichnet sie nichts."));
    EXPECT_EQ(reasons.value(QStringLiteral("4-LiberationSans-Italic.ttf")),
              QStringLiteral(
                  "Das ist keine gewöhnliche Datei (ein Ordner, eine Pipe oder ein Gerät); sie wird nicht "
                  "geöffnet. Im Raster zeichnet sie nichts."));
    EXPECT_EQ(dialog.Pages->tabText(CopiesPage), QStringLiteral("&Doppelte und Zustand (3)"));
    // Unreadable faces still count as faces, so both numbers are 3.
    EXPECT_EQ(dialog.SummaryLabel->text(), QStringLiteral("3 Schnitte · TrueType · 3 nicht lesbar"));

    // Drawing every page of every face with those files does not block or fail.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The copies page is left out because it is already the current page when the dialog is shown.
    // grab() paints before it returns, so a read that blocks would hold the test right there.
    for (int page : {FacesPage, WaterfallPage, CharactersPage, FeaturesPage, NamesPage}) {
        dialog.Pages->setCurrentIndex(page);
        for (int face = 0; face < 3; ++face) {
            dialog.FaceBox->setCurrentIndex(face);
            (void)dialog.grab();
        }
    }
}

// A repertoire of 81,476 characters opens at once: only the cells in view
// are drawn, and scrolling draws the next ones.
TEST_F(FamilyDetailsDialog, TheCharacterGridDrawsOnlyTheCellsInView)
{
    FontFixture fixture;
    fixture.addFile(QStringLiteral(KV_TEST_FIXTURE_DIR "/fonts/kolvex-large.ttf"));
    fixture.apply();
    TFamilyDetailsDialog dialog(QStringLiteral("Kolvex Large"));
    dialog.resize(900, 640);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.Pages->setCurrentIndex(CharactersPage);
    // The 26 basic Latin letters come on top of the large repertoire: 81,476 + 26 = 81,502, the
    // total in the first row of the block list.
    EXPECT_EQ(dialog.CharGrid->characters().size(), 81476u + 26u);
    EXPECT_EQ(listTexts(dialog.BlockList).mid(0, 3),
              (QStringList{QStringLiteral("Alle Blöcke: 81.502 Zeichen"),
                           QStringLiteral("Lateinisch, Basis 26 von 95"),
                           QStringLiteral("Vereinheitlichte CJK-Ideogramme, Erweiterung A 6592 von 6592")}));
    (void)dialog.grab();
    const qint64 firstScreen = dialog.CharGrid->drawnCells();
    const int columns = dialog.CharGrid->columns();
    // The two extra rows allow for rows cut off at the top and bottom edges. A viewport 400 high
    // with cells 36 high gives 400 / 36 = 11 whole rows, so up to 13 can be partly in view.
    const int rowsInView =
        dialog.CharGrid->viewport()->height() / (dialog.CharGrid->cellRect(0).height()) + 2;
    // Rules out a grid that draws nothing, which would pass the upper limit below.
    EXPECT_GT(firstScreen, 0);
    EXPECT_LE(firstScreen, qint64(columns) * rowsInView) << "cells beyond the view were drawn";

    // To the end and back: the last cell is there, and far fewer cells than
    // the repertoire were drawn.
    QTest::keyClick(dialog.CharGrid, Qt::Key_End, Qt::ControlModifier);
    (void)dialog.grab();
    EXPECT_EQ(dialog.CharGrid->currentCharacter(), char32_t(0x2A6DF));
    // The last character being current is not enough: its cell also has to have a size and touch
    // the viewport, which shows that the grid scrolled to it.
    EXPECT_FALSE(dialog.CharGrid->cellRect(int(dialog.CharGrid->characters().size()) - 1).isEmpty());
    EXPECT_TRUE(dialog.CharGrid->viewport()->rect().intersects(
        dialog.CharGrid->cellRect(int(dialog.CharGrid->characters().size()) - 1)));
    // drawnCells is a running total, so it still holds the first screen. Three screens leave room
    // for the jump and one more repaint; with 20 columns and 13 rows that is 780 cells against
    // 81,502 characters.
    EXPECT_LE(dialog.CharGrid->drawnCells(), 3 * qint64(columns) * rowsInView);
}

namespace {

// A copy of a small TrueType font whose name table is replaced by one that
// names this family, in the Windows records fontconfig reads.
QByteArray renamedFont(const QString &family)
{
    // EXPECT is used and not ASSERT, because ASSERT returns without a value and so cannot be used
    // in a function that returns one.
    QFile source(QStringLiteral(KV_TEST_FIXTURE_DIR "/fonts/kolvex-cjk-probe.ttf"));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray font = source.readAll();
    // TrueType stores numbers with the high byte first, whatever the machine's own order: 0x0409
    // becomes the bytes 04 09. Values have to fit into 16 bits.
    const auto put16 = [](QByteArray &out, int v) {
        out += char(v >> 8);
        out += char(v & 0xFF);
    };
    // Windows name records hold UTF-16 with the high byte first, so each code unit gives two
    // bytes. A length is stored in 16 bits, which limits a name to 32,767 units; the 10,000
    // letters used below take 20,000 bytes.
    const auto utf16 = [](const QString &text) {
        QByteArray out;
        for (QChar c : text) {
            out += char(c.unicode() >> 8);
            out += char(c.unicode() & 0xFF);
        }
        return out;
    };
    const QByteArray strings[] = {utf16(family), utf16(QStringLiteral("Regular"))};
    QByteArray name;
    // The table's header: format 0, two records, and the start of the strings, which follow 6
    // bytes of header and two records of 12 bytes, so at byte 30.
    put16(name, 0);
    put16(name, 2);
    put16(name, 6 + 12 * 2);
    int offset = 0;
    // Each record holds platform 3 (Windows), encoding 1 (Unicode), language 0x0409 (US English),
    // the name's id, its length and its offset among the strings. For the long family, record 1
    // has length 20,000 at offset 0, and record 2, "Regular", has length 14 at offset 20,000.
    for (int id = 1; id <= 2; ++id) {
        for (int v : {3, 1, 0x0409, id, int(strings[id - 1].size()), offset})
            put16(name, v);
        offset += int(strings[id - 1].size());
    }
    name += strings[0] + strings[1];
    // Tables in a font start at multiples of four bytes. The padding has to be done before the
    // size is taken below as the new table's position.
    while (font.size() % 4)
        font += '\0';
    // The number of tables stands in bytes 4 and 5. The casts to quint8 keep a byte above 127 from
    // being read as negative where char is signed.
    const int tables = (quint8(font[4]) << 8) | quint8(font[5]);
    for (int i = 0; i < tables; ++i) {
        // The directory follows a header of 12 bytes with 16 bytes for each table: tag, checksum,
        // offset at 8 and length at 12. The third entry (i = 2) thus starts at 12 + 32 = 44.
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (font.mid(entry, 4) != "name")
            continue;
        // The end of the padded font, where the return statement appends the new table. Nothing
        // may change the font's size after this point; the old name table stays in the file, but
        // the directory no longer leads to it.
        const quint32 at = quint32(font.size());
        // Writes both 32-bit numbers over the old ones with the high byte first. The shifts run
        // 24, 16, 8, 0, so 0x00012340 becomes 00 01 23 40.
        for (int b = 0; b < 4; ++b) {
            font[entry + 8 + b] = char(at >> (24 - 8 * b));
            font[entry + 12 + b] = char(quint32(name.size()) >> (24 - 8 * b));
        }
    }
    return font + name;
}

} // namespace

// A family name of any length neither widens the dialog past the screen nor
// pushes its buttons out of reach.
TEST_F(FamilyDetailsDialog, AFamilyNameOfTenThousandCharactersFitsTheScreen)
{
    FontFixture fixture;
    const QString name = QString(10000, QLatin1Char('W'));
    {
        // The inner block closes the file, and so writes out its buffer, before apply() lets
        // fontconfig read the folder.
        QFile file(fixture.directory() + QStringLiteral("/long.ttf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(renamedFont(name));
    }
    fixture.apply();
    // Without this a family that was not found could give a small dialog and pass the size checks
    // for the wrong reason.
    ASSERT_GE(TFaceCatalogue::current()->findExact(name), 0) << "fontconfig lists the family";
    TFamilyDetailsDialog dialog(name);
    ASSERT_EQ(dialog.faces().size(), 1u);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
        << dialog.frameGeometry().width() << " wide on a screen " << screen.width() << " wide";
    // The casts give both buttons one type, which the list in braces needs for its element type to
    // be deduced.
    for (QWidget *button :
         {static_cast<QWidget *>(dialog.FolderBtn), static_cast<QWidget *>(dialog.CloseBtn)}) {
        const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(screen.contains(global));
    }
    EXPECT_LE(dialog.windowTitle().size(), 120);
    // The label keeps the whole name as its text and shortens only what it paints, so the full
    // name can still be read from it while the width stays bounded.
    EXPECT_EQ(dialog.TitleLabel->text(), name);
    EXPECT_LT(dialog.TitleLabel->shownText().size(), 1000);
    EXPECT_TRUE(dialog.TitleLabel->shownText().contains(QStringLiteral("…")));
    // Each page brings its own layout and could ask for more room, so the frame is measured again
    // after each switch.
    for (int page = 0; page < dialog.Pages->count(); ++page) {
        dialog.Pages->setCurrentIndex(page);
        EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << "page " << page;
    }
}

// Goes the user's way through the main form's action. trigger() does not return while the dialog
// is open, so a timer set up beforehand looks at the dialog from inside its loop and stores what
// it sees in local variables, which are compared once the dialog is closed.
TEST_F(FamilyDetailsDialog, TheGridMenuOpensItForTheCurrentRowModally)
{
    TMainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.MainGrid->SetRow(3); // DejaVu Serif
    QString title;
    bool modal = false;
    int gridFace = -1;
    QString sample;
    // The dialog runs its own loop: look at it from inside, then Escape.
    QTimer::singleShot(0, [&] {
        KV_ASSERT_EVENTUALLY(qobject_cast<QDialog *>(QApplication::activeModalWidget()) != nullptr);
        auto *dialog = qobject_cast<TFamilyDetailsDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        modal = dialog->isModal();
        gridFace = dialog->page().gridFace;
        // The waterfall's text is the first line of the sample the dialog was given, so it shows
        // that the main form passed its own sample on.
        dialog->Pages->setCurrentIndex(WaterfallPage);
        sample = dialog->Waterfall->text();
        // Ends the dialog's loop and lets trigger() return. Whatever is read from the dialog has
        // to be read before this key press.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(form.DetailsAction->isEnabled());
    EXPECT_EQ(form.DetailsAction->text(), QStringLiteral("Schriftdetails…"));
    form.DetailsAction->trigger();
    EXPECT_EQ(title, QStringLiteral("Schriftdetails – DejaVu Serif"));
    EXPECT_TRUE(modal);
    EXPECT_GE(gridFace, 0);
    // section() takes the text before the first carriage return, or all of it if there is none:
    // "AAAA\r\nzweite Zeile" would give "AAAA".
    EXPECT_EQ(sample, form.SampleText().section(QLatin1Char('\r'), 0, 0));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// On a dark desktop the samples, the waterfall and the characters are drawn
// in the palette's light text on its dark base, not black on dark.
TEST_F(FamilyDetailsDialog, UnderADarkPaletteEveryDrawnPageIsLightOnDark)
{
    const QPalette previous = QApplication::palette();
    // The palette belongs to the whole application, so it is put back when the test ends, also
    // after a failed ASSERT. Being declared before the dialog, this object is destroyed after it,
    // and the dialog does not live to see the change back.
    struct Restore
    {
        QPalette palette;
        ~Restore() { QApplication::setPalette(palette); }
    } restore{previous};
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 42, 46));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(28, 29, 31));
    dark.setColor(QPalette::AlternateBase, QColor(45, 46, 50));
    dark.setColor(QPalette::Text, QColor(225, 225, 225));
    dark.setColor(QPalette::Button, QColor(52, 54, 58));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Mid, QColor(46, 48, 52));
    dark.setColor(QPalette::Highlight, QColor(38, 95, 160));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    dark.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    // Set before the dialog is built, so that its widgets start out with these colours.
    QApplication::setPalette(dark);

    TFamilyDetailsDialog dialog(QStringLiteral("DejaVu Serif"));
    dialog.resize(900, 640);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Light and dark pixels of a widget's image: ink and ground.
    const auto lightAndDark = [](const QImage &image, const QRect &area) {
        // Grey values from 60 to 170 count as neither, which leaves out the soft edges of glyphs.
        // The text colour has grey 225 and counts as light, the base 28 and the alternate base 46
        // count as dark; the highlight has 85 and counts as neither, which is why an unselected
        // row is measured.
        int light = 0, darkPixels = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int gray = qGray(image.pixel(x, y));
                light += gray > 170 ? 1 : 0;
                darkPixels += gray < 60 ? 1 : 0;
            }
        return std::pair{light, darkPixels};
    };
    // The faces page: the sample of the second face (not selected).
    {
        const QImage image =
            dialog.FaceList->viewport()->grab().toImage().scaled(dialog.FaceList->viewport()->size());
        QRect cell = dialog.FaceList->visualItemRect(dialog.FaceList->topLevelItem(1));
        cell.setLeft(dialog.FaceList->header()->sectionViewportPosition(SampleColumn));
        cell.setWidth(dialog.FaceList->header()->sectionSize(SampleColumn));
        // Clipped to the picture, because a column can reach past the viewport's right edge and
        // pixels outside an image may not be read.
        const auto [light, ground] = lightAndDark(image, cell.intersected(image.rect()));
        EXPECT_GT(light, 50) << "light ink";
        // More than half of the cell has to be dark, so light text on a light or highlighted
        // ground does not pass.
        EXPECT_GT(ground, cell.width() * cell.height() / 2) << "on a dark ground";
    }
    for (int page : {WaterfallPage, CharactersPage}) {
        SCOPED_TRACE(page);
        dialog.Pages->setCurrentIndex(page);
        // The grid paints its cells on its viewport, while the waterfall is grabbed as a whole.
        // The cast gives both branches of the conditional the same type.
        QWidget *drawn =
            page == WaterfallPage ? static_cast<QWidget *>(dialog.Waterfall) : dialog.CharGrid->viewport();
        const QImage image = drawn->grab().toImage().scaled(drawn->size());
        // Looks at no more than 600 by 300 pixels from the top left corner, so the ink and ground
        // counts do not depend on how far the page stretches beyond that.
        const QRect area = image.rect().adjusted(0, 0, -1, -1).intersected(QRect(0, 0, 600, 300));
        const auto [light, ground] = lightAndDark(image, area);
        EXPECT_GT(light, 200) << "light ink";
        EXPECT_GT(ground, area.width() * area.height() / 2) << "on a dark ground";
    }
}

// A screen reader names every control of every page: the lists by their
// captions, the fields by their values, the character grid by the
// character chosen.
TEST_F(FamilyDetailsDialog, EveryControlOfEveryPageIsNamedForAScreenReader)
{
    FontFixture fixture;
    fixture.addFile(variableFixture());
    fixture.apply();
    TFamilyDetailsDialog dialog(QStringLiteral("Kolvex Variable"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    int named = 0;
    // Controls on a tab that is not current are not visible to the dialog, so each page has to be
    // turned to before its controls can be found.
    for (int page = 0; page < dialog.Pages->count(); ++page) {
        dialog.Pages->setCurrentIndex(page);
        for (QWidget *w : dialog.findChildren<QWidget *>()) {
            // Leaves out what a user cannot reach with the focus on this page, and the scroll
            // bars, which belong to the view they scroll.
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&dialog) || qobject_cast<QScrollBar *>(w))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(iface, nullptr);
            EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
                << "page " << page << ": a " << w->metaObject()->className() << " without a name";
            ++named;
        }
    }
    // Guards against a loop that passes because the filter skipped everything. Controls outside
    // the pages are met again on each page and count each time.
    EXPECT_GT(named, 20);
    dialog.Pages->setCurrentIndex(CharactersPage);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.BlockList)->text(QAccessible::Name),
              QStringLiteral("Blöcke"));
    // Qt names a list on Linux by its value and points to its caption.
    const auto labels = QAccessible::queryAccessibleInterface(dialog.FaceBox)->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(), "Schnitt:");
    // Nothing has been clicked yet, so this also shows that the grid starts with a current
    // character, U+0020, and has a name from the beginning.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(dialog.CharGrid)
                    ->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Zeichen: U+0020")));
}
