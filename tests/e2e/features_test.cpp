// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QRect Screen(0, 0, 1024, 768);

// Dark pixels in the top-left corner of a row number's cell (the corner of
// missing features), inside the grid's frame and the cell's raised edge:
// the grid starts at y = 81, each row (the header too) is 21 high with its
// line. Of 4.
int cornerInk(const QImage &shot, int row)
{
    const int top = 81 + row * 21;
    int count = 0;
    for (int y = top + 2; y < top + 4; ++y)
        for (int x = 3; x < 5; ++x)
            count += qGray(shot.pixel(x, y)) < 96 ? 1 : 0;
    return count;
}

QString settingsText(const XSession &session)
{
    QFile ini(QDir(session.workingDirectory()).filePath(QStringLiteral("kvfont16.ini")));
    return ini.open(QIODevice::ReadOnly) ? QString::fromLatin1(ini.readAll()) : QString();
}

} // namespace

// The real program: Ctrl+Shift+O opens the features' window wholly on the
// screen with the focus in its line; typed and taken with Enter, the rows of
// the default test catalogue (none of whose faces has small capitals) carry
// the corner at their numbers (the current first row aside), and the exit button's key keeps the line.
TEST(Features, TheKeyOpensTheWindowAndTheRowsShowWhatTheirFacesLack)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startWindowManager()) << "openbox did not start";
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty()) << "no window titled Kolvex Font-Viewer";
    ASSERT_TRUE(session.waitForActiveWindow(window, 10000));
    QImage shot = session.grabWindow(window);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(cornerInk(shot, 2), 0);
    EXPECT_EQ(cornerInk(shot, 3), 0);

    session.keys({QStringLiteral("ctrl+shift+o")});
    const QString dialog = session.findWindow(QStringLiteral("OpenType-Merkmale"), 15000);
    ASSERT_FALSE(dialog.isEmpty()) << "no window for the features";
    ASSERT_TRUE(session.waitForActiveWindow(dialog, 10000));
    const std::optional<QRect> client = session.clientRect(dialog);
    ASSERT_TRUE(client);
    EXPECT_TRUE(Screen.contains(client->marginsAdded(session.frameExtents(dialog).value_or(QMargins()))));
    session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                     QStringLiteral("smcp, -liga")});
    session.keys({QStringLiteral("Return")});
    EXPECT_TRUE(session.waitForActiveWindow(window, 10000));

    QElapsedTimer timer;
    timer.start();
    int ink = 0;
    while (timer.elapsed() < 15000 && ink < 4) {
        QThread::msleep(100);
        shot = session.grabWindow(window);
        ink = shot.isNull() ? 0 : cornerInk(shot, 2);
    }
    EXPECT_EQ(ink, 4) << "no corner at the second row's number";
    EXPECT_EQ(cornerInk(shot, 3), 4);

    session.keys({QStringLiteral("ctrl+q")});
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode));
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(
        settingsText(session).contains(QStringLiteral("[OpenTypeFeatures]\r\nFeatures=smcp, -liga\r\n")))
        << settingsText(session).toStdString();
}
