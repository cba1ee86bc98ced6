// SPDX-License-Identifier: MIT
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/face.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "platform/gdi/textlayout.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// A negative height asks for that many pixels per em, a positive one for the height of the whole
// cell; the angles are in tenths of a degree, so 900 is a quarter turn. Each call makes a new
// handle, because measure(), draw() and the canvas take ownership of the one they are given.
std::unique_ptr<TFontHandle> font(const QString &name, qint16 height = -20, qint16 escapement = 0,
                                  qint16 orientation = 0)
{
    TLogFont lf;
    lf.height = height;
    lf.escapement = escapement;
    lf.orientation = orientation;
    lf.faceName = name;
    return CreateFontIndirect(lf);
}

// Measures on a canvas without a painter: DT_CALCRECT grows the empty rectangle to the text's
// extent. Every measurement also checks that the returned height is the rectangle's. The check is
// an EXPECT because gtest's ASSERT macros need a function that returns void.
QSize measure(std::unique_ptr<TFontHandle> f, const QString &text)
{
    TCanvas canvas;
    canvas.selectFont(std::move(f));
    QRect rect(0, 0, 0, 0);
    const int height = DrawText(canvas, text, rect, DT_CALCRECT);
    EXPECT_EQ(height, rect.height());
    return rect.size();
}

// The text starts at the point given, in an empty rectangle, which is why DT_NOCLIP is the
// default. A rectangle passed last replaces the point; clipping can only be tested that way.
QImage draw(std::unique_ptr<TFontHandle> f, const QString &text, QPoint at, QSize size = QSize(400, 200),
            unsigned format = DT_NOCLIP, QRect rect = QRect())
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    canvas.selectFont(std::move(f));
    if (rect.isNull())
        rect = QRect(at, QSize(0, 0));
    DrawText(canvas, text, rect, format);
    painter.end();
    return image;
}

// The box around every pixel darker than light grey; null without ink.
QRect ink(const QImage &image, const QRect &within = QRect())
{
    // The area must lie inside the image, as pixel() has no valid colour to give outside it.
    const QRect area = within.isNull() ? image.rect() : within;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // The faintest pixels of smoothed edges do not count as ink, so a box can be slightly
            // smaller than the glyph; hence the tolerances in the tests.
            if (qGray(image.pixel(x, y)) < 200) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Left keeps its start value only if no pixel was dark enough. Both corners are inclusive:
    // columns 11 to 17 give a width of 7.
    return left == INT_MAX ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

const QString kMono = QStringLiteral("DejaVu Sans Mono");

} // namespace

// CR and LF next to each other, in either order, are one break; the same character twice is two.
// "A\n\r\n\rB" thus has two breaks and three lines. A break at the end opens no further line, so
// "A\r\r" has two lines, and an empty text has none.
TEST(DrawText, LineBreaks)
{
    struct Case
    {
        const char *text;
        int lines;
    };
    const Case cases[] = {
        {"A", 1},      {"A\rB", 2},       {"A\nB", 2},  {"A\r\nB", 2},     {"A\n\rB", 2},   {"A\r\rB", 3},
        {"A\n\nB", 3}, {"A\r\n\r\nB", 3}, {"A\r\n", 1}, {"A\n", 1},        {"A\r", 1},      {"A\r\n\r\n", 2},
        {"A\r\r", 2},  {"\r\n", 1},       {"\r\nA", 2}, {"A\n\r\n\rB", 3}, {"A\r\n\nB", 3}, {"", 0},
    };
    const int lineHeight = font(kMono)->height();
    // Fixes the line height first, so that a wrong face or size stops the test here and not in
    // every case below.
    ASSERT_EQ(lineHeight, 24);
    for (const Case &c : cases) {
        const QSize size = measure(font(kMono), QString::fromLatin1(c.text));
        // Percent encoding makes the breaks readable in a failure's message: CR prints as %0D, LF
        // as %0A.
        EXPECT_EQ(size.height(), c.lines * lineHeight) << QByteArray(c.text).toPercentEncoding().constData();
    }
    // The widest line counts; an empty middle line is as tall as the others.
    EXPECT_EQ(measure(font(kMono), QStringLiteral("AB\r\nABCD\r\nA")).width(),
              measure(font(kMono), QStringLiteral("ABCD")).width());
    EXPECT_GT(measure(font(kMono), QStringLiteral("ABCD")).width(),
              measure(font(kMono), QStringLiteral("ABC")).width());
}

TEST(DrawText, AmpersandMarksTheNextCharacter)
{
    // In a monospaced face a text measures as its number of characters.
    const auto cells = [](int n) { return measure(font(kMono), QString(n, QLatin1Char('X'))).width(); };
    const int cell = cells(1);
    ASSERT_GT(cell, 0);
    struct Case
    {
        const char *text;
        int cells;
    };
    // A single ampersand takes no cell, a pair shows one, and one at the very end of the text
    // shows itself: "&A&&B&" leaves A, &, B and &, four cells. Before a line break it vanishes, so
    // the wider line of "A&\r\nB" is one cell.
    const Case cases[] = {
        {"A&B", 2}, {"A&&B", 3}, {"A&", 2},     {"&", 1},       {"&&", 1},
        {"&&&", 2}, {"&&&&", 2}, {"&A&&B&", 4}, {"A&\r\nB", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(measure(font(kMono), QString::fromLatin1(c.text)).width(), cells(c.cells)) << c.text;

    QStringList lines;
    std::vector<std::vector<int>> marks;
    // Marks are kept per line and count in the text after the ampersands are taken out: B is at
    // index 1 of "AB&C&". Neither the doubled ampersand nor the last one leaves a mark.
    TTextLayout::split(QStringLiteral("A&B&&C&"), lines, marks);
    EXPECT_EQ(lines, QStringList{QStringLiteral("AB&C&")});
    EXPECT_EQ(marks, (std::vector<std::vector<int>>{{1}}));

    // The marked B is underlined, the A is not.
    const QImage plain = draw(font(kMono), QStringLiteral("AB"), QPoint(10, 10));
    const QImage marked = draw(font(kMono), QStringLiteral("A&B"), QPoint(10, 10));
    const int baseline = 10 + font(kMono)->ascent();
    // The strips are two pixels narrower than a cell, to keep a neighbour's stroke out of them.
    const QRect belowA(10, baseline, cell - 2, 5);
    const QRect belowB(10 + cell, baseline, cell - 2, 5);
    EXPECT_EQ(ink(marked, belowA), ink(plain, belowA));
    EXPECT_TRUE(ink(plain, belowB).isNull());
    const QRect line = ink(marked, belowB);
    ASSERT_FALSE(line.isNull());
    EXPECT_GE(line.width(), cell - 3);
    EXPECT_LE(line.height(), 2);
}

TEST(DrawText, UnderlineAndStrikeOutFollowTheFace)
{
    TLogFont lf;
    lf.height = -40;
    lf.faceName = QStringLiteral("DejaVu Sans");
    const QString text = QStringLiteral("oooo");
    const auto plainFont = CreateFontIndirect(lf);
    const int baseline = 10 + plainFont->ascent();
    const QImage plain = draw(CreateFontIndirect(lf), text, QPoint(10, 10));
    lf.underline = 1;
    const QImage underlined = draw(CreateFontIndirect(lf), text, QPoint(10, 10));
    // Switched off again, so that the third image shows the strike-out alone.
    lf.underline = 0;
    lf.strikeOut = 1;
    const QImage struck = draw(CreateFontIndirect(lf), text, QPoint(10, 10));
    const int width = measure(CreateFontIndirect(lf), text).width();

    // DejaVu Sans: underline top 40/2048 em below the baseline, 90/2048 em
    // thick (two pixels at 40); strike-out top 530/2048 em above it.
    const QRect underline = ink(underlined, QRect(0, baseline + 1, 400, 20));
    ASSERT_FALSE(underline.isNull());
    EXPECT_TRUE(ink(plain, QRect(0, baseline + 1, 400, 20)).isNull());
    // 40 * 40 / 2048 is 0.78 pixels, which rounds to the first row below the baseline.
    EXPECT_NEAR(underline.top(), baseline + 1, 1);
    EXPECT_LE(underline.height(), 3);
    EXPECT_NEAR(underline.width(), width, 1);

    // The stroke shows in the gap inside the o's.
    const int strikeTop = baseline - 530 * 40 / 2048;
    const QRect gap(10 + 8, strikeTop - 1, 4, 4);
    EXPECT_TRUE(ink(plain, gap).isNull());
    const QRect stroke = ink(struck, gap);
    ASSERT_FALSE(stroke.isNull());
    EXPECT_NEAR(stroke.top(), strikeTop, 1);
}

TEST(DrawText, MissingCharactersShowTheFacesOwnSign)
{
    const auto f = font(QStringLiteral("DejaVu Sans"), -40);
    ASSERT_TRUE(f->mapped().face);
    // Glyph 0 is the missing-character glyph of TrueType and OpenType fonts. The lookup of "A"
    // shows that the face does not answer 0 for everything.
    EXPECT_EQ(f->mapped().face->glyphForChar(U'\u4E00'), 0u);
    EXPECT_NE(f->mapped().face->glyphForChar(U'A'), 0u);
    const QImage one =
        draw(font(QStringLiteral("DejaVu Sans"), -40), QStringLiteral("\u4E00"), QPoint(10, 10));
    const QImage other =
        draw(font(QStringLiteral("DejaVu Sans"), -40), QStringLiteral("\u4E01"), QPoint(10, 10));
    EXPECT_FALSE(ink(one).isNull());
    EXPECT_EQ(one, other); // the same sign, no other font's glyphs
}

TEST(DrawText, ShapesJoiningScriptsRightToLeft)
{
    const auto f = font(QStringLiteral("DejaVu Sans"), -40);
    const auto isolated = f->layout(QStringLiteral("\u0628"));
    const auto joined = f->layout(QStringLiteral("\u0628\u0628"));
    ASSERT_EQ(isolated->lines().size(), 1u);
    ASSERT_EQ(joined->lines()[0].glyphs.size(), 2u);
    const auto &glyphs = joined->lines()[0].glyphs;
    // Initial and final forms, not two isolated ones; the first letter on the right.
    EXPECT_NE(glyphs[0].glyph, isolated->lines()[0].glyphs[0].glyph);
    EXPECT_NE(glyphs[1].glyph, isolated->lines()[0].glyphs[0].glyph);
    // The cluster is the index of the character a glyph came from. Finding the first letter by it
    // keeps the test independent of the order in which the glyphs are stored.
    const auto &first = glyphs[0].cluster == 0 ? glyphs[0] : glyphs[1];
    const auto &second = glyphs[0].cluster == 0 ? glyphs[1] : glyphs[0];
    EXPECT_GT(first.x, second.x);
}

// Only the orientation is set, the escapement stays 0: each glyph turns about its own origin while
// the line still runs level.
TEST(DrawText, OrientationTurnsEachGlyph)
{
    // An "l" is a tall, thin stroke; turned by 90 degrees it lies flat,
    // to the left of its origin, on the same baseline.
    const QPoint at(200, 50);
    const QRect upright = ink(draw(font(QStringLiteral("DejaVu Sans"), -60, 0, 0), QStringLiteral("l"), at));
    const QRect turned = ink(draw(font(QStringLiteral("DejaVu Sans"), -60, 0, 900), QStringLiteral("l"), at));
    ASSERT_FALSE(upright.isNull());
    ASSERT_FALSE(turned.isNull());
    EXPECT_GT(upright.height(), 3 * upright.width());
    EXPECT_GT(turned.width(), 3 * turned.height());
    EXPECT_LT(turned.right(), at.x() + 2);
    const int baseline = at.y() + font(QStringLiteral("DejaVu Sans"), -60)->ascent();
    // The stroke's side bearing now lies between it and the baseline.
    EXPECT_LE(turned.bottom(), baseline);
    EXPECT_GT(turned.bottom(), baseline - 12);
    EXPECT_NEAR(turned.width(), upright.height(), 2);
    // The measured extent does not change.
    EXPECT_EQ(measure(font(QStringLiteral("DejaVu Sans"), -60, 0, 900), QStringLiteral("lll")),
              measure(font(QStringLiteral("DejaVu Sans"), -60, 0, 0), QStringLiteral("lll")));
}

TEST(DrawText, ClipsUnlessToldNotTo)
{
    // The text is far wider than these ten pixels. The rectangle ends at x = 29, so without
    // clipping the ink has to pass x = 49.
    const QRect rect(20, 20, 10, 10);
    const QString text = QStringLiteral("MMMMMM");
    const QRect clipped = ink(draw(font(kMono), text, QPoint(), QSize(200, 100), 0, rect));
    const QRect unclipped = ink(draw(font(kMono), text, QPoint(), QSize(200, 100), DT_NOCLIP, rect));
    ASSERT_FALSE(clipped.isNull());
    EXPECT_TRUE(rect.contains(clipped));
    EXPECT_GT(unclipped.right(), rect.right() + 20);
}

TEST(DrawText, DrawsUnderThePaintersTransform)
{
    const QString text = QStringLiteral("Hxg");
    const QRect once = ink(draw(font(QStringLiteral("DejaVu Sans"), -20), text, QPoint(10, 10)));
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(3, 3);
    TCanvas canvas(&painter);
    canvas.selectFont(font(QStringLiteral("DejaVu Sans"), -20));
    QRect rect(10, 10, 0, 0);
    DrawText(canvas, text, rect, DT_NOCLIP);
    painter.end();
    const QRect thrice = ink(image);
    // Ink is found in the image's pixels, so sizes and places come out three times as large.
    // Glyphs drawn at the larger size have finer edges than the small ones, hence the tolerance of
    // 4.
    EXPECT_NEAR(thrice.width(), 3 * once.width(), 4);
    EXPECT_NEAR(thrice.height(), 3 * once.height(), 4);
    EXPECT_NEAR(thrice.left(), 3 * once.left(), 4);
}

TEST(DrawText, BitmapFacesScaleByWholeMultiples)
{
    const QString name = QStringLiteral("Kolvex Bitmap");
    // The strike is 13 pixels high and the nearest multiple wins: 19 is 6 from 13 and 7 from 26,
    // so it stays at 13, while 20 is closer to 26.
    EXPECT_EQ(font(name, 13)->height(), 13);
    EXPECT_EQ(font(name, 26)->height(), 26);
    EXPECT_EQ(font(name, 19)->height(), 13);
    EXPECT_EQ(font(name, 20)->height(), 26);
    EXPECT_EQ(font(name, -13)->height(), 13);
    EXPECT_EQ(measure(font(name, 13), QStringLiteral("AB")), QSize(16, 13));
    EXPECT_EQ(measure(font(name, 26), QStringLiteral("AB")), QSize(32, 26));
    // The glyph of "A" covers columns 1 to 7 and rows 1 to 9 of its 8 x 13 cell.
    const QRect single = ink(draw(font(name, 13), QStringLiteral("A"), QPoint(10, 10)));
    EXPECT_EQ(single, QRect(11, 11, 7, 9));
    const QRect doubled = ink(draw(font(name, 26), QStringLiteral("A"), QPoint(10, 10)));
    // Everything doubles from the origin at 10: the blank first column and row become two, so the
    // ink starts at 12, and 7 x 9 becomes 14 x 18.
    EXPECT_EQ(doubled, QRect(12, 12, 14, 18));
}

TEST(DrawText, CanvasOwnsOneSampleFontAtATime)
{
    TCanvas canvas;
    canvas.selectFont(font(kMono));
    EXPECT_EQ(canvas.sampleFont()->mapped().family, kMono);
    canvas.selectFont(font(QStringLiteral("DejaVu Serif")));
    EXPECT_EQ(canvas.sampleFont()->mapped().family, QStringLiteral("DejaVu Serif"));
    // A QFont drops the sample font; DrawText then uses the QFont.
    QFont ui(kMono);
    // 20 pixels per em, the same as the height of -20 that font() uses, so both ways must measure
    // alike.
    ui.setPixelSize(20);
    canvas.setFont(ui);
    EXPECT_EQ(canvas.sampleFont(), nullptr);
    QRect rect(0, 0, 0, 0);
    DrawText(canvas, QStringLiteral("ABC"), rect, DT_CALCRECT);
    EXPECT_EQ(rect.size(), measure(font(kMono), QStringLiteral("ABC")));
    // Without a painter, drawing does nothing and measuring still works.
    rect = QRect(0, 0, 0, 0);
    // One line of this face at 20 pixels per em is 24 high, as in LineBreaks.
    EXPECT_EQ(DrawText(canvas, QStringLiteral("ABC"), rect, DT_NOCLIP), 24);
}
