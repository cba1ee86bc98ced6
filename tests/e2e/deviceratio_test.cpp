// SPDX-License-Identifier: MIT
#include "catalogue/samplefontsettings.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/fonthandle.h"
#include "xsession.h"

#include <QElapsedTimer>
#include <QPainter>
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

// The pixels of the image that are not white, cut out.
QImage inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return image.copy(ink).convertToFormat(QImage::Format_RGB32);
}

// The first row's sample (DejaVu Sans, the first family of the test
// catalogue, at the default height of 10, black on white) as the text
// engine draws it on an image of ratio 2, from its top-left corner.
QImage firstSampleAtTwo()
{
    QImage image(800, 80, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    kv::TCanvas canvas(&painter);
    canvas.setFontColor(Qt::black);
    canvas.setBrushColor(Qt::white);
    canvas.selectFont(kv::CreateFontFromSettings(
        kv::SampleFontSettingsFrom(10, 0, 0, 400, false, false, false, 1, 0, 0, 0, 0, 0),
        QStringLiteral("DejaVu Sans")));
    QRect at(0, 0, 0, 0);
    kv::DrawText(canvas, QStringLiteral("Dies ist ein Beispiel-Text!"), at, kv::DT_NOCLIP);
    painter.end();
    image.setDevicePixelRatio(1);
    return inkOf(image);
}

} // namespace

// At a scale factor of 2 the samples in the grid are drawn at the screen's
// own pixels, as sharp as the interface's text, not at the layout's pixels
// scaled up (where every 2 x 2 square is of one colour), and with the text
// engine's rendered glyphs, as on an image of ratio 2.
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
    // The first row's sample, between the grid's lines, is the text
    // engine's own rendering at the screen's pixels (hinted as the
    // configuration says), not outlines filled or an image scaled up.
    const int left = sampleColumn(image);
    const int top = 2 * (81 + 21 + 1);
    int bottom = top;
    // The row's bottom line, right of where any sample reaches.
    while (bottom < image.height() && qGray(image.pixel(image.width() - 60, bottom)) >= 80)
        ++bottom;
    const QImage cell = image.copy(QRect(left, top, image.width() - 48 - left, bottom - top));
    const QImage drawn = inkOf(cell);
    const QImage expected = firstSampleAtTwo();
    ASSERT_FALSE(expected.isNull());
    EXPECT_TRUE(drawn == expected) << "drawn " << drawn.width() << "x" << drawn.height() << ", expected "
                                   << expected.width() << "x" << expected.height();
    session.program().terminate();
    int exitCode = -1;
    session.waitForProgramEnd(10000, &exitCode);
}
