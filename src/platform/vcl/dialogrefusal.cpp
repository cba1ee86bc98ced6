// SPDX-License-Identifier: MIT
#include "platform/vcl/dialogrefusal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace kv {

QAbstractButton *RefusingButton(QMessageBox &box)
{
    const QList<QAbstractButton *> buttons = box.buttons();
    for (const QMessageBox::ButtonRole role : {QMessageBox::NoRole, QMessageBox::RejectRole}) {
        for (QAbstractButton *button : buttons) {
            if (box.buttonRole(button) == role)
                return button;
        }
    }
    if (QAbstractButton *escape = box.escapeButton())
        return escape;
    return buttons.size() == 1 ? buttons.first() : nullptr;
}

int RefuseOpenDialogs()
{
    int closed = 0;
    // Each close may uncover the dialog below it; a dialog that will not
    // close (or a box without buttons) must not hold the loop, so the count
    // is bounded.
    for (int i = 0; i < 64; ++i) {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
            ++closed;
            continue;
        }
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (auto *box = qobject_cast<QMessageBox *>(modal.data())) {
            if (QAbstractButton *button = RefusingButton(*box))
                button->click();
            else
                box->reject();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal.data())) {
            dialog->reject();
        } else {
            modal->close();
        }
        ++closed;
        if (modal && modal->isVisible() && QApplication::activeModalWidget() == modal)
            break; // it refused to close; the caller tries again later
    }
    return closed;
}

} // namespace kv
