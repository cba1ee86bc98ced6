// SPDX-License-Identifier: MIT
#include "platform/vcl/scroller.h"
#include "qtprint.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

using namespace kv;

namespace {

// Drives a scroller through its setters, synthetic mouse clicks and a grabbed picture, and checks
// the range, the position and how often OnClick runs. Each test builds its own scroller, which
// starts with the range 0 to 1, so nothing carries over. Steps by mouse and positions set from
// code both raise OnClick, but only when the clamped position differs from the old one.
TEST(Scroller, MaxIsTakenOnlyAboveMin)
{
    TScroller scroller;
    EXPECT_EQ(scroller.Min(), 0);
    EXPECT_EQ(scroller.Max(), 1);
    scroller.SetMax(0);
    EXPECT_EQ(scroller.Max(), 1);
    scroller.SetMax(-3);
    EXPECT_EQ(scroller.Max(), 1);
    scroller.SetMax(28);
    EXPECT_EQ(scroller.Max(), 28);
    // The minimum follows the mirrored rule: 28 equals the maximum, so it is refused and 0 stays.
    scroller.SetMin(28);
    EXPECT_EQ(scroller.Min(), 0);
}

TEST(Scroller, PositionIsClampedAndRaisesOnClickOnlyOnChange)
{
    TScroller scroller;
    scroller.SetMax(3);
    int clicks = 0;
    QObject *seen = nullptr;
    scroller.OnClick = [&](QObject *sender) {
        ++clicks;
        seen = sender;
    };
    // The rows run in order on one scroller, so clicks is a running total. Asking for 9 clamps to
    // 3 and moves from 2, which is the second click; asking for 4 then clamps to 3 again and adds
    // none.
    const struct
    {
        int asked, position, clicks;
    } cases[] = {
        {-1, 0, 0}, {0, 0, 0}, {2, 2, 1}, {2, 2, 1}, {9, 3, 2}, {4, 3, 2}, {0, 0, 3},
    };
    for (const auto &c : cases) {
        scroller.SetPosition(c.asked);
        EXPECT_EQ(scroller.Position(), c.position) << "asked " << c.asked;
        EXPECT_EQ(clicks, c.clicks) << "asked " << c.asked;
    }
    EXPECT_EQ(seen, &scroller);
}

TEST(Scroller, ClickOnRightHalfStepsUpLeftHalfDownAndLimitsDisableArrows)
{
    TScroller scroller;
    scroller.resize(23, 13);
    scroller.SetMax(2);
    int clicks = 0;
    scroller.OnClick = [&](QObject *) { ++clicks; };
    EXPECT_FALSE(scroller.LeftArrowEnabled());
    EXPECT_TRUE(scroller.RightArrowEnabled());

    // With a width of 23 the middle lies near x = 11.5, so 18 and 12 both hit the right half and 3
    // the left.
    QTest::mouseClick(&scroller, Qt::LeftButton, {}, QPoint(18, 6));
    EXPECT_EQ(scroller.Position(), 1);
    EXPECT_TRUE(scroller.LeftArrowEnabled());
    QTest::mouseClick(&scroller, Qt::LeftButton, {}, QPoint(12, 6));
    EXPECT_EQ(scroller.Position(), 2);
    EXPECT_FALSE(scroller.RightArrowEnabled());
    // The position is already at the maximum of 2, so this click moves nothing and the count stays
    // at the two earlier steps.
    QTest::mouseClick(&scroller, Qt::LeftButton, {}, QPoint(20, 6));
    EXPECT_EQ(scroller.Position(), 2);
    EXPECT_EQ(clicks, 2);
    QTest::mouseClick(&scroller, Qt::LeftButton, {}, QPoint(3, 6));
    EXPECT_EQ(scroller.Position(), 1);
    EXPECT_EQ(clicks, 3);
}

TEST(Scroller, DisabledArrowIsDrawnInTheDisabledColour)
{
    TScroller scroller;
    scroller.resize(46, 26);
    auto arrowColours = [&] {
        const QImage image = scroller.grab().toImage();
        // The darkest pixel of each half is the arrow.
        auto darkest = [&](int x0, int x1) {
            // Starts above the largest channel sum, 3 * 255 = 765, so the first pixel replaces it.
            int best = 256 * 3;
            for (int y = 0; y < image.height(); ++y)
                for (int x = x0; x < x1; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    best = qMin(best, c.red() + c.green() + c.blue());
                }
            return best;
        };
        // The strips cover columns 4 to 18 and 27 to 41, mirror images in a width of 46, so both
        // arrows are sampled alike.
        return std::pair(darkest(4, 19), darkest(27, 42));
    };
    // In the default range of 0 to 1 the scroller is now at its minimum, and one step takes it to
    // its maximum. A larger sum means a lighter arrow, so the comparison turns round.
    const auto atMin = arrowColours();
    EXPECT_GT(atMin.first, atMin.second) << "left arrow at the minimum is lighter";
    scroller.SetPosition(1);
    const auto atMax = arrowColours();
    EXPECT_LT(atMax.first, atMax.second) << "right arrow at the maximum is lighter";
}

} // namespace
