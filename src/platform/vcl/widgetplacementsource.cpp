// SPDX-License-Identifier: MIT
#include "platform/vcl/widgetplacementsource.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

namespace kv {

WidgetPlacementSource::WidgetPlacementSource(QWidget *window, bool isMainWindow)
    : QObject(window), m_window(window), m_isMainWindow(isMainWindow)
{
    if (m_window)
        m_window->installEventFilter(this);
}

QString WidgetPlacementSource::className() const
{
    if (!m_window)
        return QString();
    // The section is the class's own name, without the namespace the program's
    // classes live in.
    const QString name = QString::fromLatin1(m_window->metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

QMargins WidgetPlacementSource::frameMargins() const
{
    const QRect client = m_window->geometry();
    const QRect frame = m_window->frameGeometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

WindowPlacement WidgetPlacementSource::placement() const
{
    WindowPlacement placement;
    if (!m_window)
        return placement;
    const Qt::WindowStates state = m_window->windowState();
    const bool minimized = state.testFlag(Qt::WindowMinimized);
    const bool maximized = state.testFlag(Qt::WindowMaximized);
    placement.flags = (minimized && maximized) ? 2 : 0;
    placement.showCmd = minimized ? 2 : maximized ? 3 : 1;
    QRect normal = m_window->normalGeometry();
    if (!normal.isValid())
        normal = m_window->geometry();
    const QRect frame = normal.marginsAdded(frameMargins());
    placement.left = frame.left();
    placement.top = frame.top();
    placement.right = frame.left() + frame.width();
    placement.bottom = frame.top() + frame.height();
    return placement;
}

void WidgetPlacementSource::setPlacement(const WindowPlacement &placement)
{
    if (!m_window)
        return;
    const QRect frame(placement.left, placement.top, placement.right - placement.left,
                      placement.bottom - placement.top);
    const QMargins margins = frameMargins();
    m_window->move(frame.topLeft());
    m_window->resize(frame.size().shrunkBy(margins));
    if (margins.isNull())
        m_pendingFrame = frame;
}

QRect WidgetPlacementSource::bounds() const
{
    return m_window ? m_window->frameGeometry() : QRect();
}

bool WidgetPlacementSource::isVisible() const
{
    return m_window && m_window->isVisible();
}

bool WidgetPlacementSource::isMainWindow() const
{
    return m_isMainWindow;
}

bool WidgetPlacementSource::applicationMinimised() const
{
    // No desktop here minimises an application as a whole; it counts as
    // minimised when every window it shows is.
    bool any = false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (!window->isVisible() && !window->isMinimized())
            continue;
        if (!window->isMinimized())
            return false;
        any = true;
    }
    return any;
}

QSize WidgetPlacementSource::screenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

int WidgetPlacementSource::pixelsPerInch() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

void WidgetPlacementSource::setWindowState(StoredWindowState state)
{
    if (!m_window)
        return;
    Qt::WindowStates states = m_window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == StoredWindowState::Minimized)
        states |= Qt::WindowMinimized;
    else if (state == StoredWindowState::Maximized)
        states |= Qt::WindowMaximized;
    m_window->setWindowState(states);
}

bool WidgetPlacementSource::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && m_pendingFrame) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            if (m_window->windowState() != Qt::WindowNoState)
                m_pendingFrame.reset();
            break;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            if (m_window->isVisible() && !frameMargins().isNull()) {
                // The frame is known now: fit the frame, not the client area, to the saved size.
                const QRect frame = *m_pendingFrame;
                m_pendingFrame.reset();
                m_window->resize(frame.size().shrunkBy(frameMargins()));
                m_window->move(frame.topLeft());
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kv
