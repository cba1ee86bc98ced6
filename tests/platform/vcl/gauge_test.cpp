// SPDX-License-Identifier: MIT
#include "platform/vcl/gauge.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace kv;

namespace {

TEST(Gauge, ProgressIsKeptWithinZeroAndHundredAndPrinted)
{
    TGauge gauge;
    const struct
    {
        int asked, kept;
    } cases[] = {{-5, 0}, {0, 0}, {42, 42}, {100, 100}, {250, 100}};
    // Values outside the range are cut to its ends: -5 becomes 0 and 250 becomes 100. The text
    // must show the kept value, not the one asked for.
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
    // Without the text no glyph can cover the sampled pixels.
    gauge.SetShowText(false);
    gauge.SetForeColor(QColor(0, 128, 0));
    gauge.SetBackColor(Qt::white);
    // A quarter of 102 pixels is about 25, so the samples at 24 and 28 lie close on either side of
    // the bar's end.
    gauge.SetProgress(25);
    const QImage image = gauge.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 6), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(24, 6), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(28, 6), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(90, 6), QColor(Qt::white));
}

} // namespace
