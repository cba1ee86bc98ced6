// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/events.h"
#include "platform/vcl/hint.h"

#include <QComboBox>

namespace kv {

// A drop-down list: a choice from its items only, no typing, not sorted.
// Every item carries a value. OnChange runs for the user's choice only.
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

private:
    int m_itemHeight = 0;
};

} // namespace kv
