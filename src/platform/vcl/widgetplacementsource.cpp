// SPDX-License-Identifier: MIT
#include "platform/vcl/widgetplacementsource.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <limits>

namespace kv {

namespace {

// How often and how long a shown window's frame is looked for.
constexpr int kFrameCheckMs = 20;
constexpr int kFrameChecks = 100;
constexpr int kChecksPerNudge = 5;
// Checks between a move and the look whether it was carried out, and moves.
constexpr int kChecksPerMove = 10;
constexpr int kMaxMoves = 3;

QList<QRect> AvailableScreens()
{
    QList<QRect> rects;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        rects.append(screen->availableGeometry());
    return rects;
}

// The title bar's height before the window manager has framed the window.
int TitleHeightGuess(const QWidget *window)
{
    return std::max(24, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
}

// The smallest shift that keeps [begin, begin + length) inside [low, high).
int Shift(int begin, int length, int low, int high)
{
    if (length >= high - low || begin < low)
        return low - begin;
    if (begin + length > high)
        return high - (begin + length);
    return 0;
}

} // namespace

QRect PlaceTitleBarOnScreen(const QRect &frame, int titleHeight, const QList<QRect> &screens)
{
    const int height = std::max(1, std::min(titleHeight, frame.height()));
    std::optional<QPoint> best;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect &screen : screens) {
        if (screen.isEmpty())
            continue;
        const int dx = Shift(frame.left(), frame.width(), screen.left(), screen.left() + screen.width());
        const int dy = Shift(frame.top(), height, screen.top(), screen.top() + screen.height());
        const qint64 distance = qint64(dx) * dx + qint64(dy) * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = QPoint(dx, dy);
        }
    }
    return best ? frame.translated(*best) : frame;
}

WidgetPlacementSource::WidgetPlacementSource(QWidget *window, bool isMainWindow)
    : QObject(window), m_window(window), m_isMainWindow(isMainWindow)
{
    m_frameWatch.setInterval(kFrameCheckMs);
    connect(&m_frameWatch, &QTimer::timeout, this, [this] { fitPendingFrame(); });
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
    // The window system's own figure where there is one: the widget's frame
    // rectangle can lag behind it, and is a single pixel before the window
    // system has told anything.
    QMargins margins;
    if (const QWindow *handle = m_window->windowHandle())
        margins = handle->frameMargins();
    else
        margins = QMargins(m_window->geometry().left() - m_window->frameGeometry().left(),
                           m_window->geometry().top() - m_window->frameGeometry().top(),
                           m_window->frameGeometry().right() - m_window->geometry().right(),
                           m_window->frameGeometry().bottom() - m_window->geometry().bottom());
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return QMargins(); // not known yet
    return margins;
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
    // A restored rectangle that still waits for its frame is what the window
    // will have; a close before the frame came must not save anything else.
    QRect frame;
    if (m_pendingFrame && !m_wantedClient) {
        frame = *m_pendingFrame;
    } else {
        QRect normal = m_window->normalGeometry();
        if (!normal.isValid())
            normal = m_window->geometry();
        frame = normal.marginsAdded(frameMargins());
    }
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
    const QRect saved(placement.left, placement.top, placement.right - placement.left,
                      placement.bottom - placement.top);
    const QMargins margins = frameMargins();
    if (m_window->isVisible() && !margins.isNull()) {
        const QRect frame = PlaceTitleBarOnScreen(saved, margins.top(), AvailableScreens());
        m_window->resize(frame.size().shrunkBy(margins));
        m_window->move(frame.topLeft());
        return;
    }
    const QRect frame = PlaceTitleBarOnScreen(saved, TitleHeightGuess(m_window), AvailableScreens());
    m_window->move(frame.topLeft());
    m_window->resize(frame.size());
    m_pendingFrame = frame;
    m_wantedClient.reset();
    m_frameChecks = 0;
    m_moves = 0;
    if (m_window->isVisible())
        m_frameWatch.start();
}

void WidgetPlacementSource::finishFitting()
{
    m_frameWatch.stop();
    m_pendingFrame.reset();
    m_wantedClient.reset();
}

void WidgetPlacementSource::moveToWantedClient()
{
    const QRect wanted = *m_wantedClient;
    if (m_window->size() != wanted.size())
        m_window->resize(wanted.size());
    // The client's own position: until the frame was known, the client
    // stood where the frame belongs. (The widget's frame position can lag
    // behind the window system's.)
    if (m_window->geometry().topLeft() != wanted.topLeft()) {
        if (QWindow *handle = m_window->windowHandle())
            handle->setPosition(wanted.topLeft());
        else
            m_window->move(wanted.topLeft());
    }
    ++m_moves;
    m_checksSinceMove = 0;
}

void WidgetPlacementSource::fitPendingFrame()
{
    if (!m_window || !m_pendingFrame) {
        m_frameWatch.stop();
        return;
    }
    if (m_window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // The rectangle is the normal one: it waits for the normal state.
        m_frameWatch.stop();
        return;
    }
    if (m_wantedClient) {
        // The window manager carries a move out in its own time, and may
        // refuse it (openbox keeps a part of the client on the screen).
        ++m_checksSinceMove;
        if (m_checksSinceMove < kChecksPerMove)
            return;
        if (m_window->geometry() == *m_wantedClient || m_moves >= kMaxMoves)
            finishFitting();
        else
            moveToWantedClient();
        return;
    }
    const QMargins margins = frameMargins();
    if (margins.isNull()) {
        // No frame yet, or none at all (no window manager, offscreen).
        ++m_frameChecks;
        if (m_frameChecks >= kFrameChecks) {
            m_window->resize(m_pendingFrame->size());
            finishFitting();
        } else if (m_frameChecks % kChecksPerNudge == 0) {
            // Qt looks at the frame again only when the window is configured;
            // one that was placed exactly where it asked to be never is. A
            // change of one pixel, undone by the fit, makes it look again.
            const QSize size = m_pendingFrame->size();
            m_window->resize(m_window->size() == size ? size - QSize(0, 1) : size);
        }
        return;
    }
    const QRect frame = PlaceTitleBarOnScreen(*m_pendingFrame, margins.top(), AvailableScreens());
    m_wantedClient = frame.marginsRemoved(margins);
    moveToWantedClient();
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
        case QEvent::Show:
        case QEvent::WindowStateChange:
            m_frameChecks = 0;
            m_frameWatch.start();
            fitPendingFrame();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kv
