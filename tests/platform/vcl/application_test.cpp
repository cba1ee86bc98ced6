// SPDX-License-Identifier: MIT
#include "platform/vcl/application.h"
#include "platform/vcl/dialogrefusal.h"
#include "platform/vcl/screen.h"
#include "qtprint.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Covers how error messages reach the user, how a program ends on a termination signal, which
// button of a message box refuses, and what the primary screen reports. Messages are mostly caught
// by an exception sink that takes the place of the modal box; one test lets the real box open and
// reads it from a timer. What needs a whole running program is done by probe processes, whose
// printed lines are compared. The sink and the application's display name are global to the
// process, so a test that changes one puts the old value back.
TEST(Application, IsNullUnderThePlainTestApplication)
{
    EXPECT_EQ(Application(), nullptr);
}

TEST(Exception, CarriesItsMessageAsUtf8)
{
    const Exception e(QStringLiteral("Cannot create Grid-Printer-Object! äöü"));
    EXPECT_EQ(e.Message(), QStringLiteral("Cannot create Grid-Printer-Object! äöü"));
    // The expected bytes are spelled out, so this check does not depend on how the compiler
    // encodes the literal: ä is C3 A4, ö is C3 B6 and ü is C3 BC.
    EXPECT_STREQ(e.what(), "Cannot create Grid-Printer-Object! \xc3\xa4\xc3\xb6\xc3\xbc");
}

TEST(ExceptionSink, AGuardReplacesTheBoxAndPutsThePreviousSinkBack)
{
    QStringList first, second, third;
    {
        // The guards nest like scopes: the inner one takes "two" alone, and its end brings this
        // one back for "three". They have to end in the reverse order of their making.
        const ScopedExceptionSink outer([&](const QString &m) { first << m; });
        ShowExceptionMessage(QStringLiteral("one"));
        {
            const ScopedExceptionSink inner([&](const QString &m) { second << m; });
            ShowException(Exception(QStringLiteral("two")));
        }
        ShowExceptionMessage(QStringLiteral("three"));
    }
    // Without a guard the box would open; a third sink shows none is left over.
    const ExceptionSink before = SetExceptionSink([&](const QString &m) { third << m; });
    // An empty sink here shows that the outer guard has restored the state from before the test.
    EXPECT_FALSE(before);
    ShowExceptionMessage(QStringLiteral("four"));
    // Without this the third sink would stay set after the test and refer to a local list that is
    // gone.
    SetExceptionSink(before);
    EXPECT_EQ(first, QStringList({QStringLiteral("one"), QStringLiteral("three")}));
    EXPECT_EQ(second, QStringList({QStringLiteral("two")}));
    EXPECT_EQ(third, QStringList({QStringLiteral("four")}));
}

TEST(Application, CatchesExceptionsOfEveryEventAndGoesOn)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the probe run where there is no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(env);
    // KV_BINARY_DIR has to be set in the environment. With it empty the path would start at
    // /tests, the probe would not be found there and the wait below would fail.
    probe.start(QString::fromLocal8Bit(qgetenv("KV_BINARY_DIR")) +
                QStringLiteral("/tests/platform/vcl/kv_vcl_notify_probe"));
    ASSERT_TRUE(probe.waitForFinished(30000));
    // Checked before the exit code, which has a meaning only after a normal exit.
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7) << probe.readAllStandardError().constData();
    EXPECT_EQ(lines[0], QStringLiteral("application: yes"));
    EXPECT_EQ(lines[1], QStringLiteral("title: Kolvex Font-Viewer"));
    EXPECT_EQ(lines[2], QStringLiteral("shown: Kann nicht nach C:\\KVFONT16.INI schreiben"));
    EXPECT_EQ(lines[3], QStringLiteral("shown: posted event failed"));
    // Only the start is compared, so the wording of this third message may vary.
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("shown: ")));
    EXPECT_EQ(lines[5], QStringLiteral("went on"));
    EXPECT_EQ(lines[6], QStringLiteral("exit 0"));
}

// SIGTERM, SIGHUP and Ctrl+C while a question is open inside a dialog: the
// question is answered "no" (its default was "yes"), so nothing is
// overwritten; what the dialog opens after the refusal is closed too; the
// main form closes only once the dialogs' loops have returned, and the
// program ends instead of running on without a window.
TEST(Application, ATerminationAnswersEveryDialogNoThenClosesTheMainForm)
{
    // A signal ends the probe, so each one gets a new process; the probe is told the number as its
    // argument.
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probe.setProcessEnvironment(env);
        probe.start(QString::fromLocal8Bit(qgetenv("KV_BINARY_DIR")) +
                        QStringLiteral("/tests/platform/vcl/kv_vcl_termination_probe"),
                    {QString::number(signal)});
        // A probe that still runs after 30 seconds fails the test here, and the destructor of
        // QProcess then kills it.
        ASSERT_TRUE(probe.waitForFinished(30000)) << "the program did not end";
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(probe.exitCode(), 0);
        const QStringList lines =
            QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The lists are compared whole, so an extra, missing or reordered line fails too.
        EXPECT_EQ(lines, QStringList({QStringLiteral("question: no"), QStringLiteral("notice closed"),
                                      QStringLiteral("dialog: rejected"), QStringLiteral("main form closed"),
                                      QStringLiteral("exit 0")}))
            << probe.readAllStandardError().constData();
    }
}

TEST(RefusingButton, IsTheNoElseTheCancelElseTheEscapeElseTheOnlyButton)
{
    // Each row pairs the buttons of a box with the one that refuses. Yes, No and Cancel give No,
    // so No goes before Cancel; Save, Discard and Cancel give Cancel, not Discard.
    const struct
    {
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton refusing;
    } cases[] = {
        {QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No},
        {QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel},
        {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel},
        {QMessageBox::Ok, QMessageBox::Ok},
        {QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::NoToAll, QMessageBox::NoToAll},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.buttons));
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"), c.buttons);
        QAbstractButton *button = RefusingButton(box);
        ASSERT_NE(button, nullptr);
        // Turns the pointer back into its enum value; a button that is not a standard button of
        // this box would give NoButton.
        EXPECT_EQ(box.standardButton(button), c.refusing);
    }
    // Buttons with the action role are neither a No nor a Cancel. One alone is still the answer,
    // but with two there is nothing to choose by and the result is null, which callers have to
    // expect.
    QMessageBox none;
    none.setStandardButtons(QMessageBox::NoButton);
    QPushButton *first = none.addButton(QStringLiteral("Eins"), QMessageBox::ActionRole);
    EXPECT_EQ(RefusingButton(none), first);
    none.addButton(QStringLiteral("Zwei"), QMessageBox::ActionRole);
    EXPECT_EQ(RefusingButton(none), nullptr);
}

TEST(ErrorBox, IsACriticalBoxTitledWithTheApplicationTitle)
{
    const QString oldName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kolvex Font-Viewer"));
    // An empty sink lets the real box open, whatever sink was set before.
    const ScopedExceptionSink noSink({});
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // ShowException returns only after the box is closed, so the timer is started first and fires
    // inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Ends the modal loop; what the checks need has been copied by now.
        box->accept();
    });
    ShowException(Exception(QStringLiteral("Cannot create Grid-Printer-Object!")));
    QGuiApplication::setApplicationDisplayName(oldName);
    EXPECT_EQ(title, QStringLiteral("Kolvex Font-Viewer"));
    EXPECT_EQ(text, QStringLiteral("Cannot create Grid-Printer-Object!"));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(Screen, ReportsThePrimaryScreen)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // Qt gives the resolution as a floating point number, hence the rounding to whole pixels per
    // inch.
    EXPECT_EQ(Screen()->PixelsPerInch(), qRound(screen->logicalDotsPerInch()));
    EXPECT_EQ(Screen()->Width(), screen->geometry().width());
    EXPECT_EQ(Screen()->Height(), screen->geometry().height());
    EXPECT_GT(Screen()->PixelsPerInch(), 0);
    EXPECT_EQ(Screen(), Screen());
}

} // namespace
