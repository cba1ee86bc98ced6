// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QRect Screen(0, 0, 1024, 768);

// Waits until no visible window has the name any more.
bool waitForWindowGone(XSession &session, const QString &name)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        if (session.visibleWindows(name).isEmpty())
            return true;
        QThread::msleep(100);
    }
    return false;
}

// Pixels much darker than the window's background: drawn text.
int inkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    const QRect in = area.intersected(image.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            count += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    return count;
}

// The client area once its size has stopped changing.
QRect settledClient(XSession &session, const QString &window)
{
    QRect last = session.clientRect(window).value_or(QRect());
    for (int i = 0; i < 30; ++i) {
        QThread::msleep(100);
        const QRect now = session.clientRect(window).value_or(QRect());
        if (now == last && !now.isNull())
            break;
        last = now;
    }
    return last;
}

} // namespace

// The default test catalogue, sorted: DejaVu Sans, DejaVu Sans Mono, DejaVu
// Serif, Kolvex Bitmap, Liberation Mono, Liberation Sans, Liberation Serif.
// A right click on DejaVu Serif's row, the menu's last command: the page
// of that family opens wholly on the screen, its samples drawn, its
// characters page drawn, and Escape closes it.
TEST(FamilyPage, TheGridsMenuOpensTheFamilysPage)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startWindowManager()) << "openbox did not start";
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty()) << "no window titled Kolvex Font-Viewer";
    ASSERT_TRUE(session.waitForActiveWindow(window, 10000));

    // The grid starts at y = 81; its header row is 20 high, and each row of
    // the default sample is 21 high: row 3 is DejaVu Serif.
    session.click(window, 60, 81 + 20 + 2 * 21 + 10);
    session.xdotool({QStringLiteral("click"), QStringLiteral("3")});
    QThread::msleep(300);
    // The menu ends with "Schriftdetails…" and "OpenType-Merkmale…": Up
    // twice from no item reaches the details.
    session.keys({QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")});
    const QString page = session.findWindow(QStringLiteral("Schriftdetails – DejaVu Serif"), 15000);
    ASSERT_FALSE(page.isEmpty()) << "no page for DejaVu Serif";
    const QRect client = settledClient(session, page);
    const QMargins frame = session.frameExtents(page).value_or(QMargins());
    EXPECT_TRUE(Screen.contains(client.marginsAdded(frame)))
        << client.x() << "," << client.y() << " " << client.width() << "x" << client.height();

    // The faces page: the samples of both faces drawn in their own faces.
    QImage shot = session.grabWindow(page);
    ASSERT_FALSE(shot.isNull());
    const int faces = inkPixels(shot, QRect(0, 100, shot.width(), shot.height() - 160));
    EXPECT_GT(faces, 500) << "the faces and their samples";

    // Alt+Z: the characters page, its cells drawn.
    session.keys({QStringLiteral("alt+z")});
    QThread::msleep(500);
    shot = session.grabWindow(page);
    ASSERT_FALSE(shot.isNull());
    const QRect cells(shot.width() / 3, 120, shot.width() * 2 / 3 - 20, shot.height() / 2);
    EXPECT_GT(inkPixels(shot, cells), 500) << "the characters";

    session.keys({QStringLiteral("Escape")});
    EXPECT_TRUE(waitForWindowGone(session, QStringLiteral("Schriftdetails – DejaVu Serif")));
    EXPECT_TRUE(session.waitForActiveWindow(window, 10000));

    // Alt+Enter opens the same page from the keyboard.
    session.keys({QStringLiteral("alt+Return")});
    EXPECT_FALSE(session.findWindow(QStringLiteral("Schriftdetails – DejaVu Serif"), 15000).isEmpty());
    session.keys({QStringLiteral("Escape")});
    EXPECT_TRUE(waitForWindowGone(session, QStringLiteral("Schriftdetails – DejaVu Serif")));

    session.program().terminate();
    int exitCode = -1;
    session.waitForProgramEnd(10000, &exitCode);
}

// At a scale factor of 2 the 1024 x 768 screen is 512 x 384 in the layout's
// units, smaller than the page would like to be: it still opens wholly on
// the screen (its pages scroll instead), here in English.
TEST(FamilyPage, AtAScaleFactorOfTwoThePageFitsASmallScreen)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startWindowManager()) << "openbox did not start";
    session.setProgramEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    session.setProgramEnvironment(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty()) << "no window titled Kolvex Font-Viewer";
    ASSERT_TRUE(session.waitForActiveWindow(window, 10000));
    session.keys({QStringLiteral("alt+Return")});
    const QString page = session.findWindow(QStringLiteral("Font details – DejaVu Sans"), 15000);
    ASSERT_FALSE(page.isEmpty()) << "no page";
    const QRect client = settledClient(session, page);
    const QMargins frame = session.frameExtents(page).value_or(QMargins());
    EXPECT_TRUE(Screen.contains(client.marginsAdded(frame)))
        << client.x() << "," << client.y() << " " << client.width() << "x" << client.height();
    session.keys({QStringLiteral("Escape")});
    EXPECT_TRUE(waitForWindowGone(session, QStringLiteral("Font details – DejaVu Sans")));
    session.program().terminate();
    int exitCode = -1;
    session.waitForProgramEnd(10000, &exitCode);
}
