// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// Cutting at CRLF leaves whole lines without a trailing "\r", so the test can compare complete
// entries with contains(). A file that cannot be opened gives an empty list, and those checks then
// fail.
QStringList iniLines(const QString &dir)
{
    QFile file(QDir(dir).filePath(QStringLiteral("kvfont16.ini")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
}

} // namespace

// Shutdown, logout, a closed terminal and Ctrl+C in it end the program with
// a signal; the settings are saved then just as by the exit button.
TEST(Signals, TerminationSavesTheSettingsAsTheExitButtonDoes)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    const struct
    {
        int signal;
        const char *sample;
    } cases[] = {
        {SIGTERM, "Ende durch SIGTERM"}, {SIGHUP, "Ende durch SIGHUP"}, {SIGINT, "Ende durch SIGINT"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sample);
        ASSERT_TRUE(session.startProgram());
        const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
        ASSERT_FALSE(window.isEmpty());
        // A new sample in the sample box (8, 8, 145 x 57).
        session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                         QStringLiteral("60"), QStringLiteral("30")});
        session.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QString::fromLatin1(c.sample)});
        ASSERT_EQ(::kill(pid_t(session.program().processId()), c.signal), 0);
        int exitCode = -1;
        ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode)) << "the signal did not end the program";
        EXPECT_EQ(exitCode, 0);
        const QStringList lines = iniLines(session.workingDirectory());
        EXPECT_TRUE(lines.contains(QStringLiteral("Item0=") + QString::fromLatin1(c.sample)))
            << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("Visible=0")));
        EXPECT_EQ(QDir(session.workingDirectory()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("kvfont16.ini")});
    }
}

// A shutdown while the print dialog asks "Die Datei ... existiert bereits.
// Soll sie überschrieben werden?": nobody said yes, so the file stays as it
// was; the dialogs close, the settings are saved and the program ends.
TEST(Signals, TerminationAnswersAnOpenQuestionNoSavesAndEnds)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startWindowManager());
    const QString target = QDir(session.workingDirectory()).filePath(QStringLiteral("liste.pdf"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("alt");
    }
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty());
    session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("60"),
                     QStringLiteral("30")});
    session.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                     QStringLiteral("Frage offen")});
    // The print button (458, 8), then the file name field (Alt+D) of the dialog.
    session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("472"),
                     QStringLiteral("22")});
    session.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_FALSE(session.findWindow(QStringLiteral("Drucken"), 10000).isEmpty()) << "no print dialog";
    session.xdotool({QStringLiteral("key"), QStringLiteral("alt+d"), QStringLiteral("ctrl+a")});
    session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), target});
    // Enter prints (the first may only close the field's completion); the
    // question then stands over the dialog, both titled "Drucken".
    QElapsedTimer timer;
    timer.start();
    while (session.visibleWindows(QStringLiteral("Drucken")).size() < 2 && timer.elapsed() < 10000) {
        session.xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QThread::msleep(300);
    }
    ASSERT_EQ(session.visibleWindows(QStringLiteral("Drucken")).size(), 2) << "no question";

    ASSERT_EQ(::kill(pid_t(session.program().processId()), SIGTERM), 0);
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode)) << "the program runs on";
    EXPECT_EQ(exitCode, 0);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("alt")) << "a file nobody agreed to replace was replaced";
    const QStringList lines = iniLines(session.workingDirectory());
    EXPECT_TRUE(lines.contains(QStringLiteral("Item0=Frage offen")))
        << lines.join(QLatin1Char('\n')).toStdString();
}
