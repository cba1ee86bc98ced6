// SPDX-License-Identifier: MIT
#include "printing/gridprinter.h"

#include "platform/vcl/application.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/form.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/screen.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kv {

TGridPrinter::TGridPrinter(QWidget *control, TPrinter &printer) : TControlPrinter(control, printer)
{
    // Throwing here runs the base destructor: surface restored, host form gone.
    const auto *source = qobject_cast<const TDrawGrid *>(control);
    if (!source)
        throw Exception(QStringLiteral("Cannot create Grid-Printer-Object!"));
    m_printGrid = new TDrawGrid(HostForm());
    m_printGrid->SetScrollBars(TScrollStyle::ssNone);
    CopyGridSettings(*source, *m_printGrid);
    // The grid reports a handler's exception itself and paints on; in a
    // printout it ends the print instead: the first one stops the drawing and
    // leaves Print.
    if (const TDrawCellEvent handler = m_printGrid->OnDrawCell) {
        m_printGrid->OnDrawCell = BindToContext<TDrawCellEvent>(
            &m_handlerContext, [this, handler](QObject *sender, qint32 col, qint32 row, const QRect &rect,
                                               TGridDrawState state) {
                if (m_drawError)
                    return;
                try {
                    handler(sender, col, row, rect, state);
                } catch (...) {
                    m_drawError = std::current_exception();
                }
            });
    }
    m_printGrid->SetScrollBars(TScrollStyle::ssNone);
    m_printGrid->move(0, 0);
    // Ink that reaches past its cell (a glyph taller than its row) is drawn
    // under the lines: every printed cell is closed.
    m_printGrid->LinesOverCells = true;
    // One beyond the last cell: nothing printed is selected or current.
    const qint32 col = m_printGrid->ColCount();
    const qint32 row = m_printGrid->RowCount();
    m_printGrid->SetSelection(TGridRect{col, row, col, row});
}

TGridPrinter::~TGridPrinter() = default;

const TDrawGrid &TGridPrinter::grid() const
{
    return *static_cast<const TDrawGrid *>(Control());
}

GridLayout TGridPrinter::layout() const
{
    const TDrawGrid &g = grid();
    GridLayout l;
    l.colWidths.resize(size_t(std::max<qint32>(g.ColCount(), 0)));
    for (qint32 c = 0; c < qint32(l.colWidths.size()); ++c)
        l.colWidths[size_t(c)] = g.ColWidths(c);
    l.rowHeights.resize(size_t(std::max<qint32>(g.RowCount(), 0)));
    for (qint32 r = 0; r < qint32(l.rowHeights.size()); ++r)
        l.rowHeights[size_t(r)] = g.RowHeights(r);
    l.fixedCols = g.FixedCols();
    l.fixedRows = g.FixedRows();
    l.lineWidth = g.GridLineWidth();
    return l;
}

qint16 TGridPrinter::SumColumnWidths(qint32 first, qint32 last) const
{
    return kv::SumColumnWidths(layout(), first, last);
}

qint16 TGridPrinter::SumRowHeights(qint32 first, qint32 last) const
{
    return kv::SumRowHeights(layout(), first, last);
}

qint16 TGridPrinter::ContentWidth() const
{
    return SumColumnWidths(0, grid().ColCount() - 1);
}

qint16 TGridPrinter::ContentHeight() const
{
    return SumRowHeights(0, grid().RowCount() - 1);
}

PrintRange TGridPrinter::Range() const
{
    const GridLayout l = layout();
    if (!SelectionOnly)
        return FullPrintRange(l);
    const TGridRect s = grid().Selection();
    return ClampPrintRange(l, PrintRange{s.Left, s.Top, s.Right, s.Bottom});
}

int TGridPrinter::PageCount() const
{
    const qint16 pageHeight =
        PageUnits(Printer().PageHeight(), Screen()->PixelsPerInch(), Printer().LogPixelsY());
    return int(PaginateRows(layout(), Range(), pageHeight).size());
}

void TGridPrinter::Print()
{
    // The page arithmetic comes from the control itself, the painting from the copy.
    const GridLayout l = layout();
    const PrintRange range = Range();
    SetupPage();
    std::vector<PageBand> bands = PaginateRows(l, range, PageHeightUnits());
    if (LastPageFirst)
        std::reverse(bands.begin(), bands.end());
    for (size_t i = 0; i < bands.size(); ++i) {
        if (i > 0) {
            Printer().NewPage();
            SetupPage();
        }
        const PageBand &band = bands[i];
        // When the range ends with the grid's last column, the copy reaches the
        // page's right edge, so that a sample runs on past that column there as
        // it does on the screen; otherwise the next column would show.
        const bool toTheEdge = range.lastCol >= qint32(l.colWidths.size()) - 1;
        m_printGrid->resize(toTheEdge ? std::max<int>(band.gridWidth, PageWidthUnits()) : band.gridWidth,
                            band.gridHeight);
        m_printGrid->SetLeftCol(range.firstCol);
        m_printGrid->SetTopRow(band.firstRow);
        paintPage();
        if (OnPagePrinted)
            OnPagePrinted(int(i) + 1);
    }
}

void TGridPrinter::paintPage()
{
    m_drawError = nullptr;
    m_printGrid->PaintTo(*Printer().Painter());
    if (m_drawError)
        std::rethrow_exception(std::exchange(m_drawError, nullptr));
}

void CopyGridSettings(const TDrawGrid &source, TDrawGrid &target)
{
    target.SetScrollBars(source.ScrollBars());
    // The font's size in screen pixels, so that on paper it scales with the
    // cells under the page mapping instead of following the printer's dots.
    QFont font = source.Font();
    if (font.pixelSize() <= 0)
        font.setPixelSize(
            std::max(1, int(std::lround(font.pointSizeF() * Screen()->PixelsPerInch() / 72.0))));
    target.SetFont(font);
    target.SetFontColor(source.FontColor());
    target.SetBorderStyle(source.BorderStyle());
    target.SetColor(source.Color());
    target.Ctl3D = source.Ctl3D;
    target.SetFixedColor(source.FixedColor());
    target.SetGridLineWidth(source.GridLineWidth());
    target.SetRowCount(source.RowCount());
    target.SetColCount(source.ColCount());
    target.SetFixedCols(source.FixedCols());
    target.SetFixedRows(source.FixedRows());
    target.OnDrawCell = source.OnDrawCell;
    for (qint32 i = 0; i < source.ColCount(); ++i)
        target.SetColWidths(i, source.ColWidths(i));
    for (qint32 j = 0; j < source.RowCount(); ++j)
        target.SetRowHeights(j, source.RowHeights(j));
}

} // namespace kv
