// SPDX-License-Identifier: MIT
#include "platform/vcl/application.h"

#include "platform/vcl/dialogrefusal.h"
#include "platform/vcl/onscreen.h"
#include "platform/vcl/terminationrequests.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <utility>

namespace kv {

namespace {

ExceptionSink &sinkSlot()
{
    static ExceptionSink sink;
    return sink;
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    m_terminationRequests = new TerminationRequests(this);
    connect(m_terminationRequests, &TerminationRequests::Requested, this, [this] { CloseForTermination(); });
    KeepDialogsOnScreen();
}

TApplication::~TApplication() = default;

QString TApplication::Title() const
{
    return m_title;
}

void TApplication::SetTitle(const QString &title)
{
    // Not Qt's display name: Qt appends that to every window's title, and
    // each window's title is its caption alone.
    m_title = title;
}

QString TApplication::HelpFile() const
{
    return m_helpFile;
}

void TApplication::SetHelpFile(const QString &fileName)
{
    m_helpFile = fileName;
}

QWidget *TApplication::MainForm() const
{
    return m_mainForm;
}

void TApplication::SetMainForm(QWidget *form)
{
    m_mainForm = form;
}

void TApplication::CloseForTermination()
{
    if (m_terminating)
        return; // SIGTERM and SIGHUP of one logout close once
    m_terminating = true;
    m_terminationSteps = 0;
    terminationStep();
}

void TApplication::terminationStep()
{
    // Nobody answers the open dialogs: each gets a "no". A closed print
    // dialog prints nothing, and a refused question overwrites nothing.
    RefuseOpenDialogs();
    // A dialog's own event loop returns only when control is back in it, and
    // the code after it may open another dialog; the main form closes once
    // every dialog is gone and the outermost loop runs again. Should some
    // loop never return, the main form closes anyway after a while.
    const bool nested = QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget() ||
                        QApplication::activePopupWidget();
    if (nested && ++m_terminationSteps < kTerminationSteps) {
        QTimer::singleShot(kTerminationStepMs, this, [this] { terminationStep(); });
        return;
    }
    if (m_mainForm) {
        if (!m_mainForm->close())
            m_terminating = false; // the close was refused; a later request tries again
        return;
    }
    quit();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ShowException(e);
    } catch (...) {
        ShowUnknownException();
    }
    return false;
}

TApplication *Application()
{
    return qobject_cast<TApplication *>(QCoreApplication::instance());
}

QString ApplicationTitle()
{
    if (TApplication *app = Application(); app && !app->Title().isEmpty())
        return app->Title();
    return QGuiApplication::applicationDisplayName();
}

void ShowExceptionMessage(const QString &message)
{
    if (const ExceptionSink &sink = sinkSlot()) {
        sink(message);
        return;
    }
    static bool boxOpen = false;
    if (boxOpen || !qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    boxOpen = true;
    QMessageBox::critical(QApplication::activeWindow(), ApplicationTitle(), message);
    boxOpen = false;
}

void ShowException(const std::exception &e)
{
    ShowExceptionMessage(QString::fromUtf8(e.what()));
}

QString UnknownExceptionMessage()
{
    return QCoreApplication::translate("kv::TApplication", "Unbekannter Fehler.");
}

void ShowUnknownException()
{
    ShowExceptionMessage(UnknownExceptionMessage());
}

ExceptionSink SetExceptionSink(ExceptionSink sink)
{
    return std::exchange(sinkSlot(), std::move(sink));
}

Exception::Exception(const QString &message)
    : std::runtime_error(message.toUtf8().toStdString()), m_message(message)
{
}

QString Exception::Message() const
{
    return m_message;
}

} // namespace kv
