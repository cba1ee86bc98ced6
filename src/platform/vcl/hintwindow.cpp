// SPDX-License-Identifier: MIT
#include "platform/vcl/hintwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>

namespace kv {

namespace {

// A screen reader meets the hint as a tool tip, named by its text.
QAccessibleInterface *hintAccessible(const QString &className, QObject *object)
{
    // The class name comes with its namespace, and the widget check makes the static_cast below
    // valid.
    if (className == QLatin1String("kv::THintWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::ToolTip);
    return nullptr;
}

} // namespace

THintWindow::THintWindow(QWidget *owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::BypassGraphicsProxyWidget)
{
    static const bool installed = [] {
        QAccessible::installFactory(hintAccessible);
        return true;
    }();
    (void)installed;
    // The name style sheets know tool tips by.
    setObjectName(QStringLiteral("qtooltip_label"));
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    // Applies the style, including rules matched by the object name, before the metrics and hints
    // below are read from it.
    ensurePolished();
    // The label draws no frame of its own, so the margin leaves room for the panel that paintEvent
    // draws: a frame width of 2 gives a margin of 3.
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    setTextFormat(Qt::PlainText);
    // The style hint runs from 0 to 255, window opacity from 0.0 to 1.0.
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    m_expire.setSingleShot(true);
    connect(&m_expire, &QTimer::timeout, this, [this] { ReleaseHint(); });
}

// Asking for the window id makes Qt create the native window without showing it.
void THintWindow::Prepare()
{
    (void)winId();
}

void THintWindow::ActivateHint(const QPoint &globalPos, const QString &text, int ms)
{
    // The palette may have changed since (a dark desktop theme).
    setPalette(QToolTip::palette());
    setText(text);
    setAccessibleName(text);
    // Must follow the new text and come before the placing, which works with this size.
    resize(sizeHint());
    QRect place(globalPos, size());
    // The screen under the point, else the owner's.
    const QScreen *screen = QGuiApplication::screenAt(globalPos);
    if (!screen && parentWidget())
        screen = parentWidget()->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // right() is the last pixel inside, hence the + 1: on an area from 0 to 1919, a hint 200
        // wide starts at 1720 at most. The inner max keeps the bounds in order for std::clamp when
        // the hint is wider than the screen; its left edge then stays visible.
        place.moveLeft(
            std::clamp(place.left(), area.left(), std::max(area.left(), area.right() - width() + 1)));
        place.moveTop(
            std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() - height() + 1)));
    }
    move(place.topLeft());
    if (!isVisible())
        show();
    // Starting a running timer begins its time anew. Without the stop, time left from an earlier
    // hint would hide one meant to stay.
    if (ms > 0)
        m_expire.start(ms);
    else
        m_expire.stop();
}

void THintWindow::ReleaseHint()
{
    m_expire.stop();
    hide();
}

void THintWindow::paintEvent(QPaintEvent *event)
{
    {
        // The block ends this painter before QLabel opens its own on the same widget; the text
        // then lands on top of the panel.
        QStylePainter painter(this);
        QStyleOptionFrame panel;
        panel.initFrom(this);
        painter.drawPrimitive(QStyle::PE_PanelTipLabel, panel);
    }
    QLabel::paintEvent(event);
}

} // namespace kv
