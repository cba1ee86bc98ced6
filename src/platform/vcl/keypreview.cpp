// SPDX-License-Identifier: MIT
#include "platform/vcl/keypreview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kv {

// Lets a window see the key presses of its widgets before they do. An event filter on the
// application notes the first receiver of a press and, while the preview is active, runs the
// key-down and key-press callbacks. An unchanged press goes on to the control; otherwise a new
// event with what is left is sent, or nothing if both parts were swallowed. KeyDownCode gives
// known keys without a code of their own kUnmappedKey, so that handlers still hear of them.
quint16 KeyDownCode(const QKeyEvent *event)
{
    const quint16 code = VirtualKeyFromQt(event->key(), event->modifiers());
    if (code == 0 && event->key() != 0 && event->key() != Qt::Key_unknown)
        return kUnmappedKey;
    return code;
}

TKeyPreview::TKeyPreview(QWidget *window, std::function<bool()> active, KeyDownHandler keyDown,
                         KeyPressHandler keyPress)
    : QObject(window), m_window(window), m_active(std::move(active)), m_keyDown(std::move(keyDown)),
      m_keyPress(std::move(keyPress))
{
    // A filter on the application also covers widgets added to the window later.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TKeyPreview::~TKeyPreview()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

// Looks at direct children only, so the preview of a window nested deeper is not taken for this
// one's.
TKeyPreview *TKeyPreview::of(const QWidget *window)
{
    return window ? window->findChild<TKeyPreview *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool TKeyPreview::isActive() const
{
    return m_active && m_active();
}

namespace {

// A handler may run a dialog of its own (F1 and the help engine's box), whose
// key presses and releases would end the press being previewed; that press
// still goes on its way up once the handler is done, and must not be
// previewed again at each parent.
template <typename Pointer> class KeepPress final
{
public:
    KeepPress(const void *&event, Pointer &receiver)
        : m_event(event), m_receiver(receiver), m_keptEvent(event), m_keptReceiver(receiver)
    {
    }
    ~KeepPress()
    {
        m_event = m_keptEvent;
        m_receiver = m_keptReceiver;
    }
    KeepPress(const KeepPress &) = delete;
    KeepPress &operator=(const KeepPress &) = delete;

private:
    const void *&m_event;
    Pointer &m_receiver;
    const void *m_keptEvent;
    Pointer m_keptReceiver;
};

} // namespace

void TKeyPreview::keyDown(quint16 &key, TShiftState shift) const
{
    if (!m_keyDown)
        return;
    const KeepPress keep(m_lastKeyEvent, m_lastKeyReceiver);
    InvokeHandler([&] { m_keyDown(key, shift); });
}

void TKeyPreview::keyPress(QChar &key) const
{
    if (!m_keyPress)
        return;
    const KeepPress keep(m_lastKeyEvent, m_lastKeyReceiver);
    InvokeHandler([&] { m_keyPress(key); });
}

bool TKeyPreview::isFirstReceiver(const QKeyEvent *event, const QWidget *receiver) const
{
    // Compares addresses, which mean something only during delivery; eventFilter clears the stored
    // one at the next press or release, as a later event may reuse it.
    return event == m_lastKeyEvent && m_lastKeyReceiver == receiver;
}

namespace {

// The window a widget's keys belong to: a dropped-down list (a popup of a
// control) belongs to the window of the control it drops from.
QWidget *KeyWindow(QWidget *widget)
{
    QWidget *window = widget->window();
    while (window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

} // namespace

bool TKeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyRelease) {
        // A new key press begins, or the one before has gone its whole way.
        m_lastKeyEvent = nullptr;
        return false;
    }
    // The event previewKey sends passes through this filter too; m_forwarding keeps the handlers
    // from running twice for it.
    if (type != QEvent::KeyPress || m_forwarding)
        return false;
    auto *receiver = qobject_cast<QWidget *>(watched);
    if (!receiver || KeyWindow(receiver) != m_window)
        return false;
    // A key press nobody takes travels up the parents; only its first
    // receiver counts.
    if (event == m_lastKeyEvent && m_lastKeyReceiver && receiver != m_lastKeyReceiver &&
        receiver->isAncestorOf(m_lastKeyReceiver))
        return false;
    // Noted even when the preview is off, because a form's keyPressEvent asks isFirstReceiver in
    // either case.
    m_lastKeyEvent = event;
    m_lastKeyReceiver = receiver;
    if (IsKeyDispatcher(receiver) || !isActive())
        return false;
    return previewKey(receiver, static_cast<QKeyEvent *>(event));
}

bool TKeyPreview::previewKey(QWidget *receiver, QKeyEvent *event)
{
    const TShiftState shift = ShiftStateFromQt(event->modifiers());
    const quint16 original = KeyDownCode(event);
    quint16 key = original;
    if (key != 0)
        keyDown(key, shift);
    // The character is offered even if the key-down was swallowed; the two parts are judged apart.
    const QChar originalChar = CharFromKeyEvent(event);
    QChar ch = originalChar;
    if (!ch.isNull())
        keyPress(ch);
    // A press without a code had no key-down to swallow. Only 0 counts as a change; another code
    // put in by a handler has no effect here.
    const bool keyKept = original == 0 || key != 0;
    if (keyKept && ch == originalChar)
        return false;
    if (!keyKept && ch.isNull())
        return true;
    // Hand the control what is left of the key press.
    QKeyEvent rest(QEvent::KeyPress, keyKept ? event->key() : int(Qt::Key_unknown),
                   keyKept ? event->modifiers() : Qt::NoModifier, ch.isNull() ? QString() : QString(ch),
                   event->isAutoRepeat());
    // sendEvent delivers before it returns, so rest can live on the stack and the flag is reset
    // right after.
    m_forwarding = true;
    QCoreApplication::sendEvent(receiver, &rest);
    m_forwarding = false;
    return true;
}

} // namespace kv
