// SPDX-License-Identifier: MIT
#include "platform/vcl/drawgridaccessible.h"

#include "platform/vcl/drawgrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QScrollBar>

namespace kv {

namespace {

// Presents a TDrawGrid to assistive technology through Qt's accessibility interfaces. gridFactory
// makes one GridAccessible for a grid, which makes its CellAccessible objects on demand and
// remembers them by row and column. A cell holds just a guarded grid pointer and its coordinates,
// and reads text, place and state from the grid at the time of the call. While OnGetRowText is
// set, a row shrinks to a single cell in the first scrolling column. The functions at the end send
// Qt's events: one announces the current cell, the other resets the table, which empties the store
// of cells.
class GridAccessible;

// One cell, made when it is first asked for; the grid's interface owns it
// through Qt's registry and removes it with the grid or a change of counts.
class CellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    CellAccessible(TDrawGrid *grid, qint32 col, qint32 row) : m_grid(grid), m_col(col), m_row(row) {}

    // Only the upper bounds are tested here, since GridAccessible::cell refuses negative
    // coordinates before a cell is made. A cell of row 9 turns invalid once RowCount is 9 or less,
    // or when the grid is gone.
    bool isValid() const override
    {
        return m_grid && m_col < m_grid->ColCount() && m_row < m_grid->RowCount();
    }
    // A cell is a painted part of the grid and has no QObject, so it is registered with Qt by id
    // and not looked up by object.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // Qt keeps one interface per object, so this is the very GridAccessible that made the cell.
    // indexOfChild compares that pointer, and the header methods cast it.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        // A row of a grid read by rows: one cell, its name the row's.
        if (m_grid->OnGetRowText && m_row >= m_grid->FixedRows()) {
            if (t == QAccessible::Name)
                return m_grid->OnGetRowText(m_col, m_row);
            return {};
        }
        // Header rows come here in both modes, so a column header keeps its own cell text even
        // when the rows below are read whole.
        if (t == QAccessible::Name && m_grid->OnGetCellText)
            return m_grid->OnGetCellText(m_col, m_row);
        if (t == QAccessible::Description && m_grid->OnGetCellHint)
            return m_grid->OnGetCellHint(m_col, m_row);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRect cell = m_grid->CellRect(m_col, m_row);
        // Read by rows, the cell stands for its row, so the rectangles of the columns to its right
        // are joined to its own.
        if (m_grid->OnGetRowText && !cell.isEmpty()) {
            // The whole row in view.
            for (qint32 col = m_col + 1; col < m_grid->ColCount(); ++col)
                cell |= m_grid->CellRect(col, m_row);
        }
        if (cell.isEmpty())
            return {};
        QWidget *viewport = m_grid->viewport();
        // CellRect counts from the viewport's corner while Qt wants screen coordinates. Only the
        // corner needs mapping, the size stays the same.
        return QRect(viewport->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override
    {
        // The row is tested first, so a corner cell, where fixed rows and fixed columns cross, is
        // a column header.
        if (m_row < m_grid->FixedRows())
            return QAccessible::ColumnHeader;
        if (m_col < m_grid->FixedCols())
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool fixed = m_row < m_grid->FixedRows() || m_col < m_grid->FixedCols();
        // An empty rectangle means that no part of the cell is in view. The cell still exists and
        // keeps its text.
        if (m_grid->CellRect(m_col, m_row).isEmpty())
            s.invisible = s.offscreen = true;
        if (!fixed) {
            s.selectable = true;
            s.focusable = true;
            s.selected = isSelected();
            // Read by rows, the current column does not matter: the row's one cell has the focus
            // wherever the cursor stands in that row.
            s.focused = m_grid->hasFocus() && m_grid->Row() == m_row &&
                        (m_grid->OnGetRowText || m_grid->Col() == m_col);
        }
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the second base has to happen before the pointer becomes void *, because
        // that base lies at another address than this.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this)
                                                       : nullptr;
    }

    bool isSelected() const override
    {
        if (!isValid())
            return false;
        const TGridRect sel = m_grid->Selection();
        // Selection bounds are inclusive. Read by rows, only the row range decides, and fixed
        // cells are left out even when the rectangle covers them.
        const bool col = m_grid->OnGetRowText || (m_col >= sel.Left && m_col <= sel.Right);
        return col && m_row >= sel.Top && m_row <= sel.Bottom && m_row >= m_grid->FixedRows() &&
               m_col >= m_grid->FixedCols();
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    // Fixed cells give negative indexes: with two fixed columns, grid column 0 gives -2.
    // indexOfChild relies on this when it adds the fixed count back.
    int columnIndex() const override { return m_grid ? int(m_col - m_grid->FixedCols()) : -1; }
    int rowIndex() const override { return m_grid ? int(m_row - m_grid->FixedRows()) : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // Turns null when the grid is destroyed, which the methods test before they use it.
    QPointer<TDrawGrid> m_grid;
    // Column and row count from the grid's corner, fixed ones included, unlike the table indexes
    // given by columnIndex and rowIndex.
    qint32 m_col;
    qint32 m_row;
};

// The grid: its children are all of its cells, row by row, fixed ones
// included; the table's own rows and columns are the scrollable ones.
class GridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit GridAccessible(TDrawGrid *grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // The cells live in Qt's registry, not in this object, so they have to be removed there by
    // hand.
    ~GridAccessible() override { dropCells(); }

    // The cast holds because gridFactory makes this interface for a TDrawGrid only.
    TDrawGrid *grid() const { return static_cast<TDrawGrid *>(widget()); }
    // Read by rows: one column of cells, the first scrolling column's.
    bool byRows() const { return bool(grid()->OnGetRowText); }
    qint32 rowColumn() const { return grid()->FixedCols(); }
    // The columns assistive technology sees, fixed ones included.
    qint32 seenColumns() const
    {
        // Read by rows there is one column, or none when the grid has fixed columns only. Child
        // numbering is built on this count.
        return byRows() ? (grid()->ColCount() > rowColumn() ? 1 : 0) : grid()->ColCount();
    }
    qint32 seenColumn(qint32 index) const { return byRows() ? rowColumn() : index; }

    // The cell at grid coordinates, fixed ones included.
    QAccessibleInterface *cell(qint32 col, qint32 row) const
    {
        if (col < 0 || row < 0 || col >= grid()->ColCount() || row >= grid()->RowCount())
            return nullptr;
        // The row fills the upper 32 bits and the column the lower: row 2, column 3 gives
        // 0x0000000200000003. The bounds test above keeps negative values out of the key.
        const quint64 key = (quint64(quint32(row)) << 32) | quint32(col);
        if (const auto it = m_cells.constFind(key); it != m_cells.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto *made = new CellAccessible(grid(), col, row);
        // The registry takes ownership and gives back an id. Storing the id lets dropCells delete
        // the cell through the registry later.
        m_cells.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    void dropCells()
    {
        // This deletes the cell objects, so pointers handed out earlier must not be used
        // afterwards. Clearing the hash then makes cell() build new ones on the next request.
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return int(seenColumns() * grid()->RowCount()); }
    QAccessibleInterface *child(int index) const override
    {
        const qint32 cols = seenColumns();
        if (index < 0 || cols <= 0)
            return nullptr;
        // Children are numbered row by row: with four columns, index 9 is row 2, column 1. An
        // index past the last row is refused by cell().
        return cell(seenColumn(qint32(index % cols)), qint32(index / cols));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only this grid's own cells have a place here, a null child or another parent's gives -1.
        if (!child || child->parent() != this)
            return -1;
        const QAccessibleTableCellInterface *c =
            const_cast<QAccessibleInterface *>(child)->tableCellInterface();
        if (!c)
            return -1;
        // Header cells carry negative table indexes; count from the grid's corner.
        const qint32 col = byRows() ? 0 : c->columnIndex() + grid()->FixedCols();
        const qint32 row = c->rowIndex() + grid()->FixedRows();
        // The inverse of child(): with four columns, one fixed column and one fixed row, table row
        // 1 and column 0 become grid row 2 and column 1, so 2 * 4 + 1 = 9.
        return int(row * seenColumns() + col);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        qint32 col = -1, row = -1;
        if (grid()->MouseToCell(local, col, row)) {
            // Read by rows, a hit anywhere in a scrolling row means the row's cell. In a header
            // row only the first scrolling column has a cell, so a hit beside it finds nothing.
            if (byRows() && row >= grid()->FixedRows())
                col = rowColumn();
            if (byRows() && col != rowColumn())
                return nullptr;
            return cell(col, row);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        if (!grid()->hasFocus())
            return nullptr;
        return cell(byRows() ? rowColumn() : grid()->Col(), grid()->Row());
    }
    QString text(QAccessible::Text t) const override
    {
        // The current cell's text is the grid's value, read with its name.
        if (t == QAccessible::Value) {
            // The row callback is asked for scrolling rows only. A current row among the fixed
            // ones gives an empty value.
            if (byRows())
                return grid()->Row() >= grid()->FixedRows() ? grid()->OnGetRowText(rowColumn(), grid()->Row())
                                                            : QString();
            return grid()->OnGetCellText ? grid()->OnGetCellText(grid()->Col(), grid()->Row()) : QString();
        }
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        // Table indexes start at the first scrolling cell, so the fixed counts are added to reach
        // grid coordinates.
        return cell(qint32(column) + grid()->FixedCols(), qint32(row) + grid()->FixedRows());
    }
    int rowCount() const override
    {
        // Kept at zero when the grid has no more rows than fixed ones.
        return int(std::max<qint32>(0, grid()->RowCount() - grid()->FixedRows()));
    }
    int columnCount() const override
    {
        if (byRows())
            return grid()->ColCount() > grid()->FixedCols() ? 1 : 0;
        return int(std::max<qint32>(0, grid()->ColCount() - grid()->FixedCols()));
    }
    QString columnDescription(int column) const override
    {
        if (grid()->FixedRows() <= 0 || !grid()->OnGetCellText)
            return {};
        // The last fixed row, the one next to the data, describes the column: with two fixed rows
        // that is row 1.
        return grid()->OnGetCellText(qint32(column) + grid()->FixedCols(), grid()->FixedRows() - 1);
    }
    QString rowDescription(int row) const override
    {
        if (byRows() || grid()->FixedCols() <= 0 || !grid()->OnGetCellText)
            return {};
        return grid()->OnGetCellText(grid()->FixedCols() - 1, qint32(row) + grid()->FixedRows());
    }
    // Cuts the grid's selection down to existing scrolling cells, with inclusive bounds. If
    // nothing is left, Right is below Left or Bottom below Top, which callers must take as empty.
    TGridRect selectedRange() const
    {
        TGridRect sel = grid()->Selection();
        sel.Left = std::max(sel.Left, grid()->FixedCols());
        sel.Top = std::max(sel.Top, grid()->FixedRows());
        sel.Right = std::min(sel.Right, grid()->ColCount() - 1);
        sel.Bottom = std::min(sel.Bottom, grid()->RowCount() - 1);
        // Read by rows, a row is selected whole or not at all.
        if (byRows() && sel.Right >= sel.Left)
            sel.Left = sel.Right = rowColumn();
        return sel;
    }
    int selectedCellCount() const override
    {
        const TGridRect s = selectedRange();
        if (s.Right < s.Left || s.Bottom < s.Top)
            return 0;
        // Both ends count: columns 2 to 4 and rows 1 to 3 make 3 * 3 = 9 cells.
        return int((s.Right - s.Left + 1) * (s.Bottom - s.Top + 1));
    }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        const TGridRect s = selectedRange();
        for (qint32 row = s.Top; row <= s.Bottom; ++row)
            for (qint32 col = s.Left; col <= s.Right; ++col)
                cells << cell(col, row);
        return cells;
    }
    // A row (column) counts as selected when the selection spans it whole.
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        const TGridRect s = selectedRange();
        // Read by rows, Left and Right were both set to the row's column, so the test against the
        // last column would fail there and is skipped.
        if (s.Left == grid()->FixedCols() && (byRows() || s.Right == grid()->ColCount() - 1))
            for (qint32 row = s.Top; row <= s.Bottom; ++row)
                rows << int(row - grid()->FixedRows());
        return rows;
    }
    QList<int> selectedColumns() const override
    {
        QList<int> cols;
        const TGridRect s = selectedRange();
        // A column is whole when the selection runs from the first scrolling row to the last row
        // of the grid.
        if (s.Top == grid()->FixedRows() && s.Bottom == grid()->RowCount() - 1)
            for (qint32 col = s.Left; col <= s.Right; ++col)
                cols << int(col - grid()->FixedCols());
        return cols;
    }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    bool isColumnSelected(int column) const override { return selectedColumns().contains(column); }
    // Selecting goes through the keyboard and the mouse only.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Whatever the change, all cells go, since stored coordinates may no longer fit the grid.
    void modelChange(QAccessibleTableModelChangeEvent *) override { dropCells(); }

private:
    // Mutable because cell() is const, as Qt's query methods are, yet adds the cells it makes.
    mutable QHash<quint64, QAccessible::Id> m_cells;
};

QList<QAccessibleInterface *> CellAccessible::columnHeaderCells() const
{
    QList<QAccessibleInterface *> cells;
    if (!isValid())
        return cells;
    auto *table = static_cast<GridAccessible *>(parent());
    // Goes through the table's cell(), so header cells come from the same store as the others,
    // from the top row down.
    for (qint32 row = 0; row < m_grid->FixedRows(); ++row)
        cells << table->cell(m_col, row);
    return cells;
}

QList<QAccessibleInterface *> CellAccessible::rowHeaderCells() const
{
    QList<QAccessibleInterface *> cells;
    // A row read whole says its own number.
    if (!isValid() || m_grid->OnGetRowText)
        return cells;
    auto *table = static_cast<GridAccessible *>(parent());
    for (qint32 col = 0; col < m_grid->FixedCols(); ++col)
        cells << table->cell(col, m_row);
    return cells;
}

QAccessibleInterface *gridFactory(const QString &, QObject *object)
{
    // Qt asks its factories for any object, and null leaves other objects to the rest of them.
    if (auto *grid = qobject_cast<TDrawGrid *>(object))
        return new GridAccessible(grid);
    return nullptr;
}

} // namespace

void InstallDrawGridAccessibility()
{
    // The static's initializer runs once, so calling this again does not install the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void AccessibleCurrentCellChanged(TDrawGrid *grid)
{
    // Without the focus a moving cell is not announced, and without active assistive technology no
    // interfaces are built.
    if (!QAccessible::isActive() || !grid->hasFocus())
        return;
    auto *table = static_cast<GridAccessible *>(QAccessible::queryAccessibleInterface(grid));
    if (!table)
        return;
    const int index = int(table->indexOfChild(table->focusChild()));
    if (index < 0)
        return;
    // The event is sent for the table with the cell's child number. Qt resolves that number
    // through child(), so it must agree with indexOfChild.
    QAccessibleEvent focus(table, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent selection(table, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&selection);
}

void AccessibleCellsChanged(TDrawGrid *grid)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent reset(grid, QAccessibleTableModelChangeEvent::ModelReset);
    // Qt hands a table model event to the interface's modelChange, and that is where the cells are
    // dropped.
    QAccessible::updateAccessibility(&reset);
}

} // namespace kv
