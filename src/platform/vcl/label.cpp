// SPDX-License-Identifier: MIT
#include "platform/vcl/label.h"

#include <QMouseEvent>

namespace kv {

TLabel::TLabel(QWidget *parent) : THintControl<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TLabel::~TLabel() = default;

void TLabel::SetCaption(const QString &caption)
{
    setWordWrap(WordWrap);
    setText(caption);
    if (AutoSize && !WordWrap)
        resize(sizeHint());
}

QString TLabel::Caption() const
{
    return text();
}

void TLabel::SetFontColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

QColor TLabel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        InvokeHandler([this] {
            if (OnClick)
                OnClick(this);
        });
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A new font changes the size of an auto-sized caption.
    if (event->type() == QEvent::FontChange && AutoSize && !WordWrap && !text().isEmpty())
        resize(sizeHint());
}

} // namespace kv
