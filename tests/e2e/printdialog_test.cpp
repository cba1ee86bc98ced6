// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QRect Screen(0, 0, 1024, 768);

std::string text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The window with its frame, once its size has stopped changing.
QRect settledFrame(XSession &session, const QString &window)
{
    const QMargins frame = session.frameExtents(window).value_or(QMargins());
    QRect last = session.clientRect(window).value_or(QRect());
    for (int i = 0; i < 30; ++i) {
        QThread::msleep(100);
        const QRect now = session.clientRect(window).value_or(QRect());
        if (now == last && !now.isNull())
            break;
        last = now;
    }
    return last.marginsAdded(frame);
}

// Waits until the window's client area is taller than `height`.
bool waitTaller(XSession &session, const QString &window, int height)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        if (session.clientRect(window).value_or(QRect()).height() > height)
            return true;
        QThread::msleep(50);
    }
    return false;
}

const QString Dialog = QStringLiteral("(Drucken|Print)");

} // namespace

// The main window low on the screen. Without a selection the print dialog
// opens small, and "Einstellungen >>" makes it grow: it stays wholly on the
// screen, its print button within reach. With a range of rows selected it
// opens grown, showing its choices, again wholly on the screen.
TEST(PrintDialog, OpensWithItsChoicesForASelectionAndStaysWhollyOnTheScreen)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startWindowManager()) << "openbox did not start";
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(session.frameExtents(window));
    session.xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QStringLiteral("100"),
                     QStringLiteral("390")});

    session.click(window, 472, 22); // the print button (458, 8, 28 x 28)
    QString dialog = session.findWindow(Dialog, 10000);
    ASSERT_FALSE(dialog.isEmpty()) << "no print dialog";
    const QRect small = settledFrame(session, dialog);
    EXPECT_TRUE(Screen.contains(small)) << text(small);
    // "Einstellungen >>" at the left of the dialog's buttons, at its bottom.
    const QRect client = session.clientRect(dialog).value_or(QRect());
    session.click(dialog, 60, client.height() - 24);
    ASSERT_TRUE(waitTaller(session, dialog, client.height() + 100)) << "the options did not open";
    const QRect grown = settledFrame(session, dialog);
    EXPECT_TRUE(Screen.contains(grown)) << text(grown);
    session.keys({QStringLiteral("Escape")});
    ASSERT_TRUE(session.waitForActiveWindow(window, 10000));

    // Rows 1 to 3 of the name column (the grid starts at 81, rows 21 apart).
    session.click(window, 60, 81 + 21 + 10);
    session.click(window, 60, 81 + 3 * 21 + 10, QStringLiteral("shift"));
    session.click(window, 472, 22);
    dialog = session.findWindow(Dialog, 10000);
    ASSERT_FALSE(dialog.isEmpty()) << "no print dialog";
    const QRect opened = settledFrame(session, dialog);
    EXPECT_GT(opened.height(), small.height() + 100) << text(opened) << " against " << text(small);
    EXPECT_TRUE(Screen.contains(opened)) << text(opened);
    session.keys({QStringLiteral("Escape")});
    ASSERT_TRUE(session.waitForActiveWindow(window, 10000));

    session.click(window, 565, 22); // the exit button
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode));
    EXPECT_EQ(exitCode, 0);
}
