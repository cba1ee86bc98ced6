// SPDX-License-Identifier: MIT
#include "platform/profile/privateprofile.h"

#include "platform/profile/profileformat.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

namespace {

// Writes `bytes` to a new file beside `fileName` and renames it into place.
// QSaveFile is not used: it reports success after a short write (a full
// disk), which would replace the settings with a torn file. Every write, the
// flush to disk and the close are checked here before the rename. The new
// file takes the old one's permissions (and owner, where allowed); a link is
// followed, so the link itself stays.
bool ReplaceFile(const QString &fileName, const QByteArray &bytes)
{
    QString finalName = fileName;
    const QFileInfo info(fileName);
    if (info.isSymLink())
        finalName = info.symLinkTarget();
    const QByteArray target = QFile::encodeName(finalName);
    const QFileInfo finalInfo(finalName);

    struct stat old = {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && ::access(target.constData(), W_OK) != 0)
        return false; // a read-only settings file stays as it is

    QByteArray temp = QFile::encodeName(finalInfo.absolutePath() + QStringLiteral("/.") +
                                        finalInfo.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = true;
    if (exists) {
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
        if (ok && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Another owner's file: it becomes ours, with its permissions.
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ok = ::fchmod(fd, 0666 & ~mask) == 0;
    }
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (ok && left > 0) {
        const ssize_t written = ::write(fd, p, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ok = false;
            break;
        }
        p += written;
        left -= written;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}

// The file's bytes; nullopt when it exists but cannot be read.
std::optional<QByteArray> ReadFileBytes(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return QByteArray();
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

// Where the last section looked up stands in its file. The storage and the
// window read their keys section by section, so in a large hand-edited file
// the section is searched once, not once per key. Any change of the file
// (our writes replace it, giving a new inode) makes the entry stale.
struct SectionCache
{
    QString fileName;
    QString section;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};
    qsizetype offset = -1;

    bool matches(const QString &name, const QString &sec, const struct stat &st) const
    {
        return size == st.st_size && inode == st.st_ino && device == st.st_dev &&
               modified.tv_sec == st.st_mtim.tv_sec && modified.tv_nsec == st.st_mtim.tv_nsec &&
               changed.tv_sec == st.st_ctim.tv_sec && changed.tv_nsec == st.st_ctim.tv_nsec &&
               fileName == name && section == sec;
    }
};

qsizetype SectionOffset(const QByteArray &data, const QString &fileName, const QString &section, int fd)
{
    thread_local SectionCache cache;
    struct stat st = {};
    if (::fstat(fd, &st) != 0)
        return ProfileFindSection(data, section);
    if (!cache.matches(fileName, section, st)) {
        cache.fileName = fileName;
        cache.section = section;
        cache.device = st.st_dev;
        cache.inode = st.st_ino;
        cache.size = st.st_size;
        cache.modified = st.st_mtim;
        cache.changed = st.st_ctim;
        cache.offset = ProfileFindSection(data, section);
    }
    return cache.offset;
}

} // namespace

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
            const qsizetype offset = SectionOffset(view, fileName, section, file.handle());
            QString value = ProfileReadStringAt(view, offset, key, defaultValue);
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
    const std::optional<QByteArray> old = ReadFileBytes(fileName);
    if (!old)
        return false; // never replace a file whose contents we could not read
    const QByteArray bytes = ProfileWriteString(*old, section, key, value);
    if (bytes == *old)
        return true; // nothing changes, nothing to write
    return ReplaceFile(fileName, bytes);
}

} // namespace kv
