// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QTimer>

namespace kv {

// A hint window made once and shown again and again, for a hint that
// changes with every key (the grid's search text). It looks and reads as
// the desktop's tool tips do (the tool tip palette and panel; a screen
// reader hears a tool tip), but keeps its window between showings, where
// Qt's own tool tip makes a new window whenever it was hidden. Belongs to
// its owner; its native window is made by Prepare() or at the first
// showing.
class THintWindow final : public QLabel
{
    Q_OBJECT

public:
    explicit THintWindow(QWidget *owner);

    // Makes the native window now (for an idle moment before it is needed).
    void Prepare();
    // Shows text with the window's top-left corner at a point of the
    // screen, placed wholly on that screen, for ms milliseconds (0: until
    // hidden); a new call replaces the text and starts the time again.
    void ActivateHint(const QPoint &globalPos, const QString &text, int ms);
    void ReleaseHint();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer m_expire;
};

} // namespace kv
