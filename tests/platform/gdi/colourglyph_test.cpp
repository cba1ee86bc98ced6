// SPDX-License-Identifier: MIT
// Colour glyphs: a bitmap strike (CBDT) scaled to the size asked for, and
// colour layers (COLR). Fixtures: tests/fixtures/colour (see its script).
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "support/fontfixture.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

using namespace kv;

namespace {

std::unique_ptr<TFontHandle> font(const QString &name, qint16 height, bool underline = false,
                                  bool strikeOut = false)
{
    TLogFont lf;
    lf.height = height;
    lf.underline = underline ? 1 : 0;
    lf.strikeOut = strikeOut ? 1 : 0;
    lf.faceName = name;
    return CreateFontIndirect(lf);
}

QRect measure(std::unique_ptr<TFontHandle> f, const QString &text, QPoint at)
{
    TCanvas canvas;
    canvas.selectFont(std::move(f));
    QRect rect(at, QSize(0, 0));
    DrawText(canvas, text, rect, DT_CALCRECT);
    return rect;
}

// Drawn at the painter's scale; any scale but 1 takes the path of printers
// and scaled painters, which draws outlines and no cached glyphs.
QImage draw(std::unique_ptr<TFontHandle> f, const QString &text, QPoint at, double scale = 1)
{
    QImage image(QSize(200, 200) * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    TCanvas canvas(&painter);
    canvas.setOpaqueText(false);
    canvas.selectFont(std::move(f));
    QRect rect(at, QSize(0, 0));
    DrawText(canvas, text, rect, DT_NOCLIP);
    painter.end();
    return image;
}

QRect inkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

QString fixture(const char *name)
{
    return QStringLiteral(KV_TEST_FIXTURE_DIR "/colour/") + QString::fromLatin1(name);
}

} // namespace

// The emoji strike (136 x 128 pixels at 109 pixels per em) is drawn at the
// em asked for, in its own colours, inside the measured box; underline and
// strike-out still apply.
TEST(ColourGlyph, BitmapStrikeIsScaledToTheSize)
{
    FontFixture fonts;
    fonts.addFile(fixture("emoji-grinning.ttf"));
    fonts.apply();
    const QString family = QStringLiteral("Noto Color Emoji");
    const QString grinning = QStringLiteral(u"\U0001F600");
    const QPoint at(20, 20);
    for (qint16 height : {qint16(-20), qint16(-40), qint16(-90)}) {
        SCOPED_TRACE(height);
        ASSERT_EQ(font(family, height)->mapped().family, family);
        const QImage image = draw(font(family, height), grinning, at);
        const QRect ink = inkBox(image);
        ASSERT_FALSE(ink.isNull()) << "the emoji draws";
        const QRect box = measure(font(family, height), grinning, at);
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink)) << "ink inside the measured box";
        EXPECT_GE(ink.height(), -height * 8 / 10);
        EXPECT_LE(ink.height(), -height * 13 / 10);
        // The face is yellow: far more red than blue in many pixels.
        int yellow = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                yellow += qRed(p) > 180 && qGreen(p) > 120 && qBlue(p) < 100 ? 1 : 0;
            }
        EXPECT_GT(yellow, ink.width() * ink.height() / 4);
    }
    // Underline and strike-out: black strokes across the glyph's advance.
    const QImage plain = draw(font(family, -40), grinning, at);
    const QImage lined = draw(font(family, -40, true, true), grinning, at);
    int black = 0;
    for (int y = 0; y < lined.height(); ++y)
        for (int x = 0; x < lined.width(); ++x)
            black += lined.pixel(x, y) == qRgb(0, 0, 0) && plain.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
    EXPECT_GE(black, 2 * 30);
}

// A COLR glyph draws its layers in the palette's colours (red below, blue
// above), not in the font colour.
TEST(ColourGlyph, ColourLayersDrawInTheirColours)
{
    FontFixture fonts;
    fonts.addFile(fixture("kolvex-colr.ttf"));
    fonts.apply();
    const QString family = QStringLiteral("Kolvex Colour");
    ASSERT_EQ(font(family, -100)->mapped().family, family);
    const QImage image = draw(font(family, -100), QStringLiteral("A"), QPoint(20, 20));
    const QRect ink = inkBox(image);
    ASSERT_FALSE(ink.isNull());
    EXPECT_NEAR(ink.width(), 60, 2);
    EXPECT_NEAR(ink.height(), 70, 2);
    const QRgb below = image.pixel(ink.center().x(), ink.bottom() - ink.height() / 4);
    const QRgb above = image.pixel(ink.center().x(), ink.top() + ink.height() / 4);
    EXPECT_EQ(below, qRgb(255, 0, 0));
    EXPECT_EQ(above, qRgb(0, 0, 255));
}

// On paper (a painter that scales, as the printer's does) colour glyphs keep
// their colours, at the place and size they have on the screen.
TEST(ColourGlyph, ScaledPaintersAndPrintersDrawThemInColour)
{
    FontFixture fonts;
    fonts.addFile(fixture("emoji-grinning.ttf"));
    fonts.addFile(fixture("kolvex-colr.ttf"));
    fonts.apply();
    struct Case
    {
        const char *family;
        QString text;
        qint16 height;
    };
    const Case cases[] = {
        {"Noto Color Emoji", QStringLiteral(u"\U0001F600"), -40},
        {"Kolvex Colour", QStringLiteral("A"), -100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.family);
        const QString family = QString::fromLatin1(c.family);
        const QImage screen = draw(font(family, c.height), c.text, QPoint(20, 20));
        for (double scale : {2.0, 3.5}) {
            SCOPED_TRACE(scale);
            const QImage paper = draw(font(family, c.height), c.text, QPoint(20, 20), scale);
            const QRect ink = inkBox(paper);
            ASSERT_FALSE(ink.isNull()) << "the glyph is drawn";
            const QRect expected = inkBox(screen);
            EXPECT_NEAR(ink.left(), expected.left() * scale, 2 * scale);
            EXPECT_NEAR(ink.top(), expected.top() * scale, 2 * scale);
            EXPECT_NEAR(ink.width(), expected.width() * scale, 2 * scale);
            EXPECT_NEAR(ink.height(), expected.height() * scale, 2 * scale);
            // In the glyph's own colours, not the font colour (black).
            int coloured = 0;
            for (int y = ink.top(); y <= ink.bottom(); ++y)
                for (int x = ink.left(); x <= ink.right(); ++x) {
                    const QRgb p = paper.pixel(x, y);
                    coloured +=
                        std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) >
                        100;
                }
            EXPECT_GT(coloured, ink.width() * ink.height() / 4);
        }
    }
}
