// SPDX-License-Identifier: MIT
#include "platform/profile/inifile.h"
#include "platform/profile/inifileexception.h"
#include "platform/profile/privateprofile.h"
#include "platform/profile/profileformat.h"
#include "support/filesizelimit.h"
#include "support/scopedenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kv;

namespace {

// Tests TIniFile and the profile functions under it against real files in temporary folders,
// comparing the bytes on disk with exact expected ones. Saves are disturbed through
// ScopedProfileFaults, whose callback is asked at each write step and can fail the step or end the
// process there; loops raise the step number until a run gets through untouched. Whatever needs a
// kill, fewer rights or a time limit runs in a forked child, which reports by its exit code, since
// a failure recorded in the child does not reach the parent's test result.
QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A file that cannot be opened gives a marker text instead of an empty array, so a comparison with
// expected content fails visibly and a missing file is not taken for an empty one.
QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// QFileInfo reports a missing path as not writable, so a system without that folder falls back to
// the ordinary temporary folder.
QString FastTempFolder()
{
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

// Gives 0 where stat fails. Two names that both fail would compare equal, so compare their
// contents too.
ino_t InodeOf(const QString &fileName)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(fileName).constData(), &st) == 0 ? st.st_ino : 0;
}

// Truncates an existing file instead of replacing it, so the inode, the hard links and the
// permissions stay; the journal tests depend on that. The ASSERT macros return from this helper
// only: the calling test goes on after a failure here.
void WriteAll(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Each test gets a fresh folder, which is deleted with the fixture. A guard that changes the
// folder's permissions must therefore end inside the test body, before m_dir is destroyed.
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

    // The writes go to disk one by one without UpdateFile. The expected bytes fix the format: CRLF
    // line ends, new keys at the end of their section, true as 1, and a null string as a key with
    // nothing after the equals sign.
    ini.WriteString(S("S"), S("k"), S("v"));
    ini.WriteInteger(S("S"), S("n"), -5);
    ini.WriteBool(S("S"), S("b"), true);
    ini.WriteString(S("T"), S("e"), QString());
    EXPECT_EQ(ReadAll(name), QByteArray("[S]\r\nk=v\r\nn=-5\r\nb=1\r\n[T]\r\ne=\r\n"));
    // Section names match without regard to case: "s" erases the section written as "S" and leaves
    // [T] alone.
    ini.EraseSection(S("s"));
    EXPECT_EQ(ReadAll(name), QByteArray("[T]\r\ne=\r\n"));
}

TEST_F(IniFileTest, IntegerRead)
{
    const QString name = path(QStringLiteral("int.ini"));
    // The key hex stands here twice, in different case, and the first one counts: 16 is expected,
    // while "x" would give the default. The value of big is one above the largest qint32,
    // 2147483647, so it gives the default rather than a wrapped number.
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
    // The default 99 is the value of no key, so a result of 99 can only mean that the text was
    // refused or the key is missing. Hexadecimal is taken with 0x, 0X or $, but not after a minus
    // sign: negx gives 99, not -16.
    for (const auto &c : cases)
        EXPECT_EQ(ini.ReadInteger(S("S"), S(c.key), 99), c.expected) << c.key;
    // With false as the default, true can only come from the value: any number but zero counts,
    // even -3. Text that is no number leaves the default.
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
    // The mask keeps the owner, group and other bits and drops the "user" bits (0x0700), which Qt
    // adds for whoever runs the test. Without it the comparison with 0x6040 would fail although
    // the mode is right.
    EXPECT_EQ(QFile::permissions(name) & 0x7077, permissions);
    // Hidden files are listed too, because the temporary file of a save starts with a dot.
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
    // A save that put its new file at the link's own name would turn the link into a regular file
    // and leave k=1 in the target.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(target), QByteArray("[S]\r\nk=2\r\n"));
}

TEST_F(IniFileTest, MessageNamesTheFile)
{
    // The literal is split because a hex escape takes in every hex digit that follows: "\x9Fe"
    // would be read as one character code, not as the byte 9F and the letter e.
    const QString name = path(S("Schriftgr\xC3\xB6\xC3\x9F"
                                "e.ini"));
    const EIniFileException e = EIniFileException::CannotWrite(name);
    EXPECT_EQ(e.Message(), S("Kann nicht nach ") + name + S(" schreiben"));
    EXPECT_EQ(QString::fromUtf8(e.what()), e.Message());
    const std::exception &base = e; // the error box sees only std::exception
    EXPECT_STREQ(base.what(), e.Message().toUtf8().constData());
}

// Expects the exception from WriteString itself, so the ini must be in immediate mode; in buffered
// mode the file is written only by UpdateFile. The message must carry the name the ini was opened
// with, not the one a link leads to.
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
    // Only the child gives up its rights. The parent stays root and can still restore permissions
    // and delete the folders afterwards.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user is no longer root, setgid would be refused. Exit
        // code 99 tells a failed change of user from the codes of the checks.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(99);
        // _exit runs no destructors. A normal end could let the child's copies of the
        // QTemporaryDir objects delete folders the parent still uses.
        _exit(check());
    }
    int status = 0;
    // -1 lies outside the range of exit codes, 0 to 255, so a child that was not started or died
    // by a signal is not mistaken for a result of the check.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A folder that takes no new file, for the length of a test.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path) : m_path(path)
    {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    // The owner needs write permission again, or QTemporaryDir could not delete what is in the
    // folder. The rights of group and others are not restored.
    ~ReadOnlyFolder()
    {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // With a copy, the first of the two to end would make the folder writable while the other
    // still counts on it being read-only.
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    QString m_path;
};

// Under root the test's files belong to root, so the unprivileged child can write them only
// through the bits for others.
const QFile::Permissions kWritableByAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;

TEST_F(IniFileTest, WritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    const QString name = path(QStringLiteral("kvfont16.ini"));
    // The 40 characters of "long" shrink to one, so the new content is shorter than the old.
    // Written in place, the file must also be cut, or the tail of the old text would stay behind
    // the new.
    WriteAll(name, "[S]\r\nk=old\r\nlong=" + QByteArray(40, 'x') + "\r\n");
    ASSERT_TRUE(QFile::setPermissions(name, kWritableByAll));
    const ReadOnlyFolder folder(m_dir.path());
    const int result = RunUnprivileged([&] {
        TIniFile ini(name, TIniFile::TUpdateMode::Buffered);
        ini.WriteString(S("S"), S("k"), S("new"));
        ini.WriteString(S("S"), S("long"), S("y"));
        try {
            ini.UpdateFile();
        } catch (const EIniFileException &) {
            // The exit codes tell the two ways apart: 1 for the buffered save, 2 for the immediate
            // one.
            return 1;
        }
        // Immediate writes go the same way.
        TIniFile now(name);
        try {
            now.WriteString(S("S"), S("n"), S("2"));
        } catch (const EIniFileException &) {
            return 2;
        }
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadAll(name), QByteArray("[S]\r\nk=new\r\nlong=y\r\nn=2\r\n"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{S("kvfont16.ini")});
}

TEST_F(IniFileTest, InPlaceWriteThatFailsAtAnyStepLeavesTheOldOrTheNewFile)
{
    const QString name = path(QStringLiteral("kvfont16.ini"));
    // The line of o's follows the changed value and moves by 297 bytes when "old" becomes 300 n's.
    // A write that stopped halfway would thus leave a mix equal to neither content.
    const QByteArray old = "[S]\r\nk=old\r\n;" + QByteArray(100, 'o') + "\r\n";
    const QString longer = QString(300, QLatin1Char('n'));
    WriteAll(name, old);
    ASSERT_TRUE(QFile::setPermissions(name, kWritableByAll));
    const ReadOnlyFolder folder(m_dir.path());
    const QByteArray fresh = "[S]\r\nk=" + longer.toLatin1() + "\r\n;" + QByteArray(100, 'o') + "\r\n";
    const int result = RunUnprivileged([&] {
        // Round k fails exactly the step with index k, counted from 0. The loop ends with the
        // first round that saves without an exception, and the child returns 0 only if that round
        // had no step k at all.
        for (std::size_t k = 0;; ++k) {
            std::size_t seen = 0;
            bool ok = true;
            {
                // The inner block ends the faults before the file is checked. The counter goes up
                // on every call, so after a failure the later steps, such as those that restore
                // the file, run undisturbed.
                const ScopedProfileFaults faults({[&](ProfileWriteStep) { return seen++ == k; }, 32});
                TIniFile ini(name, TIniFile::TUpdateMode::Buffered);
                ini.WriteString(S("S"), S("k"), longer);
                try {
                    ini.UpdateFile();
                } catch (const EIniFileException &) {
                    ok = false;
                }
            }
            const QByteArray after = ReadAll(name);
            // seen <= k proves that step k was not reached. If a step did fail and the save still
            // reported success, seen is greater than k and the result is 10. Asking for k > 3
            // makes sure that at least four steps were failed before.
            if (ok) // no step failed: every k is done
                return after == fresh && seen <= k && k > 3 ? 0 : 10;
            if (after != old && after != fresh)
                return 20;
            if (seen <= k)
                return 30; // reported failed although no step failed
        }
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{S("kvfont16.ini")});
}

// Where a file is written in place, a kill -9 at any moment of the save (at
// every write of its journal and of the file, each write a step here) leaves
// the file whole for the next start: the old content or the new, never new
// bytes followed by old ones, and every name of a hard-linked file still
// shows it. The journal is gone once the file is whole again.
TEST_F(IniFileTest, AKillAtAnyMomentOfAnInPlaceSaveLeavesNoTornFile)
{
    // In memory where there is such a folder: the kills need no disk, and a
    // few hundred saves flush nothing there.
    QTemporaryDir dir(FastTempFolder() + QStringLiteral("/kvini-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("kvfont16.ini"));
    const QString other = dir.filePath(QStringLiteral("other-name.ini"));
    // The changed key stands between two other sections. A torn file would damage what follows it,
    // which the later read of z in [Z] shows.
    const QByteArray old = "[A]\r\nkeep=1\r\n[S]\r\nk=old\r\n;" + QByteArray(100, 'o') + "\r\n[Z]\r\nz=9\r\n";
    const struct
    {
        const char *name;
        bool hardLink; // else a folder that takes no new file
        QString value;
    } cases[] = {
        {"HardLinkGrows", true, QString(300, QLatin1Char('n'))},
        {"HardLinkShrinks", true, QStringLiteral("n")},
        {"ReadOnlyFolderGrows", false, QString(300, QLatin1Char('n'))},
        {"ReadOnlyFolderShrinks", false, QStringLiteral("n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cache folder of the user who saves (in a folder that takes no
        // new file: another than root, for whom every folder takes one).
        QTemporaryDir cache(FastTempFolder() + QStringLiteral("/kvcache-XXXXXX"));
        ASSERT_TRUE(QFile::setPermissions(cache.path(), kWritableByAll | QFile::ExeOwner | QFile::ExeGroup |
                                                            QFile::ExeOther));
        // The journal goes to kvfont16/journal under this folder. The variable must be set before
        // the fork, so that the child that saves and the parent that repairs look in the same
        // place.
        const ScopedEnvironment cacheHome("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        // Both names go, because the case before may have left them as links to one file. A case
        // without a hard link must start with a file that has a single name.
        QFile::remove(name);
        QFile::remove(other);
        WriteAll(name, old);
        ASSERT_TRUE(QFile::setPermissions(name, kWritableByAll));
        if (c.hardLink) {
            ASSERT_EQ(::link(QFile::encodeName(name).constData(), QFile::encodeName(other).constData()), 0);
        }
        // An optional, so that the folder can be made writable again at the end of the round,
        // before the next case removes and recreates the files in it.
        std::optional<ReadOnlyFolder> folder;
        if (!c.hardLink)
            folder.emplace(dir.path());
        const QByteArray fresh = ProfileWriteString(old, S("S"), S("k"), c.value);
        int torn = 0;
        // Round k ends the child just before the step with index k: at k = 0 nothing has been
        // written yet. Exit code 9 means killed; 0 means the save had no step k, so every moment
        // has been tried and the loop stops.
        for (int k = 0;; ++k) {
            SCOPED_TRACE(testing::Message() << "killed before step " << k);
            // The old content again, in place: the links stay.
            {
                QFile file(name);
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                ASSERT_TRUE(file.resize(0));
                ASSERT_EQ(file.write(old), old.size());
            }
            const pid_t child = fork();
            if (child == 0) {
                // Only the read-only folder needs another user. With a hard link the child can
                // stay as it is, since the second name alone makes the save write in place.
                if (!c.hardLink && (setgid(65534) != 0 || setuid(65534) != 0))
                    _exit(99);
                int steps = 0;
                const ScopedProfileFaults faults({[&](ProfileWriteStep) {
                                                      if (steps++ == k)
                                                          _exit(9); // as kill -9 would end it here
                                                      return false;
                                                  },
                                                  32});
                TIniFile ini(name, TIniFile::TUpdateMode::Buffered);
                ini.WriteString(S("S"), S("k"), c.value);
                try {
                    ini.UpdateFile();
                } catch (const EIniFileException &) {
                    // No step is made to fail here, only the process ends, so an exception is an
                    // error of the save itself. Code 1 is refused by the check of the exit code
                    // below.
                    _exit(1);
                }
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            const int exitCode = WEXITSTATUS(status);
            ASSERT_TRUE(exitCode == 0 || exitCode == 9) << exitCode;
            // Read past TIniFile, before anything can repair the file: this is what the kill
            // really left. The count of torn files shows later that the kills did hit the middle
            // of the write.
            const QByteArray onDisk = ReadAll(name);
            torn += onDisk != old && onDisk != fresh;
            // The next start reads the file.
            const TIniFile next(name, TIniFile::TUpdateMode::Buffered);
            // This read is what triggers the repair from the journal, so the file must be read
            // again after it, not before.
            const QString value = next.ReadString(S("S"), S("k"), S("d"));
            const QByteArray after = ReadAll(name);
            ASSERT_TRUE(after == old || after == fresh) << after.constData();
            // The file holds the value in full, but ReadString gives at most kProfileValueLength
            // of it, so the expected text is cut the same way.
            EXPECT_EQ(value, after == old ? S("old") : ProfileCutText(c.value, kProfileValueLength));
            EXPECT_EQ(next.ReadString(S("Z"), S("z"), S("d")), S("9"));
            if (c.hardLink) {
                // Had the save or the repair put a new file in place of the old, this second name
                // would still show the old content and have another inode.
                EXPECT_EQ(ReadAll(other), after);
                EXPECT_EQ(InodeOf(name), InodeOf(other));
            }
            EXPECT_TRUE(QDir(cache.filePath(QStringLiteral("kvfont16/journal")))
                            .entryList(QDir::Files | QDir::Hidden)
                            .isEmpty());
            if (exitCode == 0) {
                EXPECT_EQ(after, fresh);
                // Guards the test itself: a save with ten steps or fewer would mean that the
                // journal's writes or the file's are no longer counted as steps.
                EXPECT_GT(k, 10);
                break;
            }
        }
        // The kills did hit the file while it was half written, and the
        // journal made it whole.
        EXPECT_GT(torn, 3);
        // Must come before the next case, whose QFile::remove needs a writable folder.
        folder.reset();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), c.hardLink ? 2 : 1);
    }
}

// A kill while the next start repairs a torn file from its journal leaves
// the journal, and the start after it repairs the file; a journal that is
// not whole, or whose file was replaced since, changes nothing and goes.
TEST_F(IniFileTest, AJournalRepairsItsFileOnlyWhenItIsWholeAndTheFilesOwn)
{
    QTemporaryDir cache(FastTempFolder() + QStringLiteral("/kvcache-XXXXXX"));
    const ScopedEnvironment cacheHome("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QTemporaryDir dir(FastTempFolder() + QStringLiteral("/kvini-XXXXXX"));
    const QString name = dir.filePath(QStringLiteral("kvfont16.ini"));
    const QString other = dir.filePath(QStringLiteral("link.ini"));
    const QByteArray old = "[S]\r\nk=old\r\n;" + QByteArray(200, 'o') + "\r\n";
    const QString value = QString(400, QLatin1Char('n'));
    const QByteArray fresh = ProfileWriteString(old, S("S"), S("k"), value);
    WriteAll(name, old);
    // The second name makes the save write in place, with a journal, although the folder takes new
    // files.
    ASSERT_EQ(::link(QFile::encodeName(name).constData(), QFile::encodeName(other).constData()), 0);
    const QString journalFolder = cache.filePath(QStringLiteral("kvfont16/journal"));

    // A save killed in the middle of the file: torn, with its journal.
    auto killedSave = [&](int killAt) {
        const pid_t child = fork();
        if (child == 0) {
            int steps = 0;
            const ScopedProfileFaults faults({[&](ProfileWriteStep step) {
                                                  // Only Write steps are counted. For any other step
                                                  // the left side is false and the counter stays, so
                                                  // killAt is the index of a write.
                                                  if (step == ProfileWriteStep::Write && steps++ == killAt)
                                                      _exit(9);
                                                  return false;
                                              },
                                              16});
            TIniFile ini(name, TIniFile::TUpdateMode::Buffered);
            ini.WriteString(S("S"), S("k"), value);
            ini.UpdateFile();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
    };
    // The journal's own writes come first, the file's after: the first kill
    // that leaves the file half written.
    QByteArray torn = old;
    // Early kills fall into the journal's writes and leave the file old, so the search goes on. It
    // stops at the first kill after which the file differs; the limit of 200 ends it if none does.
    for (int killAt = 0; torn == old && killAt < 200; ++killAt) {
        WriteAll(name, old);
        killedSave(killAt);
        torn = ReadAll(name);
    }
    ASSERT_NE(torn, old);
    ASSERT_NE(torn, fresh);
    // The journal is kept as bytes, so that each round below can put back the same torn file and
    // journal without another killed save.
    const QStringList journals = QDir(journalFolder).entryList(QDir::Files);
    ASSERT_EQ(journals.size(), 1);
    const QByteArray journal = ReadAll(QDir(journalFolder).filePath(journals.first()));

    for (int k = 0;; ++k) {
        SCOPED_TRACE(testing::Message() << "repair killed before step " << k);
        WriteAll(name, torn); // in place: the link stays
        WriteAll(QDir(journalFolder).filePath(journals.first()), journal);
        const pid_t child = fork();
        if (child == 0) {
            int steps = 0;
            const ScopedProfileFaults faults({[&](ProfileWriteStep) {
                                                  if (steps++ == k)
                                                      _exit(9);
                                                  return false;
                                              },
                                              16});
            // Reading repairs: ReadProfileFile must return the new content although the file was
            // torn. Code 0 also means that the repair had no step k, which ends the loop.
            _exit(ReadProfileFile(name) == fresh ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // This read in the parent is the start after the killed repair. It must finish the work
        // from whatever state the child left, and only then may the journal be gone.
        EXPECT_EQ(TIniFile(name, TIniFile::TUpdateMode::Buffered).ReadString(S("S"), S("k"), S("d")),
                  ProfileCutText(value, kProfileValueLength));
        EXPECT_EQ(ReadAll(name), fresh);
        EXPECT_EQ(ReadAll(other), fresh);
        EXPECT_TRUE(QDir(journalFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        if (WEXITSTATUS(status) == 0)
            break;
        ASSERT_EQ(WEXITSTATUS(status), 9);
    }

    const struct
    {
        const char *name;
        // CutShort lacks the last byte. DamagedContent has the full length but a changed last
        // byte, so a check of the length alone would accept it. NoHeader lacks the first five
        // bytes.
        QByteArray journal; // what stands in the journal
        bool replaceFile;   // the file is replaced by another one meanwhile
    } refused[] = {
        {"CutShort", journal.left(journal.size() - 1), false},
        {"DamagedContent", journal.left(journal.size() - 1) + 'x', false},
        {"NoHeader", journal.mid(5), false},
        {"TheFileWasReplaced", journal, true},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        if (c.replaceFile) {
            // link.ini still holds the old inode, so its number cannot be given to the new file.
            // This case stands last because it parts the two names for good.
            QFile::remove(name);
            WriteAll(name, torn); // another file, another inode
        } else {
            WriteAll(name, torn);
        }
        WriteAll(QDir(journalFolder).filePath(journals.first()), c.journal);
        // The torn content comes back unchanged: without a journal that fits, the reader does not
        // try to mend the file. The useless journal is removed all the same.
        EXPECT_EQ(ReadProfileFile(name), torn);
        EXPECT_TRUE(QDir(journalFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

TEST_F(IniFileTest, ReadOnlyFileInAReadOnlyFolderKeepsTheOldFile)
{
    const QString name = path(QStringLiteral("kvfont16.ini"));
    WriteAll(name, "[S]\r\nk=old\r\n");
    ASSERT_TRUE(QFile::setPermissions(name, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString expected = S("Kann nicht nach ") + name + S(" schreiben");
    const ReadOnlyFolder folder(m_dir.path());
    // The codes name the step that went wrong: 1 the write did not fail, 2 wrong message, 3 the
    // erase did not fail, 4 the failed write shows in a later read.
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
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadAll(name), QByteArray("[S]\r\nk=old\r\n"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{S("kvfont16.ini")});
}

// One chain of links. A target that starts with "@" is absolute: the test puts its own folder
// there, whose path is known only at run time.
struct LinkCase
{
    const char *name;
    // Links to make, in order: link name -> target, both as written.
    std::vector<std::pair<const char *, const char *>> links;
    const char *finalFile; // the regular file that takes the write
};

TEST_F(IniFileTest, EveryLinkIsFollowedToTheFinalFile)
{
    const LinkCase cases[] = {
        {"OneLink", {{"kvfont16.ini", "real.ini"}}, "real.ini"},
        {"TwoLinks", {{"kvfont16.ini", "mid.ini"}, {"mid.ini", "real.ini"}}, "real.ini"},
        {"RelativeFromTheLinksFolder",
         {{"kvfont16.ini", "sub/mid.ini"}, {"sub/mid.ini", "../other/real.ini"}},
         "other/real.ini"},
        {"AbsoluteTarget", {{"kvfont16.ini", "@/other/real.ini"}}, "other/real.ini"},
        {"DanglingChainMakesTheFinalFile", {{"kvfont16.ini", "mid.ini"}, {"mid.ini", "new.ini"}}, "new.ini"},
    };
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkpath(S("sub")) && QDir(dir.path()).mkpath(S("other")));
        const QString finalFile = dir.filePath(S(c.finalFile));
        // In the dangling case nothing stands at the end of the chain, and the save has to create
        // the file there rather than at one of the links.
        if (!QByteArray(c.name).startsWith("Dangling"))
            WriteAll(finalFile, "[S]\r\nk=1\r\n");
        for (const auto &[link, target] : c.links) {
            QByteArray to = target;
            if (to.startsWith('@'))
                to = QFile::encodeName(dir.path()) + to.mid(1);
            ASSERT_EQ(::symlink(to.constData(), QFile::encodeName(dir.filePath(S(link))).constData()), 0);
        }
        const QString start = dir.filePath(S("kvfont16.ini"));
        // A relative target counts from the folder of the link that holds it: sub/mid.ini with
        // "../other/real.ini" leads to sub/../other/real.ini. cleanPath brings that to
        // other/real.ini for the comparison.
        EXPECT_EQ(QDir::cleanPath(ProfileFinalFileName(start)), finalFile);
        TIniFile ini(start, TIniFile::TUpdateMode::Buffered);
        ini.WriteString(S("S"), S("k"), S("2"));
        ini.UpdateFile();
        for (const auto &[link, target] : c.links)
            EXPECT_TRUE(QFileInfo(dir.filePath(S(link))).isSymLink()) << link;
        EXPECT_EQ(ReadAll(finalFile), QByteArray("[S]\r\nk=2\r\n"));
        EXPECT_EQ(TIniFile(start).ReadString(S("S"), S("k"), QString()), S("2"));
    }
}

TEST_F(IniFileTest, ALoopOfLinksIsNotWritten)
{
    const QString start = path(QStringLiteral("kvfont16.ini"));
    ASSERT_TRUE(QFile::link(path(S("b.ini")), start));
    ASSERT_TRUE(QFile::link(start, path(S("b.ini"))));
    // The two links point at each other, so there is no final file. The empty name says so, and
    // the write must then fail instead of replacing a link.
    EXPECT_EQ(ProfileFinalFileName(start), QString());
    TIniFile ini(start);
    ExpectWriteFails(ini);
}

TEST_F(IniFileTest, ASaveRemovesWhatACrashLeftButNothingElse)
{
    const QString name = path(QStringLiteral("kvfont16.ini"));
    WriteAll(name, "[S]\r\nk=1\r\n");
    struct Leftover
    {
        const char *name;
        bool removed;
    };
    // A leftover is a dot, the file's name, another dot and six characters; "toolong" has seven.
    // Only such a file that nobody holds locked may go.
    const Leftover files[] = {
        {".kvfont16.ini.Ab3xYz", true},   // a crash's leftover
        {".kvfont16.ini.q9Q9q9", true},   // another
        {".kvfont16.ini.held00", false},  // a save of another instance still writing it
        {".kvfont16.ini.toolong", false}, // not a name a save makes
        {".other.ini.Ab3xYz", false},     // another file's
        {"kvfont16.ini.Ab3xYz", false},   // not hidden
    };
    for (const Leftover &f : files)
        WriteAll(path(S(f.name)), "torn");
    // The lock belongs to this open handle, so the save meets it as a foreign one even within the
    // same process. It must be held until the checks are done.
    QFile held(path(S(".kvfont16.ini.held00")));
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);
    // A link with a leftover's name is never followed nor removed.
    const QString victim = path(S("victim.txt"));
    WriteAll(victim, "keep");
    ASSERT_TRUE(QFile::link(victim, path(S(".kvfont16.ini.L1nk00"))));

    TIniFile ini(name);
    ini.WriteString(S("S"), S("k"), S("2"));
    for (const Leftover &f : files)
        EXPECT_EQ(QFile::exists(path(S(f.name))), !f.removed) << f.name;
    // Asks about the link itself, while QFile::exists follows a link and would tell only whether
    // victim.txt is there.
    EXPECT_TRUE(QFileInfo(path(S(".kvfont16.ini.L1nk00"))).isSymLink());
    EXPECT_EQ(ReadAll(victim), QByteArray("keep"));
    EXPECT_EQ(ReadAll(name), QByteArray("[S]\r\nk=2\r\n"));
}

// Neither a FIFO in the settings file's place nor a file larger than any
// settings file holds the program: neither is read (the reads give their
// defaults at once) nor replaced.
TEST_F(IniFileTest, AFifoOrAHugeFileIsNeitherReadNorReplaced)
{
    const QString fifo = path(QStringLiteral("fifo.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = path(QStringLiteral("huge.ini"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A readable key stands at the start, so a read that did take the huge file would give "v"
        // and not the default.
        file.write("[S]\r\nk=v\r\n");
        ASSERT_TRUE(file.resize(qint64(300) << 20)); // sparse: nothing on the disk
    }
    const pid_t child = fork();
    if (child == 0) {
        alarm(20); // a read that blocks ends the child with SIGALRM
        int failures = 0;
        // Two files in two modes make four rounds. Each can add two failures, one for a read that
        // gives no default and one for a write that does not throw; the exit code is their sum.
        for (const QString &name : {fifo, huge}) {
            for (const auto mode : {TIniFile::TUpdateMode::Immediate, TIniFile::TUpdateMode::Buffered}) {
                TIniFile ini(name, mode);
                failures += ini.ReadString(S("S"), S("k"), S("d")) != S("d");
                try {
                    ini.WriteString(S("S"), S("k"), S("new"));
                    ini.UpdateFile();
                    ++failures;
                } catch (const EIniFileException &) {
                }
            }
        }
        _exit(failures);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Opening a FIFO for reading normally waits for a writer. If that happens, the alarm ends the
    // child by a signal, and this check fails instead of the whole test run hanging.
    ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(QFileInfo(huge).size(), qint64(300) << 20);
    EXPECT_FALSE(QFileInfo(fifo).isFile());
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
    // Reads give the default just as for a missing file, but a write must tell the two apart: a
    // missing file is created, while one that cannot be read is left as it is.
    EXPECT_EQ(ini.ReadString(S("S"), S("k"), S("d")), S("d"));
    ExpectWriteFails(ini);
    EXPECT_TRUE(QFileInfo(name).isDir());
}

TEST_F(IniFileTest, FullDiskKeepsTheOldFile)
{
    const QString name = path(QStringLiteral("kvfont16.ini"));
    // Old and new content are both 114 bytes long, well over the limit of 64, so the new file
    // cannot be written in full. The limit ends with its block, before the old content is checked.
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
        // The long line has no equals sign and stands right before [T], so the search must get
        // past 1048576 characters without a key to find the last section.
        file.write(QByteArray(1 << 20, 'x') + "\r\n[T]\r\nwanted=found\r\n");
    }
    const TIniFile ini(name);
    EXPECT_EQ(ini.ReadString(S("T"), S("wanted"), S("d")), S("found"));
    EXPECT_EQ(ini.ReadString(S("S"), S("key999"), S("d")), S("some value of a hand-edited file"));
}

// The reader remembers where the last section it read stands in its file. A
// file rewritten so that the section moves is read anew, however it was
// rewritten: replaced by another file of the same size and time, rewritten in
// place at the same size, or grown.
TEST_F(IniFileTest, ASectionThatMovedIsFoundAgain)
{
    enum class How
    {
        ReplacedKeepingSizeAndTime,
        InPlaceSameSize,
        InPlaceGrown
    };
    struct Case
    {
        const char *name;
        How how;
        QByteArray after;
        const char *b;
        const char *a;
    };
    // [B] starts at byte 10 of 20. In the first two cases [A] has moved to that place, so a reader
    // that trusted the old position would give 4 instead of 3, or 6 instead of 5. In the grown
    // file byte 10 lies within "longer=yes".
    const QByteArray before = "[A]\r\nk=1\r\n[B]\r\nk=2\r\n";
    const Case cases[] = {
        {"replaced", How::ReplacedKeepingSizeAndTime, "[B]\r\nk=3\r\n[A]\r\nk=4\r\n", "3", "4"},
        {"in place", How::InPlaceSameSize, "[B]\r\nk=5\r\n[A]\r\nk=6\r\n", "5", "6"},
        {"grown", How::InPlaceGrown, "[Z]\r\nlonger=yes\r\n[A]\r\nk=7\r\n[B]\r\nk=8\r\n", "8", "7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = path(QString::fromLatin1(c.name) + QStringLiteral(".ini"));
        WriteAll(name, before);
        const TIniFile ini(name);
        // This read makes the reader remember where [B] stands. Without it the later reads would
        // search from the start and test nothing.
        ASSERT_EQ(ini.ReadString(S("B"), S("k"), S("-")), S("2"));
        struct stat old
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &old), 0);

        if (c.how == How::ReplacedKeepingSizeAndTime) {
            ASSERT_EQ(c.after.size(), before.size());
            const QString other = name + QStringLiteral(".new");
            WriteAll(other, c.after);
            const timespec times[2] = {old.st_atim, old.st_mtim};
            // The new file takes over the old times and has the same size, so neither can show the
            // change; the inode does.
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(other).constData(), times, 0), 0);
            ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(name).constData()), 0);
        } else {
            // Rewritten through the same file, as an editor that keeps the inode does.
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // Nothing is truncated on opening, but the new content is at least as long as the old
            // and covers it completely.
            ASSERT_EQ(file.write(c.after), c.after.size());
            file.close();
            if (c.how == How::InPlaceSameSize) {
                ASSERT_EQ(c.after.size(), before.size());
                // Another modification time than before, whatever the clock's grain.
                timespec times[2] = {old.st_atim, old.st_mtim};
                // Inode and size are the same here, so the modification time must show the change.
                // Two writes close together could carry the same time; one second more rules that
                // out. The grown file needs no such help, as its size differs.
                times[1].tv_sec += 1;
                ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(name).constData(), times, 0), 0);
            }
        }
        // The same ini object as before the rewrite is asked, first for the section it remembers
        // and then for the other one.
        EXPECT_EQ(ini.ReadString(S("B"), S("k"), S("-")), S(c.b));
        EXPECT_EQ(ini.ReadString(S("A"), S("k"), S("-")), S(c.a));
    }
}

} // namespace
