// SPDX-License-Identifier: MIT
#include "platform/vcl/combobox.h"

#include "platform/vcl/accessibletext.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace kv {

namespace {

// Gives the list's items a fixed height.
class ItemHeightDelegate final : public QStyledItemDelegate
{
public:
    ItemHeightDelegate(int height, QObject *parent) : QStyledItemDelegate(parent), m_height(height) {}

    // Keeps the width the base class works out and replaces only the height.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_height);
        return size;
    }

private:
    int m_height;
};

// A drop-down list as assistive technology sees it: named by what it
// chooses (its accessible name), its current item as its value and its text,
// its items in the list below it. (Qt's own names a list by its current
// item on Linux, so a screen reader never said which list it was on.) While
// the list has the focus its item is shown highlighted, so its text counts
// as selected: a screen reader reads a new item as it comes.
class ComboBoxAccessible final : public QAccessibleWidget, public TReadOnlyAccessibleText
{
public:
    explicit ComboBoxAccessible(TComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    TComboBox *box() const { return static_cast<TComboBox *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->Text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const bool open = box()->view() && box()->view()->isVisible();
        s.expandable = true;
        s.expanded = open;
        s.collapsed = !open;
        s.hasPopup = true;
        return s;
    }
    int childCount() const override { return box()->view() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && box()->view() ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == showMenuAction() || actionName == pressAction()) {
            if (box()->view() && box()->view()->isVisible())
                box()->hidePopup();
            else
                box()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // The text: the current item, read only, selected while focused.
    using TReadOnlyAccessibleText::text;
    QString shownText() const override { return box()->Text(); }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && selectionCount() == 1)
            *endOffset = characterCount();
    }
    int selectionCount() const override { return box()->hasFocus() && characterCount() > 0 ? 1 : 0; }
    QRect characterRect(int) const override { return rect(); }
};

QAccessibleInterface *comboBoxFactory(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<TComboBox *>(object))
        return new ComboBoxAccessible(box);
    return nullptr;
}

} // namespace

TComboBox::TComboBox(QWidget *parent) : THintControl<QComboBox>(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(comboBoxFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    // The new item is told as the text put in place (the old one is not
    // told gone: a screen reader would say its selection was deleted).
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        if (QAccessible::isActive() && !text.isEmpty()) {
            QAccessibleTextInsertEvent insert(this, 0, text);
            QAccessible::updateAccessibility(&insert);
        }
    });
    // activated() is the user's choice by mouse, keyboard or wheel, never a
    // change made from code.
    connect(this, &QComboBox::activated, this, [this] {
        InvokeHandler([this] {
            if (OnChange)
                OnChange(this);
        });
    });
    connect(this, &QComboBox::currentIndexChanged, this, [this] { updateToolTip(); });
}

TComboBox::~TComboBox() = default;

void TComboBox::AddItem(const QString &text, int value)
{
    addItem(text, value);
}

void TComboBox::Clear()
{
    clear();
}

int TComboBox::ItemIndex() const
{
    return currentIndex();
}

void TComboBox::SetItemIndex(int index)
{
    // An index outside 0 to count() - 1 becomes -1, which clears the selection: with three items,
    // 3 and -5 both select nothing.
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

int TComboBox::ItemValue(int index) const
{
    // An index without an item gives an invalid QVariant, whose toInt() is 0, so 0 can mean either
    // no item or a stored 0.
    return itemData(index).toInt();
}

QString TComboBox::ItemText(int index) const
{
    return itemText(index);
}

QString TComboBox::Text() const
{
    return currentIndex() >= 0 ? currentText() : QString();
}

int TComboBox::Count() const
{
    return count();
}

void TComboBox::SetItemHeight(int height)
{
    m_itemHeight = height;
    QAbstractItemDelegate *old = view()->itemDelegate();
    // A view does not take ownership of its delegate, so the view is made the parent and deletes
    // it in the end.
    view()->setItemDelegate(new ItemHeightDelegate(height, view()));
    // Only a delegate that belongs to the view is disposed of, such as one from an earlier call;
    // one owned elsewhere is left alone.
    if (old && old->parent() == view())
        old->deleteLater();
}

int TComboBox::ItemHeight() const
{
    return m_itemHeight;
}

QRect TComboBox::TextField() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

TComboBox::Shown TComboBox::ShownText() const
{
    const QString text = Text();
    // The style draws the label a pixel in from either side of the field.
    const int room = TextField().width() - 2;
    const auto fits = [&](const QFont &f) {
        const QFontMetrics metrics(f);
        return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1) <= room;
    };
    if (fits(font()))
        return Shown{text, font()};
    QFont narrow = font();
    for (int stretch = 95; stretch >= 75; stretch -= 5) {
        narrow.setStretch(stretch);
        if (fits(narrow))
            return Shown{text, narrow};
    }
    return Shown{QFontMetrics(narrow).elidedText(text, Qt::ElideMiddle, room), narrow};
}

void TComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const Shown shown = ShownText();
    option.currentText = shown.text;
    painter.setFont(shown.font);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void TComboBox::showPopup()
{
    // The open list shows every item whole, wider than the box if need be.
    int widest = 0;
    const QFontMetrics metrics(view()->font());
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    const int margins = 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view()) +
                        2 * view()->frameWidth() + view()->verticalScrollBar()->sizeHint().width() + 8;
    view()->setMinimumWidth(std::max(width(), widest + margins));
    QComboBox::showPopup();
}

void TComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    updateToolTip();
}

void TComboBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateToolTip();
}

void TComboBox::updateToolTip()
{
    // A hint of its own wins; else the whole name where the box cannot show it.
    if (!Hint().isEmpty())
        return;
    const QString text = Text();
    const Shown shown = ShownText();
    setToolTip(shown.text != text || shown.font != font() ? text : QString());
}

} // namespace kv
