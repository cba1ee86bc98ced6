// SPDX-License-Identifier: MIT
#include "platform/gdi/interfacefontcopies.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

namespace {

// Builds, finds, locks and removes folders of font file copies in the user's cache. prepare()
// names a set by a hash of its files' names and versions, and builds it in a temporary folder only
// if its marker file is missing; latest() just picks the set with the newest marker. Both end up
// in holdSet(), which keeps one descriptor with a shared lock for the whole process, and prepare()
// then clears out old folders whose lock can be taken. The marker has to be written last, since
// latest(), prepare() and existingCopy() take its presence to mean a finished set.
constexpr char kComplete[] = ".complete";
constexpr char kLock[] = ".lock";
// The leading dot matters: latest() and existingCopy() skip such names, so an unfinished folder is
// not picked as a set.
constexpr char kBuilding[] = ".building-";

QByteArray hex16(const QByteArray &text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().left(16);
}

// What tells one version of a file from another.
QByteArray identityOf(const QByteArray &path, const struct stat &st)
{
    return path + '\0' + QByteArray::number(quint64(st.st_dev)) + ' ' +
           QByteArray::number(quint64(st.st_ino)) + ' ' + QByteArray::number(qint64(st.st_size)) + ' ' +
           QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

// The hash carries the path and version, the rest is for reading: /fonts/a.ttf becomes 16 hex
// digits, a dash and a.ttf. Cutting the base at 100 bytes bounds the name at 117.
QByteArray nameFor(const QByteArray &path, const struct stat &st)
{
    const QByteArray base = path.mid(path.lastIndexOf('/') + 1).left(100);
    return hex16(identityOf(path, st)) + '-' + base;
}

// Compares the fields identityOf() writes out besides the path; the two have to stay in step, or a
// copy could carry the name of another version.
bool sameVersion(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// A copy of `from` at `to`, read-only, when `from` is still the version
// `expected` before and after the copy; nothing put in its place blocks.
bool copyFile(const QByteArray &from, const struct stat &expected, const QByteArray &to)
{
    // O_NONBLOCK lets the open return at once if a FIFO now stands at this path; the S_ISREG test
    // then refuses it.
    const int in = ::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st = {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode) || !sameVersion(st, expected)) {
        ::close(in);
        return false;
    }
    // O_EXCL makes a file listed twice fail here the second time, before the unlink below could
    // touch the first copy.
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    off_t left = st.st_size;
    while (ok && left > 0) {
        // With null offsets both descriptors' own positions advance, so the read and write
        // fallback can take over in mid-file.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t(left), 0);
        if (n > 0) {
            left -= n;
            continue;
        }
        if (n == 0)
            break; // it shrank meanwhile: found below
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) {
            ok = false;
            break;
        }
        // A file system without it: read and write.
        char buffer[1 << 16];
        const ssize_t r = ::read(in, buffer, sizeof buffer);
        if (r <= 0) {
            ok = r == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < r;) {
            const ssize_t w = ::write(out, buffer + done, std::size_t(r - done));
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            done += w > 0 ? w : 0;
        }
        left -= r;
    }
    struct stat after = {};
    // Bytes missing because the file shrank leave `left` above 0, and bytes read past the expected
    // size can take it below 0; either refuses the copy.
    ok = ok && left == 0 && ::fstat(in, &after) == 0 && sameVersion(after, expected);
    // close() stands first so that it runs even after a failure, and because it can report a late
    // write error.
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (!ok)
        ::unlink(to.constData());
    return ok;
}

void removeTree(const QByteArray &folder)
{
    QDir(QFile::decodeName(folder)).removeRecursively();
}

// The set this process uses, locked shared while it is in use.
struct Held
{
    std::mutex mutex;
    QByteArray folder;
    int fd = -1;
};

Held &held()
{
    static Held *instance = new Held; // for the whole run
    return *instance;
}

void holdSet(const QByteArray &folder)
{
    Held &h = held();
    const std::lock_guard lock(h.mutex);
    if (h.folder == folder && h.fd >= 0)
        return;
    const int fd = ::open(QByteArray(folder + '/' + kLock).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        // A cleaner of another program is taking it right now: it waits for
        // the minute a new set is kept, so this never lasts.
        ::flock(fd, LOCK_SH);
    }
    // The new set is locked before the old descriptor goes; closing that one releases its lock,
    // and other programs may then remove the old set.
    if (h.fd >= 0)
        ::close(h.fd);
    h.fd = fd;
    h.folder = folder;
}

// Whether no program holds the folder's set (or builds it): then this one
// may remove it.
bool unheld(const QByteArray &folder)
{
    const int fd = ::open(QByteArray(folder + '/' + kLock).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true; // no lock: not one of ours being made, a left-over
    // Fails while another open of the lock file holds it, shared or exclusive, this process's own
    // included.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// Removes the sets no running program uses, and what a builder that died
// left, older than a minute.
void removeLeftOvers(const QByteArray &root, const QByteArray &keep)
{
    DIR *dir = ::opendir(root.constData());
    if (!dir)
        return;
    // Collected first and deleted after closedir(), so that these removals do not change the
    // folder under readdir().
    std::vector<QByteArray> remove;
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == ".." || name == keep.mid(keep.lastIndexOf('/') + 1))
            continue;
        const QByteArray path = root + '/' + name;
        struct stat st = {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            continue;
        // The folder's own modification time counts: at 59 seconds it is passed over, at 60 its
        // lock is tried.
        if (now - st.st_mtim.tv_sec < TInterfaceFontCopies::kLeftOverSeconds)
            continue;
        if (unheld(path))
            remove.push_back(path);
    }
    ::closedir(dir);
    for (const QByteArray &path : remove)
        removeTree(path);
}

// A copy of this name in another set, to link instead of copying again.
QByteArray existingCopy(const QByteArray &root, const QByteArray &name)
{
    DIR *dir = ::opendir(root.constData());
    if (!dir)
        return {};
    QByteArray found;
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray candidate = root + '/' + entry->d_name + '/' + name;
        struct stat st = {};
        // The name holds the hash of path and version, so an equal name in a finished set is
        // enough to take it as the same content.
        if (::stat(QByteArray(root + '/' + entry->d_name + '/' + kComplete).constData(), &st) == 0 &&
            ::lstat(candidate.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
            found = candidate;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

} // namespace

QString TInterfaceFontCopies::rootFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/kvfont16/interface-font-files");
}

QByteArray TInterfaceFontCopies::copyName(const QByteArray &file)
{
    struct stat st = {};
    if (::stat(file.constData(), &st) != 0)
        return {};
    return nameFor(file, st);
}

std::optional<QByteArray> TInterfaceFontCopies::latest()
{
    const QString rootName = rootFolder();
    if (rootName.isEmpty())
        return std::nullopt;
    const QByteArray root = QFile::encodeName(rootName);
    DIR *dir = ::opendir(root.constData());
    if (!dir)
        return std::nullopt;
    QByteArray newest;
    timespec newestTime{};
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray set = root + '/' + entry->d_name;
        struct stat st = {};
        if (::stat(QByteArray(set + '/' + kComplete).constData(), &st) != 0)
            continue;
        if (newest.isEmpty() || st.st_mtim.tv_sec > newestTime.tv_sec ||
            (st.st_mtim.tv_sec == newestTime.tv_sec && st.st_mtim.tv_nsec > newestTime.tv_nsec)) {
            newest = set;
            newestTime = st.st_mtim;
        }
    }
    ::closedir(dir);
    if (newest.isEmpty())
        return std::nullopt;
    holdSet(newest);
    return newest;
}

std::optional<QByteArray> TInterfaceFontCopies::prepare(const std::vector<QByteArray> &files)
{
    const QString rootName = rootFolder();
    if (rootName.isEmpty() || !QDir().mkpath(rootName))
        return std::nullopt;
    const QByteArray root = QFile::encodeName(rootName);

    struct Source
    {
        QByteArray path;
        struct stat st;
        QByteArray name;
    };
    std::vector<Source> sources;
    QByteArray names;
    qint64 total = 0;
    for (const QByteArray &file : files) {
        struct stat st = {};
        if (::stat(file.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // Skips only this file, so a later smaller one may still fit: of 900, 200 and 100 MiB the
        // first and last are taken.
        if (total + st.st_size > kMaxCopiedBytes)
            continue;
        total += st.st_size;
        sources.push_back({file, st, nameFor(file, st)});
        // The order of the files counts too: the same files listed otherwise give another set
        // name.
        names += sources.back().name + '\n';
    }
    if (sources.empty())
        return std::nullopt;
    const QByteArray set = root + '/' + hex16(names);
    struct stat st = {};
    if (::stat(QByteArray(set + '/' + kComplete).constData(), &st) != 0) {
        // Made under a name of its own, locked while it is made, renamed
        // into place whole.
        QByteArray building = root + '/' + kBuilding + "XXXXXX";
        if (!::mkdtemp(building.data()))
            return std::nullopt;
        // unheld() probes this file, so the exclusive lock keeps other programs from removing the
        // folder during a long build.
        const int lock =
            ::open(QByteArray(building + '/' + kLock).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0444);
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
            if (lock >= 0)
                ::close(lock);
            removeTree(building);
            return std::nullopt;
        }
        int copied = 0;
        for (const Source &source : sources) {
            const QByteArray target = building + '/' + source.name;
            const QByteArray earlier = existingCopy(root, source.name);
            // A hard link shares the data, so the copy survives when the earlier set is removed.
            // If linking fails the file is copied; if that fails too, the set goes without it.
            if ((!earlier.isEmpty() && ::link(earlier.constData(), target.constData()) == 0) ||
                copyFile(source.path, source.st, target))
                ++copied;
        }
        const int marker =
            ::open(QByteArray(building + '/' + kComplete).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0444);
        const bool ok = copied > 0 && marker >= 0;
        if (marker >= 0)
            ::close(marker);
        if (!ok || ::rename(building.constData(), set.constData()) != 0) {
            // None could be copied, or another program made the same set
            // meanwhile.
            ::close(lock);
            removeTree(building);
            // A set another program finished under this name serves as well; without its marker
            // there is nothing to use.
            if (::stat(QByteArray(set + '/' + kComplete).constData(), &st) != 0)
                return std::nullopt;
        } else {
            ::close(lock);
        }
    }
    holdSet(set);
    // Comes after holdSet(), which has released the set used before, so that one can go in this
    // same pass.
    removeLeftOvers(root, set);
    return set;
}

} // namespace kv
