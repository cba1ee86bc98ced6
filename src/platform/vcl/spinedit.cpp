// SPDX-License-Identifier: MIT
#include "platform/vcl/spinedit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace kv {

namespace {

// The editor's text is the only store of the number: Value() parses it on each read and SetValue()
// writes it back. Arrow buttons and the Up and Down keys meet in Step(), which goes through the
// clamp to SetText(), and the editor's change signal then raises OnChange. Typed text is not
// clamped; the limits apply once a value is set or stepped.
constexpr int kButtonWidth = 15;

} // namespace

TSpinEdit::TSpinEdit(QWidget *parent)
    : THintControl<QWidget>(parent), m_editor(new QLineEdit(this)), m_up(new QToolButton(this)),
      m_down(new QToolButton(this))
{
    setFocusProxy(m_editor);
    setFocusPolicy(Qt::StrongFocus);
    m_editor->setText(QStringLiteral("0"));
    m_editor->installEventFilter(this);
    for (QToolButton *button : {m_up, m_down}) {
        button->setFocusPolicy(Qt::NoFocus);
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
    // textChanged fires for setText() as well as for typing, so a single connection covers both.
    connect(m_editor, &QLineEdit::textChanged, this, [this] {
        InvokeHandler([this] {
            if (OnChange)
                OnChange(this);
        });
    });
    resize(64, 24);
}

TSpinEdit::~TSpinEdit() = default;

qint32 TSpinEdit::Value() const
{
    bool ok = false;
    // A number outside the 32-bit range fails too: "3000000000" reads 0, as does an empty box.
    const qint32 value = m_editor->text().trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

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
    // Compares text, not numbers: SetValue(7) over "07" is a change and raises OnChange.
    if (text == m_editor->text())
        return;
    m_editor->setText(text);
}

QLineEdit *TSpinEdit::editor() const
{
    return m_editor;
}

void TSpinEdit::Step(int direction)
{
    // Unsigned arithmetic: wraps at the ends of the 32-bit range.
    const quint32 step = quint32(Increment) * quint32(direction < 0 ? -1 : 1);
    // Signed overflow would be undefined. 2147483647 plus 1 becomes -2147483648 here, and SetValue
    // then clamps it, so with limits 0 to 2147483647 the box lands on 0.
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

bool TSpinEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Returning true keeps the key from the line edit.
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        Step(key->key() == Qt::Key_Up ? 1 : -1);
        return true;
    }
    // Only digits and signs are typed in; control keys and shortcuts pass.
    const QString text = key->text();
    // Filters single keystrokes only. Pasted text does not come this way, and "1-2" can be typed;
    // Value() reads such text as 0.
    if (text.size() == 1 && text.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier)) {
        const QChar ch = text.at(0);
        if ((ch < QLatin1Char('0') || ch > QLatin1Char('9')) && ch != QLatin1Char('-') &&
            ch != QLatin1Char('+'))
            return true;
    }
    return false;
}

void TSpinEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // The buttons take at most half the width: 64 leaves 49 for the editor, 20 gives 10 and 10.
    // With an odd height the down button is one pixel taller.
    const int bw = qMin(kButtonWidth, w / 2);
    m_editor->setGeometry(0, 0, w - bw, h);
    m_up->setGeometry(w - bw, 0, bw, h / 2);
    m_down->setGeometry(w - bw, h / 2, bw, h - h / 2);
}

} // namespace kv
