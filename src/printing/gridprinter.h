// SPDX-License-Identifier: MIT
#pragma once

#include "printing/controlprinter.h"
#include "printing/pagination.h"

#include <QObject>
#include <exception>
#include <functional>

namespace kv {

class TDrawGrid;

// Prints a grid page by page through an invisible copy of it (PrintGrid) that
// carries the grid's draw-cell handler, so that paper shows the screen's cells.
// The fixed rows and columns repeat on every page; rows never split.
class TGridPrinter : public TControlPrinter
{
public:
    // Raises "Cannot create Grid-Printer-Object!" for a control that is not a grid.
    explicit TGridPrinter(QWidget *control, TPrinter &printer);
    ~TGridPrinter() override;

    TDrawGrid *PrintGrid() const { return m_printGrid; }

    qint16 ContentWidth() const override;
    qint16 ContentHeight() const override;
    // Prints every page of the range into the running job.
    void Print() override;

    // Over the control's columns and rows, both ends included.
    qint16 SumColumnWidths(qint32 first, qint32 last) const;
    qint16 SumRowHeights(qint32 first, qint32 last) const;

    // The cells Print prints, and how many pages they take on this printer.
    PrintRange Range() const;
    int PageCount() const;

    // Prints the pages in reverse order, the last one first.
    bool LastPageFirst = false;

    // Runs after each page has been painted, with its number from 1.
    std::function<void(int page)> OnPagePrinted;

private:
    const TDrawGrid &grid() const;
    GridLayout layout() const;
    void paintPage();
    TDrawGrid *m_printGrid = nullptr;
    std::exception_ptr m_drawError;
    // Lives as long as this printer part: the print grid's cell handler is
    // bound to it, and the grid itself outlives this part by a moment.
    QObject m_handlerContext;
};

// Copies what the drawing of a grid depends on, counts before fixed counts.
void CopyGridSettings(const TDrawGrid &source, TDrawGrid &target);

} // namespace kv
