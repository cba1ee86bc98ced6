// SPDX-License-Identifier: MIT
#pragma once

#include "platform/system/scopedhook.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <functional>
#include <stdexcept>

namespace kv {

class TerminationRequests;

// The real program's application object. Every exception that escapes an
// event handler is caught here before it reaches Qt's event loop, shown in
// the standard error box, and the program goes on.
class TApplication final : public QApplication
{
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    QString Title() const;
    // Also the application's display name.
    void SetTitle(const QString &title);
    QString HelpFile() const;
    void SetHelpFile(const QString &fileName);
    QWidget *MainForm() const;
    void SetMainForm(QWidget *form);

    bool notify(QObject *receiver, QEvent *event) override;

    // The close request of the exit button, for an end that comes from
    // outside: SIGTERM, SIGHUP, SIGINT or the session manager. Every open
    // dialog is answered "no" first (RefuseOpenDialogs), then, once their
    // loops have returned, the main form closes; its close request saves
    // the settings. Without a main form the event loop ends.
    void CloseForTermination();

private:
    QString m_title;
    QString m_helpFile;
    QPointer<QWidget> m_mainForm;
    void terminationStep();

    static constexpr int kTerminationStepMs = 10;
    static constexpr int kTerminationSteps = 500;

    TerminationRequests *m_terminationRequests = nullptr;
    bool m_terminating = false;
    int m_terminationSteps = 0;
};

// Null when the running QApplication is not a TApplication (tests).
TApplication *Application();

// The application title as the error box shows it: the TApplication's
// title, else the display name.
QString ApplicationTitle();

// The standard error box: a critical message box titled with the
// application title, its text the exception's message (what() as UTF-8).
// One box at a time: a failure while a box is open goes to stderr.
void ShowException(const std::exception &e);
void ShowExceptionMessage(const QString &message);
// For an exception that is no std::exception.
void ShowUnknownException();
QString UnknownExceptionMessage();

// Replaces the error box with a sink (tests), so that nothing modal opens.
// Returns the previous sink; an empty sink means the message box. Tests use
// the guard, which puts the previous sink back.
using ExceptionSink = std::function<void(const QString &message)>;
ExceptionSink SetExceptionSink(ExceptionSink sink);
using ScopedExceptionSink = TScopedHook<ExceptionSink, &SetExceptionSink>;

// An exception with a message of our own; what() gives it as UTF-8.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &message);
    QString Message() const;

private:
    QString m_message;
};

} // namespace kv
