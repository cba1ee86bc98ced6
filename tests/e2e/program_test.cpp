// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QFileInfo>
#include <gtest/gtest.h>

TEST(Program, StartsWithItsTitledWindowAndEndsWithTheExitButton)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty()) << "no window titled Kolvex Font-Viewer";

    // The exit button sits at 551, 8 (28 x 28) in the client area.
    session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("565"),
                     QStringLiteral("22")});
    session.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(20000, &exitCode)) << "the exit button did not end the program";
    EXPECT_EQ(exitCode, 0);
}
