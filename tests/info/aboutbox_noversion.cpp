// SPDX-License-Identifier: MIT
// The information dialog of a program without a version resource: this test
// executable is linked without one.
#include "info/aboutbox.h"
#include "info/versionreader.h"
#include "platform/vcl/label.h"
#include "platform/vcl/qtprint.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

TEST(AboutBoxWithoutVersionResource, VersionLabelKeepsTwoBlanksAndCopyrightStaysEmpty)
{
    ASSERT_TRUE(OwnProductVersion().isEmpty());
    TAboutBox box;
    EXPECT_EQ(box.Version->Caption(), QStringLiteral("Version  (1) 16-Bit"));
    EXPECT_EQ(box.Copyright->Caption(), QString());
}

} // namespace
