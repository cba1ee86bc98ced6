// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace kv {

// Tells assistive technology of a figure that changes often (ten times a
// second on the information dialog) at most once an interval: the first
// change at once, the ones that follow within the interval together when it
// is over. A screen reader is not flooded, and the last figure is told.
class TAccessibleThrottle final : public QObject
{
    Q_OBJECT
public:
    TAccessibleThrottle(QObject *parent, std::function<void()> tell, int intervalMs = 1000);

    // The figure changed.
    void Changed();
    int Interval() const { return m_interval; }
    // A change waits to be told at the end of the interval.
    bool Pending() const { return m_timer.isActive(); }

private:
    void tellNow();

    std::function<void()> m_tell;
    int m_interval;
    QElapsedTimer m_last;
    QTimer m_timer;
};

} // namespace kv
