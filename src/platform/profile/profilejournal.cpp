// SPDX-License-Identifier: MIT
#include "platform/profile/profilejournal.h"

#include "platform/profile/profileio.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QList>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace kv::profilejournal {

using namespace profileio;

namespace {

constexpr char kMagic[] = "KVJOURNAL 1\n";
// A journal holds a settings file, which is never read beyond 256 MiB.
constexpr qint64 kMaxJournal = (qint64(256) << 20) + 65536;
constexpr int kLockWaitMs = 3000;

QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray journalFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QByteArray() : QFile::encodeName(cache + QStringLiteral("/kvfont16/journal"));
}

struct Entry
{
    QByteArray path;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 oldSize = 0;
    QByteArray oldHash;
    QByteArray bytes;
};

// The bytes of a regular file of at most `limit` bytes, opened so that
// nothing put in its place can block.
std::optional<QByteArray> readRegular(const QByteArray &path, qint64 limit)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> out;
    struct stat st = {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= limit) {
        QByteArray data(qsizetype(st.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < data.size()) {
            const ssize_t n = ::read(fd, data.data() + done, std::size_t(data.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        data.truncate(done);
        out = std::move(data);
    }
    ::close(fd);
    return out;
}

// The journal when it is whole: its header and all the new content behind
// it, which matches the header's hash.
std::optional<Entry> readEntry(const QByteArray &journal)
{
    const std::optional<QByteArray> data = readRegular(journal, kMaxJournal);
    if (!data || !data->startsWith(kMagic))
        return std::nullopt;
    const qsizetype headerEnd = data->indexOf("\n\n");
    if (headerEnd < 0)
        return std::nullopt;
    const QList<QByteArray> lines = data->left(headerEnd).split('\n');
    if (lines.size() != 5)
        return std::nullopt;
    const QList<QByteArray> path = lines[1].split(' ');
    const QList<QByteArray> file = lines[2].split(' ');
    const QList<QByteArray> old = lines[3].split(' ');
    const QList<QByteArray> fresh = lines[4].split(' ');
    if (path.size() != 2 || path[0] != "path" || file.size() != 3 || file[0] != "file" || old.size() != 3 ||
        old[0] != "old" || fresh.size() != 3 || fresh[0] != "new")
        return std::nullopt;
    Entry entry;
    bool ok[5] = {};
    entry.path = QByteArray::fromPercentEncoding(path[1]);
    entry.device = file[1].toULongLong(&ok[0]);
    entry.inode = file[2].toULongLong(&ok[1]);
    entry.oldSize = old[1].toLongLong(&ok[2]);
    entry.oldHash = old[2];
    const qint64 newSize = fresh[1].toLongLong(&ok[3]);
    entry.bytes = data->mid(headerEnd + 2);
    ok[4] = entry.bytes.size() == newSize && hashOf(entry.bytes) == fresh[2];
    for (const bool b : ok) {
        if (!b)
            return std::nullopt;
    }
    return entry;
}

// The whole of `bytes` into the open file from its start, its room taken
// first, cut to its size and flushed.
bool writeWhole(int fd, const QByteArray &bytes, qint64 oldSize)
{
    if (bytes.size() > oldSize) {
        const int reserved = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size()));
        if (reserved != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
            return false;
    }
    return ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, bytes, true) &&
           ::ftruncate(fd, off_t(bytes.size())) == 0 && stepAllowed(ProfileWriteStep::Flush) &&
           ::fsync(fd) == 0;
}

} // namespace

QByteArray JournalPath(const QByteArray &final)
{
    const QByteArray folder = journalFolder();
    return folder.isEmpty() ? QByteArray() : folder + '/' + hashOf(final).left(32);
}

JournalResult WriteJournal(const QByteArray &final, const struct stat &st, const QByteArray &oldBytes,
                           const QByteArray &newBytes)
{
    const QByteArray folder = journalFolder();
    if (folder.isEmpty() || !QDir().mkpath(QFile::decodeName(folder)))
        return JournalResult::Unavailable;
    if (!stepAllowed(ProfileWriteStep::Create))
        return JournalResult::Failed;
    // One writer of the file at a time (FolderLock), so one name for its
    // journal while it is written; what a dead writer left there goes.
    const QByteArray journal = JournalPath(final);
    const QByteArray temp = journal + ".new";
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EACCES || errno == EPERM || errno == EROFS ? JournalResult::Unavailable
                                                                   : JournalResult::Failed;
    const QByteArray header = QByteArray(kMagic) + "path " + final.toPercentEncoding() + "\nfile " +
                              QByteArray::number(quint64(st.st_dev)) + ' ' +
                              QByteArray::number(quint64(st.st_ino)) + "\nold " +
                              QByteArray::number(oldBytes.size()) + ' ' + hashOf(oldBytes) + "\nnew " +
                              QByteArray::number(newBytes.size()) + ' ' + hashOf(newBytes) + "\n\n";
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, header, true) && writeAll(fd, newBytes, true) &&
              stepAllowed(ProfileWriteStep::Flush) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    const bool renamed =
        ok && stepAllowed(ProfileWriteStep::Rename) && ::rename(temp.constData(), journal.constData()) == 0;
    if (!renamed) {
        ::unlink(temp.constData());
        return JournalResult::Failed;
    }
    // The journal must be on the disk before the file is touched.
    if (!syncFolder(folder)) {
        ::unlink(journal.constData());
        return JournalResult::Failed;
    }
    return JournalResult::Written;
}

void RemoveJournal(const QByteArray &final)
{
    const QByteArray journal = JournalPath(final);
    if (!journal.isEmpty() && ::unlink(journal.constData()) == 0)
        syncFolder(folderOf(journal));
}

bool RecoverProfileWrite(const QByteArray &final)
{
    const QByteArray journal = JournalPath(final);
    if (journal.isEmpty())
        return true;
    // A journal its writer did not finish: the file was not touched yet.
    ::unlink(QByteArray(journal + ".new").constData());
    struct stat js = {};
    if (::lstat(journal.constData(), &js) != 0)
        return true; // the usual case: nothing was left
    const std::optional<Entry> entry = readEntry(journal);
    if (!entry) {
        // Not whole: its writer died before the file was touched.
        RemoveJournal(final);
        return true;
    }
    if (entry->path != final)
        return true; // another file's journal under the same name
    struct stat st = {};
    if (::stat(final.constData(), &st) != 0 || !S_ISREG(st.st_mode) || quint64(st.st_dev) != entry->device ||
        quint64(st.st_ino) != entry->inode) {
        // The file was replaced or removed since; the journal is not its.
        RemoveJournal(final);
        return true;
    }
    const std::optional<QByteArray> current = readRegular(final, kMaxJournal);
    if (!current)
        return false;
    const QByteArray currentHash = hashOf(*current);
    if (*current == entry->bytes || (current->size() == entry->oldSize && currentHash == entry->oldHash)) {
        RemoveJournal(final); // whole: the new content, or the old one untouched
        return true;
    }
    // Torn: the new content again, from the journal.
    if (!stepAllowed(ProfileWriteStep::Create))
        return false;
    const int fd = ::open(final.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = writeWhole(fd, entry->bytes, current->size());
    ok = ::close(fd) == 0 && ok;
    if (ok)
        RemoveJournal(final);
    return ok;
}

namespace {

QHash<QByteArray, int> &heldFolders()
{
    thread_local QHash<QByteArray, int> held;
    return held;
}

} // namespace

FolderLock::FolderLock(const QByteArray &final) : m_folder(folderOf(final))
{
    int &held = heldFolders()[m_folder];
    if (held++ > 0)
        return; // this thread holds it already
    m_fd = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    QElapsedTimer timer;
    timer.start();
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || timer.elapsed() > kLockWaitMs) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        ::usleep(10000);
    }
}

FolderLock::~FolderLock()
{
    QHash<QByteArray, int> &held = heldFolders();
    if (--held[m_folder] == 0)
        held.remove(m_folder);
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}

} // namespace kv::profilejournal
