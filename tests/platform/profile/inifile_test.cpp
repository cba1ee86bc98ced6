// SPDX-License-Identifier: MIT
#include "filesizelimit.h"
#include "platform/profile/inifile.h"
#include "platform/profile/inifileexception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kv;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class IniFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(IniFileTest, MissingFileGivesDefaultsAndFirstWriteCreatesIt)
{
    const QString name = path(QStringLiteral("kvfont16.ini"));
    TIniFile ini(name);
    EXPECT_EQ(ini.FileName(), name);
    EXPECT_EQ(ini.ReadString(S("S"), S("k"), S("d")), S("d"));
    EXPECT_EQ(ini.ReadInteger(S("S"), S("k"), 7), 7);
    EXPECT_TRUE(ini.ReadBool(S("S"), S("k"), true));
    ini.EraseSection(S("S")); // erasing in a missing file creates nothing
    EXPECT_FALSE(QFile::exists(name));

    ini.WriteString(S("S"), S("k"), S("v"));
    ini.WriteInteger(S("S"), S("n"), -5);
    ini.WriteBool(S("S"), S("b"), true);
    ini.WriteString(S("T"), S("e"), QString());
    EXPECT_EQ(ReadAll(name), QByteArray("[S]\r\nk=v\r\nn=-5\r\nb=1\r\n[T]\r\ne=\r\n"));
    ini.EraseSection(S("s"));
    EXPECT_EQ(ReadAll(name), QByteArray("[T]\r\ne=\r\n"));
}

TEST_F(IniFileTest, IntegerRead)
{
    const QString name = path(QStringLiteral("int.ini"));
    WriteAll(name, "[S]\nhex=0x10\nHEX=x\nupper=0X1f\ndollar=$10\nblanks=  12  \nneg=-3\nnegx=-0x10\n"
                   "bare=0x\nabc=abc\nempty=\nbig=2147483648\nquoted=\"42\"\n");
    const TIniFile ini(name);
    const struct
    {
        const char *key;
        qint32 expected;
    } cases[] = {{"hex", 16},   {"upper", 31}, {"dollar", 16}, {"blanks", 12},
                 {"neg", -3},   {"negx", 99},  {"bare", 99},   {"abc", 99},
                 {"empty", 99}, {"big", 99},   {"quoted", 42}, {"missing", 99}};
    for (const auto &c : cases)
        EXPECT_EQ(ini.ReadInteger(S("S"), S(c.key), 99), c.expected) << c.key;
    EXPECT_TRUE(ini.ReadBool(S("S"), S("neg"), false));
    EXPECT_FALSE(ini.ReadBool(S("S"), S("abc"), false));
}

TEST_F(IniFileTest, WriteKeepsPermissionsAndLeavesNoTemporaryFile)
{
    const QString name = path(QStringLiteral("kvfont16.ini"));
    WriteAll(name, "[S]\r\nk=1\r\n");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(name, permissions));
    TIniFile ini(name);
    ini.WriteString(S("S"), S("k"), S("2"));
    EXPECT_EQ(ReadAll(name), QByteArray("[S]\r\nk=2\r\n"));
    EXPECT_EQ(QFile::permissions(name) & 0x7077, permissions);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{S("kvfont16.ini")});
}

TEST_F(IniFileTest, LinkedFileIsWrittenThroughTheLink)
{
    const QString target = path(QStringLiteral("real.ini"));
    const QString link = path(QStringLiteral("kvfont16.ini"));
    WriteAll(target, "[S]\r\nk=1\r\n");
    ASSERT_TRUE(QFile::link(target, link));
    TIniFile ini(link);
    ini.WriteString(S("S"), S("k"), S("2"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(target), QByteArray("[S]\r\nk=2\r\n"));
}

TEST_F(IniFileTest, MessageNamesTheFile)
{
    const QString name = path(S("Schriftgr\xC3\xB6\xC3\x9F"
                                "e.ini"));
    const EIniFileException e = EIniFileException::CannotWrite(name);
    EXPECT_EQ(e.Message(), S("Kann nicht nach ") + name + S(" schreiben"));
    EXPECT_EQ(QString::fromUtf8(e.what()), e.Message());
    const std::exception &base = e; // the error box sees only std::exception
    EXPECT_STREQ(base.what(), e.Message().toUtf8().constData());
}

void ExpectWriteFails(TIniFile &ini)
{
    try {
        ini.WriteString(S("S"), S("k"), S("new"));
        ADD_FAILURE() << "the write did not fail";
    } catch (const EIniFileException &e) {
        EXPECT_EQ(e.Message(), S("Kann nicht nach ") + ini.FileName() + S(" schreiben"));
    }
}

// Runs `check` as an unprivileged user: in a child process when we are root,
// for whom no folder is read-only. The result is the check's exit code.
int RunUnprivileged(const std::function<int()> &check)
{
    if (geteuid() != 0)
        return check();
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(99);
        _exit(check());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(IniFileTest, ReadOnlyFolderKeepsTheOldFile)
{
    const QString name = path(QStringLiteral("kvfont16.ini"));
    WriteAll(name, "[S]\r\nk=old\r\n");
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(
        QFile::setPermissions(name, readable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    ASSERT_TRUE(
        QFile::setPermissions(m_dir.path(), readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    const QString expected = S("Kann nicht nach ") + name + S(" schreiben");
    const int result = RunUnprivileged([&] {
        TIniFile ini(name);
        try {
            ini.WriteString(S("S"), S("k"), S("new"));
            return 1;
        } catch (const EIniFileException &e) {
            if (e.Message() != expected)
                return 2;
        }
        try {
            ini.EraseSection(S("S"));
            return 3;
        } catch (const EIniFileException &) {
        }
        return ini.ReadString(S("S"), S("k"), QString()) == S("old") ? 0 : 4;
    });
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadAll(name), QByteArray("[S]\r\nk=old\r\n"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{S("kvfont16.ini")});
}

TEST_F(IniFileTest, FolderThatIsAFileFails)
{
    const QString notAFolder = path(QStringLiteral("plain"));
    WriteAll(notAFolder, "x");
    TIniFile ini(notAFolder + QStringLiteral("/kvfont16.ini"));
    EXPECT_EQ(ini.ReadString(S("S"), S("k"), S("d")), S("d"));
    ExpectWriteFails(ini);
}

TEST_F(IniFileTest, UnreadableFileIsNeverReplaced)
{
    // A folder in the file's place: nothing can be read, so nothing is written.
    const QString name = path(QStringLiteral("kvfont16.ini"));
    ASSERT_TRUE(QDir().mkdir(name));
    TIniFile ini(name);
    EXPECT_EQ(ini.ReadString(S("S"), S("k"), S("d")), S("d"));
    ExpectWriteFails(ini);
    EXPECT_TRUE(QFileInfo(name).isDir());
}

TEST_F(IniFileTest, FullDiskKeepsTheOldFile)
{
    const QString name = path(QStringLiteral("kvfont16.ini"));
    const QByteArray old = "[S]\r\nk=old\r\n" + QByteArray(100, ';') + "\r\n";
    WriteAll(name, old);
    TIniFile ini(name);
    {
        const FileSizeLimit limit(64);
        ExpectWriteFails(ini);
    }
    EXPECT_EQ(ReadAll(name), old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{S("kvfont16.ini")});
}

TEST_F(IniFileTest, LargeFileIsRead)
{
    // 50 MB of keys and a megabyte line; the wanted key is the last one.
    const QString name = path(QStringLiteral("large.ini"));
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray block;
        for (int i = 0; i < 1000; ++i)
            block += "key" + QByteArray::number(i) + "=some value of a hand-edited file\r\n";
        file.write("[S]\r\n");
        while (file.size() < 50 * 1024 * 1024)
            file.write(block);
        file.write(QByteArray(1 << 20, 'x') + "\r\n[T]\r\nwanted=found\r\n");
    }
    const TIniFile ini(name);
    EXPECT_EQ(ini.ReadString(S("T"), S("wanted"), S("d")), S("found"));
    EXPECT_EQ(ini.ReadString(S("S"), S("key999"), S("d")), S("some value of a hand-edited file"));
}

} // namespace
