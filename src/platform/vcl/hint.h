// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/events.h"

#include <QString>
#include <QWidget>

namespace kv {

// A component with a hint: the text its tool tip shows, a carriage return,
// a line feed or both breaking the line (HintToToolTip), and its description
// to assistive technology (also of the part that takes its focus). Base is
// the Qt widget the component is made of.
template <typename Base> class THintControl : public Base
{
public:
    using Base::Base;

    void SetHint(const QString &hint)
    {
        m_hint = hint;
        this->setToolTip(HintToToolTip(hint));
        this->setAccessibleDescription(HintToToolTip(hint));
        if (QWidget *proxy = this->focusProxy())
            proxy->setAccessibleDescription(HintToToolTip(hint));
    }
    QString Hint() const { return m_hint; }

private:
    QString m_hint;
};

} // namespace kv
