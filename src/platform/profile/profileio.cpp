// SPDX-License-Identifier: MIT
#include "platform/profile/profileio.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kv::profileio {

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

} // namespace kv::profileio
