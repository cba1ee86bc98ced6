// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// A copy of the program without its help document: F1 in the height box
// shows the help engine's "not found" box once. Closed with Enter, then
// (after the next F1) with Escape, the box does not come back: the focus is
// in the height box again, a new height typed there is what the settings
// file keeps, and the exit button, which a box left open would block, ends
// the program.
TEST(HelpBox, OneF1ShowsOneNotFoundBoxHoweverItIsClosed)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startWindowManager()) << "openbox did not start";
    const QString copy = QDir(session.workingDirectory()).filePath(QStringLiteral("kvfont16"));
    ASSERT_TRUE(QFile::copy(XSession::builtProgram(), copy));
    session.setProgram(copy);
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty()) << "no main window";

    const QString box = QStringLiteral("Kolvex Font-Viewer – Hilfe");
    session.click(window, 230, 62); // the height box (209, 50, 56 x 24)
    for (const char *close : {"Return", "Escape"}) {
        session.keys({QStringLiteral("F1")});
        const QString shown = session.findWindow(box, 10000);
        ASSERT_FALSE(shown.isEmpty()) << "no \"not found\" box after F1";
        session.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), shown});
        session.keys({QString::fromLatin1(close)});
        // The main window has the focus again, and with it the height box.
        ASSERT_TRUE(session.waitForActiveWindow(window, 10000)) << "closed with " << close;
    }
    session.keys({QStringLiteral("ctrl+a"), QStringLiteral("1"), QStringLiteral("7")});
    session.click(window, 565, 22); // the exit button (551, 8, 28 x 28)
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode)) << "a box still blocks the main window";
    EXPECT_EQ(exitCode, 0);

    QFile ini(QDir(session.workingDirectory()).filePath(QStringLiteral("kvfont16.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("SizeEdit_Value=17"));
}
