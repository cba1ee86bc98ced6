// SPDX-License-Identifier: MIT
#pragma once

class QAbstractButton;
class QMessageBox;

namespace kv {

// The button by which a message box is answered when nobody answers it: its
// "Nein", else its cancel (the reject role), else its escape button, else the
// box's only button. Null for a box without buttons.
QAbstractButton *RefusingButton(QMessageBox &box);

// Closes the open modal dialogs and menus of the application as a user who
// says no to everything would: a message box through RefusingButton, any
// other dialog rejected, any other modal window closed, popups closed. Each
// dialog's own event loop returns once control is back in it. Returns how
// many were closed.
int RefuseOpenDialogs();

} // namespace kv
