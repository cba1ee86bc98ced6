// SPDX-License-Identifier: MIT
#include "platform/vcl/shell.h"

#include <gtest/gtest.h>
#include <vector>

using namespace kv;

namespace {

// SetUrlOpener installs the function that ShellOpen passes addresses to and returns the one it
// displaced. The two vectors show which opener received what: the displaced one is called directly
// after the swap, so first ends with two addresses and second with one.
TEST(Shell, AnOpenerTakesTheAddressesAndHandsBackThePreviousOne)
{
    std::vector<QUrl> first;
    std::vector<QUrl> second;
    const UrlOpener saved = SetUrlOpener([&](const QUrl &url) { first.push_back(url); });
    ShellOpen(QUrl(QStringLiteral("http://www.kolvex.example/")));

    const UrlOpener previous = SetUrlOpener([&](const QUrl &url) { second.push_back(url); });
    ShellOpen(QUrl(QStringLiteral("mailto:support@kolvex.example")));
    ASSERT_TRUE(previous);
    previous(QUrl(QStringLiteral("http://back.example/")));
    // The installed lambda refers to a local vector, so the initial opener has to be back before
    // the test returns.
    SetUrlOpener(saved);

    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], QUrl(QStringLiteral("http://www.kolvex.example/")));
    EXPECT_EQ(first[1], QUrl(QStringLiteral("http://back.example/")));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].scheme(), QStringLiteral("mailto"));
}

} // namespace
