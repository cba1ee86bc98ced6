// SPDX-License-Identifier: MIT
#include "platform/gdi/contrast.h"
#include "platform/vcl/gauge.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Checks what a TGauge stores and what it paints. Progress and text are read back directly, while
// the colours and the legibility of the percentage are judged from pixels of an image taken with
// grab(). Size, colours and progress therefore have to be set before the grab.
TEST(Gauge, ProgressIsKeptWithinZeroAndHundredAndPrinted)
{
    TGauge gauge;
    const struct
    {
        int asked, kept;
    } cases[] = {{-5, 0}, {0, 0}, {42, 42}, {100, 100}, {250, 100}};
    for (const auto &c : cases) {
        gauge.SetProgress(c.asked);
        EXPECT_EQ(gauge.Progress(), c.kept);
        EXPECT_EQ(gauge.Text(), QString::number(c.kept) + QLatin1Char('%'));
    }
}

TEST(Gauge, BarInForeColourRestInBackColour)
{
    TGauge gauge;
    gauge.resize(102, 12);
    // Without the text no glyph can cover the pixels sampled along the middle row.
    gauge.SetShowText(false);
    gauge.SetForeColor(QColor(0, 128, 0));
    gauge.SetBackColor(Qt::white);
    gauge.SetProgress(25);
    const QImage image = gauge.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 6), QColor(0, 128, 0));
    // A quarter of 102 pixels is about 25, so the samples at 24 and 28 lie just on either side of
    // the bar's end, with a little room for a border.
    EXPECT_EQ(image.pixelColor(24, 6), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(28, 6), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(90, 6), QColor(Qt::white));
}

TEST(Gauge, ThePercentageReadsOnTheBarAndOnTheRestUnderAnyPalette)
{
    // The ink of the text where the text stands: over the rest (progress 0)
    // and over the bar (progress 100), against what lies under it.
    const struct
    {
        const char *name;
        QColor text;
        QColor bar;
    } cases[] = {
        {"light palette, green bar", QColor(0, 0, 0), QColor(0, 128, 0)},
        {"dark palette, green bar", QColor(230, 230, 230), QColor(0, 128, 0)},
        {"light palette, yellow bar", QColor(0, 0, 0), QColor(255, 255, 0)},
        {"dark palette, yellow bar", QColor(230, 230, 230), QColor(255, 255, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TGauge gauge;
        gauge.resize(81, 14);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        gauge.setFont(font);
        QPalette palette = gauge.palette();
        // The light grey of the dark palettes hardly stands out from the white ground, so painting
        // the palette colour unchanged would not read at progress 0.
        palette.setColor(QPalette::WindowText, c.text);
        gauge.setPalette(palette);
        gauge.SetForeColor(c.bar);
        gauge.SetBackColor(Qt::white);
        for (int progress : {0, 100}) {
            gauge.SetProgress(progress);
            const QColor ground = progress == 0 ? QColor(Qt::white) : c.bar;
            const QImage image = gauge.grab().toImage();
            // 1.0 is the ratio of two equal colours, the lowest there is.
            double best = 1.0;
            // Two pixels are left out on each side, so that a border is not taken for text.
            for (int y = 2; y < image.height() - 2; ++y)
                for (int x = 2; x < image.width() - 2; ++x)
                    best = std::max(best, ContrastRatio(image.pixelColor(x, y), ground));
            EXPECT_GE(best, TextContrast) << "progress " << progress;
        }
    }
}

} // namespace
