// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QDir>
#include <QFile>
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

// Shutdown, logout and a closed terminal end the program with a signal; the
// settings are saved then just as by the exit button.
TEST(Signals, TerminationSavesTheSettingsAsTheExitButtonDoes)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    // Each signal has its own sample text because both rounds share one session: in the second
    // round an ini file left from the first still holds "Item0=Ende durch SIGTERM" and cannot pass
    // for a save on SIGHUP.
    const struct
    {
        int signal;
        const char *sample;
    } cases[] = {{SIGTERM, "Ende durch SIGTERM"}, {SIGHUP, "Ende durch SIGHUP"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sample);
        ASSERT_TRUE(session.startProgram());
        const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
        ASSERT_FALSE(window.isEmpty());
        // A new sample in the sample box (8, 8, 145 x 57).
        session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                         QStringLiteral("60"), QStringLiteral("30")});
        session.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        // Selects the old sample so that typing replaces it. No Ctrl+Enter follows: the signal
        // arrives with the text only typed.
        session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QString::fromLatin1(c.sample)});
        ASSERT_EQ(::kill(pid_t(session.program().processId()), c.signal), 0);
        int exitCode = -1;
        ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode)) << "the signal did not end the program";
        // By default either signal would kill the process, so 0 shows that it shut down in an
        // orderly way.
        EXPECT_EQ(exitCode, 0);
        const QStringList lines = iniLines(session.workingDirectory());
        EXPECT_TRUE(lines.contains(QStringLiteral("Item0=") + QString::fromLatin1(c.sample)))
            << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("Visible=0")));
        // The exact list, hidden files included, also rules out a leftover temporary file beside
        // the settings.
        EXPECT_EQ(QDir(session.workingDirectory()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("kvfont16.ini")});
    }
}
