// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/events.h"

#include <QWidget>

namespace kv {

// A pair of arrow buttons side by side that steps a position between Min and
// Max: a click on the right half adds Change, on the left half subtracts it.
// The arrow that points past a limit is drawn disabled. Tab reaches it; the
// arrow keys step it as the halves do, Home and End go to the ends. To
// assistive technology it is a spin button (named by its accessible name)
// whose value counts the positions from 1.
class TScroller final : public QWidget
{
    Q_OBJECT
public:
    explicit TScroller(QWidget *parent = nullptr);

    int Min() const { return m_min; }
    // Taken only when below Max.
    void SetMin(int value);
    int Max() const { return m_max; }
    // Taken only when above Min.
    void SetMax(int value);
    int Position() const { return m_position; }
    // Kept within Min and Max; when that differs from the current position the
    // scroller repaints and raises OnClick.
    void SetPosition(int value);
    int Change() const { return m_change; }
    void SetChange(int value) { m_change = value; }

    bool LeftArrowEnabled() const { return isEnabled() && m_position > m_min; }
    bool RightArrowEnabled() const { return isEnabled() && m_position < m_max; }

    TNotifyEvent OnClick;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Half
    {
        None,
        Left,
        Right
    };

    int m_min = 0;
    int m_max = 1;
    int m_position = 0;
    int m_change = 1;
    Half m_pressed = Half::None;
};

} // namespace kv
