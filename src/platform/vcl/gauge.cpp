// SPDX-License-Identifier: MIT
#include "platform/vcl/gauge.h"

#include <QPainter>

namespace kv {

// Paints a framed bar filled to a percentage, with that percentage as text in the middle. The
// setters store a value and ask for a repaint with update(), so several changes before the next
// paint are drawn together, and paintEvent works from the stored values alone.
TGauge::TGauge(QWidget *parent) : QWidget(parent) {}

void TGauge::SetProgress(int value)
{
    // 130 becomes 100 and -5 becomes 0; paintEvent relies on this range to keep the bar within the
    // frame.
    const int kept = qBound(0, value, 100);
    if (kept == m_progress)
        return;
    m_progress = kept;
    update();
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
    // A one-pixel outline drawn by drawRect reaches one pixel past the width and height, hence the
    // -1.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    const QRect inner = frame.adjusted(1, 1, -1, -1);
    // Integer division rounds down: 150 pixels at 33 percent give 49.
    const int barWidth = inner.width() * m_progress / 100;
    const QRect bar(inner.left(), inner.top(), barWidth, inner.height());
    const QRect rest(inner.left() + barWidth, inner.top(), inner.width() - barWidth, inner.height());
    painter.fillRect(rest, m_backColor);
    painter.fillRect(bar, m_foreColor);
    if (!m_showText)
        return;

    // The text in the font colour over the rest, in the background colour over
    // the bar, so that it stays readable on either.
    painter.setFont(font());
    // Both passes draw the same text at the same place, so a digit across the bar's edge changes
    // colour right there.
    painter.setClipRect(rest);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(inner, Qt::AlignCenter, Text());
    painter.setClipRect(bar);
    painter.setPen(m_backColor);
    painter.drawText(inner, Qt::AlignCenter, Text());
}

} // namespace kv
