// SPDX-License-Identifier: MIT
// Prints a font-list-like grid of N rows to a PDF file and reports the time
// and the peak resident memory. Each size runs in a process of its own, so
// that the peaks compare: memory must not grow with the number of pages.
//   bench_printing            runs N = 300, 3000 and 30000
//   bench_printing N [file]   one run, one line of figures; keeps the PDF as file
#include "benchsupport.h"
#include "platform/gdi/canvas.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/printer.h"
#include "printing/gridprinter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace kv;

namespace {

// Given a row count, main calls runOnce, which fills in a three-column grid, sends it through
// TGridPrinter to a PDF and prints one line of figures. Without one, main starts this same program
// once per size, one after the other. No cell text is stored: OnDrawCell composes it from column
// and row whenever a cell is drawn. The clock runs from BeginDoc to EndDoc, leaving the grid's
// set-up out.
int runOnce(int rows, const QString &keep)
{
    TDrawGrid grid;
    grid.SetColCount(3);
    // Row 0 is the header, so 300 rows asked for become 301, with the data in rows 1 to 300.
    grid.SetRowCount(rows + 1);
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    grid.SetColWidths(0, 40);
    grid.SetColWidths(1, 200);
    grid.SetColWidths(2, 500);
    grid.SetRowHeights(0, 20);
    for (int r = 1; r <= rows; ++r)
        grid.SetRowHeights(r, 30);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    grid.SetFont(font);
    grid.OnDrawCell = [](QObject *sender, qint32 col, qint32 row, const QRect &rect, TGridDrawState) {
        QString text;
        if (row == 0)
            text = col == 1   ? QStringLiteral("Schriftart")
                   : col == 2 ? QStringLiteral("Beispiel")
                              : QString();
        else
            text = col == 0   ? QString::number(row)
                   : col == 1 ? QStringLiteral("Familie %1").arg(row)
                              : QStringLiteral("The quick brown fox jumps over the lazy dog %1").arg(row);
        static_cast<TDrawGrid *>(sender)->Canvas()->textRect(rect, rect.left() + 2, rect.top() + 2, text);
    };

    // Removed with its contents on return, so the PDF outlasts the run only when keep names a
    // file.
    QTemporaryDir dir;
    const QString file = keep.isEmpty() ? dir.filePath(QStringLiteral("bench.pdf")) : keep;
    TPrinter printer;
    printer.Setup().setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)));
    printer.SetResolution(600);
    printer.SetOutputFileName(file);
    printer.SetTitle(QStringLiteral("Kolvex Font-Viewer"));

    // The peak never falls, so set-up's share must be read before printing starts.
    const double before = peakResidentMiB();
    QElapsedTimer timer;
    timer.start();
    int pages = 0;
    printer.BeginDoc();
    {
        TGridPrinter gridPrinter(&grid, printer);
        gridPrinter.KeepColumnsTogether = true;
        // Holds the last page number reported; it stays 0 if none is, which is why the division
        // below uses at least 1.
        gridPrinter.OnPagePrinted = [&pages](int page) { pages = page; };
        gridPrinter.Print();
    }
    printer.EndDoc();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::printf("rows %6d  pages %5d  %9.1f ms  %6.2f ms/page  peak RSS %7.1f MiB (before printing %7.1f "
                "MiB)  file %8lld bytes\n",
                rows, pages, ms, ms / std::max(pages, 1), peakResidentMiB(), before,
                qint64(QFileInfo(file).size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Must precede the QApplication, which picks its platform while being constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1)
        return runOnce(QString::fromLocal8Bit(argv[1]).toInt(),
                       argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    for (const char *rows : {"300", "3000", "30000"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // The row count as argument sends the child into runOnce, so it starts no children itself.
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(rows)});
        // -1 waits without a time limit; the first child that fails ends the run, skipping the
        // larger sizes.
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
    }
    return 0;
}
