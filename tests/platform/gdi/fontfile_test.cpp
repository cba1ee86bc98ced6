// SPDX-License-Identifier: MIT
#include "platform/gdi/fontfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>
#include <vector>

using namespace kv;

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The same bytes' length, other bytes, a modification time a second later:
// a file rewritten in place.
void rewriteInPlace(const QString &path, char fill)
{
    struct stat before
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    write(path, QByteArray(int(before.st_size), fill));
    struct utimbuf times
    {
        before.st_atime, before.st_mtime + 1
    };
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
}

} // namespace

// Outside an operation every read checks the file; inside one the first
// read of each file checks it and the others trust it, so a change shows
// at the next operation's first read (and a read past the file's new end at
// once); once changed, the file stays so.
TEST(FontFileOperation, OneCheckPerFileAndOperation)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("face.bin"));
    write(path, QByteArray(4096, 'a'));
    char byte = 0;

    {
        const auto file = TFontFile::open(QFile::encodeName(path));
        ASSERT_TRUE(file);
        ASSERT_EQ(file->read(0, &byte, 1), 1); // open()'s own check
        ASSERT_EQ(file->read(1, &byte, 1), 1);
        rewriteInPlace(path, 'b');
        EXPECT_EQ(file->read(2, &byte, 1), -1) << "outside an operation each read checks";
        EXPECT_TRUE(file->changed());
    }

    write(path, QByteArray(4096, 'a'));
    const auto file = TFontFile::open(QFile::encodeName(path));
    ASSERT_TRUE(file);
    {
        const TFontFile::Operation drawing;
        ASSERT_EQ(file->read(0, &byte, 1), 1);
        rewriteInPlace(path, 'c');
        EXPECT_EQ(file->read(10, &byte, 1), 1) << "checked once in this operation";
        EXPECT_EQ(byte, 'c'); // bytes of the new version
        {
            const TFontFile::Operation nested;
            EXPECT_EQ(file->read(11, &byte, 1), 1);
        }
        EXPECT_EQ(file->read(12, &byte, 1), 1);
        EXPECT_FALSE(file->changed());
    }
    {
        const TFontFile::Operation next;
        EXPECT_EQ(file->read(0, &byte, 1), -1) << "the next operation's first read finds the change";
        EXPECT_TRUE(file->changed());
    }
    EXPECT_EQ(file->read(0, &byte, 1), -1);

    // Shrunk during an operation: a read past the new end fails at once.
    write(path, QByteArray(4096, 'a'));
    const auto shrinking = TFontFile::open(QFile::encodeName(path));
    ASSERT_TRUE(shrinking);
    {
        const TFontFile::Operation drawing;
        ASSERT_EQ(shrinking->read(0, &byte, 1), 1);
        write(path, QByteArray(100, 'a'));
        char buffer[64];
        EXPECT_EQ(shrinking->read(2000, buffer, sizeof buffer), -1);
        EXPECT_TRUE(shrinking->changed());
    }
}

// A font file replaced by a FIFO (or any file that is not a regular one)
// blocks neither the first open nor the open again of a file whose
// descriptor left the pool: both refuse it at once, in a child that a hang
// would end with SIGALRM.
TEST(FontFile, AFifoInAFontsPlaceBlocksNoOpen)
{
    QTemporaryDir dir;
    const QString font = dir.filePath(QStringLiteral("font.ttf"));
    write(font, QByteArray(64, 'f'));
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);
        const std::shared_ptr<TFontFile> file = TFontFile::open(QFile::encodeName(font));
        if (!file)
            _exit(1);
        // Enough other files that the font's descriptor leaves the pool.
        std::vector<std::shared_ptr<TFontFile>> others;
        for (int i = 0; i <= TFontFile::kPoolSize; ++i) {
            const QString other = dir.filePath(QStringLiteral("other%1.ttf").arg(i));
            write(other, "x");
            others.push_back(TFontFile::open(QFile::encodeName(other)));
            char byte;
            others.back()->read(0, &byte, 1);
        }
        QFile::remove(font);
        if (::mkfifo(QFile::encodeName(font).constData(), 0600) != 0)
            _exit(2);
        char buffer[8];
        if (file->read(0, buffer, 8) != -1 || !file->changed())
            _exit(3);
        if (TFontFile::open(QFile::encodeName(font)))
            _exit(4);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
