// SPDX-License-Identifier: MIT
#include "app/charactergrid.h"

#include "app/facesample.h"
#include "catalogue/unicodeblocks.h"
#include "platform/gdi/fonthandle.h"
#include "platform/system/charactername.h"
#include "platform/vcl/clipboard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

namespace kv {

namespace {

// A character above U+FFFF becomes two UTF-16 units here, so the result can have length 2. The
// length 1 is passed because c is a single value with no terminating zero after it.
QString characterText(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// A mark that combines with the character before it is shown on a dotted
// circle, as character tables show it, not on whatever stands before it.
bool combines(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
           category == QChar::Mark_SpacingCombining;
}

// The tooltip and the accessible texts use this form whatever the font can draw; paintEvent uses
// it only when the face has the circle too.
QString shownText(char32_t c)
{
    return combines(c) ? QStringLiteral("\u25CC") + characterText(c) : characterText(c);
}

} // namespace

TCharacterGrid::TCharacterGrid(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Qt doesn't erase the viewport before a paint, so paintEvent has to cover all of it and
    // starts by filling it with the base colour.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QCoreApplication::translate("kv::TFamilyPage", "Zeichen"));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

TCharacterGrid::~TCharacterGrid() = default;

// Only drops the old font. The next paintEvent calls the new maker, with the size that the cells
// have by then.
void TCharacterGrid::setFontMaker(FontMaker maker)
{
    m_maker = std::move(maker);
    m_font.reset();
    viewport()->update();
}

// Characters of one block must stand next to each other, because layoutRows starts a new run at
// each change of block and decides on headings from the first and last character alone. The signal
// goes out even if the index stays 0, since another character may now stand behind it.
void TCharacterGrid::setCharacters(std::vector<char32_t> characters)
{
    m_chars = std::move(characters);
    m_current = m_chars.empty() ? -1 : 0;
    m_drawn = 0;
    verticalScrollBar()->setValue(0);
    layoutRows();
    viewport()->update();
    announce();
    Q_EMIT currentChanged(m_current);
}

// A text height of 16 gives cells of 40 pixels; a height of 12 would give 30 and is raised to 32.
int TCharacterGrid::cellSize() const
{
    // Room for a glyph of twice the interface's text height.
    return std::max(32, fontMetrics().height() * 5 / 2);
}

int TCharacterGrid::headingHeight() const
{
    return fontMetrics().height() + 8;
}

// Fills m_rows from top to bottom. A row with block -2 holds cells, any other value marks a
// heading, and first and count give its range in m_chars. Both y and first never decrease, which
// the binary searches in rowOf, indexAt and paintEvent rely on. With 12 columns, cells of 40 and
// headings of 24, a block of 14 characters gives a heading at 0 and cells at 24 and 64; the next
// heading starts at 104.
void TCharacterGrid::layoutRows()
{
    const int cell = cellSize();
    // At least one column even in a viewport narrower than a cell; with zero the loop over the
    // cells below would never advance.
    m_columns = std::max(1, viewport()->width() / cell);
    m_rows.clear();
    int y = 0;
    // One heading per run of characters of one block, when there are several.
    const bool headings =
        !m_chars.empty() && UnicodeBlockOf(m_chars.front()) != UnicodeBlockOf(m_chars.back());
    size_t i = 0;
    while (i < m_chars.size()) {
        const int block = UnicodeBlockOf(m_chars[i]);
        size_t end = i + 1;
        while (end < m_chars.size() && UnicodeBlockOf(m_chars[end]) == block)
            ++end;
        if (headings) {
            m_rows.push_back({y, block, int(i), int(end - i)});
            y += headingHeight();
        }
        for (size_t at = i; at < end; at += size_t(m_columns)) {
            m_rows.push_back({y, -2, int(at), int(std::min(end - at, size_t(m_columns)))});
            y += cell;
        }
        i = end;
    }
    m_contentHeight = y;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(cell);
    // Comes last because a new range can show or hide the scroll bar, which changes the viewport's
    // width and leads back here through resizeEvent. The rows are complete by then.
    verticalScrollBar()->setRange(0, std::max(0, m_contentHeight - viewport()->height()));
}

int TCharacterGrid::rowOf(int index) const
{
    // The last row of cells whose first character is at or before index.
    auto it = std::upper_bound(m_rows.begin(), m_rows.end(), index,
                               [](int i, const Row &row) { return i < row.first; });
    // A heading has the same first as the row of cells below it, but stands before it, so the step
    // back meets the cells first. An index of -1 or past the end matches no row and gives -1.
    while (it != m_rows.begin()) {
        --it;
        if (it->block == -2 && index >= it->first && index < it->first + it->count)
            return int(it - m_rows.begin());
    }
    return -1;
}

// In viewport coordinates, so the rectangle can lie outside the visible part. It is empty when no
// row holds the index.
QRect TCharacterGrid::cellRect(int index) const
{
    const int row = rowOf(index);
    if (row < 0)
        return {};
    const int cell = cellSize();
    const int col = index - m_rows[size_t(row)].first;
    return QRect(col * cell, m_rows[size_t(row)].y - verticalScrollBar()->value(), cell, cell);
}

int TCharacterGrid::indexAt(const QPoint &pos) const
{
    const int y = pos.y() + verticalScrollBar()->value();
    auto it =
        std::upper_bound(m_rows.begin(), m_rows.end(), y, [](int v, const Row &row) { return v < row.y; });
    if (it == m_rows.begin())
        return -1;
    --it;
    // Division rounds towards zero, so an x of -5 would also give column 0; the test below
    // therefore looks at pos.x() itself.
    const int col = pos.x() / cellSize();
    if (it->block != -2 || pos.x() < 0 || col >= it->count)
        return -1;
    return it->first + col;
}

void TCharacterGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QPalette &pal = palette();
    painter.fillRect(viewport()->rect(), pal.base());
    const int cell = cellSize();
    // The font is made on demand and kept until it is reset or the cell size changes; a cell of 40
    // asks for 24. Without a font the cells are still drawn, but empty.
    if (!m_font || m_fontEm != cell * 3 / 5) {
        m_fontEm = cell * 3 / 5;
        m_font = m_maker ? m_maker(m_fontEm) : nullptr;
    }
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    auto it =
        std::upper_bound(m_rows.begin(), m_rows.end(), top, [](int v, const Row &row) { return v < row.y; });
    // The search finds the first row starting below the top edge; the row before it may still
    // reach into view. With rows at 0, 24 and 64 and top at 30, painting starts at the row at 24.
    if (it != m_rows.begin())
        --it;
    for (; it != m_rows.end() && it->y < bottom; ++it) {
        const int y = it->y - top;
        if (it->block != -2) {
            const QRect heading(4, y, viewport()->width() - 8, headingHeight());
            QFont bold = font();
            bold.setBold(true);
            painter.setFont(bold);
            painter.setPen(pal.color(QPalette::Text));
            painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter,
                             BlockCountText(TBlockCount{it->block, it->count}));
            continue;
        }
        for (int col = 0; col < it->count; ++col) {
            const int index = it->first + col;
            const QRect box(col * cell, y, cell, cell);
            const bool current = index == m_current;
            painter.fillRect(box.adjusted(1, 1, -1, -1), current ? pal.highlight() : pal.base());
            painter.setPen(pal.color(QPalette::Mid));
            // A one-pixel outline covers one pixel more than its rectangle to the right and below,
            // so the rectangle is reduced to stay within the cell.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            if (m_font) {
                // On the dotted circle where the face has one.
                const char32_t c = m_chars[size_t(index)];
                const QString text = combines(c) && m_font->drawsEveryCharacter(shownText(c))
                                         ? shownText(c)
                                         : characterText(c);
                const int width = FaceLineSize(*m_font, text).width();
                // A text wider than the cell gets a negative offset and so stays centred: width 50
                // in a cell of 40 starts 5 pixels to the left.
                DrawFaceLine(painter, box.adjusted(1, 1, -1, -1), box.left() + (cell - width) / 2, *m_font,
                             text, pal.color(current ? QPalette::HighlightedText : QPalette::Text));
            }
            // Counts cells painted since the last setCharacters, repeated paints included.
            ++m_drawn;
        }
    }
    if (hasFocus() && m_current >= 0) {
        const QRect focus = cellRect(m_current);
        if (!focus.isEmpty()) {
            QPen pen(pal.color(QPalette::Text));
            pen.setStyle(Qt::DotLine);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(focus.adjusted(2, 2, -3, -3));
        }
    }
}

void TCharacterGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    layoutRows();
    // A new width can change the number of columns and move the current cell to another row. With
    // no current character this does nothing.
    ensureVisible(m_current);
}

void TCharacterGrid::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The cell size follows the interface font, so both the glyph font and the rows are out of
        // date.
        m_font.reset();
        layoutRows();
    }
}

QSize TCharacterGrid::sizeHint() const
{
    const int cell = cellSize();
    return QSize(cell * 12 + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), cell * 7);
}

// Out-of-range values are clamped, so the arrow keys can pass index - 1 or index + 1 unchecked. At
// either end the index then stays the same and no signal is sent. The signal comes last, when
// position, scrolling and accessible texts are already up to date.
void TCharacterGrid::setCurrentIndex(int index)
{
    if (m_chars.empty())
        return;
    index = std::clamp(index, 0, int(m_chars.size()) - 1);
    if (index == m_current)
        return;
    m_current = index;
    ensureVisible(index);
    viewport()->update();
    announce();
    Q_EMIT currentChanged(index);
}

char32_t TCharacterGrid::currentCharacter() const
{
    return m_current >= 0 ? m_chars[size_t(m_current)] : 0;
}

QString TCharacterGrid::describe(char32_t c)
{
    return CodePointText(c) + QLatin1Char(' ') + shownText(c) + QLatin1Char(' ') + CharacterName(c);
}

void TCharacterGrid::announce()
{
    const QString name = QCoreApplication::translate("kv::TFamilyPage", "Zeichen");
    setAccessibleDescription(m_current >= 0 ? describe(currentCharacter()) : QString());
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    setAccessibleName(m_current >= 0 ? name + QStringLiteral(": ") + describe(currentCharacter()) : name);
}

// Scrolls no further than needed. In a viewport 200 high, a row at 224 with cells of 40 sets the
// bar to 64, which puts the row at the lower edge.
void TCharacterGrid::ensureVisible(int index)
{
    const int row = rowOf(index);
    if (row < 0)
        return;
    const int y = m_rows[size_t(row)].y;
    QScrollBar *bar = verticalScrollBar();
    // A heading right above the row comes into view with it.
    const int top = row > 0 && m_rows[size_t(row) - 1].block != -2 ? m_rows[size_t(row) - 1].y : y;
    if (top < bar->value())
        bar->setValue(top);
    else if (y + cellSize() > bar->value() + viewport()->height())
        bar->setValue(y + cellSize() - viewport()->height());
}

// Copies the bare character, without the dotted circle that a combining mark is shown on.
void TCharacterGrid::copyCurrent() const
{
    if (m_current >= 0)
        ClipboardSetText(characterText(currentCharacter()));
}

void TCharacterGrid::mousePressEvent(QMouseEvent *event)
{
    const int index = indexAt(event->position().toPoint());
    if (index >= 0)
        setCurrentIndex(index);
    setFocus(Qt::MouseFocusReason);
}

void TCharacterGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyCurrent();
        return;
    }
    if (m_current < 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const int row = rowOf(m_current);
    const int col = row >= 0 ? m_current - m_rows[size_t(row)].first : 0;
    // The cell in the row of cells some rows away, in the same column where it has one.
    const auto rowsAway = [&](int steps) {
        int r = row;
        const int direction = steps < 0 ? -1 : 1;
        // Only rows of cells use up a step; headings are passed over. The walk ends early at the
        // first or last row.
        for (int n = std::abs(steps); n > 0;) {
            const int next = r + direction;
            if (next < 0 || next >= int(m_rows.size()))
                break;
            r = next;
            if (m_rows[size_t(r)].block == -2)
                --n;
        }
        // Going up from the topmost cells can end on the heading above them, which has no cell to
        // select, so the index stays.
        if (m_rows[size_t(r)].block != -2)
            return m_current;
        // From column 8 into a row of 3 cells, this picks the third.
        return m_rows[size_t(r)].first + std::min(col, m_rows[size_t(r)].count - 1);
    };
    // One row less than fits, so that a row stays in view as a reference: height 300 with cells of
    // 40 gives 6.
    const int page = std::max(1, viewport()->height() / cellSize() - 1);
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentIndex(m_current - 1);
        break;
    case Qt::Key_Right:
        setCurrentIndex(m_current + 1);
        break;
    case Qt::Key_Up:
        setCurrentIndex(rowsAway(-1));
        break;
    case Qt::Key_Down:
        setCurrentIndex(rowsAway(1));
        break;
    case Qt::Key_PageUp:
        setCurrentIndex(rowsAway(-page));
        break;
    case Qt::Key_PageDown:
        setCurrentIndex(rowsAway(page));
        break;
    case Qt::Key_Home:
        setCurrentIndex(event->modifiers() & Qt::ControlModifier ? 0 : m_current - col);
        break;
    case Qt::Key_End:
        setCurrentIndex(
            event->modifiers() & Qt::ControlModifier
                ? int(m_chars.size()) - 1
                : (row >= 0 ? m_rows[size_t(row)].first + m_rows[size_t(row)].count - 1 : m_current));
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

bool TCharacterGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = indexAt(help->pos());
        // The cell's rectangle is passed along so that the tip disappears once the mouse leaves
        // that cell.
        if (index >= 0)
            QToolTip::showText(help->globalPos(), describe(m_chars[size_t(index)]), viewport(),
                               cellRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace kv
