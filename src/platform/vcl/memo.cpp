// SPDX-License-Identifier: MIT
#include "platform/vcl/memo.h"

#include <QKeyEvent>
#include <QTextDocument>

namespace kv {

TMemo::TMemo(QWidget *parent) : THintControl<QPlainTextEdit>(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // No scroll bars: the whole box stays for the text, which scrolls
    // sideways (and up and down) with the caret.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    MarkKeyDispatcher(this);
}

TMemo::~TMemo() = default;

QStringList TMemo::Lines() const
{
    // toPlainText() would turn every no-break space into a plain blank; the
    // raw text keeps each character as it was typed.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList &lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

QString TMemo::Text() const
{
    return Lines().join(QLatin1String("\r\n"));
}

void TMemo::SetText(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(plain);
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    const TKeyOutcome outcome = DispatchKey(this, event, OnKeyDown, OnKeyPress);
    if (outcome.keyDownKept && outcome.charKept) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (outcome.ch.isNull())
        return;
    // The key itself went, or its character changed: type what is left.
    if (outcome.ch == QChar(13) || outcome.ch == QChar(10))
        insertPlainText(QStringLiteral("\n"));
    else if (outcome.ch.isPrint())
        insertPlainText(QString(outcome.ch));
}

} // namespace kv
