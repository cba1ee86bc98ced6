// SPDX-License-Identifier: MIT
#include "platform/vcl/spinedit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <limits>

namespace kv {

namespace {

// Builds a number box from a line edit and two arrow buttons, and presents the three to assistive
// technology as a single spin button. The text in the line edit is the only store of the number:
// reading parses it, and arrows, keys, code and screen readers all write it back through SetText.
// The line edit's textChanged signal is then the one place that announces the change and runs
// OnChange. Focus stays on the outer widget, which passes key, focus, input method and menu events
// to the line edit by hand.
constexpr int kButtonWidth = 15;

// The number field as the desktop's own spin buttons are to assistive
// technology: one object with its name, its value (readable and settable)
// and its text, editable; the arrows are no objects of their own, the Up and
// Down keys step.
class SpinEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleValueInterface,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface
{
public:
    explicit SpinEditAccessible(TSpinEdit *edit) : QAccessibleWidget(edit, QAccessible::SpinBox) {}

    TSpinEdit *edit() const { return static_cast<TSpinEdit *>(widget()); }
    QLineEdit *line() const { return edit()->editor(); }

    // With several base classes each interface sits at its own address inside the object. The
    // casts pick that address before it becomes a void pointer; returning plain `this` would hand
    // the caller the wrong virtual table.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface *>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    // These four answers must agree: the child widgets exist, but none of them may be reachable by
    // index, by lookup or by screen position.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        // The value is the raw text, so a half-typed "-" is read out as it stands, while
        // currentValue() gives 0 for it.
        if (t == QAccessible::Value)
            return line()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.focusable = true;
        s.focused = edit()->hasFocus();
        return s;
    }

    // QAccessibleValueInterface. Without bounds the field holds any 32-bit
    // number.
    QVariant currentValue() const override { return edit()->Value(); }
    // Takes the number as 64 bits and limits it before narrowing: without bounds, 3000000000
    // becomes 2147483647 instead of wrapping to a negative number. A value that is no number
    // leaves the field as it was.
    void setCurrentValue(const QVariant &value) override
    {
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        if (!ok)
            return;
        const qlonglong limited = std::clamp<qlonglong>(number, minimum(), maximum());
        edit()->SetValue(qint32(limited));
    }
    QVariant maximumValue() const override { return maximum(); }
    QVariant minimumValue() const override { return minimum(); }
    QVariant minimumStepSize() const override { return edit()->Increment; }

    // QAccessibleTextInterface, read from the text field.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !line()->hasSelectedText())
            return;
        *startOffset = line()->selectionStart();
        *endOffset = line()->selectionEnd();
    }
    int selectionCount() const override { return line()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            line()->deselect();
    }
    // The interface gives a start and an end, the line edit wants a start and a length: offsets 2
    // and 5 become setSelection(2, 3). There is one selection at most, so an index other than 0 is
    // ignored.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            line()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return line()->cursorPosition(); }
    void setCursorPosition(int position) override { line()->setCursorPosition(position); }
    // The end offset is exclusive: 1 to 3 of "-125" gives "12".
    QString text(int startOffset, int endOffset) const override
    {
        return line()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(line()->text().size()); }
    // Measures the text before the offset to find the left edge, then the character itself for the
    // width. For offset 2 in "123" the left edge lies after the width of "12". The position behind
    // the last character gets a width of 1, so that a caret there still has a rectangle. The
    // result is in screen coordinates.
    QRect characterRect(int offset) const override
    {
        const QFontMetrics metrics(line()->font());
        const QString shown = line()->text();
        const QRect contents = line()->contentsRect();
        const int x = metrics.horizontalAdvance(shown.left(offset));
        const int w = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
        const QRect local(contents.left() + 2 + x, contents.top(), w, contents.height());
        return QRect(line()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return line()->cursorPositionAt(line()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // Reports an empty range and no attributes, as the text has no formatting of its own.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    // QAccessibleEditableTextInterface: each change is the user's, so it
    // raises the field's change event as typing does.
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    // Deleting and inserting both end here, as a replacement by nothing and as a replacement of an
    // empty range. Replacing 1 to 3 of "1250" by "9" gives "190". The new text does not pass
    // takeKey(), so it may hold other characters than digits and signs; Value() then reads 0.
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        QString now = line()->text();
        now.replace(startOffset, endOffset - startOffset, text);
        edit()->SetText(now);
    }

private:
    // Both limits follow the rule of TSpinEdit::clamp(), where equal bounds mean no bounds. Change
    // them together, or a screen reader is told a range the field does not keep.
    qlonglong minimum() const
    {
        return edit()->MinValue == edit()->MaxValue ? std::numeric_limits<qint32>::min() : edit()->MinValue;
    }
    qlonglong maximum() const
    {
        return edit()->MinValue == edit()->MaxValue ? std::numeric_limits<qint32>::max() : edit()->MaxValue;
    }
};

// The spin edit's text field is part of the spin button, no object of its
// own: what it would report (its selection, its caret) the spin button
// reports, so a screen reader hears of it once and from the focused object.
class HiddenFieldAccessible final : public QAccessibleInterface
{
public:
    explicit HiddenFieldAccessible(QLineEdit *field) : m_field(field) {}
    // Invalid here and in state() below, so that the field is not taken for an object to present.
    bool isValid() const override { return false; }
    QObject *object() const override { return m_field; }
    QWindow *window() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invalid = true;
        return s;
    }

private:
    QLineEdit *m_field;
};

// Goes by the object's type, not by the class name passed in. A line edit counts only when its
// direct parent is a spin edit; for other objects the null result leaves the choice to the other
// factories.
QAccessibleInterface *spinEditFactory(const QString &, QObject *object)
{
    if (auto *edit = qobject_cast<TSpinEdit *>(object))
        return new SpinEditAccessible(edit);
    if (auto *field = qobject_cast<QLineEdit *>(object); field && qobject_cast<TSpinEdit *>(field->parent()))
        return new HiddenFieldAccessible(field);
    return nullptr;
}

} // namespace

TSpinEdit::TSpinEdit(QWidget *parent)
    : THintControl<QWidget>(parent), m_editor(new QLineEdit(this)), m_up(new QToolButton(this)),
      m_down(new QToolButton(this))
{
    // A local static runs its initializer once per process, so the factory is installed with the
    // first spin edit and not again for later ones.
    static const bool accessible = [] {
        QAccessible::installFactory(spinEditFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    // The spin edit holds the focus and hands its keys and focus changes to
    // the text field, so that a screen reader's focus is the spin button.
    setFocusPolicy(Qt::StrongFocus);
    // Input methods talk to the widget that has the focus, which is this one and not the line
    // edit.
    setAttribute(Qt::WA_InputMethodEnabled);
    // A click into the text field thereby gives the focus to the spin edit.
    m_editor->setFocusProxy(this);
    // Set before textChanged is connected, so the starting "0" raises no OnChange. For the same
    // reason m_announcedText is filled by hand at the end.
    m_editor->setText(QStringLiteral("0"));
    m_editor->installEventFilter(this);
    for (QToolButton *button : {m_up, m_down}) {
        // Clicking an arrow must not take the focus away from the number being edited.
        button->setFocusPolicy(Qt::NoFocus);
        // A held arrow emits clicked again and again, first after 400 ms and then every 100 ms,
        // and each one is a step.
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(400);
        button->setAutoRepeatInterval(100);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setAccessibleName(QCoreApplication::translate("kv::TSpinEdit", "Erhöhen"));
    m_down->setAccessibleName(QCoreApplication::translate("kv::TSpinEdit", "Verringern"));
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(m_editor, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent value(this, Value());
            QAccessible::updateAccessibility(&value);
            QAccessibleTextUpdateEvent update(this, 0, m_announcedText, text);
            QAccessible::updateAccessibility(&update);
        }
        // Kept up to date even while no assistive technology listens, so that the first update it
        // gets names the right old text. It is set before OnChange because a handler may change
        // the text again and re-enter this code.
        m_announcedText = text;
        InvokeHandler([this] {
            if (OnChange)
                OnChange(this);
        });
    });
    connect(m_editor, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
        if (QAccessible::isActive() && hasFocus()) {
            QAccessibleTextCursorEvent cursor(this, position);
            QAccessible::updateAccessibility(&cursor);
        }
    });
    connect(m_editor, &QLineEdit::selectionChanged, this, [this] {
        // The text a Tab selects comes with the focus, not as news of its own.
        if (QAccessible::isActive() && hasFocus() && !m_focusing) {
            // -1 for both ends stands for no selection.
            const int start = m_editor->hasSelectedText() ? m_editor->selectionStart() : -1;
            const int end = m_editor->hasSelectedText() ? m_editor->selectionEnd() : -1;
            QAccessibleTextSelectionEvent selection(this, start, end);
            QAccessible::updateAccessibility(&selection);
        }
    });
    m_announcedText = m_editor->text();
    resize(64, 24);
}

TSpinEdit::~TSpinEdit() = default;

// Blanks around the number are allowed: " 12 " reads 12. A number too large for 32 bits, such as
// "3000000000", reads 0 like any other unreadable text. The bounds are not applied here: with
// MaxValue 100 a typed 500 reads 500 until SetValue() or a step writes a limited number.
qint32 TSpinEdit::Value() const
{
    bool ok = false;
    const qint32 value = m_editor->text().trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// What counts as a change is the text, not the number: SetValue(7) on "007" writes "7" and
// OnChange runs.
void TSpinEdit::SetValue(qint32 value)
{
    SetText(QString::number(clamp(value)));
}

QString TSpinEdit::Text() const
{
    return m_editor->text();
}

void TSpinEdit::SetText(const QString &text)
{
    // Setting the line edit's text drops its selection and undo history and moves the caret to the
    // end, so an equal text is left alone.
    if (text == m_editor->text())
        return;
    m_editor->setText(text);
}

QLineEdit *TSpinEdit::editor() const
{
    return m_editor;
}

// Only the sign of direction counts. Going down from 3 with Increment 5 adds 4294967291, which
// gives 4294967294, or -2 as a signed number.
void TSpinEdit::Step(int direction)
{
    // Unsigned arithmetic: wraps at the ends of the 32-bit range.
    const quint32 step = quint32(Increment) * quint32(direction < 0 ? -1 : 1);
    // SetValue() limits the sum: with MaxValue 10, a step of 5 from 9 ends at 10. Without bounds
    // 2147483647 plus 1 becomes -2147483648.
    SetValue(qint32(quint32(Value()) + step));
}

qint32 TSpinEdit::clamp(qint32 value) const
{
    if (MinValue == MaxValue)
        return value;
    if (value < MinValue)
        return MinValue;
    if (value > MaxValue)
        return MaxValue;
    return value;
}

// True means that the line edit must not see the key, either because it was a step or because the
// character is refused. Signs are let through at any position, so "1-2" can be typed and reads 0.
// Keys whose text is not a printable character, such as Backspace, go on to the line edit.
bool TSpinEdit::takeKey(const QKeyEvent *key)
{
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        Step(key->key() == Qt::Key_Up ? 1 : -1);
        return true;
    }
    // Only digits and signs are typed in; control keys and shortcuts pass.
    const QString text = key->text();
    if (text.size() == 1 && text.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier)) {
        const QChar ch = text.at(0);
        if ((ch < QLatin1Char('0') || ch > QLatin1Char('9')) && ch != QLatin1Char('-') &&
            ch != QLatin1Char('+'))
            return true;
    }
    return false;
}

bool TSpinEdit::eventFilter(QObject *watched, QEvent *event)
{
    // Keys sent to the text field itself.
    if (watched == m_editor && event->type() == QEvent::KeyPress)
        return takeKey(static_cast<QKeyEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

bool TSpinEdit::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        // The text field claims its editing keys and takes what is typed.
        return m_editor->event(event);
    default:
        return THintControl<QWidget>::event(event);
    }
}

// Calling the line edit's event() directly goes round its event filter, so takeKey() runs once per
// key and an arrow key does not step twice. The same event object is passed on, so a key the line
// edit ignores stays ignored and can reach the parent widget.
void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
    if (takeKey(event)) {
        event->accept();
        return;
    }
    m_editor->event(event);
}

void TSpinEdit::focusInEvent(QFocusEvent *event)
{
    // The line edit selects its text when the focus comes by Tab. The flag spans just that call,
    // and the selectionChanged handler stays silent while it is set.
    m_focusing = true;
    m_editor->event(event);
    m_focusing = false;
    QWidget::focusInEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    m_editor->event(event);
    QWidget::focusOutEvent(event);
}

// The position is translated to the line edit's coordinates in a new event; its accepted state is
// copied back, so that the original event ends as the line edit decided.
void TSpinEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The text field's edit menu, also from the keyboard.
    QContextMenuEvent forwarded(event->reason(), m_editor->mapFrom(this, event->pos()), event->globalPos(),
                                event->modifiers());
    QCoreApplication::sendEvent(m_editor, &forwarded);
    event->setAccepted(forwarded.isAccepted());
}

// Positions in the answer are the line edit's own. They hold for this widget too because
// resizeEvent() places the line edit at (0, 0).
QVariant TSpinEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return m_editor->inputMethodQuery(query);
}

// At 64 x 24 the arrows are 15 wide and 12 high each, and the text gets 49. A box narrower than 30
// gives the arrows half its width, so at 20 they get 10. With an odd height the lower arrow takes
// the spare pixel: 25 splits into 12 and 13.
void TSpinEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int bw = qMin(kButtonWidth, w / 2);
    m_editor->setGeometry(0, 0, w - bw, h);
    m_up->setGeometry(w - bw, 0, bw, h / 2);
    m_down->setGeometry(w - bw, h / 2, bw, h - h / 2);
}

} // namespace kv
