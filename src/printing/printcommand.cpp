// SPDX-License-Identifier: MIT
#include "printing/printcommand.h"

#include "platform/vcl/drawgrid.h"
#include "platform/vcl/onscreen.h"
#include "platform/vcl/printdialog.h"
#include "platform/vcl/printer.h"
#include "printing/gridprinter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <algorithm>
#include <memory>

namespace kv {

namespace {

// Thrown out of the page loop when the user cancels the progress.
struct PrintCancelled
{
};

// Puts the chosen file name back after the numbered copies.
struct FileNameGuard
{
    TPrinter &printer;
    QString fileName;
    ~FileNameGuard()
    {
        // An empty name means the loop never set a numbered one, so there is nothing to put back.
        // As a destructor this also runs when a cancel or an exception leaves PrintGrid.
        if (!fileName.isEmpty())
            printer.SetOutputFileName(fileName);
    }
};

} // namespace

// The first copy keeps the name; later ones get their number before the last dot of the file name:
// "out/list.pdf" becomes "out/list-2.pdf" for copy 2. Dots in directory names don't count. A name
// without a dot, or with only a leading one, gets the number at its end.
QString CopyFileName(const QString &fileName, int copy)
{
    if (copy <= 1)
        return fileName;
    const QFileInfo info(fileName);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QLatin1Char('-') + QString::number(copy);
    const QString numbered =
        dot > 0 ? QString(name.left(dot) + suffix + name.mid(dot)) : QString(name + suffix);
    // Cutting off just the name's length keeps the directory part exactly as it was given.
    return fileName.left(fileName.size() - name.size()) + numbered;
}

void PrintGrid(TDrawGrid &grid, TPrintDialog &dialog, TPrinter &printer, const QString &title,
               QWidget *progressParent)
{
    const TGridRect selection = grid.Selection();
    // A single selected cell has equal edges and counts as no selection, so the dialog then starts
    // with all pages.
    dialog.PrintRange = selection.Left < selection.Right || selection.Top < selection.Bottom
                            ? TPrintRange::prSelection
                            : TPrintRange::prAllPages;
    // A print to file writes a file for every copy; the dialog asks about
    // those that exist.
    dialog.OutputFiles = [](const QString &file, int copies) {
        QStringList files;
        for (int copy = 1; copy <= copies; ++copy)
            files << CopyFileName(file, copy);
        return files;
    };
    if (!dialog.Execute(printer))
        return;

    printer.SetTitle(title);
    const int copies = dialog.Copies;
    const QString fileName = printer.OutputFileName();
    const FileNameGuard guard{printer, fileName};
    std::unique_ptr<QProgressDialog> progress;
    const auto pageText = [copies](int page, int pages, int copy) {
        return QCoreApplication::translate("kv::TPrintCommand", "Seite %1 von %2, Kopie %3 von %4")
            .arg(page)
            .arg(pages)
            .arg(copy)
            .arg(copies);
    };

    // Each copy is a print job of its own, with its own grid printer.
    for (int copy = 1; copy <= copies; ++copy) {
        if (!fileName.isEmpty())
            printer.SetOutputFileName(CopyFileName(fileName, copy));
        try {
            printer.BeginDoc();
            // Lives only inside the try block, so the painter's state is restored before EndDoc,
            // or before Abort when an exception unwinds.
            TGridPrinter gridPrinter(&grid, printer);
            gridPrinter.KeepColumnsTogether = true;
            gridPrinter.SelectionOnly = dialog.PrintRange == TPrintRange::prSelection;
            gridPrinter.LastPageFirst = printer.LastPageFirst();

            // Counted only after SelectionOnly is set, because the range and so the page count
            // depend on it.
            const int pages = gridPrinter.PageCount();
            if (pages > ProgressPageThreshold) {
                if (!progress) {
                    progress = std::make_unique<QProgressDialog>(progressParent);
                    progress->setWindowTitle(title);
                    progress->setCancelButtonText(
                        QCoreApplication::translate("kv::TPrintCommand", "Abbrechen"));
                    progress->setWindowModality(Qt::ApplicationModal);
                    progress->setMinimumDuration(0);
                    // The value reaches the maximum at the end of every copy; with auto reset the
                    // dialog would reset itself there, though later copies reuse it.
                    progress->setAutoReset(false);
                    progress->setAutoClose(false);
                    // Wide enough for its title in the title bar and for the
                    // longest text it will show, so it neither cuts the one
                    // nor grows while the pages go by.
                    progress->setLabelText(pageText(pages, pages, copies));
                    const int width = std::max(progress->sizeHint().width(), TitleBarWidth(progress.get()));
                    progress->setMinimumWidth(width);
                    progress->resize(width, progress->sizeHint().height());
                }
                progress->setMaximum(pages);
                // The number counts pages already painted, so progress rises from 1 even when the
                // last page is printed first. The captured references are good because the handler
                // runs only inside Print below.
                gridPrinter.OnPagePrinted = [&, copy](int page) {
                    progress->setLabelText(pageText(page, pages, copy));
                    progress->show();
                    progress->setValue(page);
                    // Printing blocks the event loop, so a click on the cancel button gets through
                    // here, between two pages.
                    QCoreApplication::processEvents();
                    if (progress->wasCanceled())
                        throw PrintCancelled();
                };
            }
            gridPrinter.Print();
        } catch (const PrintCancelled &) {
            // Cancelling also drops the remaining copies, and the caller sees a normal return.
            printer.Abort();
            printer.EndDoc();
            return;
        } catch (...) {
            printer.Abort();
            printer.EndDoc();
            throw;
        }
        printer.EndDoc();
    }
}

} // namespace kv
