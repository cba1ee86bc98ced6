// SPDX-License-Identifier: MIT
#include "gridlines.h"
#include "support/fontfixture.h"
#include "xsession.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::string text(const std::vector<int> &lines)
{
    std::string out;
    for (int x : lines)
        out += std::to_string(x) + ' ';
    return out;
}

// The header lines once two grabs in a row agree (the first paint done).
std::vector<int> settledHeaderLines(XSession &session, const QString &window)
{
    std::vector<int> last = GridHeaderLines(session.grabWindow(window));
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QThread::msleep(100);
        const std::vector<int> now = GridHeaderLines(session.grabWindow(window));
        if (now == last && now.size() >= 2)
            return now;
        last = now;
    }
    return last;
}

} // namespace

// A first start, without a settings file, on a catalogue with one family
// whose name is longer than the name column's design width: the three
// columns end at the grid's right edge (the vertical scroll bar beside
// them), and a click on a sample scrolls nothing, the names stay in view.
TEST(Columns, AtTheFirstStartTheSampleColumnEndsAtTheGridsEdge)
{
    FontFixture fixture;
    fixture.addBdf(QStringLiteral("Kolvex Bitmap mit einem sehr langen Familiennamen"));
    const QString conf = fixture.writeConfigFile(true);

    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startWindowManager()) << "openbox did not start";
    const QByteArray previous = qgetenv("FONTCONFIG_FILE");
    qputenv("FONTCONFIG_FILE", conf.toLocal8Bit());
    const bool started = session.startProgram();
    qputenv("FONTCONFIG_FILE", previous);
    ASSERT_TRUE(started);
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(session.frameExtents(window));

    const std::vector<int> before = settledHeaderLines(session, window);
    ASSERT_EQ(before.size(), 3u) << text(before);
    // The last line, right of the sample column, lies at the grid's edge,
    // left of the vertical scroll bar (at most 20 pixels wide).
    EXPECT_GE(before.back(), 585 - 20 - 2) << text(before);
    EXPECT_LE(before.back(), 585 - 2) << text(before);

    // A click on the first row's sample.
    session.click(window, before[1] + 40, 81 + 21 + 10);
    QThread::msleep(300);
    EXPECT_EQ(text(settledHeaderLines(session, window)), text(before));

    session.click(window, 565, 22); // the exit button
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode));
    EXPECT_EQ(exitCode, 0);
}
