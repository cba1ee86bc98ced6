// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMargins>
#include <QRect>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace {

QString iniText(const QString &dir)
{
    QFile file(QDir(dir).filePath(QStringLiteral("kvfont16.ini")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// The saved normal rectangle, "NormPos=left,top,right,bottom".
std::optional<QRect> savedNormPos(const QString &dir)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("(?m)^NormPos=(-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+)\\r$"))
            .match(iniText(dir));
    if (!m.hasMatch())
        return std::nullopt;
    const int l = m.captured(1).toInt(), t = m.captured(2).toInt(), r = m.captured(3).toInt(),
              b = m.captured(4).toInt();
    return QRect(l, t, r - l, b - t);
}

// Waits until the client area is `expected`; the last one seen otherwise.
QRect waitForClient(XSession &session, const QString &window, const QRect &expected)
{
    QElapsedTimer timer;
    timer.start();
    QRect seen;
    while (timer.elapsed() < 6000) {
        seen = session.clientRect(window).value_or(QRect());
        if (seen == expected)
            break;
        QThread::msleep(50);
    }
    return seen;
}

// The client area once it has stopped changing.
QRect stableClient(XSession &session, const QString &window)
{
    QRect last = session.clientRect(window).value_or(QRect());
    for (int i = 0; i < 25; ++i) {
        QThread::msleep(200);
        const QRect now = session.clientRect(window).value_or(QRect());
        if (now == last)
            break;
        last = now;
    }
    return last;
}

std::string text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The exit button sits at 551, 8 (28 x 28) in the client area.
void exitWithTheButton(XSession &session, const QString &window)
{
    session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("565"),
                     QStringLiteral("22")});
    session.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode)) << "the exit button did not end the program";
    EXPECT_EQ(exitCode, 0);
}

class Placement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(session.startServer());
        ASSERT_TRUE(session.startWindowManager()) << "openbox did not start";
    }

    XSession session;
};

// Under a window manager the saved rectangle is the frame's, and each start
// puts the frame back there: the same place and client size every time.
TEST_F(Placement, EveryRestartUnderAWindowManagerGivesTheSamePlaceAndSize)
{
    ASSERT_TRUE(session.startProgram());
    QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty());
    const std::optional<QMargins> frame = session.frameExtents(window);
    ASSERT_TRUE(frame) << "openbox did not frame the window";
    ASSERT_FALSE(frame->isNull());
    const QRect client = stableClient(session, window);
    EXPECT_EQ(client.size(), QSize(585, 336));
    exitWithTheButton(session, window);
    const std::optional<QRect> saved = savedNormPos(session.workingDirectory());
    ASSERT_TRUE(saved) << iniText(session.workingDirectory()).toStdString();
    EXPECT_EQ(text(*saved), text(client.marginsAdded(*frame)));

    for (int start = 2; start <= 4; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        ASSERT_TRUE(session.startProgram());
        window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
        ASSERT_FALSE(window.isEmpty());
        EXPECT_EQ(text(waitForClient(session, window, client)), text(client));
        exitWithTheButton(session, window);
        const std::optional<QRect> again = savedNormPos(session.workingDirectory());
        ASSERT_TRUE(again);
        EXPECT_EQ(text(*again), text(*saved));
    }
}

// A rectangle saved on a larger screen, or far off it, comes back with its
// size and its title bar on the screen (1024 x 768); what is saved next is
// where the frame then is.
TEST_F(Placement, ATitleBarOffTheScreenIsBroughtBackKeepingTheSize)
{
    for (const char *normPos : {"999,778,1584,1114", "-5000,-5000,-4415,-4664"}) {
        SCOPED_TRACE(normPos);
        QFile file(QDir(session.workingDirectory()).filePath(QStringLiteral("kvfont16.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[TMainForm]\r\nNormPos=") + normPos + "\r\n");
        file.close();
        ASSERT_TRUE(session.startProgram());
        const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
        ASSERT_FALSE(window.isEmpty());
        const std::optional<QMargins> frame = session.frameExtents(window);
        ASSERT_TRUE(frame);
        const QSize clientSize = QSize(585, 336).shrunkBy(*frame);
        QElapsedTimer timer;
        timer.start();
        QRect client;
        while (timer.elapsed() < 6000 && client.size() != clientSize) {
            client = session.clientRect(window).value_or(QRect());
            QThread::msleep(50);
        }
        client = stableClient(session, window);
        EXPECT_EQ(client.size(), clientSize);
        const QRect outer = client.marginsAdded(*frame);
        const QRect titleBar(outer.left(), outer.top(), outer.width(), frame->top());
        EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(titleBar)) << text(outer);
        exitWithTheButton(session, window);
        const std::optional<QRect> saved = savedNormPos(session.workingDirectory());
        ASSERT_TRUE(saved);
        EXPECT_EQ(text(*saved), text(outer));
    }
}

// A damaged settings file's numbers give a window that is mapped, on the
// screen and at most its size, and whose close saves where it then is.
TEST_F(Placement, ExtremeNumbersGiveAVisibleWindowThatFitsTheScreen)
{
    for (const char *normPos : {"-2147483648,-2147483648,2147483647,2147483647", "0,0,1000000,1000000"}) {
        SCOPED_TRACE(normPos);
        QFile file(QDir(session.workingDirectory()).filePath(QStringLiteral("kvfont16.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[TMainForm]\r\nNormPos=") + normPos + "\r\n");
        file.close();
        ASSERT_TRUE(session.startProgram());
        const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
        ASSERT_FALSE(window.isEmpty()) << "the window was never mapped";
        const std::optional<QMargins> frame = session.frameExtents(window);
        ASSERT_TRUE(frame);
        const QRect outer = stableClient(session, window).marginsAdded(*frame);
        EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(outer)) << text(outer);
        EXPECT_GT(outer.width(), 585) << text(outer); // the large size, as far as the screen takes it
        exitWithTheButton(session, window);
        const std::optional<QRect> saved = savedNormPos(session.workingDirectory());
        ASSERT_TRUE(saved) << iniText(session.workingDirectory()).toStdString();
        EXPECT_EQ(text(*saved), text(outer));
    }
}

// "NormPos=50,x,650,460": the malformed top keeps the top the window manager
// gives the window (the one a first start gets), the other three words hold.
TEST_F(Placement, AMalformedWordKeepsTheWindowsOwnEdgeForThatWordOnly)
{
    ASSERT_TRUE(session.startProgram());
    QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty());
    const std::optional<QMargins> frame = session.frameExtents(window);
    ASSERT_TRUE(frame);
    const QRect first = stableClient(session, window).marginsAdded(*frame);
    ASSERT_GT(first.top(), 0) << "the window manager put the window at the top; the test needs another place";
    exitWithTheButton(session, window);

    QFile file(QDir(session.workingDirectory()).filePath(QStringLiteral("kvfont16.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[TMainForm]\r\nNormPos=50,x,650,460\r\n");
    file.close();
    ASSERT_TRUE(session.startProgram());
    window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty());
    const QRect wanted(50, first.top(), 600, 460 - first.top());
    const QRect outer = waitForClient(session, window, wanted.marginsRemoved(*frame)).marginsAdded(*frame);
    EXPECT_EQ(text(outer), text(wanted));
    exitWithTheButton(session, window);
}

} // namespace
