// SPDX-License-Identifier: MIT
// The print button of the main window, end to end: the dialog is replaced by
// a hook that chooses a PDF file, and the files are read back with
// poppler-utils.
#include "app/mainform.h"
#include "platform/vcl/application.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/printdialog.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"
#include "printing/pdftools.h"
#include "support/fontfixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPalette>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace kv;

namespace {

const QString Title = QStringLiteral("Kolvex Font-Viewer");

// What the replaced dialog saw and answers.
struct DialogScript
{
    bool accept = true;
    int copies = 1;
    QString file;                      // the PDF file the user chooses
    std::optional<TPrintRange> choose; // none keeps the preselection
    std::vector<TPrintRange> preselected;
};

// Each test in an empty directory of its own (the window keeps its settings
// file in the current directory), with the application titled as the
// program titles it, and the print dialog and error box replaced.
class MainFormPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        m_previousName = QGuiApplication::applicationDisplayName();
        QGuiApplication::setApplicationDisplayName(Title);
        script.file = pdf();
        Printer()->SetTitle(QString());
        Printer()->SetOutputFileName(QString());
        m_dialog.emplace([this](TPrintDialog &d, TPrinter &printer) {
            script.preselected.push_back(d.PrintRange);
            if (!script.accept)
                return false;
            setUpTestPrinter(printer, script.file);
            d.Copies = script.copies;
            if (script.choose)
                d.PrintRange = *script.choose;
            return true;
        });
        m_sink.emplace([this](const QString &message) { errors << message; });
    }
    void TearDown() override
    {
        m_sink.reset();
        m_dialog.reset();
        Printer()->SetOutputFileName(QString());
        QGuiApplication::setApplicationDisplayName(m_previousName);
        QDir::setCurrent(m_previousDir);
    }

    QString pdf(const QString &name = QStringLiteral("fonts.pdf")) const { return m_dir.filePath(name); }
    // The files of the directory but the window's settings file.
    QStringList files() const
    {
        QStringList out = QDir(m_dir.path()).entryList(QDir::Files, QDir::Name);
        out.removeIf([](const QString &f) { return f.endsWith(QStringLiteral(".ini")); });
        return out;
    }

    std::unique_ptr<TMainForm> showMainForm()
    {
        auto form = std::make_unique<TMainForm>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // A sample without "Beispiel", so that the word can only come from the
        // header (the printed samples carry their text too).
        form->SampleMemo->SetText(QStringLiteral("Probe der Schrift"));
        return form;
    }

    DialogScript script;
    QStringList errors;

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
    QString m_previousName;
    std::optional<TPrintDialog::ScopedExecuteHook> m_dialog;
    std::optional<ScopedExceptionSink> m_sink;
};

void clickPrint(TMainForm &form)
{
    QTest::mouseClick(form.PrintBtn, Qt::LeftButton);
}

// The row numbers on a page: the words that are whole numbers (no family
// name and no sample of these tests holds a digit).
std::vector<int> pageRowNumbers(const QString &file, int page)
{
    std::vector<int> rows;
    for (const QString &word : pdfPageWords(file, page)) {
        bool ok = false;
        const int n = word.toInt(&ok);
        if (ok)
            rows.push_back(n);
    }
    return rows;
}

// The data rows of the grid on each page of a 1056-pixel page: whole rows
// below the fixed row, as many as fit.
std::vector<std::vector<int>> expectedPages(const TDrawGrid &grid, int first, int last)
{
    const int pageUnits = qRound(3300.0 * Screen()->PixelsPerInch() / 300.0);
    const int line = grid.GridLineWidth();
    const int fixed = 1 + grid.RowHeights(0) + line;
    std::vector<std::vector<int>> pages(1);
    int span = fixed;
    for (int r = first; r <= last; ++r) {
        const int h = grid.RowHeights(r) + line;
        if (span + h > pageUnits && !pages.back().empty()) {
            pages.emplace_back();
            span = fixed;
        }
        span += h;
        pages.back().push_back(r);
    }
    return pages;
}

// A name of letters only for the n-th made-up family: "Raster Aa", "Raster Ab"...
QString letterName(int n)
{
    return QStringLiteral("Raster %1%2").arg(QChar(u'A' + n / 26)).arg(QChar(u'a' + n % 26));
}

// Every page: the two headers, and its rows as the pagination puts them.
void expectPages(const QString &file, const std::vector<std::vector<int>> &expected)
{
    ASSERT_EQ(pdfPageCount(file), int(expected.size()));
    for (int page = 1; page <= int(expected.size()); ++page) {
        // pdftotext may join the two headers into one word.
        const QString text = pdfPageWords(file, page).join(u' ');
        EXPECT_EQ(text.count(QStringLiteral("Schriftart")), 1) << "page " << page;
        EXPECT_EQ(text.count(QStringLiteral("Beispiel")), 1) << "page " << page;
        EXPECT_EQ(pageRowNumbers(file, page), expected[size_t(page - 1)]) << "page " << page;
    }
}

} // namespace

TEST_F(MainFormPrint, TheDefaultCatalogueOnOnePage)
{
    auto form = showMainForm();
    ASSERT_EQ(form->MainGrid->RowCount(), 8);
    clickPrint(*form);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(script.preselected, std::vector<TPrintRange>{TPrintRange::prAllPages});
    EXPECT_EQ(files(), QStringList{QStringLiteral("fonts.pdf")});
    expectPages(pdf(), {{1, 2, 3, 4, 5, 6, 7}});
    const QStringList words = pdfPageWords(pdf(), 1);
    for (const QString &name :
         {QStringLiteral("DejaVu"), QStringLiteral("Kolvex"), QStringLiteral("Liberation")})
        EXPECT_TRUE(words.contains(name)) << name.toStdString();
    // Every row's sample can be found in the document: its text lies over
    // the glyphs.
    EXPECT_EQ(words.count(QStringLiteral("Probe")), 7);
    EXPECT_EQ(words.count(QStringLiteral("Schrift")), 7);
    EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Title")), Title);
    EXPECT_EQ(Printer()->Title(), Title);
    EXPECT_EQ(Printer()->Copies(), 1);
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_FALSE(form->PrintBtn->Down());
}

TEST_F(MainFormPrint, ALongCatalogueContinuesItsRowsPageByPage)
{
    FontFixture fixture;
    for (int n = 0; n < 150; ++n)
        fixture.addBdf(letterName(n));
    fixture.apply();
    auto form = showMainForm();
    ASSERT_EQ(form->MainGrid->RowCount(), 151);
    // Scrolled down on the screen; the print still starts at the first family.
    form->MainGrid->SetTopRow(60);
    clickPrint(*form);
    EXPECT_EQ(form->MainGrid->TopRow(), 60);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const auto expected = expectedPages(*form->MainGrid, 1, 150);
    ASSERT_GE(expected.size(), 2u);
    expectPages(pdf(), expected);
    // The last page ends with the last family.
    const QStringList last = pdfPageWords(pdf(), int(expected.size()));
    EXPECT_TRUE(last.contains(letterName(149).section(u' ', 1))) << last.join(u' ').toStdString();
}

TEST_F(MainFormPrint, ThePrintFollowsTheRowsAsTheyAreNow)
{
    auto form = showMainForm();
    // Large turned samples: taller rows, so the seven families need pages of their own.
    form->SizeEdit->SetValue(72);
    form->AngleEdit->SetValue(900);
    ASSERT_GT(form->MainGrid->RowHeights(1), 300);
    clickPrint(*form);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const auto expected = expectedPages(*form->MainGrid, 1, 7);
    ASSERT_GE(expected.size(), 3u);
    expectPages(pdf(), expected);
}

TEST_F(MainFormPrint, AnEmptyCataloguePrintsItsHeaderOnly)
{
    FontFixture fixture;
    fixture.apply();
    auto form = showMainForm();
    ASSERT_EQ(form->MainGrid->RowCount(), 1);
    clickPrint(*form);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(pdfPageCount(pdf()), 1);
    EXPECT_TRUE(pageRowNumbers(pdf(), 1).empty());
}

TEST_F(MainFormPrint, ASelectedRangePrintsOnlyItsRows)
{
    auto form = showMainForm();
    form->MainGrid->SetSelection(TGridRect{1, 3, 2, 5});
    const int firstHeight = form->MainGrid->RowHeights(1);
    clickPrint(*form);
    // The screen's grid is as it was.
    EXPECT_EQ(form->MainGrid->Selection(), (TGridRect{1, 3, 2, 5}));
    EXPECT_EQ(form->MainGrid->RowHeights(1), firstHeight);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(script.preselected, std::vector<TPrintRange>{TPrintRange::prSelection});
    expectPages(pdf(), {{3, 4, 5}});
    // Rows 3 to 5: DejaVu Serif, Kolvex Bitmap, Liberation Mono.
    const QStringList words = pdfPageWords(pdf(), 1);
    EXPECT_TRUE(words.contains(QStringLiteral("Serif")));
    EXPECT_TRUE(words.contains(QStringLiteral("Kolvex")));
    EXPECT_TRUE(words.contains(QStringLiteral("Mono")));
    EXPECT_FALSE(words.contains(QStringLiteral("Sans")));
}

TEST_F(MainFormPrint, TheUserMayPrintAllOfASelectedRangeOrTheOneCurrentCell)
{
    auto form = showMainForm();
    form->MainGrid->SetSelection(TGridRect{1, 2, 2, 4});
    script.choose = TPrintRange::prAllPages;
    clickPrint(*form);
    expectPages(pdf(), {{1, 2, 3, 4, 5, 6, 7}});

    form->MainGrid->SetSelection(TGridRect{1, 6, 1, 6});
    script.choose = TPrintRange::prSelection;
    script.file = pdf(QStringLiteral("cell.pdf"));
    clickPrint(*form);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(script.preselected,
              (std::vector<TPrintRange>{TPrintRange::prSelection, TPrintRange::prAllPages}));
    // The one cell under its header and beside its row number; the sample
    // column is not in the range.
    ASSERT_EQ(pdfPageCount(script.file), 1);
    EXPECT_EQ(pageRowNumbers(script.file, 1), std::vector<int>{6});
    const QString text = pdfPageWords(script.file, 1).join(u' ');
    EXPECT_TRUE(text.contains(QStringLiteral("Schriftart")));
    EXPECT_TRUE(text.contains(QStringLiteral("Liberation Sans")));
    EXPECT_FALSE(text.contains(QStringLiteral("Beispiel"))) << text.toStdString();
}

TEST_F(MainFormPrint, TheBitmapFamilysRowNumberIsRedAndNoCellLooksSelected)
{
    auto form = showMainForm();
    TDrawGrid *grid = form->MainGrid;
    grid->SetSelection(TGridRect{1, 2, 2, 5}); // highlighted on the screen
    script.choose = TPrintRange::prAllPages;
    clickPrint(*form);
    ASSERT_EQ(pdfPageCount(pdf()), 1);
    // At 96 dots per inch one image pixel is one grid pixel.
    ASSERT_EQ(Screen()->PixelsPerInch(), 96);
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                 QStringLiteral("-singlefile"), pdf(), pdf(QStringLiteral("page"))}),
              0);
    QImage page(pdf(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    page = page.convertToFormat(QImage::Format_RGB32);

    // Row 4 ("Kolvex Bitmap") spans these lines of the page.
    int top = grid->RowHeights(0) + grid->GridLineWidth();
    for (int r = 1; r < 4; ++r)
        top += grid->RowHeights(r) + grid->GridLineWidth();
    const int bottom = top + grid->RowHeights(4);
    const QColor highlight = grid->palette().color(QPalette::Highlight);
    int redInRow4 = 0, redElsewhere = 0, highlighted = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                ++(y >= top - 1 && y <= bottom + 1 && x < grid->ColWidths(0) + 2 ? redInRow4 : redElsewhere);
            if (qAbs(c.red() - highlight.red()) < 8 && qAbs(c.green() - highlight.green()) < 8 &&
                qAbs(c.blue() - highlight.blue()) < 8)
                ++highlighted;
        }
    EXPECT_GT(redInRow4, 5);
    EXPECT_EQ(redElsewhere, 0);
    EXPECT_EQ(highlighted, 0);
}

TEST_F(MainFormPrint, ThreeCopiesAreThreeNumberedFiles)
{
    auto form = showMainForm();
    script.copies = 3;
    clickPrint(*form);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(files(), (QStringList{QStringLiteral("fonts-2.pdf"), QStringLiteral("fonts-3.pdf"),
                                    QStringLiteral("fonts.pdf")}));
    for (const QString &name : files()) {
        SCOPED_TRACE(name.toStdString());
        expectPages(pdf(name), {{1, 2, 3, 4, 5, 6, 7}});
        EXPECT_EQ(pdfInfoField(pdf(name), QStringLiteral("Title")), Title);
    }
    // The chosen name stays the printer's, and the system prints each job once.
    EXPECT_EQ(Printer()->OutputFileName(), pdf());
    EXPECT_EQ(Printer()->Copies(), 1);
}

TEST_F(MainFormPrint, CancelPrintsNothingAndLeavesThePrinterAlone)
{
    auto form = showMainForm();
    Printer()->SetTitle(QStringLiteral("Vorher"));
    Printer()->SetOutputFileName(pdf(QStringLiteral("before.pdf")));
    script.accept = false;
    clickPrint(*form);
    EXPECT_EQ(script.preselected.size(), 1u);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(files().isEmpty()) << files().join(u' ').toStdString();
    EXPECT_EQ(Printer()->Title(), QStringLiteral("Vorher"));
    EXPECT_EQ(Printer()->OutputFileName(), pdf(QStringLiteral("before.pdf")));
    EXPECT_FALSE(Printer()->Printing());
}

TEST_F(MainFormPrint, AFailedCopyIsReportedAndEndsThePrint)
{
    auto form = showMainForm();
    // The second copy's file cannot be written: a folder holds its name.
    ASSERT_TRUE(QDir(pdf(QString())).mkdir(QStringLiteral("fonts-2.pdf")));
    script.copies = 3;
    clickPrint(*form);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QDir::toNativeSeparators(pdf(QStringLiteral("fonts-2.pdf")))))
        << errors.front().toStdString();
    // The first copy is whole; nothing of the second, no third, no leftovers.
    EXPECT_EQ(files(), QStringList{QStringLiteral("fonts.pdf")});
    expectPages(pdf(), {{1, 2, 3, 4, 5, 6, 7}});
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_EQ(Printer()->OutputFileName(), pdf());

    // A folder that does not exist: the first copy already fails.
    errors.clear();
    script.file = pdf(QStringLiteral("missing/fonts.pdf"));
    clickPrint(*form);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("missing"))) << errors.front().toStdString();
    EXPECT_EQ(files(), QStringList{QStringLiteral("fonts.pdf")});
    EXPECT_FALSE(Printer()->Printing());
    // The window goes on: the next print works.
    errors.clear();
    script.file = pdf(QStringLiteral("again.pdf"));
    script.copies = 1;
    clickPrint(*form);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    expectPages(script.file, {{1, 2, 3, 4, 5, 6, 7}});
}

TEST_F(MainFormPrint, MarkedFamiliesArePrintedWhenAnyAreMarkedListedOrNot)
{
    auto form = showMainForm();
    // Two marked, one of them not in the list as it stands now, and one the
    // catalogue does not have.
    form->SetMarks({QStringLiteral("Kolvex Bitmap"), QStringLiteral("Liberation Serif"),
                    QStringLiteral("Not Installed")});
    QTest::mouseClick(form->OtherBtn, Qt::LeftButton); // TrueType only: no Kolvex Bitmap listed
    ASSERT_EQ(form->fontList().Count(), 6);
    const TGridRect selection{1, 2, 2, 4};
    form->MainGrid->SetSelection(selection);
    clickPrint(*form);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // The marks, not the selection: the whole of them.
    ASSERT_EQ(script.preselected, std::vector<TPrintRange>{TPrintRange::prAllPages});
    expectPages(pdf(), {{1, 2}});
    const QStringList words = pdfPageWords(pdf(), 1);
    EXPECT_TRUE(words.contains(QStringLiteral("Kolvex"))) << words.join(u' ').toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("Liberation")));
    EXPECT_FALSE(words.contains(QStringLiteral("DejaVu")));
    EXPECT_FALSE(words.contains(QStringLiteral("Installed")));
    // The screen's grid is as it was.
    EXPECT_EQ(form->fontList().Count(), 6);
    EXPECT_EQ(form->MainGrid->Selection(), selection);

    // Without marks the grid prints as before.
    form->ClearMarksClick();
    QFile::remove(pdf());
    form->MainGrid->SetSelection(TGridRect{1, 1, 1, 1});
    clickPrint(*form);
    expectPages(pdf(), {{1, 2, 3, 4, 5, 6}});
}
