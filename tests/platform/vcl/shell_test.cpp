// SPDX-License-Identifier: MIT
#include "platform/vcl/shell.h"

#include <gtest/gtest.h>
#include <vector>

using namespace kv;

namespace {

// Nests two URL openers and calls ShellOpen inside, deeper and back outside, so the two vectors
// record which opener was current for each address. The inner guard ends before the third call, so
// that address must land in first again: two entries there, one in second.
TEST(Shell, AnOpenerTakesTheAddressesAndItsGuardPutsThePreviousOneBack)
{
    std::vector<QUrl> first;
    std::vector<QUrl> second;
    {
        const ScopedUrlOpener outer([&](const QUrl &url) { first.push_back(url); });
        ShellOpen(QUrl(QStringLiteral("http://www.kolvex.example/")));
        {
            const ScopedUrlOpener inner([&](const QUrl &url) { second.push_back(url); });
            ShellOpen(QUrl(QStringLiteral("mailto:support@kolvex.example")));
        }
        ShellOpen(QUrl(QStringLiteral("http://back.example/")));
    }

    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], QUrl(QStringLiteral("http://www.kolvex.example/")));
    EXPECT_EQ(first[1], QUrl(QStringLiteral("http://back.example/")));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].scheme(), QStringLiteral("mailto"));
}

} // namespace
