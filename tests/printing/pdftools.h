// SPDX-License-Identifier: MIT
#pragma once

// Reading printed PDF files back with poppler-utils, and a small font grid
// whose cells draw known texts, for the printing tests.

#include "platform/gdi/canvas.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <set>
#include <utility>
#include <vector>

using namespace kv;

inline QString runPdfTool(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdfInfoField(const QString &file, const QString &field)
{
    const QString info = runPdfTool(QStringLiteral("pdfinfo"), {file});
    for (const QString &line : info.split(QLatin1Char('\n')))
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    return QString();
}

// -1 when the file is missing or not a PDF.
inline int pdfPageCount(const QString &file)
{
    const QString pages = pdfInfoField(file, QStringLiteral("Pages"));
    return pages.isEmpty() ? -1 : pages.toInt();
}

// The words of one page (from 1).
inline QStringList pdfPageWords(const QString &file, int page)
{
    const QString text = runPdfTool(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), file, QStringLiteral("-")});
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// What the test grid's handler saw.
struct DrawnCell
{
    qint32 col, row;
    TGridDrawState state;
    QObject *sender;
};

// The text of a cell of the test grid: the two headers, row numbers, names.
inline QString testCellText(qint32 col, qint32 row)
{
    if (row == 0)
        return col == 1 ? QStringLiteral("Schriftart") : col == 2 ? QStringLiteral("Beispiel") : QString();
    if (col == 0)
        return QString::number(row);
    return col == 1 ? QStringLiteral("Name%1").arg(row) : QStringLiteral("Probe%1").arg(row);
}

// Three columns as in the main window: row numbers (fixed), names, samples;
// a 20-pixel header row and data rows of rowHeight.
inline void setUpTestGrid(TDrawGrid &grid, int dataRows, std::vector<DrawnCell> *drawn, int rowHeight = 30)
{
    grid.SetColCount(3);
    grid.SetRowCount(dataRows + 1);
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    grid.SetGridLineWidth(1);
    grid.SetColWidths(0, 40);
    grid.SetColWidths(1, 150);
    grid.SetColWidths(2, 400);
    grid.SetRowHeights(0, 20);
    for (int r = 1; r <= dataRows; ++r)
        grid.SetRowHeights(r, rowHeight);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    grid.SetFont(font);
    grid.OnDrawCell = [drawn](QObject *sender, qint32 col, qint32 row, const QRect &rect,
                              TGridDrawState state) {
        if (drawn)
            drawn->push_back({col, row, state, sender});
        auto *g = static_cast<TDrawGrid *>(sender);
        g->Canvas()->textRect(rect, rect.left() + 2, rect.top() + 2, testCellText(col, row));
    };
}

// The printer of the printing tests: Letter without margins at 300 dpi
// (2550 x 3300 dots; 1056 grid pixels high at 96 per inch), printing to the
// PDF file pdf.
inline void setUpTestPrinter(TPrinter &printer, const QString &pdf)
{
    printer.Setup().setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.SetResolution(300);
    printer.SetOutputFileName(pdf);
}
