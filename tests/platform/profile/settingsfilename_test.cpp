// SPDX-License-Identifier: MIT
#include "platform/profile/settingsfilename.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Checks how the settings file name is built: the directory, one slash, then the module's base
// name with its last suffix replaced by .ini. The table passes both parts in, while the second
// test passes nothing and compares with the process's current directory.
TEST(SettingsFileName, CurrentDirectoryAndExecutableName)
{
    const struct
    {
        const char *dir;
        const char *module;
        const char *expected;
    } cases[] = {
        {"/opt/tools", "/usr/bin/kvfont16", "/opt/tools/kvfont16.ini"},
        {"/opt/tools/", "/usr/bin/kvfont16", "/opt/tools/kvfont16.ini"},
        {"/", "/usr/bin/kvfont16", "/kvfont16.ini"},
        {"/home/u", "/home/u/KVFONT16.EXE", "/home/u/KVFONT16.ini"},
        {"/home/u", "/home/u/kv.font.bin", "/home/u/kv.font.ini"},
        {"/home/u", "/opt/my.dir/kvfont16", "/home/u/kvfont16.ini"}, // a dot of the folder does not count
        {"/home/u", "kvfont16", "/home/u/kvfont16.ini"},
        {"/home/u", "/usr/bin/kvfont16.", "/home/u/kvfont16.ini"},
    };
    for (const auto &c : cases) {
        // Just the last suffix goes, so kv.font.bin gives kv.font.ini, and a bare trailing dot is
        // dropped too.
        EXPECT_EQ(SettingsFileName(QString::fromUtf8(c.dir), QString::fromUtf8(c.module)),
                  QString::fromUtf8(c.expected))
            << c.dir << " " << c.module;
    }
}

TEST(SettingsFileName, RunningProgramUsesTheStartDirectory)
{
    const QString name = SettingsFileName();
    // Holds only while the test binary keeps this base name.
    EXPECT_EQ(name, QDir::currentPath() + QStringLiteral("/test_platform_profile_settingsfilename.ini"));
}

} // namespace
