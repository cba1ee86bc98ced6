// SPDX-License-Identifier: MIT
// How glyphs are rendered on screens: the face's fontconfig settings, hinted
// monochrome glyphs for DRAFT_QUALITY, the cache of rendered glyphs, and
// sub-pixel glyphs where the configuration gives a sub-pixel order.
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "support/drawntext.h"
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
    return DrawnText(std::move(f), text, size, QPoint(5, 5));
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

// Rules of the configuration that depend on the size are followed at each
// size: Debian's rule for DejaVu Sans turns hinting off below 7.5 pixels, as
// the one here does, and the one on the size in points (at 96 dots per
// inch) turns antialiasing off below 6 points, that is 8 pixels. The
// glyphs drawn at each size are those of a configuration that says the
// same for every size; each size's answer is kept, and a size asked again
// after another gets its own again.
TEST(Rendering, RulesThatDependOnTheSizeAreFollowedAtEverySize)
{
    const QByteArray sizeRules =
        "<match target=\"font\"><test name=\"family\"><string>DejaVu Sans</string></test>"
        "<test compare=\"less\" name=\"pixelsize\"><double>7.5</double></test>"
        "<edit name=\"hinting\"><bool>false</bool></edit></match>"
        "<match target=\"font\"><test compare=\"less\" name=\"size\"><double>6</double></test>"
        "<edit name=\"antialias\"><bool>false</bool></edit></match>";
    const auto everySize = [](bool hinting, bool antialias) -> QByteArray {
        return QByteArray("<match target=\"font\"><edit name=\"hinting\"><bool>") +
               (hinting ? "true" : "false") + "</bool></edit><edit name=\"antialias\"><bool>" +
               (antialias ? "true" : "false") + "</bool></edit></match>";
    };
    struct Case
    {
        qint16 height;
        bool hinting;
        bool antialias;
    };
    const Case cases[] = {
        {-7, false, false},                   // 5.25 points
        {-9, true, true},                     // 6.75 points
        {-7, false, false},                   // the first size again, after another
        {-10, true, true},  {12, true, true}, // a cell of 12: an em of 10.3 pixels
        {8, false, false},                    // a cell of 8: an em of 6.9 pixels, 5.2 points
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.height);
        QImage ruled;
        {
            FontFixture fixture;
            fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
            fixture.addConfig(sizeRules);
            fixture.apply();
            const auto f = font(QStringLiteral("DejaVu Sans"), c.height);
            EXPECT_EQ(f->mapped().render.hinting, c.hinting);
            EXPECT_EQ(f->mapped().render.antialias, c.antialias);
            ruled = draw(font(QStringLiteral("DejaVu Sans"), c.height), kSample);
        }
        FontFixture same;
        same.addTestFont(QStringLiteral("DejaVuSans.ttf"));
        same.addConfig(everySize(c.hinting, c.antialias));
        same.apply();
        const QImage expected = draw(font(QStringLiteral("DejaVu Sans"), c.height), kSample);
        ASSERT_GT(inkOf(expected).any, 0);
        EXPECT_EQ(ruled, expected);
    }
}

// The answers kept for each face and size are bounded: a session that
// draws every size of every face keeps at most the bound, and what is asked
// after the answers were dropped is the configuration's answer again.
TEST(Rendering, RenderSettingsKeptPerSizeAreBounded)
{
    FontFixture fixture;
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.addTestFont(QStringLiteral("LiberationSans-Regular.ttf"));
    fixture.addConfig("<match target=\"font\"><test compare=\"less\" name=\"pixelsize\"><double>7.5</double>"
                      "</test><edit name=\"hinting\"><bool>false</bool></edit></match>");
    fixture.apply();
    const auto catalogue = TFaceCatalogue::current();
    ASSERT_GE(catalogue->faces().size(), 2u);
    const int faces = int(catalogue->faces().size());
    bool small = true, large = true;
    const int asks = int(TFaceCatalogue::kMaxRenderSettingsKept) * 3 / 2;
    for (int i = 0; i < asks; ++i) {
        // Sizes 1/64 pixel apart from 6 pixels up, each face in turn.
        const double pixels = 6 + double(i / faces) / 64;
        const TRenderSettings render = catalogue->renderSettings(i % faces, pixels);
        (pixels < 7.5 ? small : large) &= render.hinting == (pixels >= 7.5);
        ASSERT_LE(catalogue->renderSettingsKept(), TFaceCatalogue::kMaxRenderSettingsKept);
    }
    EXPECT_TRUE(small);
    EXPECT_TRUE(large);
    EXPECT_FALSE(catalogue->renderSettings(0, 7).hinting);
    EXPECT_TRUE(catalogue->renderSettings(0, 8).hinting);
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
    TGlyphCache &cache = TFaceRegistry::instance().glyphCache();
    cache.clear();
    const QImage first = draw(font(QStringLiteral("DejaVu Sans"), -14), kSample);
    const qint64 filled = cache.bytes();
    EXPECT_GT(filled, 0);
    EXPECT_EQ(draw(font(QStringLiteral("DejaVu Sans"), -14), kSample), first);
    EXPECT_EQ(cache.bytes(), filled) << "the second drawing renders nothing new";
    for (qint16 height = -20; height > -400; height -= 7) {
        draw(font(QStringLiteral("DejaVu Sans"), height), QStringLiteral("MW@"), QSize(40, 40));
        ASSERT_LE(cache.bytes(), TGlyphCache::kMaxBytes);
    }
    EXPECT_EQ(draw(font(QStringLiteral("DejaVu Sans"), -14), kSample), first);
}

namespace {

// A catalogue of Liberation Sans whose rules for fonts give this sub-pixel
// order ("rgb", "bgr", "vrgb", "vbgr", "none"; empty: no rule).
// With a filter ("lcdnone", "lcddefault", ...), that filter as well.
std::unique_ptr<FontFixture> subPixelFixture(const char *order, const char *filter = "")
{
    const auto rule = [](const char *object, const char *value) -> QByteArray {
        return QByteArray("<match target=\"font\"><edit name=\"") + object + "\" mode=\"assign\"><const>" +
               value + "</const></edit></match>";
    };
    auto fixture = std::make_unique<FontFixture>();
    fixture->addTestFont(QStringLiteral("LiberationSans-Regular.ttf"));
    if (*order)
        fixture->addConfig(rule("rgba", order));
    if (*filter)
        fixture->addConfig(rule("lcdfilter", filter));
    fixture->apply();
    return fixture;
}

// Pixels whose channels differ.
int colouredPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p) ? 1 : 0;
        }
    return count;
}

// Red minus blue, summed over the pixels where ink begins in the direction
// (dx, dy): pixels with ink whose neighbour before them has none. Positive
// where the red stripe lies on the side the ink comes from.
long fringe(const QImage &image, int dx, int dy)
{
    long sum = 0;
    for (int y = dy; y < image.height(); ++y)
        for (int x = dx; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qGray(image.pixel(x - dx, y - dy)) >= 250 && qGray(p) < 250)
                sum += qRed(p) - qBlue(p);
        }
    return sum;
}

} // namespace

// Where the configuration gives a sub-pixel order, upright glyphs on an
// image are rendered per colour stripe: at the edges of strokes red and blue
// differ, on the side the order says, across the stripes' direction; bgr is
// rgb with red and blue exchanged. "none" and no rule draw grey pixels only.
TEST(Rendering, SubPixelGlyphsFollowTheConfiguredOrder)
{
    struct Case
    {
        const char *order;
        int sign;      // of the fringe across the stripes; 0: grey pixels only
        bool vertical; // stripes stacked top to bottom
    };
    const Case cases[] = {
        {"rgb", 1, false},  {"bgr", -1, false}, {"vrgb", 1, true},
        {"vbgr", -1, true}, {"none", 0, false}, {"", 0, false},
    };
    QHash<QString, QImage> images;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        const auto fixture = subPixelFixture(c.order);
        const QImage image = draw(font(QStringLiteral("Liberation Sans"), -10), kSample);
        images.insert(QString::fromLatin1(c.order), image);
        ASSERT_GT(inkOf(image).dark, 0);
        const long across = c.vertical ? fringe(image, 0, 1) : fringe(image, 1, 0);
        const long along = c.vertical ? fringe(image, 1, 0) : fringe(image, 0, 1);
        if (c.sign == 0) {
            EXPECT_EQ(colouredPixels(image), 0);
            continue;
        }
        EXPECT_GT(colouredPixels(image), inkOf(image).any / 4);
        // Fringes lie across the stripes, far stronger than along them.
        EXPECT_GT(c.sign * across, 4 * std::abs(along)) << across << " across, " << along << " along";
    }
    EXPECT_EQ(images.value(QStringLiteral("bgr")), images.value(QStringLiteral("rgb")).rgbSwapped());
    EXPECT_EQ(images.value(QStringLiteral("vbgr")), images.value(QStringLiteral("vrgb")).rgbSwapped());
}

// The filter across the stripes is the configuration's: none leaves the
// strongest fringes; without a rule FreeType's default filter applies, which
// is fontconfig's "lcddefault".
TEST(Rendering, SubPixelGlyphsUseTheConfiguredFilter)
{
    QHash<QString, QImage> images;
    for (const char *filter : {"", "lcddefault", "lcdnone", "lcdlight"}) {
        const auto fixture = subPixelFixture("rgb", filter);
        images.insert(QString::fromLatin1(filter),
                      draw(font(QStringLiteral("Liberation Sans"), -10), kSample));
    }
    const QImage unfiltered = images.value(QStringLiteral("lcdnone"));
    const QImage filtered = images.value(QStringLiteral("lcddefault"));
    EXPECT_EQ(images.value(QString()), filtered);
    EXPECT_NE(images.value(QStringLiteral("lcdlight")), filtered);
    EXPECT_GT(fringe(unfiltered, 1, 0), fringe(filtered, 1, 0) * 3 / 2);
}

// Sub-pixel glyphs are blended channel by channel: on any background, in
// any colour, each channel lies where the coverage that black on white
// shows puts it, background times (1 - coverage) plus colour times coverage.
TEST(Rendering, SubPixelGlyphsBlendEachChannel)
{
    const auto fixture = subPixelFixture("rgb");
    const auto drawIn = [](QColor ink, QColor background) {
        QImage image(400, 60, QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        canvas.setFontColor(ink);
        canvas.setBrushColor(background);
        canvas.selectFont(font(QStringLiteral("Liberation Sans"), -10));
        QRect rect(5, 5, 0, 0);
        DrawText(canvas, kSample, rect, DT_NOCLIP);
        painter.end();
        return image;
    };
    const QImage coverage = drawIn(Qt::black, Qt::white);
    ASSERT_GT(colouredPixels(coverage), 0);
    struct Case
    {
        QColor ink;
        QColor background;
    };
    const Case cases[] = {
        {Qt::white, Qt::black},
        {QColor(200, 40, 90), QColor(250, 240, 200)},
        {QColor(0, 0, 128), QColor(128, 128, 128)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ink.name().toStdString() + " on " + c.background.name().toStdString());
        const QImage image = drawIn(c.ink, c.background);
        int worst = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb a = coverage.pixel(x, y);
                const QRgb p = image.pixel(x, y);
                const auto expected = [](int background, int ink, int left) {
                    return (background * left + ink * (255 - left)) / 255.0;
                };
                worst = std::max(
                    {worst, int(std::abs(qRed(p) - expected(c.background.red(), c.ink.red(), qRed(a)))),
                     int(std::abs(qGreen(p) - expected(c.background.green(), c.ink.green(), qGreen(a)))),
                     int(std::abs(qBlue(p) - expected(c.background.blue(), c.ink.blue(), qBlue(a))))});
            }
        EXPECT_LE(worst, 2);
    }
}

// Sub-pixel glyphs on every raster target in colour, a window's backing
// store included, which on most platforms has an alpha channel: on opaque
// pixels the same as on an image without alpha; on transparent ones the
// same pixels take ink, in valid premultiplied colours. Where the stripes
// would not lie across the glyphs as drawn, glyphs stay grey: turned text,
// a scaled painter.
TEST(Rendering, SubPixelGlyphsOnUprightTextInColourTargets)
{
    const auto fixture = subPixelFixture("rgb");
    struct Case
    {
        const char *name;
        qint16 escapement;
        QImage::Format format;
        QColor background;
        double scale;
        bool subPixel;
    };
    const Case cases[] = {
        {"upright on RGB32", 0, QImage::Format_RGB32, Qt::white, 1, true},
        {"upright on RGB888", 0, QImage::Format_RGB888, Qt::white, 1, true},
        {"upright on opaque ARGB32 premultiplied", 0, QImage::Format_ARGB32_Premultiplied, Qt::white, 1,
         true},
        {"upright on transparent ARGB32 premultiplied", 0, QImage::Format_ARGB32_Premultiplied,
         Qt::transparent, 1, true},
        {"turned by 45 degrees", 450, QImage::Format_RGB32, Qt::white, 1, false},
        {"turned by 90 degrees", 900, QImage::Format_RGB32, Qt::white, 1, false},
        {"turned by 180 degrees", 1800, QImage::Format_RGB32, Qt::white, 1, false},
        {"scaled painter", 0, QImage::Format_RGB32, Qt::white, 1.5, false},
    };
    const auto drawOn = [](const Case &c) {
        QImage image(300, 300, c.format);
        image.fill(c.background);
        QPainter painter(&image);
        painter.scale(c.scale, c.scale);
        TCanvas canvas(&painter);
        canvas.setOpaqueText(false);
        TLogFont lf;
        lf.height = -10;
        lf.escapement = c.escapement;
        lf.faceName = QStringLiteral("Liberation Sans");
        canvas.selectFont(CreateFontIndirect(lf));
        QRect rect(150, 150, 0, 0);
        DrawText(canvas, kSample, rect, DT_NOCLIP);
        painter.end();
        return image;
    };
    const QImage reference = drawOn(cases[0]);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = drawOn(c);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixel(x, y) != image.pixel(0, 0) ? 1 : 0;
        ASSERT_GT(ink, 100);
        if (c.background.alpha() == 0) {
            // Ink where the opaque drawing has it, and nowhere else, at
            // least as opaque as the pixel's most covered stripe (more
            // where glyphs whose stripes differ overlap: one alpha holds
            // them both).
            const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            int misplaced = 0;
            int invalid = 0;
            int fringed = 0;
            int fainter = 0;
            for (int y = 0; y < image.height(); ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(premultiplied.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = line[x];
                    misplaced += (qAlpha(p) > 0) != (reference.pixel(x, y) != qRgb(255, 255, 255)) ? 1 : 0;
                    invalid += std::max({qRed(p), qGreen(p), qBlue(p)}) > qAlpha(p) ? 1 : 0;
                    fringed += qRed(p) != qBlue(p) ? 1 : 0;
                    const QRgb opaque = reference.pixel(x, y);
                    const int most = 255 - std::min({qRed(opaque), qGreen(opaque), qBlue(opaque)});
                    fainter = std::max(fainter, most - qAlpha(p));
                }
            }
            EXPECT_EQ(misplaced, 0);
            EXPECT_EQ(invalid, 0);
            EXPECT_GT(fringed, 0);
            EXPECT_LE(fainter, 2);
            continue;
        }
        EXPECT_EQ(colouredPixels(image) > 0, c.subPixel) << colouredPixels(image) << " coloured pixels";
        if (c.subPixel) {
            EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), reference);
        }
    }
}

// The filter spreads ink past a glyph's own pixels; sub-pixel glyphs keep
// to the pixels their grey rendering covers, so their ink stays inside the
// measured box, across the stripes and along them.
TEST(Rendering, SubPixelInkStaysInsideTheMeasuredBox)
{
    for (const char *order : {"rgb", "bgr", "vrgb", "vbgr"}) {
        SCOPED_TRACE(order);
        const auto fixture = subPixelFixture(order);
        for (const char *text : {"Dies ist ein Beispiel-Text!", "Tjf", "|||"}) {
            for (qint16 height : {qint16(-7), qint16(-10), qint16(-13), qint16(-24)}) {
                SCOPED_TRACE(std::string(text) + " at " + std::to_string(height));
                const QString sample = QString::fromLatin1(text);
                const QImage image = draw(font(QStringLiteral("Liberation Sans"), height), sample);
                ASSERT_GT(colouredPixels(image), 0);
                QRect ink;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (image.pixel(x, y) != qRgb(255, 255, 255))
                            ink |= QRect(x, y, 1, 1);
                QImage scratch(1, 1, QImage::Format_RGB32);
                QPainter painter(&scratch);
                TCanvas canvas(&painter);
                canvas.selectFont(font(QStringLiteral("Liberation Sans"), height));
                QRect box(5, 5, 0, 0);
                DrawText(canvas, sample, box, DT_CALCRECT);
                EXPECT_TRUE(box.contains(ink))
                    << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
                    << ", box " << box.width() << "x" << box.height();
            }
        }
    }
}
