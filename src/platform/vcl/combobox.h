// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/events.h"
#include "platform/vcl/hint.h"

#include <QComboBox>

namespace kv {

// A drop-down list: a choice from its items only, no typing, not sorted.
// Every item carries a value. OnChange runs for the user's choice only.
//
// The box keeps its size and shows its chosen item whole: a name longer
// than the box is drawn in a narrower cut of its font (down to three
// quarters of its width), and only what still does not fit loses letters in
// its middle, so that its start and its end stay. Then its tool tip shows
// the whole name, and so does the open list, which is as wide as its
// longest item needs.
class TComboBox final : public THintControl<QComboBox>
{
    Q_OBJECT
public:
    explicit TComboBox(QWidget *parent = nullptr);
    ~TComboBox() override;

    void AddItem(const QString &text, int value);
    void Clear();
    int ItemIndex() const;
    // From code: no OnChange.
    void SetItemIndex(int index);
    int ItemValue(int index) const;
    QString ItemText(int index) const;
    // The selected item's text; empty without a selection.
    QString Text() const;
    int Count() const;
    // Height of one item of the list.
    void SetItemHeight(int height);
    int ItemHeight() const;

    TNotifyEvent OnChange;

    // What the closed box shows of its chosen item, and in which font.
    struct Shown
    {
        QString text;
        QFont font;
    };
    Shown ShownText() const;
    // The part of the box that shows the chosen item.
    QRect TextField() const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateToolTip();
    int m_itemHeight = 0;
};

} // namespace kv
