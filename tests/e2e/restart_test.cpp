// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QStringList iniLines(const QString &dir)
{
    QFile file(QDir(dir).filePath(QStringLiteral("kvfont16.ini")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
}

// Moves the pointer to a point of the window's client area and clicks.
void clickAt(XSession &session, const QString &window, int x, int y)
{
    session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
                     QString::number(y)});
    session.xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void keys(XSession &session, const QStringList &names)
{
    session.xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} +
                    names);
}

void type(XSession &session, const QString &text)
{
    session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

// "WxH" and "X,Y" of the window as the X server has it.
QString geometry(XSession &session, const QString &window)
{
    return session.xdotool({QStringLiteral("getwindowgeometry"), window});
}

// The exit button sits at 551, 8 (28 x 28) in the client area.
void exitWithTheButton(XSession &session, const QString &window)
{
    clickAt(session, window, 565, 22);
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode)) << "the exit button did not end the program";
    EXPECT_EQ(exitCode, 0);
}

bool waitForGeometry(XSession &session, const QString &window, const QString &size)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        if (geometry(session, window).contains(size))
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace

TEST(Restart, TypedSampleHeightAndWindowSizeSurviveARestart)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startProgram());
    QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty()) << "no window titled Kolvex Font-Viewer";
    ASSERT_FALSE(QFile::exists(QDir(session.workingDirectory()).filePath(QStringLiteral("kvfont16.ini"))));

    // No window manager runs: the program itself takes a new size.
    session.xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), window, QStringLiteral("700"),
                     QStringLiteral("450")});
    ASSERT_TRUE(waitForGeometry(session, window, QStringLiteral("700x450")))
        << geometry(session, window).toStdString();

    // A new sample in the sample box (8, 8, 145 x 57), applied with Ctrl+Enter.
    clickAt(session, window, 60, 30);
    keys(session, {QStringLiteral("ctrl+a")});
    type(session, QStringLiteral("Neuer Text 42"));
    keys(session, {QStringLiteral("ctrl+Return")});
    // The height box (209, 50, 56 x 24): its text replaced from the keyboard.
    clickAt(session, window, 230, 62);
    keys(session, {QStringLiteral("ctrl+a")});
    type(session, QStringLiteral("18"));
    keys(session, {QStringLiteral("Up")}); // one arrow step: 19
    exitWithTheButton(session, window);

    const QStringList first = iniLines(session.workingDirectory());
    ASSERT_FALSE(first.isEmpty()) << "no kvfont16.ini in the working directory";
    EXPECT_TRUE(first.contains(QStringLiteral("SizeEdit_Value=19")))
        << first.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Count=1"))); // Ctrl+Enter inserted no line
    EXPECT_TRUE(first.contains(QStringLiteral("Item0=Neuer Text 42")));
    EXPECT_TRUE(first.contains(QStringLiteral("Visible=0")));
    const QStringList norm = first.filter(QRegularExpression(QStringLiteral("^NormPos=")));
    ASSERT_EQ(norm.size(), 1);
    const QStringList rect = norm.first().section(QLatin1Char('='), 1).split(QLatin1Char(','));
    ASSERT_EQ(rect.size(), 4);
    EXPECT_EQ(rect[2].toInt() - rect[0].toInt(), 700);
    EXPECT_EQ(rect[3].toInt() - rect[1].toInt(), 450);

    // The second start reads it all back: the window comes up at the saved
    // size, and its next save writes the same values without any change.
    ASSERT_TRUE(session.startProgram());
    window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty());
    EXPECT_TRUE(waitForGeometry(session, window, QStringLiteral("700x450")))
        << geometry(session, window).toStdString();
    exitWithTheButton(session, window);

    const QStringList second = iniLines(session.workingDirectory());
    EXPECT_TRUE(second.contains(QStringLiteral("SizeEdit_Value=19")))
        << second.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Item0=Neuer Text 42")));
    EXPECT_TRUE(second.contains(QStringLiteral("Count=1")));
    EXPECT_EQ(second.filter(QRegularExpression(QStringLiteral("^NormPos="))), norm);
}
