// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/events.h"
#include "platform/vcl/hint.h"

#include <QLabel>

namespace kv {

// A text label. With AutoSize (on at start) a new caption resizes the label to
// its text; WordWrap breaks long captions at the label's width.
class TLabel final : public THintControl<QLabel>
{
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);
    ~TLabel() override;

    bool AutoSize = true;
    bool WordWrap = false;
    qint32 Tag = 0;

    void SetCaption(const QString &caption);
    QString Caption() const;
    void SetFontColor(const QColor &color);
    QColor FontColor() const;

    TNotifyEvent OnClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace kv
