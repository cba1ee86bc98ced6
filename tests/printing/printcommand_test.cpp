// SPDX-License-Identifier: MIT
#include "platform/vcl/application.h"
#include "platform/vcl/printdialog.h"
#include "platform/vcl/printer.h"
#include "printing/pdftools.h"
#include "printing/printcommand.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using namespace kv;

namespace {

// Prints grids through PrintGrid and judges the result by the PDF files it leaves in a temporary
// folder and by the printer's state afterwards. The fixture replaces the print dialog with a hook
// that answers from a DialogScript, so a test fills in the script before it calls PrintGrid.
// PrintGrid blocks until the print is over; tests that must act meanwhile queue zero-delay timers
// first, which find the open dialog as the active modal widget. The file replacement test works
// without the fixture and drives the real dialog, and the last test checks the names of copies
// without printing.
const QString Title = QStringLiteral("Kolvex Font-Viewer");

// What the replaced dialog saw and answers.
struct DialogScript
{
    bool accept = true;
    int copies = 1;
    std::optional<TPrintRange> choose; // the user's choice; none keeps the preselection
    bool reverse = false;              // the user asks for the last page first
    // Gains one entry per run of the dialog, a cancelled one included.
    std::vector<TPrintRange> preselected;
};

class PrintCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test prints into a folder
        // that does not exist.
        ASSERT_TRUE(dir.isValid());
        setUpTestPrinter(printer, pdf());
        // The range is recorded first, before the script can cancel or overwrite it. A cancel
        // leaves before the printer and the number of copies are touched.
        m_dialog.emplace([this](TPrintDialog &d, TPrinter &p) {
            script.preselected.push_back(d.PrintRange);
            if (!script.accept)
                return false;
            p.SetLastPageFirst(script.reverse);
            d.Copies = script.copies;
            if (script.choose)
                d.PrintRange = *script.choose;
            return true;
        });
    }
    // The hook holds a pointer to the fixture, so it is removed here while script is still alive.
    void TearDown() override { m_dialog.reset(); }

    QString pdf(const QString &name = QStringLiteral("fonts.pdf")) const { return dir.filePath(name); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    TPrinter printer;
    TPrintDialog dialog;
    DialogScript script;
    std::vector<DrawnCell> drawn;

private:
    std::optional<TPrintDialog::ScopedExecuteHook> m_dialog;
};

TEST_F(PrintCommandTest, TheRangeIsPreselectedFromTheSelection)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 10, nullptr);
    script.accept = false;
    struct Case
    {
        TGridRect selection;
        TPrintRange expected;
    };
    // The rectangles read column, row, column, row. A single cell, {1, 3, 1, 3}, counts as no real
    // selection and gives all pages; a second column or a second row is enough to preselect the
    // selection.
    const Case cases[] = {
        {{1, 3, 1, 3}, TPrintRange::prAllPages},
        {{1, 3, 2, 3}, TPrintRange::prSelection},
        {{1, 3, 1, 4}, TPrintRange::prSelection},
    };
    for (const Case &c : cases) {
        grid.SetSelection(c.selection);
        // Starts from the opposite of the expected range, so a PrintGrid that left the range alone
        // would fail in each case.
        dialog.PrintRange =
            c.expected == TPrintRange::prAllPages ? TPrintRange::prSelection : TPrintRange::prAllPages;
        PrintGrid(grid, dialog, printer, Title);
        ASSERT_FALSE(script.preselected.empty());
        EXPECT_EQ(script.preselected.back(), c.expected);
    }
}

TEST_F(PrintCommandTest, CancelPrintsNothingAndKeepsTheTitle)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 10, &drawn);
    // A title other than the one passed to PrintGrid, so that setting it before the dialog is
    // answered would show.
    printer.SetTitle(QStringLiteral("Alt"));
    script.accept = false;
    PrintGrid(grid, dialog, printer, Title);
    EXPECT_EQ(printer.Title(), QStringLiteral("Alt"));
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(drawn.empty());
    EXPECT_FALSE(printer.Printing());
}

TEST_F(PrintCommandTest, EveryPageCarriesTheHeaders)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 120, nullptr);
    grid.SetSelection(TGridRect{1, 1, 1, 1});
    script.choose = TPrintRange::prAllPages;
    PrintGrid(grid, dialog, printer, Title);
    EXPECT_EQ(files(), QStringList{QStringLiteral("fonts.pdf")});
    const int pages = pdfPageCount(pdf());
    // With a single page the loop below would say nothing about headers on later pages.
    EXPECT_GE(pages, 2);
    EXPECT_EQ(pdfInfoField(pdf(), QStringLiteral("Title")), Title);
    EXPECT_EQ(printer.Title(), Title);
    QStringList all;
    for (int page = 1; page <= pages; ++page) {
        const QStringList words = pdfPageWords(pdf(), page);
        EXPECT_TRUE(words.contains(QStringLiteral("Schriftart"))) << page;
        EXPECT_TRUE(words.contains(QStringLiteral("Beispiel"))) << page;
        all += words;
    }
    // Every row and every column, from the first data row to the last.
    for (int row = 1; row <= 120; ++row) {
        // The list is searched for whole words, so "Name12" does not pass for "Name1". The pages
        // are pooled because the test does not fix which page a row falls on.
        EXPECT_TRUE(all.contains(QStringLiteral("Name%1").arg(row))) << row;
        EXPECT_TRUE(all.contains(QStringLiteral("Probe%1").arg(row))) << row;
    }
}

TEST_F(PrintCommandTest, ReverseOrderPrintsTheLastPageFirst)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 120, nullptr);
    // Reads the pages into memory, since the second print goes to the same path as the first.
    auto pagesOf = [&] {
        std::vector<QStringList> pages;
        for (int page = 1; page <= pdfPageCount(pdf()); ++page)
            pages.push_back(pdfPageWords(pdf(), page));
        return pages;
    };
    PrintGrid(grid, dialog, printer, Title);
    const std::vector<QStringList> forward = pagesOf();
    // One page would read the same in both orders, and with two a mere move of the last page to
    // the front would pass. Three tell 3, 2, 1 from 3, 1, 2.
    ASSERT_GE(forward.size(), 3u);
    EXPECT_TRUE(forward.front().contains(QStringLiteral("Name1")));

    script.reverse = true;
    PrintGrid(grid, dialog, printer, Title);
    const std::vector<QStringList> reversed = pagesOf();
    EXPECT_EQ(reversed, std::vector<QStringList>(forward.rbegin(), forward.rend()));
    EXPECT_TRUE(reversed.front().contains(QStringLiteral("Name120")));
    EXPECT_TRUE(reversed.front().contains(QStringLiteral("Schriftart")));
}

TEST_F(PrintCommandTest, TheSelectionPrintsItsCellsBesideTheFixedOnes)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 30, nullptr);
    grid.SetSelection(TGridRect{2, 7, 2, 7});
    script.choose = TPrintRange::prSelection; // the user marks the selection with one cell selected
    PrintGrid(grid, dialog, printer, Title);
    ASSERT_EQ(pdfPageCount(pdf()), 1);
    const QStringList words = pdfPageWords(pdf(), 1);
    // The whole list is compared, so nothing else may be printed: the heading of column 2, the
    // fixed cell of row 7 and the selected cell, but neither "Schriftart" nor "Name7".
    EXPECT_EQ(words,
              (QStringList{QStringLiteral("Beispiel"), QStringLiteral("7"), QStringLiteral("Probe7")}));
}

TEST_F(PrintCommandTest, EachCopyIsAJobAndAFileOfItsOwn)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 40, nullptr);
    script.copies = 3;
    PrintGrid(grid, dialog, printer, Title);
    // The list is sorted by name, and '-' sorts before '.', which puts the first copy last.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("fonts-2.pdf"), QStringLiteral("fonts-3.pdf"),
                                    QStringLiteral("fonts.pdf")}));
    for (const QString &name : files()) {
        EXPECT_EQ(pdfPageCount(pdf(name)), pdfPageCount(pdf())) << name.toStdString();
        EXPECT_EQ(pdfInfoField(pdf(name), QStringLiteral("Title")), Title);
    }
    // The later copies were written under numbered names. The printer must have its own name back,
    // or its next job would go to the wrong file.
    EXPECT_EQ(printer.OutputFileName(), pdf());
    EXPECT_EQ(printer.Copies(), 1);

    // None is printed when the dialog asks for none.
    QFile::remove(pdf());
    // The first file was removed above, so its absence afterwards proves that no job ran. The
    // numbered files of the earlier print are still in the folder.
    script.copies = 0;
    PrintGrid(grid, dialog, printer, Title);
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(PrintCommandTest, ThreeCopiesGoToAPrinterAsThreeJobsOfOneCopy)
{
    std::vector<int> jobs;
    std::optional<TPrinter::ScopedSpooler> spooler;
    spooler.emplace([&](const QString &file, const QString &, const QString &, QString *) {
        // Counts the pages while the file is being handed over, so the test does not depend on the
        // file outliving the call.
        jobs.push_back(pdfPageCount(file));
        return true;
    });
    TDrawGrid grid;
    setUpTestGrid(grid, 40, nullptr);
    printer.SetPrinterName(QStringLiteral("Buero"));
    script.copies = 3;
    PrintGrid(grid, dialog, printer, Title);
    spooler.reset();
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0], 2);
    EXPECT_EQ(jobs[1], 2);
    EXPECT_EQ(jobs[2], 2);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(PrintCommandTest, AnExceptionEndsTheJobAndTheLaterCopies)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 60, nullptr);
    // A copy of the handler, taken before it is replaced; calling grid.OnDrawCell from the new one
    // would recurse without end.
    const TDrawCellEvent draw = grid.OnDrawCell;
    int copy = 0;
    grid.OnDrawCell = [&](QObject *sender, qint32 col, qint32 row, const QRect &rect, TGridDrawState state) {
        // Counts the copies by the fixed cell of the first data row, which is drawn once per copy.
        // A cell of row 0 would not do, because the headings repeat on each page.
        if (row == 1 && col == 0)
            ++copy;
        // Row 50 of 60 lies on the second page, so the second copy fails when it already has a
        // page behind it.
        if (copy == 2 && row == 50)
            throw Exception(QStringLiteral("Zeichnen fehlgeschlagen"));
        draw(sender, col, row, rect, state);
    };
    script.copies = 3;
    try {
        PrintGrid(grid, dialog, printer, Title);
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Zeichnen fehlgeschlagen"));
    }
    EXPECT_FALSE(printer.Printing());
    // A third copy would have drawn row 1 again and raised the count to 3.
    EXPECT_EQ(copy, 2);
    // The first copy is complete; the failed one and the one after it left nothing.
    EXPECT_EQ(files(), QStringList{QStringLiteral("fonts.pdf")});
    EXPECT_EQ(pdfPageCount(pdf()), 2);
    EXPECT_EQ(printer.OutputFileName(), pdf());
}

TEST_F(PrintCommandTest, ALongPrintShowsItsProgressAndCanBeCancelled)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 300, nullptr); // 10 pages a copy
    script.copies = 2;
    QStringList labels;
    bool clicked = false;
    std::function<void()> watch = [&] {
        auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (progress && progress->isVisible()) {
            labels << progress->labelText();
            // Counts sightings of the dialog, not pages, so the same label may be collected twice.
            // The cancel has to fall within the first copy, because a finished copy would leave
            // its file behind.
            if (labels.size() == 3) {
                QPushButton *cancel = progress->findChild<QPushButton *>();
                ASSERT_NE(cancel, nullptr);
                EXPECT_EQ(cancel->text(), QStringLiteral("Abbrechen"));
                cancel->click();
                clicked = true;
                // Leaves without queuing the next look, which ends the polling.
                return;
            }
        }
        QTimer::singleShot(0, watch);
    };
    // Queued before the print starts; it fires once PrintGrid handles events.
    QTimer::singleShot(0, watch);
    PrintGrid(grid, dialog, printer, Title);
    ASSERT_TRUE(clicked);
    EXPECT_EQ(labels.front(), QStringLiteral("Seite 1 von 10, Kopie 1 von 2"));
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(printer.Aborted());
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The progress showed "Kolvex … Viewer" in its title bar: it is as wide as
// its title needs beside an icon and three buttons, and as its longest text
// needs, from its first page to its last.
TEST_F(PrintCommandTest, TheProgressIsAsWideAsItsTitleAndItsLongestText)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 300, nullptr); // 10 pages a copy
    script.copies = 2;
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    // Openbox's own theme takes about 80 pixels for the icon, the three
    // buttons and the gaps between them.
    const int titleNeeds = title.horizontalAdvance(Title) + 100;
    std::vector<int> widths;
    int textNeeds = 0;
    std::function<void()> watch = [&] {
        auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (progress && progress->isVisible()) {
            widths.push_back(progress->width());
            if (auto *label = progress->findChild<QLabel *>())
                textNeeds = std::max(textNeeds, label->fontMetrics().horizontalAdvance(
                                                    QStringLiteral("Seite 10 von 10, Kopie 2 von 2")));
        }
        // Goes on while a job runs, and also before it starts, when Printing() is still false but
        // no width has been collected.
        if (printer.Printing() || widths.empty())
            QTimer::singleShot(0, watch);
    };
    QTimer::singleShot(0, watch);
    PrintGrid(grid, dialog, printer, Title);
    ASSERT_FALSE(widths.empty());
    // Checking the first width is enough, since the last check demands that the smallest and the
    // largest are equal.
    EXPECT_GE(widths.front(), titleNeeds);
    EXPECT_GT(widths.front(), textNeeds);
    EXPECT_EQ(*std::min_element(widths.begin(), widths.end()),
              *std::max_element(widths.begin(), widths.end()));
}

TEST_F(PrintCommandTest, AShortPrintShowsNoProgress)
{
    TDrawGrid grid;
    setUpTestGrid(grid, 90, nullptr); // 3 pages
    bool seen = false;
    // The capture copies the old handler before the assignment replaces it. Looking from inside
    // the drawing catches a progress dialog without relying on a timer getting its turn.
    grid.OnDrawCell = [&, draw = grid.OnDrawCell](QObject *sender, qint32 col, qint32 row, const QRect &rect,
                                                  TGridDrawState state) {
        seen = seen || qobject_cast<QProgressDialog *>(QApplication::activeModalWidget()) != nullptr;
        draw(sender, col, row, rect, state);
    };
    PrintGrid(grid, dialog, printer, Title);
    EXPECT_EQ(pdfPageCount(pdf()), 3);
    EXPECT_FALSE(seen);
}

// With "list-2.pdf" in the folder, a print of two copies to "list.pdf" would
// replace it: the real dialog asks first, naming it, and a no writes
// nothing at all; a yes prints both copies.
TEST(PrintCommandFiles, APrintThatWouldReplaceTheFileOfALaterCopyAsksFirst)
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list.pdf"));
    const QString list2 = dir.filePath(QStringLiteral("list-2.pdf"));
    TDrawGrid grid;
    setUpTestGrid(grid, 5, nullptr);
    // The refusal has to come first: it expects no list.pdf, and the accepted round creates one.
    for (const bool yes : {false, true}) {
        {
            QFile old(list2);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("alt");
        }
        TPrinter printer;
        setUpTestPrinter(printer, dir.filePath(QStringLiteral("anderes.pdf")));
        TPrintDialog dialog;
        dialog.Options = TPrintDialogOption::poPrintToFile;
        QString question;
        // Fires inside the dialog's own event loop, as PrintGrid does not return while the dialog
        // is open.
        QTimer::singleShot(0, [&] {
            auto *shown = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            shown->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(list);
            shown->findChild<QSpinBox *>(QStringLiteral("copies"))->setValue(2);
            // Queued before the click on OK, because that click opens the question and does not
            // return until it is answered. The timer then fires in the question's event loop.
            QTimer::singleShot(0, shown, [&, shown] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    question = box->text();
                    box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
                }
                // After a no the print dialog is still open, and PrintGrid would wait for it
                // forever.
                if (!yes)
                    shown->reject();
            });
            shown->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        PrintGrid(grid, dialog, printer, Title);
        EXPECT_TRUE(question.contains(QDir::toNativeSeparators(list2))) << question.toStdString();
        // Neither path contains the other, so this shows that the question names just the file
        // that exists.
        EXPECT_FALSE(question.contains(QDir::toNativeSeparators(list))) << question.toStdString();
        EXPECT_EQ(QFile::exists(list), yes);
        if (yes) {
            EXPECT_EQ(pdfPageCount(list), 1);
            EXPECT_EQ(pdfPageCount(list2), 1);
        } else {
            QFile old(list2);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), QByteArray("alt"));
        }
    }
}

TEST(CopyFileNameTest, NumbersTheCopiesAfterTheFirst)
{
    struct Case
    {
        const char *file;
        int copy;
        const char *expected;
    };
    // The number goes before the last suffix of the file name: "fonts.tar.pdf" becomes
    // "fonts.tar-2.pdf". A dot in a folder name, as in "/tmp/a.b/fonts", or at the start of the
    // name, as in ".hidden", begins no suffix, so the number goes at the end. Copy 1 keeps its
    // name.
    const Case cases[] = {
        {"/tmp/fonts.pdf", 1, "/tmp/fonts.pdf"},     {"/tmp/fonts.pdf", 2, "/tmp/fonts-2.pdf"},
        {"/tmp/fonts.pdf", 12, "/tmp/fonts-12.pdf"}, {"/tmp/a.b/fonts", 3, "/tmp/a.b/fonts-3"},
        {"/tmp/.hidden", 2, "/tmp/.hidden-2"},       {"fonts.tar.pdf", 2, "fonts.tar-2.pdf"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CopyFileName(QString::fromUtf8(c.file), c.copy), QString::fromUtf8(c.expected)) << c.file;
}

} // namespace
