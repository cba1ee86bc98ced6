// SPDX-License-Identifier: MIT
#include "platform/vcl/printdialog.h"

#include "platform/vcl/printer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

// Hides what Qt's dialog offers and the print does not do: every choice of
// pages (from-to, a page list, the current page, odd or even pages) and the
// collation of copies (every copy is a job of its own, whole and in order).
// All, the selection and the reverse order stay. The dialog shows some of
// these again when it is shown or another printer is chosen, so they are
// hidden again then.
class DialogTrim final : public QObject
{
public:
    explicit DialogTrim(QPrintDialog &dialog) : QObject(&dialog), m_dialog(dialog)
    {
        dialog.installEventFilter(this);
        if (auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers")))
            connect(printers, &QComboBox::currentIndexChanged, this, [this] { apply(); });
        apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_dialog && event->type() == QEvent::Show)
            apply();
        return false;
    }

private:
    void apply()
    {
        static const char *const ranges[] = {"printRange",       "from",          "to",
                                             "pagesRadioButton", "pagesLineEdit", "printCurrentPage",
                                             "pageSetLabel",     "pageSetCombo"};
        auto *group = m_dialog.findChild<QGroupBox *>(QStringLiteral("gbPrintRange"));
        if (group) {
            for (const char *name : ranges)
                if (auto *w = group->findChild<QWidget *>(QLatin1String(name)))
                    w->hide();
            // The "to" between the two page numbers.
            for (QLabel *label : group->findChildren<QLabel *>())
                if (label->objectName() != QLatin1String("pageSetLabel"))
                    label->hide();
        }
        if (auto *collate = m_dialog.findChild<QWidget *>(QStringLiteral("collate")))
            collate->hide();
    }

    QPrintDialog &m_dialog;
};

// Qt's dialog calls a file in a folder that does not exist write-protected.
// Where the dialog prints to a file, its OK is checked here first, then by Qt.
void checkFolderFirst(QPrintDialog &dialog)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    auto *fileName = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!buttons || !fileName)
        return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName] {
        if (fileName->isEnabled() && !fileName->text().isEmpty()) {
            const QFileInfo file(QDir::cleanPath(fileName->text()));
            const QFileInfo folder(file.absolutePath());
            if (!folder.isDir()) {
                QMessageBox::warning(&dialog, dialog.windowTitle(),
                                     QCoreApplication::translate("kv::TPrintDialog",
                                                                 "Der Ordner %1 existiert nicht.\n"
                                                                 "Bitte wählen Sie einen anderen Dateinamen.")
                                         .arg(QDir::toNativeSeparators(folder.filePath())));
                return;
            }
        }
        if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields"))
            dialog.accept();
    });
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
        QMessageBox::warning(
            m_parent, QCoreApplication::applicationName(),
            QCoreApplication::translate("kv::TPrintDialog", "Es ist kein Drucker installiert."));
        return false;
    }

    QPrinter &setup = printer.Setup();
    const int oldCopies = setup.copyCount();
    const bool oldLastFirst = printer.LastPageFirst();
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
    new DialogTrim(dialog);
    checkFolderFirst(dialog);
    // The reverse order box sets the printer at once, before OK.
    if (dialog.exec() != QDialog::Accepted) {
        setup.setCopyCount(oldCopies);
        printer.SetLastPageFirst(oldLastFirst);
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
