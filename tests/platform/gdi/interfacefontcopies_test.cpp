// SPDX-License-Identifier: MIT
#include "platform/gdi/interfacefontcopies.h"
#include "support/scopedenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kv;

namespace {

QByteArray ReadAll(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QByteArray &path, const QByteArray &bytes)
{
    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct stat StatOf(const QByteArray &path)
{
    struct stat st = {};
    ::stat(path.constData(), &st);
    return st;
}

// Makes a folder look as old as a set no program has touched for a while.
void Age(const QByteArray &folder)
{
    const timespec old[2] = {{std::time(nullptr) - 600, 0}, {std::time(nullptr) - 600, 0}};
    ::utimensat(AT_FDCWD, folder.constData(), old, 0);
}

class InterfaceFontCopies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_fonts.isValid() && m_cache.isValid());
        WriteAll(font("a.ttf"), "eins");
        WriteAll(font("b.ttf"), "zwei");
        ASSERT_EQ(::mkfifo(font("fifo.ttf").constData(), 0600), 0);
    }
    QByteArray font(const char *name) const
    {
        return QFile::encodeName(m_fonts.filePath(QString::fromLatin1(name)));
    }
    QStringList sets() const
    {
        return QDir(TInterfaceFontCopies::rootFolder())
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir m_fonts;
    QTemporaryDir m_cache;
    ScopedEnvironment m_cacheHome{"XDG_CACHE_HOME", QFile::encodeName(m_cache.path())};
};

// The copies hold the files' bytes, read-only, in a folder of the cache; a
// FIFO among the files is left out (and never opened); the same files give
// the same set again.
TEST_F(InterfaceFontCopies, ASetHoldsReadOnlyCopiesAndIsMadeOnce)
{
    const auto set = TInterfaceFontCopies::prepare({font("a.ttf"), font("fifo.ttf"), font("b.ttf")});
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->startsWith(QFile::encodeName(TInterfaceFontCopies::rootFolder())));
    const QByteArray a = *set + '/' + TInterfaceFontCopies::copyName(font("a.ttf"));
    const QByteArray b = *set + '/' + TInterfaceFontCopies::copyName(font("b.ttf"));
    EXPECT_EQ(ReadAll(a), QByteArray("eins"));
    EXPECT_EQ(ReadAll(b), QByteArray("zwei"));
    EXPECT_EQ(StatOf(a).st_mode & 0777, 0444u);
    EXPECT_EQ(QDir(QFile::decodeName(*set)).entryList(QDir::Files).size(), 2);
    const ino_t inode = StatOf(a).st_ino;
    const auto again = TInterfaceFontCopies::prepare({font("a.ttf"), font("fifo.ttf"), font("b.ttf")});
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *set);
    EXPECT_EQ(StatOf(a).st_ino, inode);
    EXPECT_FALSE(TInterfaceFontCopies::prepare({font("fifo.ttf"), font("none.ttf")}));
}

// A file that changed (rewritten in place, as cp does) gives a new set: the
// copy of the changed file anew, the unchanged one linked from the old set.
// The old set goes once no program holds it and it is a minute old; this
// program holds only the set it uses now.
TEST_F(InterfaceFontCopies, AChangedFileGivesANewSetAndTheOldOneGoesWhenUnused)
{
    const auto first = TInterfaceFontCopies::prepare({font("a.ttf"), font("b.ttf")});
    ASSERT_TRUE(first);
    const QByteArray firstB = *first + '/' + TInterfaceFontCopies::copyName(font("b.ttf"));
    const QByteArray firstA = *first + '/' + TInterfaceFontCopies::copyName(font("a.ttf"));
    {
        QFile file(QFile::decodeName(font("a.ttf")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        file.write("drei, länger");
    }
    Age(*first); // a set of a while ago
    const auto second = TInterfaceFontCopies::prepare({font("a.ttf"), font("b.ttf")});
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *first);
    EXPECT_EQ(ReadAll(*second + '/' + TInterfaceFontCopies::copyName(font("a.ttf"))),
              QByteArray("drei, länger"));
    const QByteArray secondB = *second + '/' + TInterfaceFontCopies::copyName(font("b.ttf"));
    EXPECT_EQ(ReadAll(secondB), QByteArray("zwei"));
    // The first set is gone now; the unchanged copy lives on as the second's.
    EXPECT_FALSE(QFile::exists(QFile::decodeName(firstA)));
    EXPECT_EQ(sets(), QStringList{QFile::decodeName(second->mid(second->lastIndexOf('/') + 1))});
    EXPECT_EQ(StatOf(secondB).st_nlink, 1u);
}

// A set another running program uses stays, however old; so does one made
// less than a minute ago.
TEST_F(InterfaceFontCopies, ASetInUseOrJustMadeStays)
{
    int ready[2];
    int quit[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(quit), 0);
    const pid_t other = fork();
    if (other == 0) {
        ::close(quit[1]);
        const auto set = TInterfaceFontCopies::prepare({font("b.ttf")});
        Age(set.value_or(QByteArray()));
        char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &byte, 1);
        [[maybe_unused]] const ssize_t read = ::read(quit[0], &byte, 1);
        _exit(set ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    // This program's own set, then another one: the other program's stays.
    ASSERT_TRUE(TInterfaceFontCopies::prepare({font("a.ttf")}));
    const auto mine = TInterfaceFontCopies::prepare({font("a.ttf"), font("b.ttf")});
    ASSERT_TRUE(mine);
    EXPECT_EQ(sets().size(), 3); // the other's, this one's first (just made) and now
    ::close(quit[1]);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The other program has ended: its set goes at the next preparation, the
    // one made just before by this program stays for its minute.
    ASSERT_TRUE(TInterfaceFontCopies::prepare({font("a.ttf"), font("b.ttf")}));
    EXPECT_EQ(sets().size(), 2);
}

} // namespace
