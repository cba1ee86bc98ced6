// SPDX-License-Identifier: MIT
#include "platform/vcl/gauge.h"

#include "platform/gdi/contrast.h"
#include "platform/vcl/accessiblethrottle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace kv {

namespace {

class GaugeAccessible final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit GaugeAccessible(TGauge *gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    TGauge *gauge() const { return static_cast<TGauge *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return gauge()->Text();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return gauge()->Progress(); }
    // The gauge shows figures; nothing sets them from outside.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface *gaugeFactory(const QString &, QObject *object)
{
    if (auto *gauge = qobject_cast<TGauge *>(object))
        return new GaugeAccessible(gauge);
    return nullptr;
}

// The preferred colour where it reads on the ground, else black or white,
// whichever reads better.
QColor TextColorOn(const QColor &preferred, const QColor &ground)
{
    if (ContrastRatio(preferred, ground) >= TextContrast)
        return preferred;
    return ContrastRatio(Qt::black, ground) >= ContrastRatio(Qt::white, ground) ? QColor(Qt::black)
                                                                                : QColor(Qt::white);
}

} // namespace

TGauge::TGauge(QWidget *parent)
    : QWidget(parent), m_told(new TAccessibleThrottle(this, [this] {
          if (!QAccessible::isActive())
              return;
          QAccessibleValueChangeEvent event(this, m_progress);
          QAccessible::updateAccessibility(&event);
      }))
{
    static const bool accessible = [] {
        QAccessible::installFactory(gaugeFactory);
        return true;
    }();
    Q_UNUSED(accessible);
}

void TGauge::SetProgress(int value)
{
    const int kept = qBound(0, value, 100);
    if (kept == m_progress)
        return;
    m_progress = kept;
    update();
    m_told->Changed();
}

void TGauge::SetForeColor(const QColor &color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    update();
}

void TGauge::SetBackColor(const QColor &color)
{
    if (color == m_backColor)
        return;
    m_backColor = color;
    update();
}

void TGauge::SetShowText(bool show)
{
    m_showText = show;
    update();
}

QString TGauge::Text() const
{
    return QString::number(m_progress) + QLatin1Char('%');
}

void TGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect frame = rect();
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    const QRect inner = frame.adjusted(1, 1, -1, -1);
    const int barWidth = inner.width() * m_progress / 100;
    const QRect bar(inner.left(), inner.top(), barWidth, inner.height());
    const QRect rest(inner.left() + barWidth, inner.top(), inner.width() - barWidth, inner.height());
    painter.fillRect(rest, m_backColor);
    painter.fillRect(bar, m_foreColor);
    if (!m_showText)
        return;

    // The text in the font colour over the rest, in the background colour over
    // the bar, so that it stays readable on either; where that colour does
    // not stand out from what lies under it (light text of a dark palette
    // on the white rest, white on a yellow bar), black or white instead.
    painter.setFont(font());
    painter.setClipRect(rest);
    painter.setPen(TextColorOn(palette().color(QPalette::WindowText), m_backColor));
    painter.drawText(inner, Qt::AlignCenter, Text());
    painter.setClipRect(bar);
    painter.setPen(TextColorOn(m_backColor, m_foreColor));
    painter.drawText(inner, Qt::AlignCenter, Text());
}

} // namespace kv
