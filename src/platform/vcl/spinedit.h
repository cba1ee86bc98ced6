// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/events.h"
#include "platform/vcl/hint.h"

#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QToolButton;

namespace kv {

// A 32-bit signed number box with up and down arrows, step 1. With
// MinValue == MaxValue (both 0 at start) nothing is clamped, and stepping
// past either end of the 32-bit range wraps around.
class TSpinEdit final : public THintControl<QWidget>
{
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget *parent = nullptr);
    ~TSpinEdit() override;

    qint32 MinValue = 0;
    qint32 MaxValue = 0;
    qint32 Increment = 1;

    // Text that is not an integer reads 0.
    qint32 Value() const;
    // Changes the text; OnChange runs when the text changed.
    void SetValue(qint32 value);
    QString Text() const;
    void SetText(const QString &text);

    // Every change of the text: typing, arrows, SetValue, SetText.
    TNotifyEvent OnChange;

    QLineEdit *editor() const;
    // One arrow click: +1 or -1 times Increment.
    void Step(int direction);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    qint32 clamp(qint32 value) const;
    // The arrow keys step, characters that are no digit or sign are kept
    // out; true when the key was taken.
    bool takeKey(const QKeyEvent *key);

    QLineEdit *m_editor;
    QToolButton *m_up;
    QToolButton *m_down;
    // The text assistive technology was told last.
    QString m_announcedText;
    bool m_focusing = false;
};

} // namespace kv
