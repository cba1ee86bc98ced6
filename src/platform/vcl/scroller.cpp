// SPDX-License-Identifier: MIT
#include "platform/vcl/scroller.h"

#include "platform/vcl/label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>

namespace kv {

namespace {

// Runs a two-halved arrow control over an integer position and presents it to assistive technology
// as a spin button. Keys, mouse presses and value changes from assistive tools all end in
// SetPosition, which clamps, stores, repaints, reports the value and calls OnClick; a step that
// changes nothing stops there unseen. SetMin and SetMax refuse a limit that would meet or cross
// the other one. The accessible object keeps no numbers of its own and converts between positions
// and values counted from 1.
class ScrollerAccessible final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ScrollerAccessible(TScroller *scroller) : QAccessibleWidget(scroller, QAccessible::SpinBox) {}

    TScroller *scroller() const { return static_cast<TScroller *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = scroller()->hasFocus();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(currentValue().toInt());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return scroller()->Position() - scroller()->Min() + 1; }
    void setCurrentValue(const QVariant &value) override
    {
        // The inverse of currentValue: with Min 5, value 3 becomes position 7. SetPosition clamps
        // a value out of range, and OnClick runs as for a user's step.
        scroller()->SetPosition(value.toInt() - 1 + scroller()->Min());
    }
    // Both ends count: limits 5 and 10 give 6.
    QVariant maximumValue() const override { return scroller()->Max() - scroller()->Min() + 1; }
    QVariant minimumValue() const override { return 1; }
    QVariant minimumStepSize() const override { return scroller()->Change(); }
};

QAccessibleInterface *scrollerFactory(const QString &, QObject *object)
{
    if (auto *scroller = qobject_cast<TScroller *>(object))
        return new ScrollerAccessible(scroller);
    return nullptr;
}

} // namespace

TScroller::TScroller(QWidget *parent) : QWidget(parent)
{
    // The static runs this once, with the first scroller, so the factory is not installed again
    // for each one.
    static const bool accessible = [] {
        QAccessible::installFactory(scrollerFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    resize(23, 13);
}

void TScroller::SetMin(int value)
{
    // The order of calls matters when a range moves up: from 0..1 to 5..10, SetMin(5) is ignored
    // unless SetMax(10) came first. Moving down, SetMin comes first.
    if (value >= m_max)
        return;
    m_min = value;
    // The limit is stored before this, as SetPosition clamps against it. A position pushed along
    // this way raises OnClick too.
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
    // With Max 10 and Change 3, a step from 9 asks for 12 and lands on 10; the next one returns
    // below without OnClick.
    const int kept = qBound(m_min, value, m_max);
    if (kept == m_position)
        return;
    m_position = kept;
    // Draws at once, so the new state shows before OnClick runs, however long that takes.
    repaint();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, m_position - m_min + 1);
        QAccessible::updateAccessibility(&event);
    }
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
    const QRect rects[2] = {QRect(0, 0, half, height()), QRect(half, 0, width() - half, height())};
    for (int i = 0; i < 2; ++i) {
        const bool enabled = i == 0 ? LeftArrowEnabled() : RightArrowEnabled();
        // A half that reaches its limit pops up even while the mouse button is still held.
        const bool sunken = (i == 0 ? Half::Left : Half::Right) == m_pressed && enabled;
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = rects[i];
        // Assigned, not added: this drops the flags initFrom took from the whole widget, as each
        // half has its own state.
        option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
        option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);

        // A small solid triangle pointing outwards.
        const QRect r = rects[i].adjusted(2, 2, -2, -2);
        // At 23 x 13 the left half leaves 7 x 9 here, so h is 4: the tip lies at (3, 6), the base
        // at x 7 from y 3 to 9.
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
    // A widget takes one active painter at a time, so this one ends before the focus frame is
    // drawn.
    painter.end();
    if (hasFocus())
        PaintFocusFrame(this);
}

void TScroller::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        SetPosition(m_position - m_change);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        SetPosition(m_position + m_change);
        break;
    case Qt::Key_Home:
        SetPosition(m_min);
        break;
    case Qt::Key_End:
        SetPosition(m_max);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TScroller::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const bool right = event->position().x() >= width() / 2.0;
    // Set before the step, because SetPosition repaints at once and the half should already look
    // pressed.
    m_pressed = right ? Half::Right : Half::Left;
    SetPosition(m_position + (right ? m_change : -m_change));
    // Needed at a limit, where SetPosition returns without a repaint.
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
