// SPDX-License-Identifier: MIT
#include "gridlines.h"
#include "support/fontfixture.h"
#include "xsession.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The rightmost dark pixel of the first row's sample (the only row), -1
// for none: between the sample column's lines, below the header row, on
// no line of pixels that is mostly dark (the grid's lines between rows).
int inkEnd(const QImage &window)
{
    const std::vector<int> lines = GridHeaderLines(window);
    if (lines.size() < 3)
        return -1;
    const int left = lines[1] + 2, right = lines[2] - 2;
    int end = -1;
    for (int y = kGridTop + 21; y < std::min(window.height(), kGridTop + 21 + 60); ++y) {
        int dark = 0, last = -1;
        for (int x = left; x <= right; ++x) {
            if (qGray(window.pixel(x, y)) < 96) {
                ++dark;
                last = x;
            }
        }
        if (dark * 10 < (right - left) * 9)
            end = std::max(end, last);
    }
    return end;
}

// The sample's ink end once two grabs in a row agree and it is not the
// one before (waiting up to 10 seconds).
int settledInkEnd(XSession &session, const QString &window, int before)
{
    int last = inkEnd(session.grabWindow(window));
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QThread::msleep(150);
        const int now = inkEnd(session.grabWindow(window));
        if (now == last && now >= 0 && now != before)
            return now;
        last = now;
    }
    return last;
}

} // namespace

// The real program on a catalogue of one variable font, Debian's Cantarell
// Regular and Bold merged by the test into a variable font (wght 400..700,
// named instances Regular and Bold): the weight typed into "Fett :" sets the
// weight axis, so 550 is drawn between the Regular and the Bold instance,
// wider than the one and narrower than the other, rather than as the
// nearest instance.
TEST(VariableFontProgram, TheWeightFieldSetsTheWeightAxis)
{
    FontFixture fixture;
    ASSERT_EQ(QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                {FontFixture::fixturePath(QStringLiteral("fonts/make-cantarell-variable.py")),
                                 fixture.directory() + QStringLiteral("/cantarell-variable.otf")}),
              0)
        << "needs python3-fonttools and fonts-cantarell (scripts/setup.sh)";
    XSession session;
    session.setProgramEnvironment(QStringLiteral("FONTCONFIG_FILE"), fixture.writeConfigFile(false));
    session.setProgramEnvironment(QStringLiteral("XDG_CACHE_HOME"),
                                  fixture.directory() + QStringLiteral("/cache"));
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startWindowManager()) << "openbox did not start";
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(session.frameExtents(window));
    ASSERT_TRUE(session.waitForActiveWindow(window, 10000));

    const int regular = settledInkEnd(session, window, -1);
    ASSERT_GT(regular, 0) << "no sample drawn";
    const auto setWeight = [&](const QString &digits) {
        session.click(window, 369 + 30, 13 + 12); // "Fett :"
        QStringList keys{QStringLiteral("ctrl+a")};
        for (QChar digit : digits)
            keys << QString(digit);
        keys << QStringLiteral("Return");
        session.keys(keys);
    };
    setWeight(QStringLiteral("550"));
    const int between = settledInkEnd(session, window, regular);
    setWeight(QStringLiteral("700"));
    const int bold = settledInkEnd(session, window, between);
    EXPECT_LT(regular, between);
    EXPECT_LT(between, bold);

    session.click(window, 565, 22); // the exit button
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode));
    EXPECT_EQ(exitCode, 0);
}
