// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace kv {

class TDrawGrid;
class TPrintDialog;
class TPrinter;

// The print command: asks with dialog (the range preselected from the grid's
// selection), then prints grid through a TGridPrinter once per copy, each copy
// a job of its own named title. Cancel in the dialog prints and changes
// nothing. A file output gets one file per copy: the chosen name for the
// first, "name-2.pdf", "name-3.pdf"... for the others. A job of more than
// three pages shows its progress (parent: progressParent) and can be
// cancelled; cancelling drops the running job and the copies after it.
// An exception while a copy prints drops that job and leaves the command;
// the later copies are not printed.
void PrintGrid(TDrawGrid &grid, TPrintDialog &dialog, TPrinter &printer, const QString &title,
               QWidget *progressParent = nullptr);

// The file of copy n (from 1) of a print to fileName.
QString CopyFileName(const QString &fileName, int copy);

// Jobs of more pages than this show their progress.
constexpr int ProgressPageThreshold = 3;

} // namespace kv
