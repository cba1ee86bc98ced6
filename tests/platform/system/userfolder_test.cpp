// SPDX-License-Identifier: MIT
#include "platform/system/userfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Checks where the user's settings folder lies and that entering it creates it when needed. The
// table tests the path rule alone, with the environment values passed in as arguments. The fixture
// tests work on the real environment and current directory, both of which belong to the whole
// process, so they are saved before and put back after each test.
TEST(UserSettingsFolder, FollowsXdgConfigHomeElseHomeConfig)
{
    const struct
    {
        const char *name;
        const char *xdg;
        const char *expected;
    } cases[] = {
        {"XdgSet", "/x/cfg", "/x/cfg/kvfont16"},
        {"XdgWithSlash", "/x/cfg/", "/x/cfg/kvfont16"},
        {"XdgEmpty", "", "/home/u/.config/kvfont16"},
        {"XdgRelativeIsIgnored", "cfg", "/home/u/.config/kvfont16"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UserSettingsFolder(QString::fromUtf8(c.xdg), QStringLiteral("/home/u"),
                                     QStringLiteral("kvfont16")),
                  QString::fromUtf8(c.expected));
    }
}

// Restores the environment and the current directory it changes.
class EnterFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        // An unset variable reads as empty and is put back as empty, which the path rule treats as
        // no setting, as the XdgEmpty case shows.
        m_xdg = qgetenv("XDG_CONFIG_HOME");
        m_home = qgetenv("HOME");
    }
    void TearDown() override
    {
        // Leaves the temporary folder before m_dir is destroyed and deletes it.
        QDir::setCurrent(m_previous);
        qputenv("XDG_CONFIG_HOME", m_xdg);
        qputenv("HOME", m_home);
    }

    QTemporaryDir m_dir;
    QString m_previous;
    QByteArray m_xdg;
    QByteArray m_home;
};

TEST_F(EnterFolder, MakesTheMissingFolderAndEntersIt)
{
    // Neither deep nor cfg exists yet, so several levels have to be created at once.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("deep/cfg"))));
    ASSERT_TRUE(EnterUserSettingsFolder(QStringLiteral("kvfont16")));
    EXPECT_EQ(QDir::currentPath(), m_dir.filePath(QStringLiteral("deep/cfg/kvfont16")));

    // Without XDG_CONFIG_HOME: under the home folder's .config, which exists already.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("home/.config")));
    qputenv("XDG_CONFIG_HOME", QByteArray());
    qputenv("HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("home"))));
    ASSERT_TRUE(EnterUserSettingsFolder(QStringLiteral("kvfont16")));
    EXPECT_EQ(QDir::currentPath(), m_dir.filePath(QStringLiteral("home/.config/kvfont16")));
}

TEST_F(EnterFolder, AFolderThatCannotBeMadeLeavesTheCurrentDirectory)
{
    // A file where the configuration folder should be.
    const QString file = m_dir.filePath(QStringLiteral("cfg"));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind.
    QFile(file).open(QIODevice::WriteOnly);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(file));
    // Gives the last check a known starting point to compare with.
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    EXPECT_FALSE(EnterUserSettingsFolder(QStringLiteral("kvfont16")));
    EXPECT_EQ(QDir::currentPath(), m_dir.path());
}

} // namespace
