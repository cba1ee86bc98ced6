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
#include <QSpinBox>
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

// The file a print to file writes, as Qt's dialog makes it of the name
// typed: a relative name lies in the home folder.
QString chosenFile(const QString &typed)
{
    const QString path = QDir::isRelativePath(typed) ? QDir::homePath() + QLatin1Char('/') + typed : typed;
    return QDir::cleanPath(path);
}

// Where the dialog prints to a file, its OK checks every file the print
// will write before Qt's own checks, which know of the first file alone:
// the folder must exist, no file may be a folder or write-protected, and
// files that exist already are named in one question, which writes nothing
// when the answer is no. Qt's question about the first file is then not
// asked again.
void checkFilesFirst(QPrintDialog &dialog, const TPrintDialog::OutputFilesFunction &outputFiles)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    auto *fileName = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    auto *copies = dialog.findChild<QSpinBox *>(QStringLiteral("copies"));
    if (!buttons || !fileName)
        return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName, copies, outputFiles] {
        if (!fileName->isEnabled() || fileName->text().isEmpty()) {
            if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields"))
                dialog.accept();
            return;
        }
        const auto refuse = [&dialog](const QString &message) {
            QMessageBox::warning(&dialog, dialog.windowTitle(), message);
        };
        const QString first = chosenFile(fileName->text());
        const QFileInfo folder(QFileInfo(first).absolutePath());
        if (!folder.isDir()) {
            refuse(QCoreApplication::translate("kv::TPrintDialog",
                                               "Der Ordner %1 existiert nicht.\n"
                                               "Bitte wählen Sie einen anderen Dateinamen.")
                       .arg(QDir::toNativeSeparators(folder.filePath())));
            return;
        }
        const int count = copies ? std::max(1, copies->value()) : 1;
        const QStringList files = outputFiles ? outputFiles(first, count) : QStringList{first};
        QStringList existing;
        for (const QString &file : files) {
            const QFileInfo info(file);
            if (info.isDir()) {
                refuse(
                    QCoreApplication::translate(
                        "kv::TPrintDialog", "%1 ist ein Ordner.\nBitte wählen Sie einen anderen Dateinamen.")
                        .arg(QDir::toNativeSeparators(file)));
                return;
            }
            if (info.exists() && !info.isWritable()) {
                refuse(QCoreApplication::translate("kv::TPrintDialog",
                                                   "Die Datei %1 ist schreibgeschützt.\n"
                                                   "Bitte wählen Sie einen anderen Dateinamen.")
                           .arg(QDir::toNativeSeparators(file)));
                return;
            }
            if (info.exists())
                existing << QDir::toNativeSeparators(file);
        }
        if (!folder.isWritable()) {
            refuse(QCoreApplication::translate("kv::TPrintDialog",
                                               "Im Ordner %1 kann nicht geschrieben werden.\n"
                                               "Bitte wählen Sie einen anderen Dateinamen.")
                       .arg(QDir::toNativeSeparators(folder.filePath())));
            return;
        }
        if (!existing.isEmpty() &&
            QMessageBox::question(
                &dialog, dialog.windowTitle(),
                QCoreApplication::translate("kv::TPrintDialog",
                                            "Folgende Dateien bestehen bereits und werden ersetzt:") +
                    QLatin1Char('\n') + existing.join(QLatin1Char('\n')),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        dialog.accept();
    });
}

// Opens the dialog's lower part (copies, all or the selection, the order),
// which Qt's dialog keeps behind its "Options >>" button at first.
void showOptions(QPrintDialog &dialog)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    auto *options = dialog.findChild<QWidget *>(QStringLiteral("tabs"));
    if (!buttons || !options || options->isVisibleTo(&dialog))
        return;
    for (QAbstractButton *button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
            button->click();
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
    // Every print starts from one copy, in order.
    setup.setCopyCount(1);
    printer.SetLastPageFirst(false);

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
    checkFilesFirst(dialog, OutputFiles);
    // A preselected selection is shown, not kept behind "Options >>".
    if (dialog.printRange() == QAbstractPrintDialog::Selection)
        showOptions(dialog);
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
