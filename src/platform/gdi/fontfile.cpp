// SPDX-License-Identifier: MIT
#include "platform/gdi/fontfile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kv {

namespace {

TFileIdentity identityFrom(const struct stat &st)
{
    TFileIdentity id;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    id.size = qint64(st.st_size);
    id.mtime = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return id;
}

// The files that hold a descriptor now; at most TFontFile::kPoolSize.
struct Pool
{
    std::mutex mutex;
    std::vector<TFontFile *> files;
    quint64 clock = 0;
    // The operation under way (0 for none) and how deep they nest.
    quint64 operation = 0;
    quint64 operations = 0;
    int depth = 0;
};

// Never destroyed: faces, which hold files, may outlive any static.
Pool &pool()
{
    static Pool *instance = new Pool;
    return *instance;
}

} // namespace

bool TFontFile::identityOf(const QByteArray &path, TFileIdentity &identity)
{
    struct stat st
    {
    };
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    identity = identityFrom(st);
    return true;
}

std::shared_ptr<TFontFile> TFontFile::open(const QByteArray &path)
{
    std::shared_ptr<TFontFile> file(new TFontFile(path));
    // Without waiting: a pipe put in a font's place would block open() until
    // someone writes to it; it is refused below, as every file that is not a
    // regular one is. Reads of a regular file never wait either way.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    file->m_identity = identityFrom(st);
    // The descriptor goes to the pool: the face reads its tables right
    // after, so it is not opened twice, and it is checked already.
    Pool &p = pool();
    const std::lock_guard lock(p.mutex);
    file->adopt(fd);
    file->m_checked = true;
    return file;
}

TFontFile::~TFontFile()
{
    Pool &p = pool();
    const std::lock_guard lock(p.mutex);
    if (m_fd >= 0) {
        ::close(m_fd);
        p.files.erase(std::remove(p.files.begin(), p.files.end(), this), p.files.end());
    }
}

void TFontFile::markChanged()
{
    m_changed = true;
    m_checked = false;
    if (m_fd >= 0) {
        Pool &p = pool();
        ::close(m_fd);
        m_fd = -1;
        p.files.erase(std::remove(p.files.begin(), p.files.end(), this), p.files.end());
    }
}

// Called with the pool locked: the descriptor joins the pool, the one
// used longest ago leaving it when it is full.
void TFontFile::adopt(int fd)
{
    Pool &p = pool();
    m_lastUse = ++p.clock;
    if (int(p.files.size()) >= kPoolSize) {
        auto oldest = std::min_element(p.files.begin(), p.files.end(), [](TFontFile *a, TFontFile *b) {
            return a->m_lastUse < b->m_lastUse;
        });
        ::close((*oldest)->m_fd);
        (*oldest)->m_fd = -1;
        (*oldest)->m_checked = false;
        p.files.erase(oldest);
    }
    m_fd = fd;
    p.files.push_back(this);
}

// Called with the pool locked.
int TFontFile::descriptor()
{
    Pool &p = pool();
    m_lastUse = ++p.clock;
    if (m_fd >= 0) {
        // Checked when it was opened, and nothing read since.
        if (m_checked) {
            m_checked = false;
            m_checkedIn = p.operation;
            return m_fd;
        }
        // Checked by this operation's first read.
        if (p.operation != 0 && m_checkedIn == p.operation)
            return m_fd;
        struct stat st
        {
        };
        if (::fstat(m_fd, &st) != 0 || !(identityFrom(st) == m_identity)) {
            markChanged();
            return -1;
        }
        m_checkedIn = p.operation;
        return m_fd;
    }
    const int fd = ::open(m_path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st
    {
    };
    if (fd < 0 || ::fstat(fd, &st) != 0 || !(identityFrom(st) == m_identity)) {
        if (fd >= 0)
            ::close(fd);
        markChanged();
        return -1;
    }
    adopt(fd);
    m_checkedIn = p.operation;
    return m_fd;
}

TFontFile::Operation::Operation()
{
    Pool &p = pool();
    const std::lock_guard lock(p.mutex);
    if (p.depth++ == 0)
        p.operation = ++p.operations;
}

TFontFile::Operation::~Operation()
{
    Pool &p = pool();
    const std::lock_guard lock(p.mutex);
    if (--p.depth == 0)
        p.operation = 0;
}

qint64 TFontFile::read(qint64 offset, void *buffer, qint64 length)
{
    if (offset < 0 || length < 0)
        return -1;
    Pool &p = pool();
    const std::lock_guard lock(p.mutex);
    if (m_changed)
        return -1;
    const int fd = descriptor();
    if (fd < 0)
        return -1;
    qint64 done = 0;
    auto *out = static_cast<char *>(buffer);
    while (done < length) {
        const ssize_t n = ::pread(fd, out + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    // Fewer bytes than the file had when it was opened: it has shrunk.
    if (done < length && offset + done < m_identity.size) {
        markChanged();
        return -1;
    }
    return done;
}

QByteArray TFontFile::readExactly(qint64 offset, qint64 length)
{
    if (offset < 0 || length <= 0 || length > size() || offset > size() - length)
        return {};
    QByteArray out(length, Qt::Uninitialized);
    if (read(offset, out.data(), length) != length)
        return {};
    return out;
}

bool TFontFile::unchangedOnDisk() const
{
    if (m_changed)
        return false;
    TFileIdentity now;
    return identityOf(m_path, now) && now == m_identity;
}

} // namespace kv
