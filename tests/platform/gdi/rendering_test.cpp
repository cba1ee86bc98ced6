// SPDX-License-Identifier: MIT
// How glyphs are rendered on screens: the face's fontconfig settings, hinted
// monochrome glyphs for DRAFT_QUALITY, and the cache of rendered glyphs.
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "support/fontfixture.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace kv;

namespace {

const QString kSample = QStringLiteral("Dies ist ein Beispiel-Text!");

std::unique_ptr<TFontHandle> font(const QString &name, qint16 height, quint8 quality = 0)
{
    TLogFont lf;
    lf.height = height;
    lf.quality = quality;
    lf.faceName = name;
    return CreateFontIndirect(lf);
}

QImage draw(std::unique_ptr<TFontHandle> f, const QString &text, QSize size = QSize(400, 60))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    canvas.selectFont(std::move(f));
    QRect rect(5, 5, 0, 0);
    DrawText(canvas, text, rect, DT_NOCLIP);
    painter.end();
    return image;
}

struct Ink
{
    int any = 0;  // pixels of more than faint ink
    int dark = 0; // pixels darker than mid grey
    int grey = 0; // pixels neither (nearly) black nor (nearly) white
};

Ink inkOf(const QImage &image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            ink.any += g < 224 ? 1 : 0;
            ink.dark += g < 128 ? 1 : 0;
            ink.grey += g >= 32 && g < 224 ? 1 : 0;
        }
    }
    return ink;
}

} // namespace

// At the default cell size small text is as crisp as Qt's own drawing of the
// same face under the same configuration: about as large a share of its ink
// is fully dark.
TEST(Rendering, SmallTextIsAsCrispAsQtsOwn)
{
    for (const char *family : {"Liberation Sans", "DejaVu Sans", "Liberation Serif"}) {
        SCOPED_TRACE(family);
        const Ink ours = inkOf(draw(font(QString::fromLatin1(family), -10), kSample));
        QImage image(400, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            QFont qfont(QString::fromLatin1(family));
            qfont.setPixelSize(10);
            painter.setFont(qfont);
            painter.setPen(Qt::black);
            painter.drawText(QPoint(5, 15), kSample);
        }
        const Ink qt = inkOf(image);
        ASSERT_GT(qt.any, 0);
        ASSERT_GT(ours.any, 0);
        const double ourShare = double(ours.dark) / ours.any;
        const double qtShare = double(qt.dark) / qt.any;
        std::printf("%s: share of dark ink %.3f, Qt %.3f\n", family, ourShare, qtShare);
        EXPECT_GE(ourShare, qtShare * 0.9) << "ours " << ourShare << ", Qt " << qtShare;
    }
}

// What the configuration says for fonts is what the engine draws: without
// antialiasing only black and white pixels; without hinting softer glyphs
// than with full hinting.
TEST(Rendering, FollowsTheFacesFontconfigSettings)
{
    struct Case
    {
        const char *name;
        QByteArray rules;
    };
    const auto rule = [](const char *object, const char *value) -> QByteArray {
        return QByteArray("<match target=\"font\"><edit name=\"") + object + "\" mode=\"assign\">" + value +
               "</edit></match>";
    };
    const Case cases[] = {
        {"antialiased, full hinting", rule("hintstyle", "<const>hintfull</const>")},
        {"not antialiased", rule("antialias", "<bool>false</bool>")},
        {"not hinted", rule("hinting", "<bool>false</bool>")},
    };
    std::vector<Ink> inks;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FontFixture fixture;
        fixture.addTestFont(QStringLiteral("LiberationSans-Regular.ttf"));
        fixture.addConfig(c.rules);
        fixture.apply();
        inks.push_back(inkOf(draw(font(QStringLiteral("Liberation Sans"), -10), kSample)));
        ASSERT_GT(inks.back().any, 0);
    }
    EXPECT_GT(inks[0].grey, 0);
    EXPECT_EQ(inks[1].grey, 0) << "monochrome glyphs have no grey pixels";
    EXPECT_GT(inks[1].dark, 0);
    EXPECT_LT(double(inks[2].dark) / inks[2].any, double(inks[0].dark) / inks[0].any);
}

// DRAFT_QUALITY draws hinted monochrome glyphs, in which no stroke is lost:
// the crossbar of every "e" of Liberation Serif at height -24 is there.
TEST(Rendering, DraftQualityKeepsEveryStroke)
{
    for (qint16 height : {qint16(-24), qint16(-13), qint16(-17)}) {
        SCOPED_TRACE(height);
        const QImage image = draw(font(QStringLiteral("Liberation Serif"), height, DRAFT_QUALITY),
                                  QStringLiteral("e"), QSize(60, 60));
        EXPECT_EQ(inkOf(image).grey, 0);
        // Rows of the glyph's ink box, and the longest dark run in each.
        int top = image.height(), bottom = -1, left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(bottom, top + 4);
        // The crossbar: a row strictly inside the glyph, above its middle,
        // dark across most of its width.
        bool crossbar = false;
        for (int y = top + 1; y <= (top + bottom) / 2 + 1 && !crossbar; ++y) {
            int run = 0;
            int longest = 0;
            for (int x = left; x <= right; ++x) {
                run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            crossbar = longest * 10 >= (right - left + 1) * 7;
        }
        EXPECT_TRUE(crossbar);
    }
}

// The cache of rendered glyphs stays within its bound however many sizes
// are drawn, and drawing from it gives the same pixels as drawing afresh.
TEST(Rendering, GlyphCacheIsBoundedAndDrawsAsAfresh)
{
    ClearGlyphCache();
    const QImage first = draw(font(QStringLiteral("DejaVu Sans"), -14), kSample);
    const qint64 filled = GlyphCacheBytes();
    EXPECT_GT(filled, 0);
    EXPECT_EQ(draw(font(QStringLiteral("DejaVu Sans"), -14), kSample), first);
    EXPECT_EQ(GlyphCacheBytes(), filled) << "the second drawing renders nothing new";
    for (qint16 height = -20; height > -400; height -= 7) {
        draw(font(QStringLiteral("DejaVu Sans"), height), QStringLiteral("MW@"), QSize(40, 40));
        ASSERT_LE(GlyphCacheBytes(), kGlyphCacheBytes);
    }
    EXPECT_EQ(draw(font(QStringLiteral("DejaVu Sans"), -14), kSample), first);
}
