// SPDX-License-Identifier: MIT
#include "platform/vcl/scroller.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>

namespace kv {

// Draws two arrow halves and turns a left press into a step of the position. The press and a limit
// moved past the position both go through SetPosition, which clamps, repaints and raises OnClick,
// so changing a limit can run the handler too. Painting reads the position, the limits and the
// pressed half afresh each time.
TScroller::TScroller(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(23, 13);
}

void TScroller::SetMin(int value)
{
    // Keeps m_min strictly below m_max, which qBound relies on. To go from 0..1 to 5..10, set the
    // maximum first; SetMin(5) is ignored while the maximum is 1.
    if (value >= m_max)
        return;
    m_min = value;
    if (m_position < m_min)
        SetPosition(m_min);
    update();
}

void TScroller::SetMax(int value)
{
    if (value <= m_min)
        return;
    m_max = value;
    if (m_position > m_max)
        SetPosition(m_max);
    update();
}

void TScroller::SetPosition(int value)
{
    const int kept = qBound(m_min, value, m_max);
    if (kept == m_position)
        return;
    m_position = kept;
    // Draws at once, so the new arrow states show before the handler runs.
    repaint();
    InvokeHandler([this] {
        if (OnClick)
            OnClick(this);
    });
}

QSize TScroller::sizeHint() const
{
    return QSize(23, 13);
}

void TScroller::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int half = width() / 2;
    // The right half takes the odd pixel: a width of 23 splits into 11 and 12.
    const QRect rects[2] = {QRect(0, 0, half, height()), QRect(half, 0, width() - half, height())};
    for (int i = 0; i < 2; ++i) {
        const bool enabled = i == 0 ? LeftArrowEnabled() : RightArrowEnabled();
        const bool sunken = (i == 0 ? Half::Left : Half::Right) == m_pressed && enabled;
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = rects[i];
        option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
        option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);

        // A small solid triangle pointing outwards.
        const QRect r = rects[i].adjusted(2, 2, -2, -2);
        // At 23 x 13 the left half shrinks to 7 x 9, so h is 7 / 2 + 1 = 4.
        const int h = qMax(2, qMin(r.height(), r.width()) / 2 + 1);
        const int cy = r.center().y() + (sunken ? 1 : 0);
        const int cx = r.center().x() + (sunken ? 1 : 0);
        QPolygon arrow;
        if (i == 0)
            arrow << QPoint(cx - h / 2, cy) << QPoint(cx + h / 2, cy - h + 1)
                  << QPoint(cx + h / 2, cy + h - 1);
        else
            arrow << QPoint(cx + h / 2, cy) << QPoint(cx - h / 2, cy - h + 1)
                  << QPoint(cx - h / 2, cy + h - 1);
        const QColor color =
            palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
        painter.setPen(color);
        painter.setBrush(color);
        painter.drawPolygon(arrow);
    }
}

void TScroller::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const bool right = event->position().x() >= width() / 2.0;
    m_pressed = right ? Half::Right : Half::Left;
    // m_pressed must be set before this, since SetPosition repaints immediately. At a limit it
    // returns without drawing, hence the update() below.
    SetPosition(m_position + (right ? m_change : -m_change));
    update();
}

void TScroller::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = Half::None;
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace kv
