// SPDX-License-Identifier: MIT
#include "platform/profile/privateprofile.h"

#include "platform/profile/profileformat.h"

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

namespace {

constexpr qsizetype kDefaultWriteChunk = qsizetype(1) << 20;
// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLinks = 40;
constexpr char kTempAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

struct FaultInjection
{
    ProfileFaultHook hook;
    qsizetype writeChunk = kDefaultWriteChunk;
};

FaultInjection &Faults()
{
    static FaultInjection faults;
    return faults;
}

// False when a test's hook makes this step fail; errno is then EIO.
bool stepAllowed(ProfileWriteStep step)
{
    const FaultInjection &faults = Faults();
    if (faults.hook && faults.hook(step)) {
        errno = EIO;
        return false;
    }
    return true;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray(".");
    if (slash == 0)
        return QByteArray("/");
    return path.left(slash);
}

QByteArray baseNameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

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

// Writes all of `bytes` from the file's current offset, in steps.
bool writeAll(int fd, const QByteArray &bytes, bool hooked)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    const qsizetype chunk = hooked ? Faults().writeChunk : kDefaultWriteChunk;
    while (left > 0) {
        if (hooked && !stepAllowed(ProfileWriteStep::Write))
            return false;
        const ssize_t written = ::write(fd, p, std::size_t(std::min(left, chunk)));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        p += written;
        left -= written;
    }
    return true;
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

// Makes a rename in `folder` durable. A file system that cannot flush a
// folder (EINVAL) has nothing to flush.
bool syncFolder(const QByteArray &folder)
{
    if (!stepAllowed(ProfileWriteStep::SyncFolder))
        return false;
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true; // a folder we may write but not read: the rename stands
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    ::close(fd);
    return ok;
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
void rollBack(int fd, const QByteArray &oldBytes)
{
    if (::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, oldBytes, false)) {
        if (::ftruncate(fd, off_t(oldBytes.size())) == 0)
            ::fsync(fd);
    }
}

bool writeInPlace(const QByteArray &final, const QByteArray &bytes, const QByteArray &oldBytes)
{
    if (!stepAllowed(ProfileWriteStep::Create))
        return false;
    const int fd = ::open(final.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Take the room first: a full disk then fails before anything is changed.
    if (bytes.size() > oldBytes.size()) {
        const int reserved = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size()));
        if (reserved != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
            ::close(fd);
            return false;
        }
    }
    bool ok = writeAll(fd, bytes, true);
    ok = ok && ::ftruncate(fd, off_t(bytes.size())) == 0;
    ok = ok && stepAllowed(ProfileWriteStep::Flush) && ::fsync(fd) == 0;
    if (!ok)
        rollBack(fd, oldBytes);
    const bool closeAllowed = stepAllowed(ProfileWriteStep::Close);
    return (::close(fd) == 0) && closeAllowed && ok;
}

// Where the last section looked up stands in its file, and the file's form.
// The storage and the window read their keys section by section, so in a
// large hand-edited file the form is found once and the section is searched
// once, not once per key. Any change of the file (our writes replace it,
// giving a new inode) makes the entry stale.
struct SectionCache
{
    QString fileName;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};
    ProfileEncoding encoding = ProfileEncoding::Cp1252;
    QString section;
    qsizetype offset = -1;

    bool sameFile(const QString &name, const struct stat &st) const
    {
        return size == st.st_size && inode == st.st_ino && device == st.st_dev &&
               modified.tv_sec == st.st_mtim.tv_sec && modified.tv_nsec == st.st_mtim.tv_nsec &&
               changed.tv_sec == st.st_ctim.tv_sec && changed.tv_nsec == st.st_ctim.tv_nsec &&
               fileName == name;
    }
};

QString readCached(const QByteArray &data, const QString &fileName, const QString &section, int fd,
                   const QString &key, const QString &defaultValue)
{
    thread_local SectionCache cache;
    struct stat st = {};
    if (::fstat(fd, &st) != 0)
        return ProfileReadString(data, section, key, defaultValue);
    if (!cache.sameFile(fileName, st)) {
        cache.fileName = fileName;
        cache.device = st.st_dev;
        cache.inode = st.st_ino;
        cache.size = st.st_size;
        cache.modified = st.st_mtim;
        cache.changed = st.st_ctim;
        cache.encoding = ProfileDetectEncoding(data);
        cache.section = section;
        cache.offset = ProfileFindSection(data, cache.encoding, section);
    } else if (cache.section != section) {
        cache.section = section;
        cache.offset = ProfileFindSection(data, cache.encoding, section);
    }
    return ProfileReadStringAt(data, cache.encoding, cache.offset, key, defaultValue);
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
    const QFileInfo info(fileName);
    if (!info.exists())
        return QByteArray(); // also through a link to a file still to be made
    if (!info.isFile())
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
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

    removeLeftovers(folderOf(*final), baseNameOf(*final));
    const ReplaceResult result = replaceFile(*final, exists ? &old : nullptr, bytes);
    if (result != ReplaceResult::NoNewFile)
        return result == ReplaceResult::Done;
    // No new file can be made beside a file we may write: write that one.
    return exists && writeInPlace(*final, bytes, oldBytes);
}

QString GetPrivateProfileString(const QString &section, const QString &key, const QString &defaultValue,
                                const QString &fileName)
{
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.isFile())
        return ProfileReadString(QByteArray(), section, key, defaultValue);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return ProfileReadString(QByteArray(), section, key, defaultValue);
    // Map the file rather than copy it; a large file costs no memory of ours.
    const qint64 size = file.size();
    if (size > 0) {
        if (uchar *mapped = file.map(0, size)) {
            const QByteArray view =
                QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(size));
            QString value = readCached(view, fileName, section, file.handle(), key, defaultValue);
            file.unmap(mapped);
            return value;
        }
    }
    return ProfileReadString(file.readAll(), section, key, defaultValue);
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
