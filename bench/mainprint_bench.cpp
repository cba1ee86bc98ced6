// SPDX-License-Identifier: MIT
// Prints the main window's font list through its print button to a PDF file
// (the print dialog answered by a hook: A4, 10 mm margins, 600 dpi) and
// reports the time and the resident memory. Each case runs in a process of
// its own, so that one case's peak does not hide in another's.
//   bench_mainprint                      machine catalogue and 1000 bitmap
//                                        families, 20 rows selected and all rows
//   bench_mainprint CATALOGUE ROWS [COPIES [FILE]]
//                                        one case: CATALOGUE is "machine" or a
//                                        number of bitmap families, ROWS a
//                                        number of rows from the first or "all";
//                                        keeps the (last copy's) PDF as FILE
#include "app/mainform.h"
#include "benchsupport.h"
#include "platform/vcl/application.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/printdialog.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/speedbutton.h"
#include "support/fontfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

using namespace kv;

namespace {

int pdfPages(const QString &file)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    if (!info.waitForFinished(60000))
        return -1;
    for (const QByteArray &line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

int runOnce(const QString &catalogue, const QString &rowsArg, int copies, const QString &keep)
{
    std::unique_ptr<FontFixture> fixture;
    if (catalogue != QStringLiteral("machine")) {
        fixture = std::make_unique<FontFixture>();
        const int n = catalogue.toInt();
        for (int i = 0; i < n; ++i)
            fixture->addBdf(QStringLiteral("Bench Bitmap %1").arg(i, 5, 10, QLatin1Char('0')));
        fixture->apply();
    }
    QTemporaryDir dir;
    const QString file = keep.isEmpty() ? dir.filePath(QStringLiteral("fonts.pdf")) : keep;
    TPrintDialog::SetExecuteHook([&file, copies](TPrintDialog &dialog, TPrinter &printer) {
        dialog.Copies = copies;
        printer.Setup().setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)));
        printer.SetResolution(600);
        printer.SetOutputFileName(file);
        return true;
    });
    QString failure;
    SetExceptionSink([&failure](const QString &message) { failure = message; });

    TMainForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::fprintf(stderr, "window not exposed\n");
    QCoreApplication::processEvents();
    TDrawGrid *grid = form.MainGrid;
    const int families = grid->RowCount() - 1;
    const int rows = rowsArg == QStringLiteral("all") ? families : std::min(rowsArg.toInt(), families);
    if (rows < families)
        grid->SetSelection(TGridRect{1, 1, 2, rows});

    // Two prints one after the other: the first opens the outlines of every
    // printed family (kept for the process, as the screen keeps them), the
    // second shows what a print costs on its own.
    for (int pass = 1; pass <= 2; ++pass) {
        const double peakBefore = peakResidentMiB();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(form.PrintBtn, Qt::LeftButton);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const double peakAfter = peakResidentMiB();
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "print failed: %s\n", failure.toLocal8Bit().constData());
            return 1;
        }
        const int pages = pdfPages(file);
        std::printf("%-8s families %5d  rows %5d  copies %d  print %d  pages %4d  %7.0f ms  %5.1f ms/page  "
                    "peak %6.1f -> %6.1f MiB (+%5.1f)  resident %6.1f MiB  file %6.0f KiB\n",
                    catalogue.toLocal8Bit().constData(), families, rows, copies, pass, pages * copies, ms,
                    ms / std::max(pages * copies, 1), peakBefore, peakAfter, peakAfter - peakBefore,
                    residentMiB(), double(QFileInfo(file).size()) / 1024.0);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Kolvex Font-Viewer"));
    if (argc > 2)
        return runOnce(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                       argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 1,
                       argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
    const char *cases[][3] = {{"machine", "20", "1"}, {"machine", "all", "1"}, {"machine", "all", "3"},
                              {"1000", "20", "1"},    {"1000", "all", "1"},    {"1000", "all", "3"}};
    for (const auto &c : cases) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(c[0]), QString::fromLatin1(c[1]), QString::fromLatin1(c[2])});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
    }
    return 0;
}
