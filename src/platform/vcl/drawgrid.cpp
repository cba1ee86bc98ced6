// SPDX-License-Identifier: MIT
#include "platform/vcl/drawgrid.h"

#include "platform/gdi/contrast.h"
#include "platform/vcl/application.h"
#include "platform/vcl/drawgridaccessible.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <exception>

namespace kv {

namespace {

// Draws a scrollable grid of cells with fixed header rows and columns and handles its selection,
// keyboard, mouse and sizing. Column widths, row heights, the first scrolling cell and the client
// size go into one Axis per direction, which painting, hit testing and scrolling all read.
// Keyboard and mouse input ends in moveCurrent or moveTopLeft, which clamp their cell, bring the
// scroll bars into line, ask for a repaint and then tell the handlers. Setters that alter counts
// or sizes pass through countsChanged or sizesChanged instead. The contents of a cell come from
// OnDrawCell, called while the grid paints.
constexpr int kSizingMargin = 2; // pixels either side of a line that grab it

} // namespace

TDrawGrid::TDrawGrid(QWidget *parent)
    : THintControl<QAbstractScrollArea>(parent),
      m_options({TGridOption::goFixedVertLine, TGridOption::goFixedHorzLine, TGridOption::goVertLine,
                 TGridOption::goHorzLine, TGridOption::goRangeSelect})
{
    // The size lists must hold one entry per column and row before applyBorder and SetScrollBars
    // below, since both reach updateScrollBars, which measures the grid through these lists.
    m_colWidths.fill(m_defaultColWidth, m_colCount);
    m_rowHeights.fill(m_defaultRowHeight, m_rowCount);
    m_anchor = m_current = QPoint(m_fixedCols, m_fixedRows);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    // paintGrid fills every pixel of the viewport: nothing beneath it is
    // painted first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are needed without a pressed button too, so that mouseMoveEvent can show the split
    // cursor over a line that can be dragged.
    viewport()->setMouseTracking(true);
    MarkKeyDispatcher(this);
    InstallDrawGridAccessibility();
    applyBorder();
    SetScrollBars(m_scrollBars);
    m_dragScroll = new QTimer(this);
    m_dragScroll->setInterval(60);
    // While the button is held outside the viewport and the mouse rests, no move events come. Each
    // tick repeats selectAt with the last point instead, so the selection goes on by a cell every
    // 60 ms. Once the point is inside again or the drag is over, the timer stops itself.
    connect(m_dragScroll, &QTimer::timeout, this, [this] {
        if (m_selecting && !viewport()->rect().contains(m_dragPoint))
            selectAt(m_dragPoint, m_options.contains(TGridOption::goRangeSelect));
        else
            m_dragScroll->stop();
    });
    // The bar's value is the index of the top row itself, not a pixel offset. Changes that
    // updateScrollBars makes are skipped, because m_topRow already holds the new value then.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_updatingScrollBars)
            moveTopLeft(m_leftCol, value);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_updatingScrollBars)
            moveTopLeft(value, m_topRow);
    });
    updateScrollBars();
}

TDrawGrid::~TDrawGrid() = default;

// Built anew from the members on each call, so no layout is cached that a setter would have to
// invalidate. It asks clientSize, which therefore must not call horizontal or vertical itself.
TDrawGrid::Axis TDrawGrid::horizontal() const
{
    return Axis{m_colWidths, m_fixedCols, m_leftCol, vertLineWidth(), clientSize().width()};
}

TDrawGrid::Axis TDrawGrid::vertical() const
{
    return Axis{m_rowHeights, m_fixedRows, m_topRow, horzLineWidth(), clientSize().height()};
}

int TDrawGrid::vertLineWidth() const
{
    // One of the two options is enough to reserve the line's width along the whole axis, so header
    // and scrolling cells stay aligned. Where a cell's own option is off, drawLines leaves the
    // reserved strip in the background colour.
    return m_options.contains(TGridOption::goFixedVertLine) || m_options.contains(TGridOption::goVertLine)
               ? m_gridLineWidth
               : 0;
}

int TDrawGrid::horzLineWidth() const
{
    return m_options.contains(TGridOption::goFixedHorzLine) || m_options.contains(TGridOption::goHorzLine)
               ? m_gridLineWidth
               : 0;
}

QSize TDrawGrid::clientSize() const
{
    // Laid out: the viewport knows. Sized while hidden (a printing copy, or
    // before the first show): the frame's inside less the scroll bars the
    // grid will need.
    if (!testAttribute(Qt::WA_PendingResizeEvent) && !isHidden())
        return viewport()->size();
    const QSize inside = contentsRect().size();
    const bool canH = m_scrollBars == TScrollStyle::ssHorizontal || m_scrollBars == TScrollStyle::ssBoth;
    const bool canV = m_scrollBars == TScrollStyle::ssVertical || m_scrollBars == TScrollStyle::ssBoth;
    bool needH = false;
    bool needV = false;
    // Each bar takes room from the other direction, so one look is not enough. With 200 by 100
    // pixels inside and bars 16 thick, the first pass measures 200 by 100; if it finds that the
    // columns do not fit, the second measures the rows against 84 pixels, which may call for the
    // vertical bar as well.
    for (int pass = 0; pass < 2; ++pass) {
        const int w = inside.width() - (needV ? verticalScrollBar()->sizeHint().width() : 0);
        const int h = inside.height() - (needH ? horizontalScrollBar()->sizeHint().height() : 0);
        // Made by hand with the trial width: horizontal() would ask clientSize again and never
        // come back.
        const Axis hAxis{m_colWidths, m_fixedCols, m_leftCol, vertLineWidth(), w};
        const Axis vAxis{m_rowHeights, m_fixedRows, m_topRow, horzLineWidth(), h};
        // The same test as the bar's range in updateScrollBars: a bar is needed when its maximum
        // lies above its minimum, the number of fixed columns. A grid already scrolled beyond
        // maxFirst keeps its bar.
        needH = canH && std::max(hAxis.maxFirst(), m_leftCol) > m_fixedCols;
        needV = canV && std::max(vAxis.maxFirst(), m_topRow) > m_fixedRows;
    }
    return QSize(std::max(0, inside.width() - (needV ? verticalScrollBar()->sizeHint().width() : 0)),
                 std::max(0, inside.height() - (needH ? horizontalScrollBar()->sizeHint().height() : 0)));
}

// Counts and sizes -----------------------------------------------------------

qint32 TDrawGrid::ColCount() const
{
    return m_colCount;
}

void TDrawGrid::SetColCount(qint32 count)
{
    count = std::max<qint32>(1, count);
    if (count == m_colCount)
        return;
    m_colCount = count;
    // Columns that stay keep their widths; added ones get the default width.
    m_colWidths.resize(count, m_defaultColWidth);
    // At least one scrolling column must remain, as the clamps to the range from m_fixedCols to
    // m_colCount - 1 need a lower bound no higher than the upper. Cutting a grid with 3 fixed
    // columns to 3 columns leaves 2 of them fixed.
    if (m_fixedCols >= count)
        m_fixedCols = count - 1;
    countsChanged();
}

qint32 TDrawGrid::RowCount() const
{
    return m_rowCount;
}

void TDrawGrid::SetRowCount(qint32 count)
{
    count = std::max<qint32>(1, count);
    if (count == m_rowCount)
        return;
    m_rowCount = count;
    m_rowHeights.resize(count, m_defaultRowHeight);
    if (m_fixedRows >= count)
        m_fixedRows = count - 1;
    countsChanged();
}

qint32 TDrawGrid::FixedCols() const
{
    return m_fixedCols;
}

void TDrawGrid::SetFixedCols(qint32 count)
{
    // The limit is the present column count, so a caller that wants more of both sets ColCount
    // first. In a grid of 5 columns a request for 8 fixed ones gives 4.
    count = std::clamp<qint32>(count, 0, m_colCount - 1);
    if (count == m_fixedCols)
        return;
    m_fixedCols = count;
    countsChanged();
}

qint32 TDrawGrid::FixedRows() const
{
    return m_fixedRows;
}

void TDrawGrid::SetFixedRows(qint32 count)
{
    count = std::clamp<qint32>(count, 0, m_rowCount - 1);
    if (count == m_fixedRows)
        return;
    m_fixedRows = count;
    countsChanged();
}

int TDrawGrid::DefaultRowHeight() const
{
    return m_defaultRowHeight;
}

void TDrawGrid::SetDefaultRowHeight(int height)
{
    m_defaultRowHeight = std::max(0, height);
    // Rows with a height of their own lose it here, so the default has to be set before single
    // rows are sized.
    m_rowHeights.fill(m_defaultRowHeight);
    sizesChanged();
}

int TDrawGrid::DefaultColWidth() const
{
    return m_defaultColWidth;
}

void TDrawGrid::SetDefaultColWidth(int width)
{
    m_defaultColWidth = std::max(0, width);
    m_colWidths.fill(m_defaultColWidth);
    sizesChanged();
}

int TDrawGrid::ColWidths(qint32 col) const
{
    // An index outside the grid gets the default width rather than an error, and SetColWidths
    // ignores such an index.
    return col >= 0 && col < m_colCount ? m_colWidths[col] : m_defaultColWidth;
}

void TDrawGrid::SetColWidths(qint32 col, int width)
{
    if (col < 0 || col >= m_colCount)
        return;
    width = std::max(0, width);
    if (m_colWidths[col] == width)
        return;
    m_colWidths[col] = width;
    sizesChanged();
}

int TDrawGrid::RowHeights(qint32 row) const
{
    return row >= 0 && row < m_rowCount ? m_rowHeights[row] : m_defaultRowHeight;
}

void TDrawGrid::SetRowHeights(qint32 row, int height)
{
    if (row < 0 || row >= m_rowCount)
        return;
    height = std::max(0, height);
    if (m_rowHeights[row] == height)
        return;
    m_rowHeights[row] = height;
    sizesChanged();
}

// Sizes a run of rows with a single layout, repaint and scroll bar update at the end, where a loop
// over the one-row setter would do all that for each changed row.
void TDrawGrid::SetRowHeights(qint32 first, const std::vector<int> &heights)
{
    bool changed = false;
    for (size_t i = 0; i < heights.size(); ++i) {
        // Added in 64 bits, so a large first row cannot overflow. Rows outside the grid are passed
        // over one by one: first = -1 with the heights 10 and 20 drops the 10 and gives row 0 the
        // 20.
        const qint64 row = qint64(first) + qint64(i);
        if (row < 0 || row >= m_rowCount)
            continue;
        const int height = std::max(0, heights[i]);
        if (m_rowHeights[qsizetype(row)] != height) {
            m_rowHeights[qsizetype(row)] = height;
            changed = true;
        }
    }
    if (changed)
        sizesChanged();
}

int TDrawGrid::GridLineWidth() const
{
    return m_gridLineWidth;
}

void TDrawGrid::SetGridLineWidth(int width)
{
    width = std::max(0, width);
    if (width == m_gridLineWidth)
        return;
    m_gridLineWidth = width;
    sizesChanged();
}

TGridOptions TDrawGrid::Options() const
{
    return m_options;
}

void TDrawGrid::SetOptions(TGridOptions options)
{
    m_options = options;
    // The line options decide whether room for lines is reserved, and goThumbTracking is handed to
    // the scroll bars, so a change of options needs the whole layout and not just a repaint.
    sizesChanged();
}

TScrollStyle TDrawGrid::ScrollBars() const
{
    return m_scrollBars;
}

void TDrawGrid::SetScrollBars(TScrollStyle style)
{
    m_scrollBars = style;
    const bool h = style == TScrollStyle::ssHorizontal || style == TScrollStyle::ssBoth;
    const bool v = style == TScrollStyle::ssVertical || style == TScrollStyle::ssBoth;
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updateScrollBars();
}

// Brings both ends of the selection and the first scrolling cell back into the scrolling part
// after a change of counts. The setters keep each fixed count below its total, without which
// std::clamp would get its bounds the wrong way round.
void TDrawGrid::clampCells()
{
    auto clampPoint = [this](QPoint &p) {
        p.setX(std::clamp<qint32>(p.x(), m_fixedCols, m_colCount - 1));
        p.setY(std::clamp<qint32>(p.y(), m_fixedRows, m_rowCount - 1));
    };
    clampPoint(m_anchor);
    clampPoint(m_current);
    m_leftCol = std::clamp<qint32>(m_leftCol, m_fixedCols, m_colCount - 1);
    m_topRow = std::clamp<qint32>(m_topRow, m_fixedRows, m_rowCount - 1);
}

void TDrawGrid::countsChanged()
{
    // Clamped first, because sizesChanged builds its axes from m_leftCol and m_topRow, which may
    // still point past the new end.
    clampCells();
    sizesChanged();
    AccessibleCellsChanged(this);
}

void TDrawGrid::sizesChanged()
{
    // Fewer or smaller rows than before: show the end without empty space.
    const qint32 oldCol = m_leftCol;
    const qint32 oldRow = m_topRow;
    // The minimum only ever moves the view back towards the start; a first row that still fills
    // the view stays where it is.
    m_topRow = std::min(m_topRow, vertical().maxFirst());
    m_leftCol = std::min(m_leftCol, horizontal().maxFirst());
    updateScrollBars();
    viewport()->update();
    notifyTopLeft(oldCol, oldRow);
}

// Selection and scrolling ----------------------------------------------------

TGridRect TDrawGrid::Selection() const
{
    // The anchor may lie on any side of the current cell, so the corners are sorted: anchor column
    // 5, row 7 and current column 3, row 2 give Left 3, Top 2, Right 5, Bottom 7. All four bounds
    // are part of the selection.
    TGridRect r{std::min(m_anchor.x(), m_current.x()), std::min(m_anchor.y(), m_current.y()),
                std::max(m_anchor.x(), m_current.x()), std::max(m_anchor.y(), m_current.y())};
    // Only the result is widened to whole rows. The anchor and the current cell keep their
    // columns, so they count again when goRowSelect is taken away.
    if (m_options.contains(TGridOption::goRowSelect)) {
        r.Left = m_fixedCols;
        r.Right = m_colCount - 1;
    }
    return r;
}

void TDrawGrid::SetSelection(TGridRect selection)
{
    // The bottom right corner becomes the current cell, the one that Row and Col report. The view
    // does not scroll and OnSelectionChanged does not run.
    m_anchor = QPoint(selection.Left, selection.Top);
    m_current = QPoint(selection.Right, selection.Bottom);
    viewport()->update();
}

qint32 TDrawGrid::Row() const
{
    return m_current.y();
}

void TDrawGrid::SetRow(qint32 row)
{
    FocusCell(m_current.x(), row, true);
}

qint32 TDrawGrid::Col() const
{
    return m_current.x();
}

void TDrawGrid::SetCol(qint32 col)
{
    FocusCell(col, m_current.y(), true);
}

void TDrawGrid::FocusCell(qint32 col, qint32 row, bool moveAnchor)
{
    // A move from code does not run OnSelectionChanged; keyboard and mouse call moveCurrent with
    // notify set. With moveAnchor false the anchor stays and the selection stretches to the new
    // cell.
    moveCurrent(col, row, !moveAnchor, false);
}

// The one way for keyboard, mouse and FocusCell to move the current cell. Callers may pass a cell
// beyond the edge, such as row - 1 in the first row; it is clamped to the scrolling part here.
void TDrawGrid::moveCurrent(qint32 col, qint32 row, bool extend, bool notify)
{
    col = std::clamp<qint32>(col, m_fixedCols, m_colCount - 1);
    row = std::clamp<qint32>(row, m_fixedRows, m_rowCount - 1);
    const QPoint oldAnchor = m_anchor;
    const QPoint oldCurrent = m_current;
    m_current = QPoint(col, row);
    if (!extend)
        m_anchor = m_current;
    // Before the comparison below, so that choosing the current cell again still brings it back
    // into view after the user has scrolled away. OnTopLeftChanged thus runs before
    // OnSelectionChanged, with the new current cell already in place.
    scrollIntoView(col, row);
    if (m_anchor == oldAnchor && m_current == oldCurrent)
        return;
    viewport()->update();
    // A plain click on the current cell of a larger selection moves only the anchor: that is a new
    // selection for the handler, but no new cell for assistive technology.
    if (m_current != oldCurrent)
        AccessibleCurrentCellChanged(this);
    if (notify)
        InvokeHandler([this] {
            if (OnSelectionChanged)
                OnSelectionChanged(this);
        });
}

qint32 TDrawGrid::TopRow() const
{
    return m_topRow;
}

void TDrawGrid::SetTopRow(qint32 row)
{
    moveTopLeft(m_leftCol, row);
}

qint32 TDrawGrid::LeftCol() const
{
    return m_leftCol;
}

void TDrawGrid::SetLeftCol(qint32 col)
{
    moveTopLeft(col, m_topRow);
}

qint32 TDrawGrid::VisibleRowCount() const
{
    return vertical().fullyVisible();
}

qint32 TDrawGrid::VisibleColCount() const
{
    return horizontal().fullyVisible();
}

// Scrolls so that the given cell is the first of the scrolling part. The limit is the last row and
// column, not maxFirst, so a caller can scroll until only the last row is left at the top, and
// updateScrollBars stretches the bar's range to match. When the clamped position is the present
// one, nothing is repainted or told.
void TDrawGrid::moveTopLeft(qint32 col, qint32 row)
{
    col = std::clamp<qint32>(col, m_fixedCols, m_colCount - 1);
    row = std::clamp<qint32>(row, m_fixedRows, m_rowCount - 1);
    if (col == m_leftCol && row == m_topRow)
        return;
    const qint32 oldCol = m_leftCol;
    const qint32 oldRow = m_topRow;
    m_leftCol = col;
    m_topRow = row;
    updateScrollBars();
    viewport()->update();
    notifyTopLeft(oldCol, oldRow);
}

void TDrawGrid::notifyTopLeft(qint32 oldCol, qint32 oldRow)
{
    if (oldCol == m_leftCol && oldRow == m_topRow)
        return;
    InvokeHandler([this] {
        if (OnTopLeftChanged)
            OnTopLeftChanged(this);
    });
}

void TDrawGrid::scrollIntoView(qint32 col, qint32 row)
{
    qint32 left = m_leftCol;
    qint32 top = m_topRow;
    if (row >= m_fixedRows) {
        const Axis v = vertical();
        // A row above the view becomes the top row. One below it moves the view forward just to
        // firstShowing, and the maximum keeps it from ever going back. With top row 5 and 4 rows
        // fully visible, rows 5 to 8 leave the view alone, row 3 makes 3 the top row, and row 9
        // scrolls forward.
        if (row < top)
            top = row;
        else if (row >= top + v.fullyVisible())
            top = std::max(top, v.firstShowing(row));
    }
    if (col >= m_fixedCols) {
        const Axis h = horizontal();
        if (col < left)
            left = col;
        else if (col >= left + h.fullyVisible())
            left = std::max(left, h.firstShowing(col));
    }
    moveTopLeft(left, top);
}

void TDrawGrid::updateScrollBars()
{
    if (m_updatingScrollBars)
        return;
    // setRange and setValue make the bars emit valueChanged. Without this flag the slots would
    // take a value from a half updated bar as the user's scrolling and call moveTopLeft with it.
    m_updatingScrollBars = true;
    const Axis v = vertical();
    const Axis h = horizontal();
    QScrollBar *vbar = verticalScrollBar();
    vbar->setTracking(m_options.contains(TGridOption::goThumbTracking));
    // The top row may lie beyond maxFirst. The maximum has to include it, or QScrollBar would cut
    // the value and the bar would no longer agree with m_topRow.
    vbar->setRange(m_fixedRows, std::max(v.maxFirst(), m_topRow));
    vbar->setSingleStep(1);
    vbar->setPageStep(std::max<qint32>(1, v.fullyVisible()));
    vbar->setValue(m_topRow);
    QScrollBar *hbar = horizontalScrollBar();
    hbar->setTracking(m_options.contains(TGridOption::goThumbTracking));
    hbar->setRange(m_fixedCols, std::max(h.maxFirst(), m_leftCol));
    hbar->setSingleStep(1);
    hbar->setPageStep(std::max<qint32>(1, h.fullyVisible()));
    hbar->setValue(m_leftCol);
    m_updatingScrollBars = false;

    // Qt shows or hides a scroll bar only when the event loop runs again;
    // lay out now, so that the client size is right at once.
    if (!isVisible())
        return;
    auto wanted = [](const QScrollBar *bar, Qt::ScrollBarPolicy policy) {
        return policy == Qt::ScrollBarAlwaysOn ||
               (policy == Qt::ScrollBarAsNeeded && bar->maximum() > bar->minimum());
    };
    // Setting the policy a bar already has makes Qt lay out its children at once. One such layout
    // places both bars, hence the else. It can resize the viewport and come back here through
    // resizeEvent, so the flag must be cleared by now.
    if (vbar->isVisibleTo(this) != wanted(vbar, verticalScrollBarPolicy()))
        setVerticalScrollBarPolicy(verticalScrollBarPolicy());
    else if (hbar->isVisibleTo(this) != wanted(hbar, horizontalScrollBarPolicy()))
        setHorizontalScrollBarPolicy(horizontalScrollBarPolicy());
}

void TDrawGrid::scrollContentsBy(int, int)
{
    // The scroll bars' values are TopRow and LeftCol; the slots repaint.
}

// Looks ------------------------------------------------------------------------

QColor TDrawGrid::Color() const
{
    // An invalid colour means that none was set, and the palette's is used. Because it is looked
    // up on each call, the grid follows a palette change with a mere repaint; setting an invalid
    // colour returns to this.
    return m_color.isValid() ? m_color : palette().color(QPalette::Base);
}

void TDrawGrid::SetColor(QColor color)
{
    m_color = color;
    viewport()->update();
}

QColor TDrawGrid::FixedColor() const
{
    return m_fixedColor.isValid() ? m_fixedColor : palette().color(QPalette::Button);
}

void TDrawGrid::SetFixedColor(QColor color)
{
    m_fixedColor = color;
    viewport()->update();
}

int TDrawGrid::BorderStyle() const
{
    return m_borderStyle;
}

void TDrawGrid::SetBorderStyle(int style)
{
    m_borderStyle = style ? 1 : 0;
    applyBorder();
}

void TDrawGrid::applyBorder()
{
    // A single border is one pixel wide, as the client sizes of a printing
    // copy expect.
    if (m_borderStyle == 0)
        setFrameStyle(QFrame::NoFrame);
    else
        setFrameStyle(Ctl3D ? (QFrame::Panel | QFrame::Sunken) : (QFrame::Box | QFrame::Plain));
    setLineWidth(1);
    // The frame's width comes out of the room for cells, so the bars are worked out again.
    updateScrollBars();
}

QFont TDrawGrid::Font() const
{
    return font();
}

void TDrawGrid::SetFont(const QFont &newFont)
{
    setFont(newFont);
    viewport()->update();
}

QColor TDrawGrid::FontColor() const
{
    return m_fontColor.isValid() ? m_fontColor : palette().color(QPalette::Text);
}

void TDrawGrid::SetFontColor(QColor color)
{
    m_fontColor = color;
    viewport()->update();
}

TCanvas *TDrawGrid::Canvas()
{
    return &m_canvas;
}

int TDrawGrid::ClientWidth() const
{
    return clientSize().width();
}

int TDrawGrid::ClientHeight() const
{
    return clientSize().height();
}

QRect TDrawGrid::CellRect(qint32 col, qint32 row) const
{
    const Axis h = horizontal();
    const Axis v = vertical();
    // -1 marks a column or row that is not among the visible ones; if either is missing the result
    // is a null rectangle. Otherwise it is in viewport coordinates and leaves out the grid lines.
    int x = -1;
    int y = -1;
    for (const Slot &s : h.visible())
        if (s.index == col)
            x = s.pos;
    for (const Slot &s : v.visible())
        if (s.index == row)
            y = s.pos;
    if (x < 0 || y < 0)
        return QRect();
    return QRect(x, y, m_colWidths[col], m_rowHeights[row]);
}

bool TDrawGrid::MouseToCell(const QPoint &point, qint32 &col, qint32 &row) const
{
    auto find = [](const Axis &axis, int p) -> qint32 {
        for (const Slot &s : axis.visible())
            if (p >= s.pos && p < s.pos + axis.extent(s.index))
                return s.index;
        return -1;
    };
    // Both directions are looked up on their own, so one may be found although the result is
    // false: a point below the last row still gives its column, with row -1.
    col = find(horizontal(), point.x());
    row = find(vertical(), point.y());
    return col >= 0 && row >= 0;
}

void TDrawGrid::Invalidate()
{
    viewport()->update();
}

// Painting ---------------------------------------------------------------------

void TDrawGrid::PaintTo(QPainter &painter)
{
    // A hidden grid can be painted too, as clientSize works out its size without a laid out
    // viewport. The grid's top left corner falls on the painter's origin, and the whole client
    // counts as dirty.
    const QRect client(QPoint(0, 0), clientSize());
    paintGrid(painter, client, client);
}

void TDrawGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    paintGrid(painter, viewport()->rect(), event->rect());
}

void TDrawGrid::paintGrid(QPainter &painter, const QRect &client, const QRect &dirty)
{
    painter.save();
    painter.setClipRect(client, Qt::IntersectClip);
    painter.fillRect(client, Color());
    // The lines in the text colour: black on a light desktop, light on a dark one.
    const QColor lineColor = palette().color(QPalette::Text);

    // The axes take their extent from the given client and not from clientSize, so that cells,
    // lines and clipping agree on the one area being painted.
    const Axis h{m_colWidths, m_fixedCols, m_leftCol, vertLineWidth(), client.width()};
    const Axis v{m_rowHeights, m_fixedRows, m_topRow, horzLineWidth(), client.height()};
    const QVector<Slot> cols = h.visible();
    const QVector<Slot> rows = v.visible();
    const int lv = h.line;
    const int lh = v.line;

    // Grid lines: one to the right of and one below every cell.
    const auto drawLines = [&] {
        for (const Slot &r : rows) {
            const int rh = m_rowHeights[r.index];
            for (const Slot &c : cols) {
                const int cw = m_colWidths[c.index];
                const bool fixed = r.index < m_fixedRows || c.index < m_fixedCols;
                // Both pieces reach over the crossing at the cell's lower right corner, so it is
                // filled even if only one kind of line is on. For a cell 10 wide and 5 high at 0,
                // 0 with lines of 1 pixel, the upright piece covers x 10, y 0 to 5 and the level
                // one x 0 to 10, y 5.
                if (lv > 0 &&
                    m_options.contains(fixed ? TGridOption::goFixedVertLine : TGridOption::goVertLine))
                    painter.fillRect(QRect(c.pos + cw, r.pos, lv, rh + lh), lineColor);
                if (lh > 0 &&
                    m_options.contains(fixed ? TGridOption::goFixedHorzLine : TGridOption::goHorzLine))
                    painter.fillRect(QRect(c.pos, r.pos + rh, cw + lv, lh), lineColor);
            }
        }
    };
    if (!LinesOverCells)
        drawLines();

    // Kept and put back at the end, so that a PaintTo called while this grid is already painting
    // does not take the canvas away from the outer paint.
    QPainter *previous = m_canvas.painter();
    m_canvas.setPainter(&painter);
    const bool focused = hasFocus();
    // Fixed cells first, then the scrolling ones, each row by row.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Slot &r : rows) {
            for (const Slot &c : cols) {
                const bool fixed = r.index < m_fixedRows || c.index < m_fixedCols;
                if (fixed != (pass == 0))
                    continue;
                const QRect rect(c.pos, r.pos, m_colWidths[c.index], m_rowHeights[r.index]);
                // The cell is widened by its lines before the test, so a cell whose line alone
                // touches the dirty area is painted as well.
                if (!rect.adjusted(0, 0, lv, lh).intersects(dirty))
                    continue;
                paintCell(painter, c.index, r.index, rect, focused);
            }
        }
    }
    if (LinesOverCells)
        drawLines();
    m_canvas.setPainter(previous);
    painter.restore();
    if (!m_paintError.isEmpty()) {
        // The message is copied into the timer's function before the member is cleared. With the
        // grid as context the call is dropped if the grid is destroyed before the event loop gets
        // to it.
        QTimer::singleShot(0, this, [message = m_paintError] { ShowExceptionMessage(message); });
        m_paintError.clear();
    }
}

void TDrawGrid::paintCell(QPainter &painter, qint32 col, qint32 row, const QRect &rect, bool focused)
{
    TGridDrawState state;
    const bool fixed = row < m_fixedRows || col < m_fixedCols;
    bool highlighted = false;
    if (fixed) {
        state |= TGridDrawFlag::gdFixed;
    } else {
        const TGridRect sel = Selection();
        // With goRowSelect a whole row is selected but just one cell of it is focused. Without the
        // keyboard focus no cell is, and the selection is shown by its fill alone.
        const bool isCurrent = focused && col == m_current.x() && row == m_current.y();
        if (isCurrent)
            state |= TGridDrawFlag::gdFocused;
        // The focused current cell stays filled like the rest of the
        // selection and gains a focus frame: with the focus it is the easier
        // to see, not the harder.
        if (col >= sel.Left && col <= sel.Right && row >= sel.Top && row <= sel.Bottom) {
            state |= TGridDrawFlag::gdSelected;
            highlighted = true;
        }
    }
    const QColor background =
        fixed ? FixedColor() : (highlighted ? palette().color(QPalette::Highlight) : Color());
    if (DefaultDrawing)
        painter.fillRect(rect, background);
    // Set anew for each cell, so a font or colour that a handler chose for one cell does not carry
    // over to the next. This also happens without DefaultDrawing, where the handler paints the
    // background itself.
    m_canvas.setFont(font());
    m_canvas.setFontColor(highlighted ? palette().color(QPalette::HighlightedText) : FontColor());
    m_canvas.setBrushColor(background);

    // Paired with the restore after the catch blocks, which is reached even when the handler
    // throws, so its pen, clipping or transformation does not leak into the rest of the paint.
    painter.save();
    // A failing handler must not open the error box in the middle of a paint:
    // the first failure of a paint is shown once the paint is over.
    try {
        DrawCell(col, row, rect, state);
    } catch (const std::exception &e) {
        if (m_paintError.isEmpty())
            m_paintError = QString::fromUtf8(e.what());
    } catch (...) {
        if (m_paintError.isEmpty())
            m_paintError = UnknownExceptionMessage();
    }
    painter.restore();

    if (!DefaultDrawing)
        return;
    if (fixed && Ctl3D && rect.width() > 1 && rect.height() > 1) {
        // The raised edge of a fixed cell in the palette's light shade.
        const QColor light = palette().color(QPalette::Light);
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), light);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), light);
    }
    if (state.testFlag(TGridDrawFlag::gdFocused))
        paintFocusFrame(painter, rect, highlighted);
}

void TDrawGrid::paintFocusFrame(QPainter &painter, const QRect &rect, bool highlighted) const
{
    // Two pixels wide along the inside of the cell (the text starts beyond
    // them), in whichever text colour stands out more both from the cell's
    // face and from the plain cells around it.
    if (rect.width() < 4 || rect.height() < 4)
        return;
    const QColor face = palette().color(highlighted ? QPalette::Highlight : QPalette::Base);
    const QColor around = Color();
    auto standing = [&](const QColor &c) {
        // A colour is worth its weaker contrast. One with 9 against the face but 1.2 against the
        // cells around it scores 1.2 and loses to one with 3 and 5, which scores 3.
        return std::min(ContrastRatio(c, face), ContrastRatio(c, around));
    };
    const QColor first = palette().color(QPalette::HighlightedText);
    const QColor second = palette().color(QPalette::Text);
    const QColor colour = standing(first) >= standing(second) ? first : second;
    QRegion ring(rect);
    // Taking out the inside leaves a band 2 pixels wide: a cell of 20 by 10 loses its inner 16 by
    // 6 and keeps its contents there.
    ring -= QRegion(rect.adjusted(2, 2, -2, -2));
    for (const QRect &part : ring)
        painter.fillRect(part, colour);
}

void TDrawGrid::DrawCell(qint32 col, qint32 row, const QRect &rect, TGridDrawState state)
{
    // Called directly and not through InvokeHandler, so that an exception reaches paintCell, which
    // keeps its message until the paint is over.
    if (OnDrawCell)
        OnDrawCell(this, col, row, rect, state);
}

void TDrawGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A larger view shows more of the end instead of empty space.
    const qint32 oldCol = m_leftCol;
    const qint32 oldRow = m_topRow;
    m_topRow = std::min(m_topRow, vertical().maxFirst());
    m_leftCol = std::min(m_leftCol, horizontal().maxFirst());
    updateScrollBars();
    notifyTopLeft(oldCol, oldRow);
}

void TDrawGrid::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        viewport()->update();
}

void TDrawGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    // After the grid's own focus is told, so that the current cell is the
    // one a screen reader reads.
    QTimer::singleShot(0, this, [this] {
        // The focus may have moved on before the timer fires; then another control is being read
        // and the cell must not be told.
        if (hasFocus())
            AccessibleCurrentCellChanged(this);
    });
}

void TDrawGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// Keyboard ---------------------------------------------------------------------

void TDrawGrid::keyPressEvent(QKeyEvent *event)
{
    // The handlers see the key before the grid does. If OnKeyDown does not keep it, the grid does
    // not move, and the event is accepted so that it does not travel on to the parent.
    const TKeyOutcome outcome = DispatchKey(this, event, OnKeyDown, OnKeyPress);
    if (!outcome.keyDownKept) {
        event->accept();
        return;
    }
    // A key that the grid has no use for is ignored, and Qt then offers it to the parent widget,
    // such as a dialog that closes on Escape.
    if (navigate(outcome.key, ShiftStateFromQt(event->modifiers())))
        event->accept();
    else
        event->ignore();
}

// Moves the view, the current cell or both for one key. True means the key belongs to the grid,
// even when nothing could move, as with Up in the first row. Targets are not checked here, since
// moveTopLeft and moveCurrent clamp them. Without goRangeSelect, Shift has no effect.
bool TDrawGrid::navigate(quint16 key, TShiftState shift)
{
    const bool ctrl = shift.testFlag(TShiftFlag::ssCtrl);
    const bool extend = shift.testFlag(TShiftFlag::ssShift) && m_options.contains(TGridOption::goRangeSelect);
    const bool rowSelect = m_options.contains(TGridOption::goRowSelect);
    qint32 col = m_current.x();
    qint32 row = m_current.y();
    const qint32 page = std::max<qint32>(1, VisibleRowCount());
    switch (key) {
    case VK_UP:
        if (ctrl) {
            // With Ctrl the view alone scrolls by a row; the current cell stays and may go out of
            // sight.
            moveTopLeft(m_leftCol, m_topRow - 1);
            return true;
        }
        --row;
        break;
    case VK_DOWN:
        if (ctrl) {
            moveTopLeft(m_leftCol, m_topRow + 1);
            return true;
        }
        ++row;
        break;
    case VK_LEFT:
        if (ctrl || rowSelect) {
            moveTopLeft(m_leftCol - (ctrl ? std::max<qint32>(1, VisibleColCount()) : 1), m_topRow);
            if (rowSelect)
                return true;
            // The current cell follows the view that has just scrolled. With 4 columns visible,
            // Ctrl+Left takes the first column from 10 to 6, and a current column of 12 becomes 6
            // + 4 - 1 = 9.
            col = std::min(col, m_leftCol + std::max<qint32>(1, VisibleColCount()) - 1);
            col = std::max(col, m_leftCol);
            break;
        }
        --col;
        break;
    case VK_RIGHT:
        if (ctrl || rowSelect) {
            moveTopLeft(m_leftCol + (ctrl ? std::max<qint32>(1, VisibleColCount()) : 1), m_topRow);
            if (rowSelect)
                return true;
            col = std::max(col, m_leftCol);
            break;
        }
        ++col;
        break;
    case VK_PRIOR:
        if (ctrl) {
            row = m_topRow;
        } else {
            // View and row move by the same page, so the current cell keeps its place on the
            // screen: top row 20, row 22 and a page of 10 give 10 and 12. Near the start both are
            // clamped to the first scrolling row.
            moveTopLeft(m_leftCol, m_topRow - page);
            row -= page;
        }
        break;
    case VK_NEXT:
        if (ctrl) {
            // The last row that is fully visible: top row 5 and a page of 4 give row 8, so the
            // view need not scroll.
            row = m_topRow + page - 1;
        } else {
            moveTopLeft(m_leftCol, m_topRow + page);
            row += page;
        }
        break;
    case VK_HOME:
        // Home alone goes to the first column of the same row, with Ctrl to the first cell of the
        // grid. When whole rows are selected a column means nothing, so Home goes to the first row
        // even without Ctrl. End mirrors this.
        if (ctrl || rowSelect)
            row = m_fixedRows;
        if (!rowSelect)
            col = m_fixedCols;
        break;
    case VK_END:
        if (ctrl || rowSelect)
            row = m_rowCount - 1;
        if (!rowSelect)
            col = m_colCount - 1;
        break;
    default:
        return false;
    }
    moveCurrent(col, row, extend, true);
    return true;
}

// Mouse ------------------------------------------------------------------------

TDrawGrid::Sizing TDrawGrid::sizingAt(const QPoint &point, qint32 &index, int &start) const
{
    const Axis h = horizontal();
    const Axis v = vertical();
    // Columns are sized only from within the fixed rows, rows only from within the fixed columns.
    // In the corner where both could match, the column wins. index and start are written only on a
    // hit.
    if (m_options.contains(TGridOption::goColSizing) && point.y() < v.fixedExtent()) {
        for (const Slot &s : h.visible()) {
            const int line = s.pos + m_colWidths[s.index];
            // Both ends count: a column at 0, 64 wide, with a line of 1 pixel is grabbed from x 62
            // to x 67.
            if (point.x() >= line - kSizingMargin && point.x() <= line + h.line + kSizingMargin) {
                index = s.index;
                start = s.pos;
                return Sizing::Col;
            }
        }
    }
    if (m_options.contains(TGridOption::goRowSizing) && point.x() < h.fixedExtent()) {
        for (const Slot &s : v.visible()) {
            const int line = s.pos + m_rowHeights[s.index];
            if (point.y() >= line - kSizingMargin && point.y() <= line + v.line + kSizingMargin) {
                index = s.index;
                start = s.pos;
                return Sizing::Row;
            }
        }
    }
    return Sizing::None;
}

void TDrawGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint p = event->position().toPoint();
    // Tested before the selection, as the grip reaches a few pixels into the cells beside the
    // line; a press there must not select one of them. The index and start found now serve the
    // whole drag.
    m_sizing = sizingAt(p, m_sizingIndex, m_sizingStart);
    if (m_sizing != Sizing::None)
        return;
    qint32 col = 0;
    qint32 row = 0;
    // A press on a fixed cell, or beyond the last one, leaves the selection as it is and starts no
    // drag.
    if (!MouseToCell(p, col, row) || col < m_fixedCols || row < m_fixedRows)
        return;
    m_selecting = true;
    const bool extend =
        (event->modifiers() & Qt::ShiftModifier) && m_options.contains(TGridOption::goRangeSelect);
    moveCurrent(col, row, extend, true);
}

void TDrawGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (m_sizing == Sizing::Col) {
        // Measured from the column's start at the press: a start of 100 and the pointer at 180
        // give 80. Left of the start the width stays at 1, so dragging never makes a column
        // vanish.
        SetColWidths(m_sizingIndex, std::max(1, p.x() - m_sizingStart));
        return;
    }
    if (m_sizing == Sizing::Row) {
        SetRowHeights(m_sizingIndex, std::max(1, p.y() - m_sizingStart));
        return;
    }
    if (m_selecting && (event->buttons() & Qt::LeftButton)) {
        // Kept for the timer, which has no mouse event of its own to take the position from.
        m_dragPoint = p;
        selectAt(p, m_options.contains(TGridOption::goRangeSelect));
        if (!viewport()->rect().contains(p) && !m_dragScroll->isActive())
            m_dragScroll->start();
        return;
    }
    qint32 index = 0;
    int start = 0;
    switch (sizingAt(p, index, start)) {
    case Sizing::Col:
        viewport()->setCursor(Qt::SplitHCursor);
        break;
    case Sizing::Row:
        viewport()->setCursor(Qt::SplitVCursor);
        break;
    case Sizing::None:
        viewport()->unsetCursor();
        break;
    }
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Ends both kinds of drag and stops the timer, so the grid does not scroll on after the
        // button is up.
        m_sizing = Sizing::None;
        m_selecting = false;
        m_dragScroll->stop();
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TDrawGrid::selectAt(const QPoint &point, bool extend)
{
    // Beyond an edge of the scrolling part the selection moves one cell on,
    // which scrolls the grid.
    const Axis h = horizontal();
    const Axis v = vertical();
    // Each direction is decided on its own, so a drag below the grid still follows the pointer's
    // column. With first row 10 and 5 fully visible, a point past the end picks row 15, which
    // moveCurrent scrolls into view; a point over the fixed rows picks row 9. Where no cell is
    // hit, as on empty space after the last row, the current index stays.
    auto pick = [](const Axis &axis, int p, qint32 current) -> qint32 {
        if (p < axis.fixedExtent())
            return std::max(axis.fixed, axis.first - 1);
        if (p >= axis.client)
            return axis.first + std::max<qint32>(1, axis.fullyVisible());
        for (const Slot &s : axis.visible())
            if (s.index >= axis.fixed && p >= s.pos && p < s.pos + axis.extent(s.index))
                return s.index;
        return current;
    };
    moveCurrent(pick(h, point.x(), m_current.x()), pick(v, point.y(), m_current.y()), extend, true);
}

} // namespace kv
