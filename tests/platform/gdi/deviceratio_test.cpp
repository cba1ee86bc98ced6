// SPDX-License-Identifier: MIT
// Text on devices of more pixels than the layout has (a screen's device
// pixel ratio of 1.25, 1.5, 2 or 3): glyphs rendered and placed in the
// device's own pixels, the layout in the painter's units.
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "support/fontfixture.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

using namespace kv;

namespace {

const QString kSample = QStringLiteral("Dies ist ein Beispiel-Text! gjpqy");

std::unique_ptr<TFontHandle> font(const QString &name, int height, bool underline = false)
{
    TLogFont lf;
    lf.height = qint16(height);
    lf.underline = underline ? 1 : 0;
    lf.faceName = name;
    return CreateFontIndirect(lf);
}

// The text drawn from (4, 4) of an image of 640 x 60 of the painter's units
// whose device has this many pixels to one of them, in the ink's colour on
// the paper's; the image's pixels.
QImage drawAt(std::unique_ptr<TFontHandle> f, double ratio, const QString &text = kSample,
              QColor ink = Qt::black, QColor paper = Qt::white)
{
    QImage image(int(640 * ratio), int(60 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(paper);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    canvas.setFontColor(ink);
    canvas.setBrushColor(paper);
    canvas.selectFont(std::move(f));
    QRect rect(4, 4, 0, 0);
    DrawText(canvas, text, rect, DT_NOCLIP);
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

// The pixels that hold ink (any but the paper's colour), cut out.
QImage inkOf(const QImage &image, QRgb paper = qRgb(255, 255, 255))
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != paper)
                ink |= QRect(x, y, 1, 1);
    }
    return image.copy(ink);
}

// Of the squares of ratio x ratio device pixels (one pixel of the layout
// each) that hold ink, those whose pixels are not all of one colour: none
// where text drawn at the layout's pixels is scaled up.
int mixedSquares(const QImage &image, int ratio)
{
    int mixed = 0;
    for (int y = 0; y + ratio <= image.height(); y += ratio)
        for (int x = 0; x + ratio <= image.width(); x += ratio) {
            const QRgb first = image.pixel(x, y);
            bool same = true;
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx)
                    same = same && image.pixel(x + dx, y + dy) == first;
            mixed += same ? 0 : 1;
        }
    return mixed;
}

// How two images differ, for a failure's message.
std::string difference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return "sizes " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " and " +
               std::to_string(b.width()) + "x" + std::to_string(b.height());
    int pixels = 0, most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            pixels += d ? 1 : 0;
            most = std::max(most, d);
        }
    return std::to_string(pixels) + " pixels differ, by up to " + std::to_string(most);
}

} // namespace

// At every ratio, whole and fractional, a sample of an em of 12 of the
// layout's pixels is drawn as the same sample at an em of 12 times the
// ratio on a device of ratio 1: the same glyphs, hinted for that size, at
// the same places, pixel for pixel. The font's glyphs drawn before at the
// layout's own em (kept in the glyph cache) are not taken for them.
TEST(DeviceRatio, GlyphsAreRenderedAtTheDevicesPixels)
{
    TGlyphCache &cache = TFaceRegistry::instance().glyphCache();
    for (const char *family : {"DejaVu Sans", "Liberation Serif"}) {
        for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(std::string(family) + " at a ratio of " + std::to_string(ratio));
            const QString name = QString::fromLatin1(family);
            cache.clear();
            const QImage plain = drawAt(font(name, -12), 1);
            const QImage dense = drawAt(font(name, -12), ratio);
            cache.clear();
            const QImage expected = inkOf(drawAt(font(name, int(std::lround(-12 * ratio))), 1));
            ASSERT_FALSE(expected.isNull());
            const QImage drawn = inkOf(dense);
            EXPECT_TRUE(drawn == expected) << difference(drawn, expected);
            // Not the plain drawing scaled up.
            const QImage scaled = plain.scaled(dense.size());
            EXPECT_NE(inkOf(scaled), expected);
        }
    }
}

// Light text on a dark ground (a dark palette) and sub-pixel glyphs (where
// the configuration gives the screen's stripes) at a ratio of 2 are those
// of an em of twice the size at 1, pixel for pixel.
TEST(DeviceRatio, DarkGroundsAndSubPixelGlyphsAtTheDevicesPixels)
{
    struct Case
    {
        const char *rgba; // the configuration's sub-pixel order
        QColor ink;
        QColor paper;
    };
    const Case cases[] = {
        {"none", QColor(0xe8, 0xe8, 0xe8), QColor(0x20, 0x20, 0x20)},
        {"rgb", Qt::black, Qt::white},
        {"bgr", QColor(0xe8, 0xe8, 0xe8), QColor(0x20, 0x20, 0x20)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rgba);
        FontFixture fixture;
        fixture.addTestFont(QStringLiteral("LiberationSans-Regular.ttf"));
        fixture.addConfig(QByteArray("<match target=\"font\"><edit name=\"rgba\" mode=\"assign\"><const>") +
                          c.rgba + "</const></edit></match>");
        fixture.apply();
        const QString name = QStringLiteral("Liberation Sans");
        const QImage dense = inkOf(drawAt(font(name, -12), 2, kSample, c.ink, c.paper), c.paper.rgb());
        const QImage expected = inkOf(drawAt(font(name, -24), 1, kSample, c.ink, c.paper), c.paper.rgb());
        ASSERT_FALSE(expected.isNull());
        EXPECT_TRUE(dense == expected) << difference(dense, expected);
        // Sub-pixel glyphs colour their edges; grey ones do not.
        bool coloured = false;
        for (int y = 0; y < dense.height(); ++y)
            for (int x = 0; x < dense.width(); ++x) {
                const QRgb p = dense.pixel(x, y);
                coloured = coloured || qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
            }
        EXPECT_EQ(coloured, std::string(c.rgba) != "none");
    }
}

namespace {

// A widget that draws the sample from (4, 4), as the grid draws its rows.
class SampleWidget final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        TCanvas canvas(&painter);
        canvas.selectFont(::font(QStringLiteral("DejaVu Sans"), -12));
        QRect rect(4, 4, 0, 0);
        DrawText(canvas, kSample, rect, DT_NOCLIP);
    }
};

} // namespace

// A widget paints through a painter whose device lies moved by the widget's
// place in its window (and scaled by the screen's ratio): its samples are
// the same rendered glyphs as those drawn straight on an image at that
// place, pixel for pixel, at ratios 1, 1.5 and 2; not outlines filled.
TEST(DeviceRatio, AWidgetInItsWindowDrawsTheSameGlyphs)
{
    QWidget window;
    window.resize(700, 140);
    window.setAutoFillBackground(false);
    SampleWidget sample(&window);
    sample.setGeometry(37, 53, 640, 60);
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        QImage image(int(700 * ratio), int(140 * ratio), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            window.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        image.setDevicePixelRatio(1);
        QImage direct(int(700 * ratio), int(140 * ratio), QImage::Format_RGB32);
        direct.setDevicePixelRatio(ratio);
        direct.fill(Qt::white);
        {
            QPainter painter(&direct);
            TCanvas canvas(&painter);
            canvas.selectFont(font(QStringLiteral("DejaVu Sans"), -12));
            QRect rect(37 + 4, 53 + 4, 0, 0);
            DrawText(canvas, kSample, rect, DT_NOCLIP);
        }
        direct.setDevicePixelRatio(1);
        const QImage expected = inkOf(direct);
        ASSERT_FALSE(expected.isNull());
        const QImage drawn = inkOf(image);
        EXPECT_TRUE(drawn == expected) << difference(drawn, expected);
    }
}

// A drawing at a ratio of 2 has ink of more than one shade inside a pixel
// of the layout, as text of the desktop does; one made at the layout's
// pixels and scaled up has 2 x 2 squares of one colour only. The layout's
// size is the same at every ratio.
TEST(DeviceRatio, InkIsSharpAtARatioOfTwoAndTheLayoutKeepsItsSize)
{
    const QImage dense = drawAt(font(QStringLiteral("DejaVu Sans"), -12), 2);
    const QImage plain = drawAt(font(QStringLiteral("DejaVu Sans"), -12), 1);
    ASSERT_EQ(mixedSquares(plain.scaled(plain.size() * 2), 2), 0);
    EXPECT_GT(mixedSquares(dense, 2), 200);

    const auto measured = [](double ratio) {
        QImage image(10, 10, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        canvas.selectFont(font(QStringLiteral("DejaVu Sans"), -12));
        QRect box(0, 0, 0, 0);
        DrawText(canvas, kSample, box, DT_CALCRECT);
        return box.size();
    };
    const QSize plainSize = measured(1);
    EXPECT_GT(plainSize.width(), 100);
    EXPECT_GE(plainSize.height(), 14);
    for (const double ratio : {1.25, 2.0, 3.0})
        EXPECT_EQ(measured(ratio), plainSize) << ratio;
}

// The underline is whole device pixels thick at every ratio: at 2, a rule
// of DejaVu Sans at an em of 12 (0.51 pixels of the layout) is two device
// pixels of full ink, no row of it grey.
TEST(DeviceRatio, UnderlineIsWholeDevicePixels)
{
    for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const QImage image =
            drawAt(font(QStringLiteral("DejaVu Sans"), -12, true), ratio, QStringLiteral("_ _"));
        const QImage without = drawAt(font(QStringLiteral("DejaVu Sans"), -12), ratio, QStringLiteral("_ _"));
        // A column in the blank between the two low lines: the underline
        // alone inks it.
        std::vector<int> blank;
        int first = -1, last = -1;
        for (int x = 0; x < without.width(); ++x) {
            bool inked = false;
            for (int y = 0; y < without.height(); ++y)
                inked = inked || without.pixel(x, y) != qRgb(255, 255, 255);
            if (inked)
                (first < 0 ? first : last) = x;
            else if (first >= 0)
                blank.push_back(x);
        }
        ASSERT_GE(first, 0);
        std::erase_if(blank, [&](int x) { return x >= last; });
        ASSERT_FALSE(blank.empty());
        const int x = blank[blank.size() / 2];
        int full = 0, grey = 0;
        for (int y = 0; y < image.height(); ++y) {
            const int g = qGray(image.pixel(x, y));
            full += g == 0 ? 1 : 0;
            grey += g > 0 && g < 255 ? 1 : 0;
        }
        EXPECT_GE(full, int(std::floor(ratio)));
        EXPECT_EQ(grey, 0);
    }
}
