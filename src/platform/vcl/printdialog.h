// SPDX-License-Identifier: MIT
#pragma once

#include "platform/system/scopedhook.h"

#include <QFlags>
#include <QObject>
#include <QStringList>
#include <functional>

class QWidget;

namespace kv {

class TPrinter;

enum class TPrintRange
{
    prAllPages,
    prSelection
};
enum class TPrintDialogOption
{
    poPrintToFile = 1,
    poSelection = 2,
    poWarning = 4
};
using TPrintDialogOptions = QFlags<TPrintDialogOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TPrintDialogOptions)

// The print dialog: the printer, all or the selection, the number of copies
// and the order of the pages (the printer's LastPageFirst). No choice of
// pages and no collation is offered: every copy is printed whole. Every
// showing starts from one copy in order; with the selection preselected the
// choices of range, copies and order are shown at once. poPrintToFile offers
// a PDF file as the output: a file in a folder that does not exist is
// refused with a message saying so, and when any of the files the print
// will write (OutputFiles) exists, one question names them all; poWarning
// warns when there is nothing to print on.
class TPrintDialog final : public QObject
{
public:
    explicit TPrintDialog(QWidget *parent = nullptr);

    TPrintDialogOptions Options;
    TPrintRange PrintRange = TPrintRange::prAllPages;
    // The number of copies the user chose at the last OK.
    int Copies = 1;

    // The files a print to file of `copies` copies into `file` writes; by
    // default the file alone.
    using OutputFilesFunction = std::function<QStringList(const QString &file, int copies)>;
    OutputFilesFunction OutputFiles;

    // Shows the dialog modally for printer (the application's printer when
    // none is given), with PrintRange preselected. Cancel returns false and
    // changes neither the printer nor PrintRange and Copies. OK stores the
    // choice in the printer's setup and in PrintRange and Copies.
    bool Execute();
    bool Execute(TPrinter &printer);

    // Replaces the modal dialog (tests): the hook gets the dialog with its
    // preselection, may set PrintRange, Copies and the printer, and returns
    // whether the user pressed OK. An empty hook restores the real dialog.
    using ExecuteHook = std::function<bool(TPrintDialog &dialog, TPrinter &printer)>;
    static ExecuteHook SetExecuteHook(ExecuteHook hook);
    // Tests: the hook for the guard's lifetime.
    using ScopedExecuteHook = TScopedHook<ExecuteHook, &SetExecuteHook>;

private:
    QWidget *m_parent;
};

} // namespace kv
