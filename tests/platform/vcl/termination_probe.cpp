// SPDX-License-Identifier: MIT
// Runs a TApplication with a main form, a modal dialog and, inside it, a
// question, for application_test.cpp; the signal named by the first argument
// arrives while the question is open. The code after the question opens
// another box when it was answered. Prints what happened, one line each.
#include "platform/vcl/application.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

using namespace kv;

namespace {

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class MainForm final : public QWidget
{
protected:
    void closeEvent(QCloseEvent *event) override
    {
        say(QStringLiteral("main form closed"));
        QWidget::closeEvent(event);
    }
};

} // namespace

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    const int signal = argc > 1 ? std::atoi(argv[1]) : SIGTERM;
    MainForm form;
    app.SetMainForm(&form);
    form.show();

    QTimer::singleShot(0, &form, [&form, signal] {
        QDialog dialog(&form);
        QTimer::singleShot(0, &dialog, [&dialog, signal] {
            // The question of a dialog that would overwrite a file.
            QTimer::singleShot(0, &dialog, [signal] { ::raise(signal); });
            const auto answer = QMessageBox::question(&dialog, QStringLiteral("Frage"),
                                                      QStringLiteral("Soll sie überschrieben werden?"),
                                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
            say(answer == QMessageBox::No ? QStringLiteral("question: no") : QStringLiteral("question: yes"));
            if (answer == QMessageBox::No) {
                // What a dialog shows after a refusal must not hold the end either.
                QMessageBox::information(&dialog, QStringLiteral("Hinweis"),
                                         QStringLiteral("Nichts geschrieben."));
                say(QStringLiteral("notice closed"));
            } else {
                dialog.accept();
            }
        });
        say(dialog.exec() == QDialog::Accepted ? QStringLiteral("dialog: accepted")
                                               : QStringLiteral("dialog: rejected"));
    });
    const int rc = app.exec();
    say(QStringLiteral("exit %1").arg(rc));
    return rc;
}
