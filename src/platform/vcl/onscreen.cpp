// SPDX-License-Identifier: MIT
#include "platform/vcl/onscreen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kv {

namespace {

// The frame the window manager puts around a window, as far as Qt knows it.
QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

// A window that has not been framed yet gets the frame of its parent's
// window, which the same window manager has framed.
QMargins expectedFrame(const QWidget *window)
{
    QMargins margins = frameOf(window);
    if (margins.isNull() && window->parentWidget()) {
        const QWidget *parent = window->parentWidget()->window();
        if (parent != window && parent->isVisible())
            margins = frameOf(parent);
    }
    return margins;
}

// The smallest size the window's content allows, its client area.
QSize smallestClient(const QWidget *window)
{
    QSize smallest = window->minimumSize();
    const QLayout *layout = window->layout();
    if (!layout || layout->sizeConstraint() != QLayout::SetNoConstraint)
        smallest = smallest.expandedTo(window->minimumSizeHint());
    return smallest.expandedTo(QSize(1, 1));
}

bool isDialog(const QWidget *window)
{
    return qobject_cast<const QDialog *>(window) || window->windowType() == Qt::Dialog ||
           window->windowType() == Qt::Sheet;
}

enum class Placing
{
    SizeOnly,
    SizeAndPosition
};

void place(QWidget *window, Placing what)
{
    if (!window || !window->isWindow())
        return;
    const QRect area = AvailableScreenArea(window);
    if (area.isEmpty())
        return;
    const QMargins margins = expectedFrame(window);
    const QRect frame = window->geometry().marginsAdded(margins);
    const QSize extra(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect fitted = FitFrameIntoArea(frame, area, smallestClient(window) + extra);
    if (fitted.size() != frame.size())
        window->resize(fitted.size() - extra);
    // A window's position is its frame's.
    if (what == Placing::SizeAndPosition && fitted.topLeft() != frame.topLeft())
        window->move(fitted.topLeft());
}

// At its showing a window that nobody has placed yet is only made to fit:
// its position is still to come (a dialog centres itself over its parent
// once its show event has passed, inside the screen; the window manager
// places other windows), and placing it here would keep that from happening.
void placeAtShowOrResize(QWidget *window, QEvent::Type type)
{
    place(window, type == QEvent::Show && !window->testAttribute(Qt::WA_Moved) ? Placing::SizeOnly
                                                                               : Placing::SizeAndPosition);
}

constexpr char kKeptProperty[] = "kv_keptOnScreen";

// Places its window at each showing and after each size change the program
// makes. The window manager's and the user's changes are spontaneous and
// left alone.
class OnScreenKeeper final : public QObject
{
public:
    explicit OnScreenKeeper(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->spontaneous() || m_placing)
            return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || (type == QEvent::Resize && m_window->isVisible())) {
            m_placing = true;
            placeAtShowOrResize(m_window, type);
            m_placing = false;
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_placing = false;
};

// Gives every dialog its keeper when it first shows.
class DialogWatcher final : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow() || !isDialog(window) || window->property(kKeptProperty).toBool())
            return false;
        KeepOnScreen(window);
        // The keeper may not see the event it was installed during.
        placeAtShowOrResize(window, QEvent::Show);
        return false;
    }
};

} // namespace

QRect FitFrameIntoArea(const QRect &frame, const QRect &area, const QSize &minimum)
{
    if (area.isEmpty())
        return frame;
    QSize size = frame.size();
    if (size.width() > area.width())
        size.setWidth(std::max(area.width(), minimum.width()));
    if (size.height() > area.height())
        size.setHeight(std::max(area.height(), minimum.height()));
    // Into the area from the right and the bottom first, so that what does
    // not fit sticks out at the right and the bottom.
    const int x = std::max(area.left(), std::min(frame.left(), area.left() + area.width() - size.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.top() + area.height() - size.height()));
    return QRect(QPoint(x, y), size);
}

QRect AvailableScreenArea(const QWidget *window)
{
    const QScreen *screen = nullptr;
    if (window && window->parentWidget())
        screen = window->parentWidget()->window()->screen();
    if (!screen && window)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void PlaceOnScreen(QWidget *window)
{
    place(window, Placing::SizeAndPosition);
}

int TitleBarWidth(const QWidget *window)
{
    if (!window)
        return 0;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int square = metrics.height() + 8;
    return metrics.horizontalAdvance(window->windowTitle()) + 4 * square + 2 * metrics.height();
}

void KeepOnScreen(QWidget *window)
{
    if (!window || window->property(kKeptProperty).toBool())
        return;
    window->setProperty(kKeptProperty, true);
    new OnScreenKeeper(window);
}

void KeepDialogsOnScreen()
{
    static QPointer<DialogWatcher> watcher;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || watcher)
        return;
    watcher = new DialogWatcher;
    watcher->setParent(app);
    app->installEventFilter(watcher);
}

} // namespace kv
