// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Moves the pointer to a point of the window's client area and clicks.
void clickAt(XSession &session, const QString &window, int x, int y)
{
    session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
                     QString::number(y)});
    session.xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// Waits until no visible window has the name any more.
bool waitForWindowGone(XSession &session, const QString &name)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        int code = 0;
        session.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                         QLatin1Char('^') + name + QLatin1Char('$')},
                        &code);
        if (code != 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

// The title the window manager shows (_NET_WM_NAME); the search above finds
// windows by their plain WM_NAME, to which Qt adds nothing.
QString shownTitle(XSession &session, const QString &window)
{
    return session.xdotool({QStringLiteral("getwindowname"), window}).trimmed();
}

} // namespace

TEST(Program, StartsWithItsTitledWindowAndEndsWithTheExitButton)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty()) << "no window titled Kolvex Font-Viewer";
    EXPECT_EQ(shownTitle(session, window).toStdString(), "Kolvex Font-Viewer");

    // Every window's title is its caption alone, with nothing of the
    // program's name appended: the information dialog (button at 521, 8)...
    clickAt(session, window, 535, 22);
    const QString info = session.findWindow(QStringLiteral("Infos"), 10000);
    ASSERT_FALSE(info.isEmpty()) << "no information dialog";
    EXPECT_EQ(shownTitle(session, info).toStdString(), "Infos");
    session.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitForWindowGone(session, QStringLiteral("Infos")));

    // ...the print dialog (button at 458, 8), under its own title...
    clickAt(session, window, 472, 22);
    const QString print = session.findWindow(QStringLiteral("(Drucken|Print)"), 10000);
    ASSERT_FALSE(print.isEmpty()) << "no print dialog";
    EXPECT_TRUE(shownTitle(session, print) == QStringLiteral("Drucken") ||
                shownTitle(session, print) == QStringLiteral("Print"))
        << shownTitle(session, print).toStdString();
    session.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitForWindowGone(session, QStringLiteral("(Drucken|Print)")));

    // ...and the help window (button at 491, 8), its title once.
    clickAt(session, window, 505, 22);
    const QString help = session.findWindow(QStringLiteral("Kolvex Font-Viewer – Hilfe"), 10000);
    ASSERT_FALSE(help.isEmpty()) << "no help window";
    EXPECT_EQ(shownTitle(session, help).toStdString(), "Kolvex Font-Viewer – Hilfe");
    session.xdotool({QStringLiteral("windowunmap"), help});

    // The exit button sits at 551, 8 (28 x 28) in the client area.
    session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("565"),
                     QStringLiteral("22")});
    session.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(20000, &exitCode)) << "the exit button did not end the program";
    EXPECT_EQ(exitCode, 0);
}

// Started as the desktop entry starts it, the program keeps its settings in
// its own folder of the user's configuration directory, made when missing;
// the folder it was started from stays untouched.
TEST(Program, TheDesktopEntryStartsItInItsOwnSettingsFolder)
{
    QFile entry(qEnvironmentVariable("KV_SOURCE_DIR") + QStringLiteral("/resources/kvfont16.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    QStringList exec;
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Exec=")))
            exec = line.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    ASSERT_FALSE(exec.isEmpty());
    EXPECT_EQ(exec.first(), QStringLiteral("kvfont16"));

    XSession session;
    ASSERT_TRUE(session.startServer());
    const QString config = session.workingDirectory() + QStringLiteral("/config");
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    const bool started = session.startProgram(exec.mid(1));
    qputenv("XDG_CONFIG_HOME", previous);
    ASSERT_TRUE(started);
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty());
    session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("565"),
                     QStringLiteral("22")});
    session.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(20000, &exitCode));
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(config + QStringLiteral("/kvfont16/kvfont16.ini")));
    EXPECT_FALSE(QFileInfo::exists(session.workingDirectory() + QStringLiteral("/kvfont16.ini")));
}
