// SPDX-License-Identifier: MIT
#include "platform/vcl/accessiblethrottle.h"

namespace kv {

TAccessibleThrottle::TAccessibleThrottle(QObject *parent, std::function<void()> tell, int intervalMs)
    : QObject(parent), m_tell(std::move(tell)), m_interval(intervalMs)
{
    m_timer.setSingleShot(true);
    // A coarse timer may end up to a twentieth early, and the interval is
    // the least time between two tellings.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { tellNow(); });
}

void TAccessibleThrottle::Changed()
{
    if (m_timer.isActive())
        return;
    if (!m_last.isValid() || m_last.elapsed() >= m_interval) {
        tellNow();
        return;
    }
    m_timer.start(int(m_interval - m_last.elapsed()));
}

void TAccessibleThrottle::tellNow()
{
    m_last.restart();
    if (m_tell)
        m_tell();
}

} // namespace kv
