// SPDX-License-Identifier: MIT
#include "platform/vcl/printdialog.h"

#include "platform/vcl/printer.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>

namespace kv {

namespace {

TPrintDialog::ExecuteHook &hook()
{
    static TPrintDialog::ExecuteHook h;
    return h;
}

} // namespace

TPrintDialog::TPrintDialog(QWidget *parent) : QObject(parent), m_parent(parent) {}

bool TPrintDialog::Execute()
{
    return Execute(*Printer());
}

bool TPrintDialog::Execute(TPrinter &printer)
{
    if (hook())
        return hook()(*this, printer);

    if (Options.testFlag(TPrintDialogOption::poWarning) &&
        !Options.testFlag(TPrintDialogOption::poPrintToFile) &&
        QPrinterInfo::availablePrinterNames().isEmpty()) {
        QMessageBox::warning(m_parent, QCoreApplication::applicationName(),
                             QStringLiteral("Es ist kein Drucker installiert."));
        return false;
    }

    QPrinter &setup = printer.Setup();
    const int oldCopies = setup.copyCount();
    setup.setCopyCount(std::max(1, Copies));

    QPrintDialog dialog(&setup, m_parent);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
    if (Options.testFlag(TPrintDialogOption::poSelection))
        options |= QAbstractPrintDialog::PrintSelection;
    if (Options.testFlag(TPrintDialogOption::poPrintToFile))
        options |= QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    dialog.setPrintRange(PrintRange == TPrintRange::prSelection &&
                                 Options.testFlag(TPrintDialogOption::poSelection)
                             ? QAbstractPrintDialog::Selection
                             : QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted) {
        setup.setCopyCount(oldCopies);
        return false;
    }
    PrintRange = dialog.printRange() == QAbstractPrintDialog::Selection ? TPrintRange::prSelection
                                                                        : TPrintRange::prAllPages;
    Copies = setup.copyCount();
    return true;
}

TPrintDialog::ExecuteHook TPrintDialog::SetExecuteHook(ExecuteHook h)
{
    ExecuteHook previous = hook();
    hook() = std::move(h);
    return previous;
}

} // namespace kv
