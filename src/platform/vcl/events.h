// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QFlags>
#include <QPointer>
#include <QString>
#include <Qt>
#include <functional>

class QObject;
class QKeyEvent;
class QWidget;

namespace kv {

// Event handlers are plain callbacks stored in the component. They are run
// through InvokeHandler, so that an exception leaving a handler ends in the
// standard error box and the program goes on.
using TNotifyEvent = std::function<void(QObject *sender)>;

enum class TShiftFlag
{
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};
Q_DECLARE_FLAGS(TShiftState, TShiftFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// key is a Windows virtual-key code; a handler sets it to 0 to keep the key
// from the control.
using TKeyEvent = std::function<void(QObject *sender, quint16 &key, TShiftState shift)>;
// key is the typed character; QChar(0) keeps it out of the control.
using TKeyPressEvent = std::function<void(QObject *sender, QChar &key)>;

// Windows virtual-key codes.
constexpr quint16 VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_CANCEL = 0x03, VK_MBUTTON = 0x04;
constexpr quint16 VK_BACK = 0x08, VK_TAB = 0x09, VK_CLEAR = 0x0C, VK_RETURN = 0x0D;
constexpr quint16 VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14;
constexpr quint16 VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23;
constexpr quint16 VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28;
constexpr quint16 VK_SELECT = 0x29, VK_PRINT = 0x2A, VK_EXECUTE = 0x2B, VK_SNAPSHOT = 0x2C;
constexpr quint16 VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_HELP = 0x2F;
// The menu key ("Application" key) beside the right Ctrl key.
constexpr quint16 VK_APPS = 0x5D;
constexpr quint16 VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SEPARATOR = 0x6C;
constexpr quint16 VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F;
constexpr quint16 VK_F1 = 0x70, VK_F2 = 0x71, VK_F3 = 0x72, VK_F4 = 0x73, VK_F5 = 0x74, VK_F6 = 0x75;
constexpr quint16 VK_F7 = 0x76, VK_F8 = 0x77, VK_F9 = 0x78, VK_F10 = 0x79, VK_F11 = 0x7A, VK_F12 = 0x7B;
constexpr quint16 VK_F24 = 0x87, VK_NUMLOCK = 0x90, VK_SCROLL = 0x91;
constexpr quint16 VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD;
constexpr quint16 VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB;
constexpr quint16 VK_OEM_5 = 0xDC, VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE, VK_OEM_102 = 0xE2;
// Letters and digits are their upper-case ASCII codes ('A' = 0x41, '0' = 0x30).
// The key-down code of a key that has none of the codes above.
constexpr quint16 kUnmappedKey = 0xFF;

// Qt::Key -> VK code (0 when there is none).
quint16 VirtualKeyFromQt(int qtKey);
// As above, but keys of the number pad give their VK_NUMPAD codes.
quint16 VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
TShiftState ShiftStateFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {});

// fn as a handler of type Handler (a std::function returning void), bound to
// context: once context is destroyed, the handler does nothing. A handler
// that captures an object is bound to that object (or to one that lives
// exactly as long), so that it cannot outlive it.
template <typename Handler, typename Fn> Handler BindToContext(const QObject *context, Fn fn)
{
    return [guard = QPointer<const QObject>(context), fn = std::move(fn)](auto &&...args) {
        if (guard)
            fn(std::forward<decltype(args)>(args)...);
    };
}

// Runs fn; an exception (std::exception or anything) is caught and shown
// with ShowException.
void InvokeHandler(const std::function<void()> &fn);

// A hint as a tool tip: a carriage return, a line feed or both break the line.
QString HintToToolTip(const QString &hint);
// A caption as an accessible name: without its accelerator marks ("&") and
// without the colon that ends a field's label ("Höhe :" gives "Höhe").
QString CaptionToAccessibleName(const QString &caption);

// What is left of one key press after the key handlers ran: the key-down
// part (VK code, 0 when a handler swallowed it) and the character it types
// (null when there is none or a handler swallowed it).
struct TKeyOutcome
{
    quint16 key = 0;
    QChar ch;
    bool keyDownKept = true; // no handler set the key to 0
    bool charKept = true;    // the character is unchanged (or there was none)
};

// Runs the key handlers for one key press delivered to control in the order
// of the component set: the key preview of control's window (TKeyPreview), the control's
// onKeyDown, then for a character the form's OnKeyPress and the control's
// onKeyPress. Either handler may be empty.
TKeyOutcome DispatchKey(QWidget *control, QKeyEvent *event, const TKeyEvent &onKeyDown,
                        const TKeyPressEvent &onKeyPress);
// The character a key press types, as the component set sees it: Enter gives
// a carriage return, Ctrl+Enter a line feed, otherwise the event's text.
QChar CharFromKeyEvent(const QKeyEvent *event);
// Marks a control that runs DispatchKey itself, so that its form does not
// preview its keys a second time.
void MarkKeyDispatcher(QWidget *control);
bool IsKeyDispatcher(const QObject *object);

} // namespace kv
