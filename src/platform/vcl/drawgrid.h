// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/canvas.h"
#include "platform/vcl/events.h"
#include "platform/vcl/gridaxis.h"
#include "platform/vcl/hint.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFlags>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <functional>
#include <vector>

class QPainter;
class QTimer;
#include <initializer_list>

namespace kv {

// A range of cells, both ends included.
struct TGridRect
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
    friend bool operator==(const TGridRect &, const TGridRect &) = default;
};

enum class TGridDrawFlag
{
    gdSelected = 1,
    gdFocused = 2,
    gdFixed = 4
};
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

enum class TGridOption
{
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking
};

// A set of grid options; reads like a set (contains, insert, <<) or like
// flags (testFlag, |).
class TGridOptions
{
public:
    constexpr TGridOptions() = default;
    constexpr TGridOptions(TGridOption option) : m_bits(bit(option)) {}
    constexpr TGridOptions(std::initializer_list<TGridOption> options)
    {
        for (TGridOption o : options)
            m_bits |= bit(o);
    }
    constexpr bool contains(TGridOption o) const { return (m_bits & bit(o)) != 0; }
    constexpr bool testFlag(TGridOption o) const { return contains(o); }
    TGridOptions &insert(TGridOption o)
    {
        m_bits |= bit(o);
        return *this;
    }
    TGridOptions &remove(TGridOption o)
    {
        m_bits &= ~bit(o);
        return *this;
    }
    TGridOptions &operator<<(TGridOption o) { return insert(o); }
    TGridOptions &operator|=(TGridOptions o)
    {
        m_bits |= o.m_bits;
        return *this;
    }
    friend constexpr TGridOptions operator|(TGridOptions a, TGridOptions b)
    {
        return fromBits(a.m_bits | b.m_bits);
    }
    friend constexpr TGridOptions operator|(TGridOption a, TGridOption b)
    {
        return TGridOptions(a) | TGridOptions(b);
    }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr quint32 bits() const { return m_bits; }
    friend constexpr bool operator==(TGridOptions a, TGridOptions b) { return a.m_bits == b.m_bits; }

private:
    static constexpr quint32 bit(TGridOption o) { return quint32(1) << int(o); }
    static constexpr TGridOptions fromBits(quint32 bits)
    {
        TGridOptions o;
        o.m_bits = bits;
        return o;
    }
    quint32 m_bits = 0;
};

enum class TScrollStyle
{
    ssNone,
    ssHorizontal,
    ssVertical,
    ssBoth
};

using TDrawCellEvent =
    std::function<void(QObject *sender, qint32 col, qint32 row, const QRect &rect, TGridDrawState state)>;
// A cell's text for assistive technology (the grid draws its cells itself).
using TGetCellTextEvent = std::function<QString(qint32 col, qint32 row)>;

// A grid of cells that its owner draws in OnDrawCell. Fixed rows stay at the
// top and fixed columns at the left; the rest scrolls by whole rows and
// columns (TopRow, LeftCol). Each cell is followed by a grid line to its
// right and below it. Only the cells in view are painted, so the row count
// costs nothing while painting.
class TDrawGrid : public THintControl<QAbstractScrollArea>
{
    Q_OBJECT
public:
    explicit TDrawGrid(QWidget *parent = nullptr);
    ~TDrawGrid() override;

    qint32 ColCount() const;
    void SetColCount(qint32 count);
    // FixedRows stays below RowCount: a row count of 1 leaves no fixed row,
    // and raising the count again does not bring it back.
    qint32 RowCount() const;
    void SetRowCount(qint32 count);
    qint32 FixedCols() const;
    void SetFixedCols(qint32 count);
    qint32 FixedRows() const;
    void SetFixedRows(qint32 count);

    // Setting a default gives every column (row) that size; new columns
    // (rows) get it as well.
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);
    int DefaultColWidth() const;
    void SetDefaultColWidth(int width);
    int ColWidths(qint32 col) const;
    void SetColWidths(qint32 col, int width);
    int RowHeights(qint32 row) const;
    void SetRowHeights(qint32 row, int height);
    // The heights of rows first, first + 1, ... at once: the same as setting
    // them one by one, with the scroll range worked out once at the end.
    void SetRowHeights(qint32 first, const std::vector<int> &heights);
    int GridLineWidth() const;
    void SetGridLineWidth(int width);

    TGridOptions Options() const;
    void SetOptions(TGridOptions options);
    TScrollStyle ScrollBars() const;
    void SetScrollBars(TScrollStyle style);

    // The selected range, from the anchor to the current cell. Set from code
    // it may lie beyond the last cell (then no cell is drawn as selected).
    TGridRect Selection() const;
    void SetSelection(TGridRect selection);
    // The current cell; setting it collapses the selection onto it and
    // scrolls it into view.
    qint32 Row() const;
    void SetRow(qint32 row);
    qint32 Col() const;
    void SetCol(qint32 col);
    void FocusCell(qint32 col, qint32 row, bool moveAnchor);
    // The first scrollable row and column in view.
    qint32 TopRow() const;
    void SetTopRow(qint32 row);
    qint32 LeftCol() const;
    void SetLeftCol(qint32 col);
    // Scrollable rows (columns) that fit whole below (beside) the fixed ones.
    qint32 VisibleRowCount() const;
    qint32 VisibleColCount() const;

    // The cells' background, the fixed cells' background and the text
    // colour come from the desktop's palette (base, button face, text) until
    // they are set; an invalid colour follows the palette again.
    QColor Color() const;
    void SetColor(QColor color);
    QColor FixedColor() const;
    void SetFixedColor(QColor color);
    // 0 none, 1 single.
    int BorderStyle() const;
    void SetBorderStyle(int style);
    bool Ctl3D = true;

    // The grid's font, the cells' default font (inherited from the parent
    // until set), and its colour.
    QFont Font() const;
    void SetFont(const QFont &font);
    QColor FontColor() const;
    void SetFontColor(QColor color);

    // The surface the handlers draw on; wraps the painter while painting.
    TCanvas *Canvas();
    int ClientWidth() const;
    int ClientHeight() const;
    // A cell's rectangle in the client area; empty when it is not in view.
    QRect CellRect(qint32 col, qint32 row) const;
    // The cell at a client point; false when there is none.
    bool MouseToCell(const QPoint &point, qint32 &col, qint32 &row) const;

    bool DefaultDrawing = true;
    // The grid lines drawn after the cells instead of before them, so that
    // what a cell draws past its edges never breaks a line (the printing
    // copy: every printed cell is closed).
    bool LinesOverCells = false;
    TDrawCellEvent OnDrawCell;
    // What a screen reader reads of a cell: its name and its description.
    TGetCellTextEvent OnGetCellText;
    TGetCellTextEvent OnGetCellHint;
    // When set, a screen reader reads each scrolling row as one cell named
    // by this (col is the first scrolling column): a table of one column,
    // whose header is that column's; a row is then spoken once, not once a
    // column.
    TGetCellTextEvent OnGetRowText;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    // After the user moved the current cell or the selection.
    TNotifyEvent OnSelectionChanged;
    // After TopRow or LeftCol changed.
    TNotifyEvent OnTopLeftChanged;

    // Repaint soon.
    void Invalidate();
    // Paints the grid as on screen (fixed rows at the top, fixed columns at
    // the left, then from TopRow / LeftCol as many cells as the client area
    // holds) into any painter, under its current transform, cut off at the
    // client area. Canvas() wraps that painter meanwhile; OnDrawCell gets this
    // grid as sender.
    void PaintTo(QPainter &painter);

protected:
    // Draws one cell after the default preparation; runs OnDrawCell. An
    // exception is shown in the error box after the paint.
    virtual void DrawCell(qint32 col, qint32 row, const QRect &rect, TGridDrawState state);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *event) override;

private:
    using Axis = GridAxis;
    using Slot = GridSlot;
    enum class Sizing
    {
        None,
        Col,
        Row
    };

    Axis horizontal() const;
    Axis vertical() const;
    QSize clientSize() const;
    int vertLineWidth() const;
    int horzLineWidth() const;
    void paintGrid(QPainter &painter, const QRect &client, const QRect &dirty);
    void paintCell(QPainter &painter, qint32 col, qint32 row, const QRect &rect, bool focused);
    void paintFocusFrame(QPainter &painter, const QRect &rect, bool highlighted) const;
    void countsChanged();
    void sizesChanged();
    void updateScrollBars();
    void moveTopLeft(qint32 col, qint32 row);
    void scrollIntoView(qint32 col, qint32 row);
    void moveCurrent(qint32 col, qint32 row, bool extend, bool notify);
    void clampCells();
    bool navigate(quint16 key, TShiftState shift);
    Sizing sizingAt(const QPoint &point, qint32 &index, int &start) const;
    void selectAt(const QPoint &point, bool extend);
    void applyBorder();
    void notifyTopLeft(qint32 oldCol, qint32 oldRow);

    qint32 m_colCount = 5;
    qint32 m_rowCount = 5;
    qint32 m_fixedCols = 1;
    qint32 m_fixedRows = 1;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 20;
    int m_gridLineWidth = 1;
    QVector<int> m_colWidths;
    QVector<int> m_rowHeights;
    TGridOptions m_options;
    TScrollStyle m_scrollBars = TScrollStyle::ssBoth;
    QPoint m_anchor;  // (col, row)
    QPoint m_current; // (col, row)
    qint32 m_topRow = 1;
    qint32 m_leftCol = 1;
    QColor m_color;      // invalid: the palette's base
    QColor m_fixedColor; // invalid: the palette's button face
    QColor m_fontColor;  // invalid: the palette's text
    int m_borderStyle = 1;
    TCanvas m_canvas;
    QString m_paintError;

    bool m_updatingScrollBars = false;
    bool m_selecting = false;
    Sizing m_sizing = Sizing::None;
    qint32 m_sizingIndex = 0;
    int m_sizingStart = 0;
    // While a drag selection is held beyond an edge, it goes on scrolling.
    QTimer *m_dragScroll = nullptr;
    QPoint m_dragPoint;
};

} // namespace kv
