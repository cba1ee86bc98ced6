// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

namespace kv {

// Makes every widget of class W a pane to assistive technology: a group of
// controls, no window of its own (Qt would call a framed widget a frame).
// Call it from W's constructor; the factory is installed once.
template <class W> void AccessibleAsPane()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            if (auto *pane = qobject_cast<W *>(object))
                return new QAccessibleWidget(pane, QAccessible::Pane);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace kv
