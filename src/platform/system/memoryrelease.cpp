// SPDX-License-Identifier: MIT
#include "platform/system/memoryrelease.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <malloc.h>
#include <utility>

namespace kv {

namespace {

// Restarts the idle clock on the user's input, seen on its way to any
// object of the application.
class IdleRelease final : public QObject
{
public:
    IdleRelease(QCoreApplication &application, int idleMs, std::function<void()> first)
        : QObject(&application), m_first(std::move(first))
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(idleMs);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_first)
                m_first();
            ReleaseFreedMemory();
        });
        application.installEventFilter(this);
        m_timer.start();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            m_timer.start();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_first;
    QTimer m_timer;
};

} // namespace

QObject *ReleaseFreedMemoryWhenIdle(QCoreApplication &application, int idleMs, std::function<void()> first)
{
    return new IdleRelease(application, idleMs, std::move(first));
}

void ReleaseFreedMemory()
{
    // Also the free pages between blocks in use, not only the heap's top.
    malloc_trim(0);
}

} // namespace kv
