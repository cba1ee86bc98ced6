// SPDX-License-Identifier: MIT
#include "platform/profile/privateprofile.h"

#include "platform/profile/profileformat.h"
#include "platform/profile/profileio.h"
#include "platform/profile/profilejournal.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

using namespace profileio;

namespace {

// Larger than any settings file a person writes; a larger file is not read.
constexpr qsizetype kMaxProfileSize = qsizetype(256) << 20;
// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLinks = 40;
constexpr char kTempAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The final path of a chain of links; nothing for a loop or an unreadable link.
std::optional<QByteArray> followLinks(const QByteArray &path)
{
    QByteArray current = path;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat st = {};
        if (::lstat(current.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current; // a missing final file is created where the chain ends
        QByteArray target(qsizetype(st.st_size > 0 ? st.st_size : 255) + 1, Qt::Uninitialized);
        ssize_t length;
        while ((length = ::readlink(current.constData(), target.data(), std::size_t(target.size()))) ==
               ssize_t(target.size()))
            target.resize(target.size() * 2); // the link grew since lstat
        if (length <= 0)
            return std::nullopt;
        target.truncate(length);
        current = target.startsWith('/') ? target : folderOf(current) + '/' + target;
    }
    return std::nullopt;
}

bool isTempName(const char *name, const QByteArray &prefix)
{
    const auto length = qsizetype(std::strlen(name));
    if (length != prefix.size() + 6 ||
        std::strncmp(name, prefix.constData(), std::size_t(prefix.size())) != 0)
        return false;
    for (qsizetype i = prefix.size(); i < length; ++i) {
        if (!std::strchr(kTempAlphabet, name[i]))
            return false;
    }
    return true;
}

// Removes the temporary files of earlier saves of `base` that a crash left in
// `folder`. Only our own regular files with one name go, and only those that
// no writer holds: a save keeps its temporary file locked until the rename.
void removeLeftovers(const QByteArray &folder, const QByteArray &base)
{
    const QByteArray prefix = '.' + base + '.';
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (!isTempName(entry->d_name, prefix))
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held = {};
        struct stat named = {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            held.st_nlink == 1 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// A new file beside `final`, locked, with the old file's permissions.
int createTemp(const QByteArray &final, const struct stat *old, QByteArray &temp)
{
    const QByteArray pattern = folderOf(final) + "/." + baseNameOf(final) + ".XXXXXX";
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!stepAllowed(ProfileWriteStep::Create))
            return -1;
        temp = pattern;
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        // Between mkostemp and the lock, a cleaner of another instance may
        // have taken the file for a leftover: then make another.
        struct stat held = {};
        struct stat named = {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &held) == 0 && ::lstat(temp.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            bool ok;
            if (old) {
                ok = ::fchmod(fd, old->st_mode & 07777) == 0;
                if (ok && ::fchown(fd, old->st_uid, old->st_gid) != 0) {
                    // Another owner's file: it becomes ours, with its permissions.
                }
            } else {
                const mode_t mask = ::umask(0);
                ::umask(mask);
                ok = ::fchmod(fd, 0666 & ~mask) == 0;
            }
            if (ok)
                return fd;
            ::unlink(temp.constData());
            ::close(fd);
            return -1;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

enum class ReplaceResult
{
    Done,
    Failed,
    NoNewFile // the folder takes no new file (permissions)
};

ReplaceResult replaceFile(const QByteArray &final, const struct stat *old, const QByteArray &bytes)
{
    QByteArray temp;
    const int fd = createTemp(final, old, temp);
    if (fd < 0)
        return errno == EACCES || errno == EPERM ? ReplaceResult::NoNewFile : ReplaceResult::Failed;
    bool ok = writeAll(fd, bytes, true);
    ok = ok && stepAllowed(ProfileWriteStep::Flush) && ::fsync(fd) == 0;
    // Renamed while still locked, so that no cleaner takes it for a leftover.
    const bool renamed =
        ok && stepAllowed(ProfileWriteStep::Rename) && ::rename(temp.constData(), final.constData()) == 0;
    if (!renamed)
        ::unlink(temp.constData());
    const bool closeAllowed = stepAllowed(ProfileWriteStep::Close);
    const bool closed = ::close(fd) == 0 && closeAllowed;
    if (!renamed)
        return ReplaceResult::Failed;
    // From here on the new file is in place, whole; a failure is still reported.
    return syncFolder(folderOf(final)) && closed ? ReplaceResult::Done : ReplaceResult::Failed;
}

// The old bytes back into a file whose in-place write failed, as far as the
// disk allows. Its room was taken before, so this rarely fails.
bool rollBack(int fd, const QByteArray &oldBytes)
{
    return ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, oldBytes, false) &&
           ::ftruncate(fd, off_t(oldBytes.size())) == 0 && ::fsync(fd) == 0;
}

// The file written where it stands, through its journal (profilejournal.h):
// whenever the program dies, the file is the old or the new one, or the next
// read or save makes it the new one. Without a cache folder for the journal
// the write goes on without it, as safe as a rollback on failure makes it.
bool writeInPlace(const QByteArray &final, const struct stat &st, const QByteArray &bytes,
                  const QByteArray &oldBytes)
{
    const profilejournal::JournalResult journal = profilejournal::WriteJournal(final, st, oldBytes, bytes);
    if (journal == profilejournal::JournalResult::Failed)
        return false; // nothing is changed yet
    if (!stepAllowed(ProfileWriteStep::Create))
        return false;
    const int fd = ::open(final.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat opened = {};
    if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_ino != st.st_ino ||
        opened.st_dev != st.st_dev) {
        if (fd >= 0)
            ::close(fd);
        if (journal == profilejournal::JournalResult::Written)
            profilejournal::RemoveJournal(final);
        return false;
    }
    // Take the room first: a full disk then fails before anything is changed.
    bool ok = true;
    if (bytes.size() > oldBytes.size()) {
        const int reserved = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size()));
        ok = reserved == 0 || errno == EOPNOTSUPP || errno == ENOSYS;
    }
    bool whole = ok; // the file is the old or the new content
    if (ok) {
        ok = writeAll(fd, bytes, true);
        ok = ok && ::ftruncate(fd, off_t(bytes.size())) == 0;
        ok = ok && stepAllowed(ProfileWriteStep::Flush) && ::fsync(fd) == 0;
        whole = ok || rollBack(fd, oldBytes);
    }
    const bool closeAllowed = stepAllowed(ProfileWriteStep::Close);
    ok = (::close(fd) == 0) && closeAllowed && ok;
    // A file left torn keeps its journal, from which the next read or save
    // writes the new content.
    if (journal == profilejournal::JournalResult::Written && whole)
        profilejournal::RemoveJournal(final);
    return ok;
}

} // namespace

ProfileFaults SetProfileFaults(ProfileFaults faults)
{
    ProfileFaults previous{std::move(Faults().hook), Faults().writeChunk};
    Faults().hook = std::move(faults.hook);
    Faults().writeChunk = faults.writeChunk > 0 ? faults.writeChunk : kDefaultWriteChunk;
    return previous;
}

QString ProfileFinalFileName(const QString &fileName)
{
    const std::optional<QByteArray> final = followLinks(QFile::encodeName(fileName));
    return final ? QFile::decodeName(*final) : QString();
}

std::optional<QByteArray> ReadProfileFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return std::nullopt;
    // A save in place that a dead program left half done is finished first.
    const std::optional<QByteArray> final = followLinks(QFile::encodeName(fileName));
    std::optional<profilejournal::FolderLock> lock;
    if (final) {
        lock.emplace(*final);
        profilejournal::RecoverProfileWrite(*final);
    }
    // Non-blocking, so that a FIFO put in the file's place cannot hold the
    // program; only a regular file of a size a settings file can have is read.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? std::optional<QByteArray>(QByteArray())
                               : std::nullopt; // a link to a file still to be made, too
    std::optional<QByteArray> bytes;
    struct stat st = {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxProfileSize) {
        QByteArray data;
        data.resize(qsizetype(st.st_size));
        qsizetype done = 0;
        bool ok = true;
        for (;;) {
            if (done == data.size())
                data.resize(
                    std::min<qsizetype>(kMaxProfileSize + 1, data.size() + 4096)); // it grew meanwhile
            const ssize_t n = ::read(fd, data.data() + done, std::size_t(data.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            done += n;
            if (done > kMaxProfileSize) {
                ok = false;
                break;
            }
        }
        if (ok) {
            data.truncate(done);
            bytes = std::move(data);
        }
    }
    ::close(fd);
    return bytes;
}

bool WriteProfileFile(const QString &fileName, const QByteArray &bytes, const QByteArray &oldBytes)
{
    if (fileName.isEmpty())
        return false;
    const std::optional<QByteArray> final = followLinks(QFile::encodeName(fileName));
    if (!final)
        return false;
    struct stat old = {};
    const bool exists = ::stat(final->constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return false;
    if (exists && ::access(final->constData(), W_OK) != 0)
        return false; // a read-only settings file stays as it is

    const profilejournal::FolderLock lock(*final);
    removeLeftovers(folderOf(*final), baseNameOf(*final));
    // A file of more than one name (a hard link) is written where it stands,
    // so that every name keeps showing it.
    if (exists && old.st_nlink > 1)
        return writeInPlace(*final, old, bytes, oldBytes);
    const ReplaceResult result = replaceFile(*final, exists ? &old : nullptr, bytes);
    if (result != ReplaceResult::NoNewFile)
        return result == ReplaceResult::Done;
    // No new file can be made beside a file we may write: write that one.
    return exists && writeInPlace(*final, old, bytes, oldBytes);
}

QString GetPrivateProfileString(const QString &section, const QString &key, const QString &defaultValue,
                                const QString &fileName)
{
    // Read, not mapped: a file that another program truncates meanwhile
    // gives fewer bytes, never a SIGBUS.
    return ProfileReadString(ReadProfileFile(fileName).value_or(QByteArray()), section, key, defaultValue);
}

bool WritePrivateProfileString(const QString &section, const QString &key, const QString &value,
                               const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    const std::optional<QByteArray> old = ReadProfileFile(fileName);
    if (!old)
        return false; // never replace a file whose contents we could not read
    const QByteArray bytes = ProfileWriteString(*old, section, key, value);
    if (bytes == *old)
        return true; // nothing changes, nothing to write
    return WriteProfileFile(fileName, bytes, *old);
}

} // namespace kv
