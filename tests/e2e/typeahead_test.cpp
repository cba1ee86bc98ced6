// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The clipboard's text as another program of the desktop pastes it.
QString pasted(XSession &session)
{
    QProcess xclip;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), session.display());
    xclip.setProcessEnvironment(env);
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    if (!xclip.waitForFinished(5000))
        return QStringLiteral("(xclip hangs)");
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

QString waitForClipboard(XSession &session, const QString &expected)
{
    QElapsedTimer timer;
    timer.start();
    QString text;
    while (timer.elapsed() < 5000) {
        text = pasted(session);
        if (text == expected)
            break;
        QThread::msleep(100);
    }
    return text;
}

} // namespace

// The default test catalogue: DejaVu Sans, DejaVu Sans Mono, DejaVu Serif,
// Kolvex Bitmap, Liberation Mono, Liberation Sans, Liberation Serif.
TEST(TypeAhead, TypedLettersFindAFamilyAndCtrlCCopiesItsName)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty()) << "no window titled Kolvex Font-Viewer";

    // A click on the first row's name gives the grid the focus (the grid
    // starts at y = 81, its header row is 20 high).
    session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("60"),
                     QStringLiteral("112")});
    session.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
                     QStringLiteral("liberation se")});
    session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")});
    EXPECT_EQ(waitForClipboard(session, QStringLiteral("Liberation Serif")),
              QStringLiteral("Liberation Serif"));

    // Backspace twice and a new ending: the first family with that start.
    session.xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"),
                     QStringLiteral("BackSpace"), QStringLiteral("BackSpace"), QStringLiteral("m")});
    session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")});
    EXPECT_EQ(waitForClipboard(session, QStringLiteral("Liberation Mono")),
              QStringLiteral("Liberation Mono"));

    session.xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
    session.program().terminate();
    int exitCode = -1;
    session.waitForProgramEnd(10000, &exitCode);
}

// The find field: Ctrl+F, a few letters anywhere in a name, and Ctrl+C
// copies the first family found; in the grid, Space marks and the copy
// takes every marked family.
TEST(FindField, CtrlFAFewLettersAndCtrlCCopyTheFirstFamilyFound)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startWindowManager());
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty()) << "no window titled Kolvex Font-Viewer";
    session.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});

    session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+f")});
    session.xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("mono")});
    session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")});
    EXPECT_EQ(waitForClipboard(session, QStringLiteral("DejaVu Sans Mono")),
              QStringLiteral("DejaVu Sans Mono"));

    // Into the grid, one down: the other family found.
    session.xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"),
                     QStringLiteral("Return"), QStringLiteral("Down"), QStringLiteral("ctrl+c")});
    EXPECT_EQ(waitForClipboard(session, QStringLiteral("Liberation Mono")),
              QStringLiteral("Liberation Mono"));

    // Marked, both are copied, one a line.
    session.xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"),
                     QStringLiteral("space"), QStringLiteral("Up"), QStringLiteral("space"),
                     QStringLiteral("ctrl+c")});
    EXPECT_EQ(waitForClipboard(session, QStringLiteral("DejaVu Sans Mono\nLiberation Mono")),
              QStringLiteral("DejaVu Sans Mono\nLiberation Mono"));

    session.xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
    int exitCode = -1;
    EXPECT_TRUE(session.waitForProgramEnd(10000, &exitCode));
    EXPECT_EQ(exitCode, 0);
}
