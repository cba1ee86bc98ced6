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

// Where a window without a screen may go, and how large it may be: well
// inside what the window system's 16-bit coordinates take.
constexpr qint64 kFarthest = 16384;
constexpr qint64 kLargest = 8192;

// The smallest shift that keeps [begin, begin + length) inside [low, high).
qint64 Shift(qint64 begin, qint64 length, qint64 low, qint64 high)
{
    if (length >= high - low || begin < low)
        return low - begin;
    if (begin + length > high)
        return high - (begin + length);
    return 0;
}

// A frame at (left, top) of width x height moved onto the screen nearest to
// it, as little as its title bar needs; with `fit` also no larger than that
// screen. Empty when there is no screen.
std::optional<QRect> Placed(qint64 left, qint64 top, qint64 width, qint64 height, int titleHeight,
                            const QList<QRect> &screens, bool fit)
{
    std::optional<QRect> best;
    double bestDistance = 0;
    for (const QRect &screen : screens) {
        if (screen.isEmpty())
            continue;
        const qint64 w = fit ? std::min<qint64>(width, screen.width()) : width;
        const qint64 h = fit ? std::min<qint64>(height, screen.height()) : height;
        const qint64 bar = std::max<qint64>(1, std::min<qint64>(titleHeight, h));
        const qint64 dx = Shift(left, w, screen.left(), qint64(screen.left()) + screen.width());
        const qint64 dy = Shift(top, bar, screen.top(), qint64(screen.top()) + screen.height());
        // In floating point: a shift of any saved number squared fits there.
        const double distance = double(dx) * double(dx) + double(dy) * double(dy);
        if (!best || distance < bestDistance) {
            bestDistance = distance;
            best = QRect(int(left + dx), int(top + dy), int(w), int(h));
        }
    }
    return best;
}

} // namespace

QRect PlaceTitleBarOnScreen(const QRect &frame, int titleHeight, const QList<QRect> &screens)
{
    return Placed(frame.left(), frame.top(), frame.width(), frame.height(), titleHeight, screens, false)
        .value_or(frame);
}

QRect FitFrameToScreens(qint64 left, qint64 top, qint64 width, qint64 height, int titleHeight,
                        const QList<QRect> &screens)
{
    width = std::max<qint64>(1, width);
    height = std::max<qint64>(1, height);
    if (const std::optional<QRect> placed = Placed(left, top, width, height, titleHeight, screens, true))
        return *placed;
    return QRect(int(qBound(-kFarthest, left, kFarthest)), int(qBound(-kFarthest, top, kFarthest)),
                 int(std::min(width, kLargest)), int(std::min(height, kLargest)));
}

std::optional<QRect> SavedFrame(const WindowPlacement &placement, const QRect &current, int titleHeight,
                                const QList<QRect> &screens)
{
    const qint64 left = placement.leftGiven ? placement.left : current.left();
    const qint64 top = placement.topGiven ? placement.top : current.top();
    const qint64 right = placement.rightGiven ? placement.right : qint64(current.left()) + current.width();
    const qint64 bottom = placement.bottomGiven ? placement.bottom : qint64(current.top()) + current.height();
    if (right <= left)
        return std::nullopt;
    // A bottom above the top keeps the window's own height.
    const qint64 height = bottom > top ? bottom - top : current.height();
    return FitFrameToScreens(left, top, right - left, height, titleHeight, screens);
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
    if (m_pendingPlacement && !m_wantedClient) {
        frame = SavedFrame(*m_pendingPlacement, ownFrame(QMargins()), TitleHeightGuess(m_window),
                           AvailableScreens())
                    .value_or(m_window->geometry());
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
    const QMargins margins = frameMargins();
    if (m_window->isVisible() && !margins.isNull()) {
        const std::optional<QRect> frame = SavedFrame(placement, m_window->geometry().marginsAdded(margins),
                                                      margins.top(), AvailableScreens());
        if (frame) {
            m_window->resize(frame->size().shrunkBy(margins));
            m_window->move(frame->topLeft());
        }
        return;
    }
    // Not shown yet: the window system has not chosen the window's place, so
    // an edge the file did not give is taken from where it puts the window,
    // once the frame is known. A window with its whole position given goes
    // there now.
    m_ownSize = m_window->size();
    const std::optional<QRect> frame =
        SavedFrame(placement, m_window->geometry(), TitleHeightGuess(m_window), AvailableScreens());
    if (!frame)
        return;
    if (placement.leftGiven && placement.topGiven)
        m_window->move(frame->topLeft());
    // Along an axis whose start is not known yet the window keeps its size,
    // so that the window system places it as it would have.
    m_window->resize(placement.leftGiven ? frame->width() : m_ownSize.width(),
                     placement.topGiven ? frame->height() : m_ownSize.height());
    m_pendingPlacement = placement;
    m_wantedClient.reset();
    m_frameChecks = 0;
    m_moves = 0;
    if (m_window->isVisible())
        m_frameWatch.start();
}

QRect WidgetPlacementSource::ownFrame(const QMargins &margins) const
{
    // Where the window system put the window, at the size it had before
    // the restore.
    const QRect client(m_window->geometry().topLeft(), m_ownSize.isValid() ? m_ownSize : m_window->size());
    return client.marginsAdded(margins);
}

void WidgetPlacementSource::finishFitting()
{
    m_frameWatch.stop();
    m_pendingPlacement.reset();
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
    if (!m_window || !m_pendingPlacement) {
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
        const std::optional<QRect> frame = SavedFrame(*m_pendingPlacement, ownFrame(QMargins()),
                                                      TitleHeightGuess(m_window), AvailableScreens());
        if (!frame) {
            finishFitting();
        } else if (m_frameChecks >= kFrameChecks) {
            m_window->resize(frame->size());
            finishFitting();
        } else if (m_frameChecks % kChecksPerNudge == 0) {
            // Qt looks at the frame again only when the window is configured;
            // one that was placed exactly where it asked to be never is. A
            // change of one pixel, undone by the fit, makes it look again.
            const QSize size = frame->size();
            m_window->resize(m_window->size() == size ? size - QSize(0, 1) : size);
        }
        return;
    }
    // The edges the file did not give are where the window system put the
    // window.
    const std::optional<QRect> frame =
        SavedFrame(*m_pendingPlacement, ownFrame(margins), margins.top(), AvailableScreens());
    if (!frame) {
        finishFitting();
        return;
    }
    m_wantedClient = frame->marginsRemoved(margins);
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
    if (watched == m_window && m_pendingPlacement) {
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
