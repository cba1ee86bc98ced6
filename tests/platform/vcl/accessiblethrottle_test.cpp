// SPDX-License-Identifier: MIT
#include "platform/vcl/accessiblethrottle.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace kv;

TEST(AccessibleThrottle, TellsTheFirstChangeAtOnceAndTheRestOfAnIntervalTogetherAtItsEnd)
{
    QObject owner;
    int figure = 0;
    std::vector<int> told;
    std::vector<qint64> at;
    QElapsedTimer clock;
    clock.start();
    TAccessibleThrottle throttle(
        &owner,
        [&] {
            told.push_back(figure);
            at.push_back(clock.elapsed());
        },
        200);

    // Ten changes in a row, as ten timer ticks: the first is told at once.
    for (figure = 1; figure <= 10; ++figure)
        throttle.Changed();
    figure = 10;
    ASSERT_EQ(told, std::vector<int>{1});
    EXPECT_TRUE(throttle.Pending());
    // The others come once, when the interval is over, with the last figure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() == 2; }, 5000));
    EXPECT_EQ(told.back(), 10);
    EXPECT_GE(at[1] - at[0], 190);
    EXPECT_FALSE(throttle.Pending());
    // A change within the next interval waits for its end too (on a machine
    // so loaded that the interval is over already, it is told at once).
    figure = 11;
    const qint64 since = clock.elapsed() - at[1];
    throttle.Changed();
    if (since < 150) {
        EXPECT_EQ(told.size(), 2u);
        EXPECT_TRUE(throttle.Pending());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() == 3; }, 5000));
    EXPECT_EQ(told.back(), 11);
    EXPECT_GE(at[2] - at[1], 190);
    // Nothing is told without a change.
    EXPECT_FALSE(throttle.Pending());
}
