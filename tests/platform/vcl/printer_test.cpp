// SPDX-License-Identifier: MIT
#include "platform/gdi/canvas.h"
#include "platform/vcl/printdialog.h"
#include "platform/vcl/printer.h"
#include "support/filesizelimit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kv;

namespace {

// Prints real jobs through TPrinter, reads the resulting PDF files back with pdfinfo and
// pdftotext, and then works the real Qt print dialog as a user would. A job runs from BeginDoc
// through drawing and NewPage to EndDoc or Abort, and goes either to the named file or, for a
// printer, to a callback that the test installs as the spooler. The failure tests limit the size
// of files to make the writing stop at chosen places. The dialog tests queue a timer before
// Execute, because Execute blocks until that timer's callback has closed the dialog.
QString runTool(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    // A tool that does not start, takes longer than 30 seconds or reports an error gives a null
    // string. The callers then find no matching line, so a missing tool shows up as a failed
    // expectation.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the number after "Pages:", which is 6 characters long, so "Pages:   2" gives 2. The result
// is -1 where the tool failed or printed no such line, which no expected count can match.
int pdfPages(const QString &file)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {file});
    for (const QString &line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Works as pdfPages does, on the "Title:" line. A file without a title and a failed tool both give
// a null string.
QString pdfTitle(const QString &file)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {file});
    for (const QString &line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(6).trimmed();
    return QString();
}

// The final "-" makes pdftotext write to standard output, which is what runTool returns.
QString pdfText(const QString &file)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// A letter page without margins at 300 dpi.
void letterAt300(TPrinter &printer)
{
    // Letter is 8.5 by 11 inches. Without margins the page at 300 dpi is 8.5 * 300 = 2550 by 11 *
    // 300 = 3300 pixels, the numbers the first job test expects.
    printer.Setup().setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.SetResolution(300);
}

// Needs a running job, as the printer has no painter after one. At 300 dpi the text is 60 / 300 =
// 0.2 inch high and its baseline starts one inch from the left and the top.
void drawLine(TPrinter &printer, const QString &text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(60);
    printer.Painter()->setFont(font);
    printer.Painter()->drawText(QPoint(300, 300), text);
}

class PrinterTest : public ::testing::Test
{
protected:
    // Each test gets a fresh folder, which is removed with its contents when the test ends.
    QTemporaryDir dir;
    QString file(const QString &name) const { return dir.filePath(name); }
    // Lists the files by name, so that a test can compare the whole list with the one file it
    // expects.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files); }
};

TEST_F(PrinterTest, AJobToAFileWritesItsPagesUnderTheTitle)
{
    TPrinter printer;
    letterAt300(printer);
    printer.SetOutputFileName(file(QStringLiteral("out.pdf")));
    printer.SetTitle(QStringLiteral("Kolvex Font-Viewer"));
    printer.SetCopies(3);
    EXPECT_FALSE(printer.Printing());

    printer.BeginDoc();
    ASSERT_TRUE(printer.Printing());
    // Three copies were asked for above, but a job to a file reports one once it has begun.
    EXPECT_EQ(printer.Copies(), 1);
    EXPECT_EQ(printer.PageNumber(), 1);
    EXPECT_EQ(printer.PageWidth(), 2550);
    EXPECT_EQ(printer.PageHeight(), 3300);
    EXPECT_EQ(printer.LogPixelsX(), 300);
    EXPECT_EQ(printer.LogPixelsY(), 300);
    ASSERT_NE(printer.Canvas(), nullptr);
    // The canvas draws through the job's own painter, so output made by way of either lands on the
    // same page.
    EXPECT_EQ(printer.Canvas()->painter(), printer.Painter());
    drawLine(printer, QStringLiteral("Erste Seite"));
    printer.NewPage();
    EXPECT_EQ(printer.PageNumber(), 2);
    drawLine(printer, QStringLiteral("Zweite Seite"));
    // Nothing under the file's name before the job is complete.
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("out.pdf"))));
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.Painter(), nullptr);

    EXPECT_EQ(entries(), QStringList{QStringLiteral("out.pdf")});
    // Readable like any other new file of the user's, not private.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(file(QStringLiteral("out.pdf"))).constData(), &info), 0);
    // umask() can only be read by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the file must have the mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
    // BeginDoc opens the first page and the single NewPage the second.
    EXPECT_EQ(pdfPages(file(QStringLiteral("out.pdf"))), 2);
    EXPECT_EQ(pdfTitle(file(QStringLiteral("out.pdf"))), QStringLiteral("Kolvex Font-Viewer"));
    const QString text = pdfText(file(QStringLiteral("out.pdf")));
    EXPECT_TRUE(text.contains(QLatin1String("Erste Seite")));
    EXPECT_TRUE(text.contains(QLatin1String("Zweite Seite")));
    // Ending again without a job does nothing.
    printer.EndDoc();
}

TEST_F(PrinterTest, AnAbortedJobLeavesNothingAndKeepsAnOldFile)
{
    QFile old(file(QStringLiteral("out.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // A known content tells the old file from anything the job might have put in its place.
    old.write("old");
    old.close();

    TPrinter printer;
    letterAt300(printer);
    printer.SetOutputFileName(old.fileName());
    printer.BeginDoc();
    drawLine(printer, QStringLiteral("Halb"));
    printer.NewPage();
    // The abort comes on the second page, when the job already has output to throw away.
    printer.Abort();
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(printer.Aborted());
    printer.EndDoc(); // after an abort: nothing

    EXPECT_EQ(entries(), QStringList{QStringLiteral("out.pdf")});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));

    // The next job starts afresh.
    printer.BeginDoc();
    // The mark of the abort lasts until the next BeginDoc, which clears it. The output name is
    // still set from before.
    EXPECT_FALSE(printer.Aborted());
    printer.EndDoc();
    // A job in which nothing was drawn still makes a file of one page.
    EXPECT_EQ(pdfPages(old.fileName()), 1);
}

TEST_F(PrinterTest, AFileThatCannotBeWrittenIsReported)
{
    TPrinter printer;
    // The folder "fehlt" is never created, so the file cannot be opened and BeginDoc itself has to
    // throw.
    printer.SetOutputFileName(file(QStringLiteral("fehlt/out.pdf")));
    try {
        printer.BeginDoc();
        ADD_FAILURE() << "no exception";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("out.pdf"))) << e.what();
    }
    // A failed start must leave the printer as it is without a job: not printing and without a
    // painter.
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.Painter(), nullptr);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(PrinterTest, ASystemPrinterGetsTheWholeJobAtTheEndOnly)
{
    struct Sent
    {
        QString printer, title;
        int pages;
        // Noted inside the callback, because the PDF exists only while the callback runs; once
        // EndDoc has returned it is gone.
        bool existed;
    };
    std::vector<Sent> sent;
    QString spooled;
    const TPrinter::ScopedSpooler spooler(
        [&](const QString &pdf, const QString &name, const QString &title, QString *) {
            spooled = pdf;
            sent.push_back({name, title, pdfPages(pdf), QFile::exists(pdf)});
            // True tells the printer that the job was taken.
            return true;
        });

    TPrinter printer;
    letterAt300(printer);
    printer.SetOutputFileName(QString());
    printer.SetPrinterName(QString());
    // With neither a file nor a printer named, the job has nowhere to go and must not begin.
    EXPECT_THROW(printer.BeginDoc(), std::exception); // no printer chosen
    EXPECT_FALSE(printer.Printing());

    printer.SetPrinterName(QStringLiteral("Buero"));
    EXPECT_EQ(printer.PrinterName(), QStringLiteral("Buero"));
    printer.SetTitle(QStringLiteral("Kolvex Font-Viewer"));
    printer.BeginDoc();
    drawLine(printer, QStringLiteral("Abgebrochen"));
    printer.Abort();
    // The aborted job had a page with text on it, yet the spooler was not called.
    EXPECT_TRUE(sent.empty());

    printer.BeginDoc();
    drawLine(printer, QStringLiteral("Eins"));
    printer.NewPage();
    // Finishing a page sends nothing either; the whole job is handed over by EndDoc in one call.
    EXPECT_TRUE(sent.empty());
    printer.EndDoc();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].printer, QStringLiteral("Buero"));
    EXPECT_EQ(sent[0].title, QStringLiteral("Kolvex Font-Viewer"));
    EXPECT_EQ(sent[0].pages, 2);
    EXPECT_TRUE(sent[0].existed);
    // The path was kept from the callback to check that the PDF is removed after it was handed
    // over.
    EXPECT_FALSE(QFile::exists(spooled));

    // A printer that refuses the job: the message names it.
    const TPrinter::ScopedSpooler refusing(
        [](const QString &, const QString &, const QString &, QString *error) {
            *error = QStringLiteral("offline");
            // False means refused. This spooler takes over from the first one while it is in
            // scope, and EndDoc turns the refusal into an exception.
            return false;
        });
    printer.BeginDoc();
    try {
        printer.EndDoc();
        ADD_FAILURE() << "no exception";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("Buero")));
    }
    // The job is over even though EndDoc threw, so the printer does not hang in a half-ended job.
    EXPECT_FALSE(printer.Printing());
}

// A job of three pages, each with an image that does not compress, so that
// the file is written out while the pages are drawn, not only at the end.
void printThreePages(TPrinter &printer)
{
    QImage noise(240, 240, QImage::Format_RGB32);
    // The fixed seed gives the same noise in each run. The tests depend on this, since they
    // measure the size of one job and then limit the next one to a byte less.
    QRandomGenerator random(13);
    printer.BeginDoc();
    for (int page = 1; page <= 3; ++page) {
        // The noise is drawn anew for each page, so that no page can share the image of another.
        // The alpha byte is set to 0xFF, as Format_RGB32 expects.
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate() | 0xFF000000u);
        printer.Painter()->drawImage(QPoint(100, 500), noise);
        drawLine(printer, QStringLiteral("Seite %1").arg(page));
        // There is no new page after the third, or the file would end with an empty fourth.
        if (page < 3)
            printer.NewPage();
    }
    printer.EndDoc();
}

// A file that cannot be opened gives an empty array, which differs from the "old" the caller looks
// for.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(PrinterTest, AFileThatDoesNotFitIsReportedAndTheOldOneStays)
{
    TPrinter printer;
    letterAt300(printer);
    const QString target = file(QStringLiteral("out.pdf"));
    printer.SetOutputFileName(target);
    printThreePages(printer);
    // The size of an undisturbed job is the measure for all the limits below.
    const qint64 whole = QFileInfo(target).size();
    // Three times 64 KiB is 196608 bytes. A smaller file could stay in memory until the end, and
    // the limits in the middle would not interrupt the drawing.
    ASSERT_GT(whole, 3 * 64 * 1024) << "the pages should fill more than the write buffer";
    ASSERT_EQ(pdfPages(target), 3);

    // The file system takes only so many bytes: in the header, in the first
    // page, in the middle, at the trailer, one byte short.
    for (const qint64 room : {qint64(0), qint64(300), qint64(70 * 1024), whole / 2, whole - 40, whole - 1}) {
        // Adds the limit to the message of a failing check, as the loop otherwise does not show
        // which one it was.
        SCOPED_TRACE(room);
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("old");
        old.close();
        QString message;
        {
            // The limit holds in this block only. Writing the old file before it and reading it
            // after must not fall under it.
            const FileSizeLimit full{rlim_t(room)};
            try {
                printThreePages(printer);
            } catch (const std::exception &e) {
                // If nothing is thrown the message stays empty, and the checks below fail.
                message = QString::fromUtf8(e.what());
            }
        }
        EXPECT_TRUE(message.contains(QLatin1String("out.pdf"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("nicht vollständig"))) << message.toStdString();
        EXPECT_FALSE(printer.Printing());
        EXPECT_EQ(entries(), QStringList{QStringLiteral("out.pdf")}) << "no partial file";
        EXPECT_EQ(readAll(target), QByteArray("old"));
    }

    // Exactly enough room is enough.
    {
        // Together with the limit of one byte less above, this pins the border: whole - 1 fails
        // and whole succeeds.
        const FileSizeLimit full{rlim_t(whole)};
        EXPECT_NO_THROW(printThreePages(printer));
    }
    EXPECT_EQ(QFileInfo(target).size(), whole);
    EXPECT_EQ(pdfPages(target), 3);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("out.pdf")});
}

TEST_F(PrinterTest, AnIncompleteJobIsNeverSentToAPrinter)
{
    int sent = 0;
    qint64 whole = 0;
    const TPrinter::ScopedSpooler spooler(
        [&](const QString &pdf, const QString &, const QString &, QString *) {
            // The size can only be taken here, while the PDF is there for the spooler.
            whole = QFileInfo(pdf).size();
            // Counts the call and accepts the job in one step, as the count is above 0 from the
            // first call on.
            return ++sent > 0;
        });
    TPrinter printer;
    letterAt300(printer);
    printer.SetPrinterName(QStringLiteral("Buero"));
    printThreePages(printer);
    ASSERT_EQ(sent, 1);
    for (const qint64 room : {qint64(100), whole / 2, whole - 1}) {
        SCOPED_TRACE(room);
        QString message;
        {
            const FileSizeLimit full{rlim_t(room)};
            try {
                printThreePages(printer);
            } catch (const std::exception &e) {
                message = QString::fromUtf8(e.what());
            }
        }
        EXPECT_TRUE(message.contains(QLatin1String("Buero"))) << message.toStdString();
        EXPECT_FALSE(printer.Printing());
    }
    // Only the undisturbed job was sent; none of the three cut short reached the spooler.
    EXPECT_EQ(sent, 1);
}

TEST_F(PrinterTest, OneLogicalUnitIsOneScreenPixelsInch)
{
    struct Case
    {
        int ppi, dpiX, dpiY;
    };
    // The second case has different resolutions across and down, and the third a different screen.
    // At 120 units to the inch and 300 dpi a unit is 2.5 pixels, at 96 units it is 3.125.
    for (const Case c : {Case{96, 300, 300}, Case{96, 600, 300}, Case{120, 300, 300}}) {
        QImage image(10, 10, QImage::Format_RGB32);
        // Nothing is drawn, only the painter's transform is read, so it does not matter that the
        // image is smaller than the inch mapped.
        QPainter painter(&image);
        SetWindowOrg(painter, 0, 0);
        SetWindowExt(painter, c.ppi, c.ppi);
        SetViewportExt(painter, c.dpiX, c.dpiY);
        const QPointF inch = painter.combinedTransform().map(QPointF(c.ppi, c.ppi));
        EXPECT_DOUBLE_EQ(inch.x(), c.dpiX);
        EXPECT_DOUBLE_EQ(inch.y(), c.dpiY);
        EXPECT_EQ(painter.combinedTransform().map(QPointF(0, 0)), QPointF(0, 0));
    }
}

TEST(PrintDialogTest, TheHookReplacesTheDialog)
{
    TPrinter printer;
    TPrintDialog dialog;
    dialog.Options = TPrintDialogOption::poSelection | TPrintDialogOption::poWarning;
    dialog.PrintRange = TPrintRange::prSelection;
    // Starts with another value than the dialog's range, so the check below fails if the hook was
    // not run.
    TPrintRange seen = TPrintRange::prAllPages;
    const TPrintDialog::ScopedExecuteHook hook([&](TPrintDialog &d, TPrinter &p) {
        seen = d.PrintRange;
        EXPECT_EQ(&p, &printer);
        // A change made by the hook must still be in the dialog after Execute, as a user's choice
        // would be.
        d.Copies = 2;
        return true;
    });
    EXPECT_TRUE(dialog.Execute(printer));
    EXPECT_EQ(seen, TPrintRange::prSelection);
    EXPECT_EQ(dialog.Copies, 2);
}

// The real dialog, closed by a timer the way a user closes it.
bool runRealDialog(TPrintDialog &dialog, TPrinter &printer, bool accept)
{
    // Queued before Execute, which does not return while the dialog is open. The timer fires once
    // the dialog's own event loop runs, and by then the dialog is the active modal widget.
    QTimer::singleShot(0, [accept] {
        auto *shown = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->testOption(QAbstractPrintDialog::PrintPageRange));
        if (accept)
            shown->accept();
        else
            shown->reject();
    });
    return dialog.Execute(printer);
}

TEST(PrintDialogTest, CancelChangesNothingAndOkReadsTheChoice)
{
    QTemporaryDir dir;
    TPrinter printer;
    printer.SetOutputFileName(dir.filePath(QStringLiteral("druck.pdf")));
    printer.SetCopies(1);
    TPrintDialog dialog;
    dialog.Options =
        TPrintDialogOption::poSelection | TPrintDialogOption::poWarning | TPrintDialogOption::poPrintToFile;
    dialog.PrintRange = TPrintRange::prSelection;
    // A count unlike both the printer's 1 and the dialog's starting value shows whether Cancel
    // leaves it alone and whether OK replaces it.
    dialog.Copies = 4;

    EXPECT_FALSE(runRealDialog(dialog, printer, false));
    EXPECT_EQ(dialog.PrintRange, TPrintRange::prSelection);
    EXPECT_EQ(dialog.Copies, 4);
    EXPECT_EQ(printer.Copies(), 1);

    // OK without a change: the selection, and one copy, as every showing starts.
    EXPECT_TRUE(runRealDialog(dialog, printer, true));
    EXPECT_EQ(dialog.PrintRange, TPrintRange::prSelection);
    // The 4 from before was not offered as the starting value: the dialog showed 1, and OK took
    // that over.
    EXPECT_EQ(dialog.Copies, 1);
    EXPECT_EQ(printer.OutputFileName(), dir.filePath(QStringLiteral("druck.pdf")));

    dialog.PrintRange = TPrintRange::prAllPages;
    EXPECT_TRUE(runRealDialog(dialog, printer, true));
    EXPECT_EQ(dialog.PrintRange, TPrintRange::prAllPages);
}

} // namespace

namespace {

// Runs the real dialog; act gets it once it is shown and closes it.
bool runDialog(TPrintDialog &dialog, TPrinter &printer, const std::function<void(QPrintDialog &)> &act)
{
    // Holding act by reference works because Execute blocks until act has closed the dialog, so
    // act is still alive when the timer fires.
    QTimer::singleShot(0, [&act] {
        auto *shown = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        act(*shown);
    });
    return dialog.Execute(printer);
}

// Whether the user can see a control of the dialog's options.
bool offered(QPrintDialog &d, const char *name)
{
    auto *w = d.findChild<QWidget *>(QLatin1String(name));
    // isHidden() is true only for a control hidden on its own account. One that merely sits in the
    // folded options still counts as offered, where isVisible() would say no. A control that does
    // not exist counts as not offered.
    return w && !w->isHidden();
}

TEST(PrintDialogTest, OnlyAllOrTheSelectionAndTheReverseOrderAreOffered)
{
    QTemporaryDir dir;
    TPrinter printer;
    printer.SetOutputFileName(dir.filePath(QStringLiteral("druck.pdf")));
    TPrintDialog dialog;
    dialog.Options =
        TPrintDialogOption::poSelection | TPrintDialogOption::poWarning | TPrintDialogOption::poPrintToFile;
    EXPECT_FALSE(printer.LastPageFirst());

    // The names are those of the controls inside Qt's own dialog. A name that is not found fails
    // the first list but passes the second.
    auto checkOffer = [](QPrintDialog &d) {
        for (const char *name : {"printAll", "printSelection", "copies", "reverse", "filename"})
            EXPECT_TRUE(offered(d, name)) << name;
        for (const char *name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
                                 "printCurrentPage", "pageSetCombo", "collate"})
            EXPECT_FALSE(offered(d, name)) << name;
        // The labels around the page range have to go together with its fields, or their text
        // would stand alone in the group.
        auto *range = d.findChild<QWidget *>(QStringLiteral("gbPrintRange"));
        ASSERT_NE(range, nullptr);
        for (QLabel *label : range->findChildren<QLabel *>())
            EXPECT_TRUE(label->isHidden()) << label->text().toStdString();
    };
    // Reverse order, then Cancel: the printer keeps its order.
    EXPECT_FALSE(runDialog(dialog, printer, [&](QPrintDialog &d) {
        checkOffer(d);
        d.findChild<QCheckBox *>(QStringLiteral("reverse"))->setChecked(true);
        d.reject();
    }));
    // The box was ticked before Cancel, so the printer must take the order over on OK only.
    EXPECT_FALSE(printer.LastPageFirst());
    // Reverse order, then OK: the printer has it for this print.
    EXPECT_TRUE(runDialog(dialog, printer, [&](QPrintDialog &d) {
        d.findChild<QCheckBox *>(QStringLiteral("reverse"))->setChecked(true);
        d.accept();
    }));
    EXPECT_TRUE(printer.LastPageFirst());
    // The dialog is shown again to check that the choice of controls is the same after a print in
    // reverse order. The box is not ticked this time.
    EXPECT_TRUE(runDialog(dialog, printer, [&](QPrintDialog &d) {
        checkOffer(d);
        d.accept();
    }));
}

// The copy count and the reverse order of one print are not carried into
// the next one unasked: every showing starts from one copy in order, also
// after a cancelled one.
TEST(PrintDialogTest, EveryShowingStartsFromOneCopyInOrder)
{
    QTemporaryDir dir;
    TPrinter printer;
    printer.SetOutputFileName(dir.filePath(QStringLiteral("druck.pdf")));
    TPrintDialog dialog;
    dialog.Options = TPrintDialogOption::poSelection | TPrintDialogOption::poPrintToFile;
    // Each round changes both settings, closes the dialog one way and then looks at what the next
    // showing starts with.
    for (const bool accept : {true, false}) {
        // runDialog passes on the result of Execute, which must be true after OK and false after
        // Cancel.
        EXPECT_EQ(runDialog(dialog, printer,
                            [&](QPrintDialog &d) {
                                d.findChild<QSpinBox *>(QStringLiteral("copies"))->setValue(3);
                                d.findChild<QCheckBox *>(QStringLiteral("reverse"))->setChecked(true);
                                accept ? d.accept() : d.reject();
                            }),
                  accept);
        if (accept) {
            EXPECT_EQ(dialog.Copies, 3);
            EXPECT_TRUE(printer.LastPageFirst());
        }
        // Both start with the wrong answer, so the checks fail if the callback is never run.
        int shownCopies = -1;
        bool shownReverse = true;
        EXPECT_TRUE(runDialog(dialog, printer, [&](QPrintDialog &d) {
            shownCopies = d.findChild<QSpinBox *>(QStringLiteral("copies"))->value();
            shownReverse = d.findChild<QCheckBox *>(QStringLiteral("reverse"))->isChecked();
            d.accept();
        }));
        EXPECT_EQ(shownCopies, 1) << (accept ? "after OK" : "after Cancel");
        EXPECT_FALSE(shownReverse) << (accept ? "after OK" : "after Cancel");
        // OK on the untouched second showing also writes its starting values back, so the 3 copies
        // and the reverse order of the print before are gone.
        EXPECT_EQ(dialog.Copies, 1);
        EXPECT_FALSE(printer.LastPageFirst());
    }
}

// With the selection preselected, the choice of all or the selection is in
// view at once, not behind "Options >>"; with all pages the dialog opens
// small as Qt has it.
TEST(PrintDialogTest, APreselectedSelectionOpensTheDialogWithItsChoicesShown)
{
    QTemporaryDir dir;
    TPrinter printer;
    printer.SetOutputFileName(dir.filePath(QStringLiteral("druck.pdf")));
    TPrintDialog dialog;
    dialog.Options = TPrintDialogOption::poSelection | TPrintDialogOption::poPrintToFile;
    for (const TPrintRange range : {TPrintRange::prSelection, TPrintRange::prAllPages}) {
        dialog.PrintRange = range;
        bool shown = false;
        bool selected = false;
        runDialog(dialog, printer, [&](QPrintDialog &d) {
            auto *selection = d.findChild<QAbstractButton *>(QStringLiteral("printSelection"));
            ASSERT_NE(selection, nullptr);
            // isVisible() also needs the parents to be shown, so it is false while the options are
            // folded. That is the difference looked for here, which isHidden() would not show.
            shown = selection->isVisible();
            selected = selection->isChecked();
            d.reject();
        });
        EXPECT_EQ(shown, range == TPrintRange::prSelection);
        EXPECT_EQ(selected, range == TPrintRange::prSelection);
    }
}

// Copies become files of their own ("list.pdf", "list-2.pdf"); Qt's dialog
// asked only about the first. Every file of the print that exists is named
// in one question; no answers it and leaves the dialog open with nothing
// written, yes prints.
TEST(PrintDialogTest, OneQuestionNamesEveryFileOfThePrintThatExists)
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list.pdf"));
    const QString list2 = dir.filePath(QStringLiteral("list-2.pdf"));
    const QString list3 = dir.filePath(QStringLiteral("list-3.pdf"));
    const struct
    {
        const char *what;
        QStringList existing;
        int copies;
        QMessageBox::StandardButton answer; // NoButton: closed unanswered, as an end of the session closes it
        QStringList named;                  // none: no question
        // Whether the dialog ends with OK. Where no question comes up it must be true, since
        // nothing stands in the way of the print.
        bool accepted;
    } cases[] = {
        {"nothing there", {}, 3, QMessageBox::Yes, {}, true},
        {"a later copy there, no", {list2}, 2, QMessageBox::No, {list2}, false},
        {"a later copy there, yes", {list2}, 2, QMessageBox::Yes, {list2}, true},
        {"the first and a later one, no", {list, list3}, 3, QMessageBox::No, {list, list3}, false},
        {"the first and a later one, closed unanswered",
         {list, list3},
         3,
         QMessageBox::NoButton,
         {list, list3},
         false},
        {"a copy beyond the count is no concern", {list3}, 2, QMessageBox::Yes, {}, true},
    };
    for (const auto &c : cases) {
        // The cases share one folder, so the files of the case before are removed first.
        for (const QString &file : {list, list2, list3})
            QFile::remove(file);
        for (const QString &file : c.existing) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("alt");
        }
        TPrinter printer;
        // A name other than the one typed in below shows at the end whether the dialog's choice
        // reached the printer.
        printer.SetOutputFileName(dir.filePath(QStringLiteral("anderes.pdf")));
        TPrintDialog dialog;
        dialog.Options = TPrintDialogOption::poPrintToFile;
        // Tells the dialog which files a print will write. For "list.pdf" and 3 copies these are
        // "list.pdf", "list-2.pdf" and "list-3.pdf"; for one copy the loop adds nothing.
        dialog.OutputFiles = [](const QString &file, int copies) {
            QStringList files{file};
            for (int copy = 2; copy <= copies; ++copy)
                files << QString(file).replace(QStringLiteral(".pdf"), QStringLiteral("-%1.pdf").arg(copy));
            return files;
        };
        QStringList questions;
        bool stillOpen = false;
        const bool accepted = runDialog(dialog, printer, [&](QPrintDialog &d) {
            d.findChild<QLineEdit *>(QStringLiteral("filename"))->setText(list);
            d.findChild<QSpinBox *>(QStringLiteral("copies"))->setValue(c.copies);
            // Every box the OK brings up is answered in turn.
            std::function<void()> answer = [&] {
                // As long as a box is open, it is noted, answered and looked for again. A second
                // question would therefore be recorded and make the count below fail instead of
                // blocking the test.
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    questions << box->text();
                    if (c.answer == QMessageBox::NoButton)
                        box->reject();
                    else
                        box->button(c.answer)->click();
                    // The next look has to wait for the event loop, so that the box just answered
                    // can finish closing. With the dialog as its context the timer is dropped if
                    // the dialog is destroyed first.
                    QTimer::singleShot(0, &d, answer);
                    return;
                }
                // With no box left, a dialog that is still visible was kept open by the answer. It
                // is closed here, or Execute would not return.
                stillOpen = d.isVisible();
                if (stillOpen)
                    d.reject();
            };
            // Queued before the click on OK, because the click does not return while a question is
            // open.
            QTimer::singleShot(0, &d, answer);
            d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        EXPECT_EQ(accepted, c.accepted) << c.what;
        EXPECT_EQ(stillOpen, !c.accepted) << c.what;
        ASSERT_EQ(questions.size(), c.named.isEmpty() ? 0 : 1)
            << c.what << ": " << questions.join(u'|').toStdString();
        if (!c.named.isEmpty()) {
            EXPECT_TRUE(questions.first().startsWith(
                QStringLiteral("Folgende Dateien bestehen bereits und werden ersetzt:")))
                << questions.first().toStdString();
            // Looks for whole paths: the path of "list.pdf" does not occur within that of
            // "list-2.pdf", so each file is found only if it is named itself.
            for (const QString &file : {list, list2, list3})
                EXPECT_EQ(questions.first().contains(QDir::toNativeSeparators(file)), c.named.contains(file))
                    << c.what << ": " << file.toStdString();
        }
        // Only an accepted dialog hands its file name to the printer; otherwise the name set
        // before stays.
        EXPECT_EQ(printer.OutputFileName(), c.accepted ? list : dir.filePath(QStringLiteral("anderes.pdf")))
            << c.what;
        // The dialog writes nothing itself: what was there stays.
        for (const QString &file : c.existing) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // This holds after a yes as well: agreeing to the replacement does not touch the
            // files, which is left to the print job.
            EXPECT_EQ(f.readAll(), QByteArray("alt")) << c.what;
        }
    }
}

TEST(PrintDialogTest, AFileInAFolderThatDoesNotExistIsRefusedSaying)
{
    QTemporaryDir dir;
    TPrinter printer;
    const QString missing = dir.filePath(QStringLiteral("fehlt/druck.pdf"));
    printer.SetOutputFileName(dir.filePath(QStringLiteral("druck.pdf")));
    TPrintDialog dialog;
    dialog.Options = TPrintDialogOption::poSelection | TPrintDialogOption::poPrintToFile;
    QString warning;
    bool stillOpen = false;
    EXPECT_FALSE(runDialog(dialog, printer, [&](QPrintDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("filename"))->setText(missing);
        // Waits for the warning that the click on OK brings up, and so has to be queued before
        // that click.
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                warning = box->text();
                box->accept();
            }
            // Looks at the dialog in a later turn of the event loop, when the warning has closed.
            // It then rejects the dialog to let Execute return.
            QTimer::singleShot(0, [&] {
                stillOpen = d.isVisible();
                d.reject();
            });
        });
        d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    }));
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(warning.contains(QStringLiteral("Der Ordner"))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("existiert nicht"))) << warning.toStdString();
    // The message names the folder that is absent, not only the file that was typed in.
    EXPECT_TRUE(warning.contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("fehlt")))));
    // The reason has to be the right one: a folder that does not exist must not be reported as
    // write-protected.
    EXPECT_FALSE(warning.contains(QStringLiteral("schreibgeschützt")));
    // The refused name did not reach the printer, which keeps the one set at the start.
    EXPECT_EQ(printer.OutputFileName(), dir.filePath(QStringLiteral("druck.pdf")));

    // A file in a folder that exists goes through.
    EXPECT_TRUE(runDialog(dialog, printer, [&](QPrintDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("filename"))
            ->setText(dir.filePath(QStringLiteral("neu.pdf")));
        // No timer is needed here: the folder exists and the file does not, so OK closes the
        // dialog without a message.
        d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    }));
    EXPECT_EQ(printer.OutputFileName(), dir.filePath(QStringLiteral("neu.pdf")));
}

} // namespace
