// SPDX-License-Identifier: MIT
#pragma once

#include <QTest>
#include <gtest/gtest.h>

// Waits, handling events, until `condition` holds, five seconds at most; the
// test fails and returns when it never does. QtTest's QTRY_ macros would only
// record the failure for QtTest, which a gtest test never hears of: a wait
// that timed out passed.
#define KV_ASSERT_EVENTUALLY(condition)                                                                      \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, 5000)) << "never came true: " #condition

// As KV_ASSERT_EVENTUALLY, for two values that must become equal.
#define KV_ASSERT_EVENTUALLY_EQ(actual, expected)                                                            \
    do {                                                                                                     \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, 5000);                                 \
        ASSERT_EQ(actual, expected);                                                                         \
    } while (false)
