// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Where the sample column begins: right of the grid's second line in the
// header row (the grid starts at 81 of the layout's pixels, 162 of the
// window's); 0 if the header is not there yet.
int sampleColumn(const QImage &window)
{
    const int y = 2 * (81 + 2);
    int lines = 0;
    for (int x = 1; x < window.width(); ++x) {
        const bool dark = qGray(window.pixel(x, y)) < 80;
        const bool before = qGray(window.pixel(x - 1, y)) < 80;
        if (dark && !before && ++lines == 2) {
            while (x < window.width() && qGray(window.pixel(x, y)) < 80)
                ++x;
            return x;
        }
    }
    return 0;
}

// Of the squares of 2 x 2 pixels of the window (one pixel of the layout
// each at a scale factor of 2) in the sample column below the header,
// those whose pixels are not all of one colour. The grid's lines and fills
// fill whole squares; only text drawn at the screen's pixels mixes colours
// inside one.
int mixedSquares(const QImage &window)
{
    const int left = sampleColumn(window);
    if (left == 0)
        return 0;
    int mixed = 0;
    for (int y = 2 * (81 + 22); y + 2 <= window.height(); y += 2)
        for (int x = (left + 2) & ~1; x + 2 <= window.width(); x += 2) {
            const QRgb p = window.pixel(x, y);
            mixed +=
                window.pixel(x + 1, y) != p || window.pixel(x, y + 1) != p || window.pixel(x + 1, y + 1) != p
                    ? 1
                    : 0;
        }
    return mixed;
}

} // namespace

// At a scale factor of 2 the samples in the grid are drawn at the screen's
// own pixels, as sharp as the interface's text, not at the layout's pixels
// scaled up (where every 2 x 2 square is of one colour).
TEST(DeviceRatio, AtAScaleFactorOfTwoTheSamplesAreSharp)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startWindowManager()) << "openbox did not start";
    session.setProgramEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty()) << "no window titled Kolvex Font-Viewer";
    ASSERT_TRUE(session.frameExtents(window));
    // Once the grid has painted its samples.
    int mixed = 0;
    QImage image;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 15000 && mixed < 1000) {
        image = session.grabWindow(window);
        mixed = image.isNull() ? 0 : mixedSquares(image);
        if (mixed < 1000)
            QThread::msleep(100);
    }
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(mixed, 1000) << image.width() << "x" << image.height();
    session.program().terminate();
    int exitCode = -1;
    session.waitForProgramEnd(10000, &exitCode);
}
