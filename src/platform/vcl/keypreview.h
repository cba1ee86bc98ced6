// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/events.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

namespace kv {

// The key preview of one window: while it is active, every key press in a
// child of the window reaches the window's key-down and key-press handlers
// first, and a key a handler set to 0 (or a character set to QChar(0)) does
// not reach the child. What is left of a press goes on to the child.
//
// One filter object on the application serves each window; the window owns
// it (it is the window's child). Every real key makes a key-down, also one
// without a code of its own ("!", "?", letters of other scripts): it comes
// as kUnmappedKey. A key press nobody takes travels up the parents as the
// same event; only its first receiver is previewed. A new key press is
// announced by a shortcut override and ends the one before, as does a key
// release (an event may reuse an address); the keys of a dialog that a
// handler runs end nothing of the press it handles.
//
// The keys of a control's dropped-down list count as the window's keys.
//
// Controls that run DispatchKey themselves (MarkKeyDispatcher) are not
// previewed here: DispatchKey asks the window's preview itself. A window
// marked so handles its own key presses; any other window's own key presses
// are previewed too.
class TKeyPreview final : public QObject
{
    Q_OBJECT
public:
    using KeyDownHandler = std::function<void(quint16 &key, TShiftState shift)>;
    using KeyPressHandler = std::function<void(QChar &key)>;

    // active tells whether the preview is on at the moment; the handlers
    // may be empty.
    TKeyPreview(QWidget *window, std::function<bool()> active, KeyDownHandler keyDown,
                KeyPressHandler keyPress);
    ~TKeyPreview() override;

    // The preview of a window, or nullptr.
    static TKeyPreview *of(const QWidget *window);

    QWidget *window() const { return m_window; }
    bool isActive() const;
    // Run the window's handlers (those that a handler's exception ends in the
    // error box).
    void keyDown(quint16 &key, TShiftState shift) const;
    void keyPress(QChar &key) const;
    // Whether event is the key press the filter saw last and receiver was
    // its first receiver.
    bool isFirstReceiver(const QKeyEvent *event, const QWidget *receiver) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool previewKey(QWidget *receiver, QKeyEvent *event);

    QWidget *m_window;
    std::function<bool()> m_active;
    KeyDownHandler m_keyDown;
    KeyPressHandler m_keyPress;
    bool m_forwarding = false;
    // The press seen last and its first receiver; the handlers keep them.
    mutable const void *m_lastKeyEvent = nullptr; // identity only, never dereferenced
    mutable QPointer<QWidget> m_lastKeyReceiver;
};

// The key-down code of a key press: its VK code, kUnmappedKey for a real key
// without one, 0 for none.
quint16 KeyDownCode(const QKeyEvent *event);

} // namespace kv
