// SPDX-License-Identifier: MIT
#include "platform/vcl/events.h"

#include "platform/vcl/application.h"
#include "platform/vcl/keypreview.h"

#include <QKeyEvent>
#include <QVariant>
#include <QWidget>
#include <exception>

namespace kv {

namespace {

// Translates Qt's keys, modifiers and mouse buttons into virtual-key codes and shift states, runs
// handlers behind an exception barrier, and prepares hints and captions for display. DispatchKey
// joins the key parts: it offers first the key-down code and then the typed character to the
// form's preview and to the control's handler, and returns what they left. The property named here
// marks controls that call DispatchKey themselves; MarkKeyDispatcher sets it and IsKeyDispatcher
// reads it.
const char kKeyDispatcherProperty[] = "kvKeyDispatcher";

} // namespace

quint16 VirtualKeyFromQt(int qtKey)
{
    // For letters and digits Qt's key value already is the upper-case ASCII code, which is also
    // the virtual-key code.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return quint16(qtKey);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return quint16(qtKey);
    // Both ranges run without gaps, so the offset carries over: F5 gives 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return quint16(VK_F1 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own. Here it is Tab again, and the shift state tells
    // the two apart.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Clear:
        return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return VK_MENU;
    case Qt::Key_Pause:
        return VK_PAUSE;
    case Qt::Key_CapsLock:
        return VK_CAPITAL;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Select:
        return VK_SELECT;
    case Qt::Key_Print:
        return VK_SNAPSHOT;
    case Qt::Key_Execute:
        return VK_EXECUTE;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Help:
        return VK_HELP;
    case Qt::Key_Menu:
        return VK_APPS;
    case Qt::Key_NumLock:
        return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
        return VK_SCROLL;
    case Qt::Key_Asterisk:
        return VK_MULTIPLY;
    // Plus and Equal give one code, as they share a key on a US keyboard. The number pad's plus is
    // told apart in the overload below.
    case Qt::Key_Plus:
        return VK_OEM_PLUS;
    case Qt::Key_Equal:
        return VK_OEM_PLUS;
    case Qt::Key_Comma:
        return VK_OEM_COMMA;
    case Qt::Key_Minus:
        return VK_OEM_MINUS;
    case Qt::Key_Period:
        return VK_OEM_PERIOD;
    case Qt::Key_Slash:
        return VK_OEM_2;
    case Qt::Key_Semicolon:
        return VK_OEM_1;
    case Qt::Key_QuoteLeft:
        return VK_OEM_3;
    case Qt::Key_BracketLeft:
        return VK_OEM_4;
    case Qt::Key_Backslash:
        return VK_OEM_5;
    case Qt::Key_BracketRight:
        return VK_OEM_6;
    case Qt::Key_Apostrophe:
        return VK_OEM_7;
    case Qt::Key_Less:
    case Qt::Key_Greater:
        return VK_OEM_102;
    // German keyboard letters.
    case Qt::Key_Udiaeresis:
        // The same code as for the semicolon: the VK_OEM codes stand for keys whose characters
        // depend on the keyboard layout.
        return VK_OEM_1;
    case Qt::Key_Odiaeresis:
        return VK_OEM_3;
    case Qt::Key_Adiaeresis:
        return VK_OEM_7;
    case Qt::Key_ssharp:
        return VK_OEM_4;
    default:
        return 0;
    }
}

quint16 VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The same Qt key comes from both parts of the keyboard, and only this modifier separates
    // them: 7 gives 0x67 on the pad and 0x37 elsewhere.
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return quint16(VK_NUMPAD0 + (qtKey - Qt::Key_0));
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return VK_MULTIPLY;
        case Qt::Key_Plus:
            return VK_ADD;
        case Qt::Key_Minus:
            return VK_SUBTRACT;
        case Qt::Key_Period:
        // Some layouts have a comma on the pad's decimal key.
        case Qt::Key_Comma:
            return VK_DECIMAL;
        case Qt::Key_Slash:
            return VK_DIVIDE;
        default:
            // Other pad keys, such as Enter or the arrows, take their ordinary code below.
            break;
        }
    }
    return VirtualKeyFromQt(qtKey);
}

TShiftState ShiftStateFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    // Flags add up, so Ctrl+Shift sets both. ssDouble is not set here, as neither argument tells
    // of a double click.
    TShiftState state;
    if (modifiers & Qt::ShiftModifier)
        state |= TShiftFlag::ssShift;
    if (modifiers & Qt::AltModifier)
        state |= TShiftFlag::ssAlt;
    if (modifiers & Qt::ControlModifier)
        state |= TShiftFlag::ssCtrl;
    if (buttons & Qt::LeftButton)
        state |= TShiftFlag::ssLeft;
    if (buttons & Qt::RightButton)
        state |= TShiftFlag::ssRight;
    if (buttons & Qt::MiddleButton)
        state |= TShiftFlag::ssMiddle;
    return state;
}

void InvokeHandler(const std::function<void()> &fn)
{
    // Calling an empty std::function would throw, and the user would get an error box for a
    // handler that was merely not set.
    if (!fn)
        return;
    // Handlers run inside Qt's event delivery, which exceptions must not pass through.
    try {
        fn();
    } catch (const std::exception &e) {
        ShowException(e);
    } catch (...) {
        ShowUnknownException();
    }
}

QString HintToToolTip(const QString &hint)
{
    QString text = hint;
    // The pair has to be replaced first. Otherwise the carriage return of "a\r\nb" would become a
    // second line feed and leave an empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString CaptionToAccessibleName(const QString &caption)
{
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            // A doubled mark stands for a real "&" and the second one is skipped: "Save && &Close"
            // gives "Save & Close". A single mark is dropped, also at the end.
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                name += caption.at(++i);
            continue;
        }
        name += caption.at(i);
    }
    // Trimmed before the test, so that blanks after the colon do not hide it, and again at the end
    // for blanks before it.
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

QChar CharFromKeyEvent(const QKeyEvent *event)
{
    const int key = event->key();
    // Enter is decided by key and modifier, before the event's text is looked at.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return (event->modifiers() & Qt::ControlModifier) ? QChar(10) : QChar(13);
    const QString text = event->text();
    if (text.isEmpty())
        return QChar();
    return text.at(0);
}

TKeyOutcome DispatchKey(QWidget *control, QKeyEvent *event, const TKeyEvent &onKeyDown,
                        const TKeyPressEvent &onKeyPress)
{
    TKeyOutcome outcome;
    const TKeyPreview *form = control ? TKeyPreview::of(control->window()) : nullptr;
    // A control that is itself the preview's window gets no preview, or its handlers would run
    // twice for one key.
    const bool preview = form && form->window() != control && form->isActive();
    const TShiftState shift = ShiftStateFromQt(event->modifiers());

    // Every real key makes a key-down, also one without a code of its own
    // here ("!", "?", letters of other scripts): a handler that waits for
    // the next key-down must see it.
    outcome.key = KeyDownCode(event);
    if (outcome.key != 0) {
        if (preview)
            form->keyDown(outcome.key, shift);
        // A preview that set the key to 0 keeps it from the control's handler as well.
        if (outcome.key != 0 && onKeyDown)
            InvokeHandler([&] { onKeyDown(control, outcome.key, shift); });
        outcome.keyDownKept = outcome.key != 0;
    }

    // The character part runs even when the key-down was swallowed. The caller learns of both
    // through keyDownKept and charKept.
    const QChar original = CharFromKeyEvent(event);
    outcome.ch = original;
    if (!original.isNull()) {
        if (preview)
            form->keyPress(outcome.ch);
        if (!outcome.ch.isNull() && onKeyPress)
            InvokeHandler([&] { onKeyPress(control, outcome.ch); });
        // Stricter than for the key: a handler that turns "a" into "b" also clears charKept, and
        // ch then holds the "b".
        outcome.charKept = outcome.ch == original;
    }
    return outcome;
}

void MarkKeyDispatcher(QWidget *control)
{
    control->setProperty(kKeyDispatcherProperty, true);
}

bool IsKeyDispatcher(const QObject *object)
{
    // An object without the property gives an invalid QVariant, which reads as false.
    return object && object->property(kKeyDispatcherProperty).toBool();
}

} // namespace kv
