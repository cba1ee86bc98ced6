// SPDX-License-Identifier: MIT
#include "catalogue/rotatedtext.h"
#include "catalogue/samplefontsettings.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/fonthandle.h"
#include "support/fontfixture.h"

#include <QImage>
#include <QPainter>
#include <cfenv>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Only height and angle vary. The angle, in tenths of a degree, goes into the escapement;
// orientation stays 0 and the weight is 400.
SampleFontSettings settings(qint32 size, qint32 angle = 0)
{
    return SampleFontSettingsFrom(size, angle, 0, 400, false, false, false, 1, 0, 0, 0, 0, 0);
}

struct Measured
{
    // Starts at -1, which no expected box contains, so a value MeasureRotatedText fails to write
    // can't pass for a measured 0.
    qint16 dx = -1, dy = -1, w = -1, h = -1;
    RotatedBox box() const { return {dx, dy, w, h}; }
};

Measured measure(const QString &face, qint32 size, const QString &text, qint16 angle)
{
    TCanvas canvas;
    // The font is made with the same angle that is passed to the measuring call below; the two
    // belong together.
    canvas.selectFont(CreateFontFromSettings(settings(size, angle), face));
    Measured m;
    MeasureRotatedText(canvas, text, angle, m.dx, m.dy, m.w, m.h);
    return m;
}

// The block's size with a level font, as the reference that the turned boxes are computed from.
QSize unturned(const QString &face, qint32 size, const QString &text)
{
    TCanvas canvas;
    canvas.selectFont(CreateFontFromSettings(settings(size), face));
    QRect rect(0, 0, 0, 0);
    // DT_CALCRECT draws nothing and widens the empty rectangle to the size of the text.
    DrawText(canvas, text, rect, DT_CALCRECT);
    return rect.size();
}

// The pixels darker than the paper's grey (250 leaves out the faintest
// edges of antialiasing; 255 takes every pixel that has any ink).
QRect ink(const QImage &image, int paper = 250)
{
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < paper) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return left == INT_MAX ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

TEST(RotatedExtent, WorkedTable)
{
    struct Case
    {
        int angle;
        RotatedBox box;
    };
    // Boxes are dx, dy, width, height; dx and dy lead from the box's corner to where the text
    // starts. At 300, or 30 degrees, the width is 100 * 0.866 + 20 * 0.5 = 96.6, so 97, the height
    // 100 * 0.5 + 20 * 0.866 = 67.3, so 67, and dy is 100 * 0.5 = 50. At -450 the text runs
    // downwards: dy is 0 and dx is 20 * 0.707, so 14.
    const Case cases[] = {
        {0, {0, 0, 100, 20}},     {300, {0, 50, 97, 67}},     {450, {0, 71, 85, 85}},
        {900, {0, 100, 20, 100}}, {1800, {100, 20, 100, 20}}, {2700, {20, 0, 20, 100}},
        {-450, {14, 0, 85, 85}},
    };
    for (const Case &c : cases) {
        const RotatedBox box = RotatedExtent(100, 20, c.angle);
        EXPECT_EQ(box, c.box) << c.angle << ": " << box.dx << " " << box.dy << " " << box.w << " " << box.h;
    }
}

TEST(RotatedExtent, FullTurnsAndQuarterTurns)
{
    for (const QSize size : {QSize(100, 20), QSize(37, 91), QSize(1, 1), QSize(513, 24)}) {
        const int w = size.width();
        const int h = size.height();
        for (int angle : {0, 123, 450, 900, 1333, 2700}) {
            EXPECT_EQ(RotatedExtent(w, h, angle + 3600), RotatedExtent(w, h, angle))
                << w << "x" << h << " " << angle;
            EXPECT_EQ(RotatedExtent(w, h, angle - 3600), RotatedExtent(w, h, angle))
                << w << "x" << h << " " << angle;
        }
        EXPECT_EQ(RotatedExtent(w, h, -900), RotatedExtent(w, h, 2700));
        // Quarter turns have to be exact: width and height change places with no pixel added by
        // rounding.
        EXPECT_EQ(RotatedExtent(w, h, 900), (RotatedBox{0, w, h, w}));
        EXPECT_EQ(RotatedExtent(w, h, 0), (RotatedBox{0, 0, w, h}));
    }
}

// Where the turned box's height does not depend on the width, a block of
// no width gives the same height as one of any width; where it does, some
// width changes it. Every angle a 16-bit value holds, widths up to the
// largest extent.
TEST(RotatedExtent, HeightNeedsTheWidthExactlyOffHalfTurns)
{
    // The height is |w * sin| + |h * cos|, and the sine is zero only at multiples of 1800.
    for (int angle = -32768; angle <= 32767; ++angle) {
        const bool needs = TurnedHeightNeedsWidth(angle);
        EXPECT_EQ(needs, angle % 1800 != 0) << angle;
        bool differs = false;
        // The large widths are needed near a half turn: at angle 1 the sine is about 0.0017, so a
        // width of 100 adds 0.17 and is rounded away, while 999 adds 1.7 and shows.
        for (int w : {1, 7, 100, 999, 4096, 32767}) {
            for (int h : {0, 13, 40}) {
                const bool same = RotatedExtent(w, h, angle).h == RotatedExtent(0, h, angle).h;
                if (!needs) {
                    // ASSERT, so that a wrong rule stops at its first case instead of reporting
                    // thousands of them.
                    ASSERT_TRUE(same) << angle << " " << w << "x" << h;
                }
                differs = differs || !same;
            }
        }
        if (needs) {
            ASSERT_TRUE(differs) << angle;
        }
    }
}

TEST(RotatedExtent, HalvesRoundToEven)
{
    // A half goes to the even neighbour, 0.5 to 0 and 2.5 to 2, where rounding away from zero
    // would give 1 and 3. 2.4999 and 2.5001 show that only an exact half is treated this way.
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},   {-0.5, 0},
                                            {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto &[value, rounded] : cases)
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
    // Also when someone left another rounding mode set, which stays set.
    std::fesetround(FE_UPWARD);
    // Under FE_UPWARD a rounding that follows the current mode would give 3 for both 2.5 and 2.1.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(2.1), 2);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    // The mode belongs to the thread and would carry over into the tests that follow.
    std::fesetround(FE_TONEAREST);
}

TEST(SampleFontSettings, ControlValuesAreCutToTheirWidths)
{
    // 16-bit fields keep the low 16 bits as a signed value: 70000 - 65536 = 4464 and 40000 - 65536
    // = -25536. Byte fields keep the low 8 bits: 0x180 becomes 0x80 and 0x107 becomes 7. Pitch 1
    // and family 16 are joined into 17.
    const SampleFontSettings s = SampleFontSettingsFrom(70000, 40000, 65536 + 900, -65536 - 700, false, false,
                                                        true, 0x180, 0x107, 0x201, 0x101, 1, 16);
    EXPECT_EQ(s.height, 4464);
    EXPECT_EQ(s.width, 0);
    EXPECT_EQ(s.escapement, -25536);
    EXPECT_EQ(s.orientation, 900);
    EXPECT_EQ(s.weight, -700);
    EXPECT_EQ(s.italic, 0);
    EXPECT_EQ(s.underline, 0);
    EXPECT_EQ(s.strikeOut, 1);
    EXPECT_EQ(s.charSet, 0x80);
    EXPECT_EQ(s.outPrecision, 7);
    EXPECT_EQ(s.clipPrecision, 1);
    EXPECT_EQ(s.quality, 1);
    EXPECT_EQ(s.pitchAndFamily, 17);
    // Exactly 65536 has no low bits left and becomes height 0.
    EXPECT_EQ(SampleFontSettingsFrom(65536, 0, 0, 0, true, true, false, 1, 0, 0, 0, 2, 0x50).height, 0);
    EXPECT_EQ(SampleFontSettingsFrom(65536, 0, 0, 0, true, true, false, 1, 0, 0, 0, 2, 0x50).pitchAndFamily,
              0x52);
}

TEST(SampleFontSettings, FontFollowsTheSettings)
{
    // Height 70000 acts as a cell of 4464 pixels (its line one pixel
    // higher: the baseline falls inside a pixel, and the line holds the
    // cell's ink).
    const auto huge = CreateFontFromSettings(settings(70000), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(huge->height(), 4465);
    EXPECT_EQ(huge->logFont().height, 4464);
    // Strike-out alone: struck out, neither slanted nor underlined.
    const auto struck =
        CreateFontFromSettings(SampleFontSettingsFrom(-20, 0, 0, 400, false, false, true, 1, 0, 0, 0, 0, 0),
                               QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(struck->mapped().strikeOut);
    EXPECT_FALSE(struck->mapped().underline);
    EXPECT_FALSE(struck->mapped().syntheticItalic);
    EXPECT_EQ(struck->mapped().style, QStringLiteral("Book"));
    // Fixed pitch with the roman family passes 17.
    const auto fixedRoman =
        CreateFontFromSettings(SampleFontSettingsFrom(-20, 0, 0, 400, false, false, false, 1, 0, 0, 0, 1, 16),
                               QStringLiteral("Nothing Like It"));
    EXPECT_EQ(fixedRoman->logFont().pitchAndFamily, 17);
    EXPECT_EQ(fixedRoman->mapped().family, QStringLiteral("DejaVu Sans Mono"));
}

TEST(MeasureRotatedText, EmptyTextGivesZeros)
{
    // The second text starts with a null character, which ends it as in a C string: what follows
    // isn't measured.
    for (const QString &text : {QString(), QString(QString(QChar(0)) + QStringLiteral("after the end"))}) {
        const Measured m = measure(QStringLiteral("DejaVu Sans"), -20, text, 450);
        EXPECT_EQ(m.box(), (RotatedBox{0, 0, 0, 0}));
    }
}

TEST(MeasureRotatedText, TurnsTheMeasuredBlock)
{
    const QString face = QStringLiteral("DejaVu Sans");
    const QString text = QStringLiteral("Dies ist ein Beispiel-Text!");
    const QSize size = unturned(face, -20, text);
    // A long, flat block makes a mix-up of width and height show in the turned boxes.
    ASSERT_GT(size.width(), 100);
    EXPECT_EQ(size.height(), 24);
    for (qint16 angle :
         {qint16(0), qint16(300), qint16(900), qint16(1800), qint16(2700), qint16(-450), qint16(-900)}) {
        // The block is measured level and then turned as a whole, so a turned font gives just what
        // RotatedExtent makes of the level size.
        EXPECT_EQ(measure(face, -20, text, angle).box(), RotatedExtent(size.width(), size.height(), angle))
            << angle;
    }
    EXPECT_EQ(measure(face, -20, text, 900).box(), (RotatedBox{0, size.width(), 24, size.width()}));
    EXPECT_EQ(measure(face, -20, text, 3600).box(), (RotatedBox{0, 0, size.width(), 24}));
    EXPECT_EQ(measure(face, -20, text, -900).box(), measure(face, -20, text, 2700).box());
    // Two lines: the wider line and both lines' height.
    const QString two = QStringLiteral("Dies\r\nist ein Beispiel");
    const Measured m = measure(face, -20, two, 0);
    EXPECT_EQ(m.w, unturned(face, -20, QStringLiteral("ist ein Beispiel")).width());
    // "\r\n" is one line break, so the block is two lines of 24 pixels.
    EXPECT_EQ(m.h, 48);
    // Ampersands: "A&B" as "AB"; "A&&B" as A, one ampersand, B.
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    // A single ampersand only marks the next character and takes up no width.
    EXPECT_EQ(measure(mono, -20, QStringLiteral("A&B"), 0).box(),
              measure(mono, -20, QStringLiteral("AB"), 0).box());
    // In a monospaced font "x" is as wide as the ampersand that is drawn, so the widths can be
    // compared.
    EXPECT_EQ(measure(mono, -20, QStringLiteral("A&&B"), 0).box(),
              measure(mono, -20, QStringLiteral("AxB"), 0).box());
    // Only the first 255 characters count.
    const QString longText(300, QLatin1Char('x'));
    EXPECT_EQ(measure(mono, -20, longText, 0).box(), measure(mono, -20, longText.left(255), 0).box());
}

// Drawn as the grid draws a sample: from the box's corner plus (DX, DY),
// the turned ink lies inside the measured box and fills it.
TEST(MeasureRotatedText, TurnedInkLiesInsideTheMeasuredBox)
{
    const QString text = QStringLiteral("Dies ist ein Beispiel-Text!");
    for (const QString &face : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif"),
                                QStringLiteral("Kolvex Bitmap")}) {
        for (qint16 angle : {qint16(0), qint16(300), qint16(900), qint16(1800), qint16(2700), qint16(-450)}) {
            SCOPED_TRACE(face.toStdString() + " " + std::to_string(angle));
            // Large enough for the text at every angle from the corner (20, 20); ink cut off at
            // the image's edge would make the box look well kept.
            QImage image(600, 600, QImage::Format_RGB32);
            // ink tells text from background by brightness, so the image has to start out white.
            image.fill(Qt::white);
            QPainter painter(&image);
            TCanvas canvas(&painter);
            canvas.selectFont(CreateFontFromSettings(settings(-20, angle), face));
            qint16 dx = 0, dy = 0, w = 0, h = 0;
            MeasureRotatedText(canvas, text, angle, dx, dy, w, h);
            const QPoint corner(20, 20);
            QRect at(corner + QPoint(dx, dy), QSize(0, 0));
            // The rectangle has no size and only gives the starting point; without DT_NOCLIP the
            // text would be clipped to it.
            DrawText(canvas, text, at, DT_NOCLIP);
            // Painting has to be finished before the pixels are read.
            painter.end();
            const QRect box(corner, QSize(w, h));
            const QRect drawn = ink(image);
            ASSERT_FALSE(drawn.isNull());
            // One pixel of antialiasing either side.
            EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(drawn))
                << "box " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height() << " ink "
                << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
            // Letters don't reach every edge of their line, so the ink need only pass six tenths
            // of the box: for a height of 24 that is more than 14. This catches a box far too
            // large, which the containment check would accept.
            EXPECT_GT(drawn.width(), box.width() * 6 / 10);
            EXPECT_GT(drawn.height(), box.height() * 6 / 10);
        }
    }
}

// The measured box holds every pixel of the ink a face's cell holds, at
// every size and angle, hinted as the desktop hints or not: ascent and
// descent each rounded outwards. Rounded each to the nearest pixel, a
// descender (Liberation Serif at 16, 20 and 39 pixels, DejaVu Sans from 21
// on) spilled a row below the box into the next grid row.
TEST(MeasureRotatedText, TheBoxHoldsTheInkOfTheCellAtEverySizeAndAngle)
{
    const QString text = QStringLiteral("Dies ist ein Beispiel-Text! gjpqy");
    struct Family
    {
        QString name;
        QString file;
        std::vector<int> sizes; // em heights; each also as a cell height
    };
    const Family families[] = {
        {QStringLiteral("Liberation Serif"), QStringLiteral("LiberationSerif-Regular.ttf"), {16, 20, 39}},
        {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVuSans.ttf"), {21, 25, 30, 35, 40}},
    };
    for (const char *hinting : {"hintslight", "hintnone", "hintfull"}) {
        FontFixture fixture;
        for (const Family &family : families)
            fixture.addTestFont(family.file);
        fixture.addConfig(
            QByteArray("<match target=\"font\"><edit name=\"hintstyle\" mode=\"assign\"><const>") + hinting +
            "</const></edit></match>");
        fixture.apply();
        for (const Family &family : families) {
            for (int em : family.sizes) {
                for (int size : {-em, em}) {
                    for (qint16 angle :
                         {qint16(0), qint16(450), qint16(900), qint16(1800), qint16(2700), qint16(-300)}) {
                        SCOPED_TRACE(family.name.toStdString() + " " + hinting + " size " +
                                     std::to_string(size) + " angle " + std::to_string(angle));
                        QImage image(760, 760, QImage::Format_RGB32);
                        image.fill(Qt::white);
                        QPainter painter(&image);
                        TCanvas canvas(&painter);
                        canvas.selectFont(CreateFontFromSettings(settings(size, angle), family.name));
                        ASSERT_EQ(canvas.sampleFont()->mapped().family, family.name);
                        qint16 dx = 0, dy = 0, w = 0, h = 0;
                        MeasureRotatedText(canvas, text, angle, dx, dy, w, h);
                        const QPoint corner(10, 10);
                        QRect at(corner + QPoint(dx, dy), QSize(0, 0));
                        DrawText(canvas, text, at, DT_NOCLIP);
                        painter.end();
                        const QRect box(corner, QSize(w, h));
                        const QRect drawn = ink(image, 255);
                        ASSERT_FALSE(drawn.isNull());
                        EXPECT_TRUE(box.contains(drawn))
                            << "box " << box.x() << "," << box.y() << " " << box.width() << "x"
                            << box.height() << " ink " << drawn.x() << "," << drawn.y() << " "
                            << drawn.width() << "x" << drawn.height();
                    }
                }
            }
        }
    }
}

// On a screen of more device pixels than the layout has (1.25, 1.5, 2, 3),
// where the glyphs are rendered at the device's em and their baseline
// stands on a device pixel, the measured box (in the layout's pixels) still
// holds every device pixel of the ink, at the sizes where descenders once
// spilled and at angles.
TEST(MeasureRotatedText, TheBoxHoldsTheInkAtEveryDevicePixelRatio)
{
    const QString text = QStringLiteral("Dies ist ein Beispiel-Text! gjpqy");
    const std::pair<QString, std::vector<int>> families[] = {
        {QStringLiteral("Liberation Serif"), {16, 20, 39}},
        {QStringLiteral("DejaVu Sans"), {21, 30, 40}},
    };
    for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
        for (const auto &[family, sizes] : families) {
            for (const int em : sizes) {
                for (const qint16 angle : {qint16(0), qint16(450), qint16(900), qint16(-300)}) {
                    SCOPED_TRACE(family.toStdString() + " size " + std::to_string(-em) + " angle " +
                                 std::to_string(angle) + " ratio " + std::to_string(ratio));
                    const Measured m = measure(family, -em, text, angle);
                    ASSERT_GT(m.w, 0);
                    const QPoint corner(7, 7);
                    QImage image(int(std::ceil((m.w + 14) * ratio)), int(std::ceil((m.h + 14) * ratio)),
                                 QImage::Format_RGB32);
                    image.setDevicePixelRatio(ratio);
                    image.fill(Qt::white);
                    QPainter painter(&image);
                    TCanvas canvas(&painter);
                    canvas.selectFont(CreateFontFromSettings(settings(-em, angle), family));
                    ASSERT_EQ(canvas.sampleFont()->mapped().family, family);
                    QRect at(corner + QPoint(m.dx, m.dy), QSize(0, 0));
                    DrawText(canvas, text, at, DT_NOCLIP);
                    painter.end();
                    // The box in device pixels: every pixel it touches.
                    const QRectF box(QPointF(corner) * ratio, QSizeF(m.w, m.h) * ratio);
                    const QRect device(
                        QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
                        QPoint(int(std::ceil(box.right())) - 1, int(std::ceil(box.bottom())) - 1));
                    const QRect drawn = ink(image, 255);
                    ASSERT_FALSE(drawn.isNull());
                    EXPECT_TRUE(device.contains(drawn))
                        << "box " << device.x() << "," << device.y() << " " << device.width() << "x"
                        << device.height() << " ink " << drawn.x() << "," << drawn.y() << " " << drawn.width()
                        << "x" << drawn.height();
                }
            }
        }
    }
}
