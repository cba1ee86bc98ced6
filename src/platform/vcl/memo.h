// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/events.h"
#include "platform/vcl/hint.h"

#include <QPlainTextEdit>

namespace kv {

// A multi-line text box without word wrap and without scroll bars: the text
// scrolls with the caret. Its key handlers see every key
// press: OnKeyDown with the VK code first (0 keeps the key from the box),
// then OnKeyPress with the character it types (0 keeps it out of the text).
class TMemo final : public THintControl<QPlainTextEdit>
{
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);
    ~TMemo() override;

    QStringList Lines() const;
    void SetLines(const QStringList &lines);
    // The lines joined by CR LF.
    QString Text() const;
    // A CR, an LF or CR LF each break the line.
    void SetText(const QString &text);

    qint32 Tag = 0;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
};

} // namespace kv
