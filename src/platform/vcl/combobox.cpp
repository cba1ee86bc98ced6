// SPDX-License-Identifier: MIT
#include "platform/vcl/combobox.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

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

} // namespace

TComboBox::TComboBox(QWidget *parent) : THintControl<QComboBox>(parent)
{
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    // activated() is the user's choice by mouse, keyboard or wheel, never a
    // change made from code.
    connect(this, &QComboBox::activated, this, [this] {
        InvokeHandler([this] {
            if (OnChange)
                OnChange(this);
        });
    });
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

} // namespace kv
