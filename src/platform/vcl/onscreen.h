// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace kv {

// Keeping windows wholly on the screen.
//
// A dialog opens centred over its parent, and Qt keeps it inside the screen
// when it first shows; but a dialog that grows afterwards (the print
// dialog's options, a longer text) runs past the screen's edge, and one
// taller than the screen cannot be reached at all. These functions place a
// window inside the available area of its parent's screen (the screen less
// its panels), and make it smaller where it is larger than that area and its
// content allows.
//
// The application object keeps every dialog on the screen (every QDialog
// and every window of type Qt::Dialog, Qt's own message, file and print
// dialogs among them) from its first showing on: KeepDialogsOnScreen(). A
// top-level window that is no dialog calls KeepOnScreen(window) once; a
// window that wants to be placed now, before or after it shows, calls
// PlaceOnScreen(window).

// Where a frame goes so that it lies wholly in area: as large as it is, or
// as large as the area where it is larger but never below minimum, and moved
// in. A frame that cannot fit keeps its top-left corner in the area, so its
// title bar stays within reach.
QRect FitFrameIntoArea(const QRect &frame, const QRect &area, const QSize &minimum);

// The available geometry of the screen window belongs on: its parent's
// window's screen, else its own, else the primary one; empty without a screen.
QRect AvailableScreenArea(const QWidget *window);

// Moves (and if needed shrinks) the top-level window wholly into
// AvailableScreenArea, frame included. Before the window manager has framed
// the window, its frame is taken to be that of its parent's window.
void PlaceOnScreen(QWidget *window);

// PlaceOnScreen at every showing of window and after every change of its
// size that the program makes; what the user does with it is left alone.
void KeepOnScreen(QWidget *window);

// KeepOnScreen for every dialog of the application, from its first showing.
void KeepDialogsOnScreen();

// The width a window needs for its title to show whole in the window
// manager's title bar, with the window's icon and three buttons beside it.
// The window manager's own font is not known here: the title is measured in
// Qt's title bar font, bold, and each of the four takes a square of its
// line's height and a little room.
int TitleBarWidth(const QWidget *window);

} // namespace kv
