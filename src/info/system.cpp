// SPDX-License-Identifier: MIT
#include "info/system.h"

#include "platform/vcl/application.h"
#include "platform/vcl/events.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <cmath>
#include <dlfcn.h>
#include <gnu/libc-version.h>
#include <memory>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace kv {

// ---------------------------------------------------------------------------
// Formatting rules

QString DosVersionText(int major, int minor)
{
    // DosVersion feeds in the numbers of the C library, which take this path: 2 and 31 give
    // "2.31".
    if (major < 10)
        return QString::number(major) + QLatin1Char('.') + QString::number(minor);
    // This pair has to be tested before the general rule below, which would turn 20 and 30 into
    // "OS/2 230".
    if (major == 20 && minor == 30)
        return QStringLiteral("OS/2 Warp v3");
    return QStringLiteral("OS/2 ") + QString::number(major / 10) + QString::number(minor);
}

QString WinVersionText(int major, int minor)
{
    return QString::number(major) + QLatin1Char('.') + QString::number(minor);
}

// Tested from the newest processor down, so the highest flag present decides. Flags without a
// processor bit, which WinFlagsFromCpuInfo returns for a machine that is not x86, end at "< 286".
QString ProcessorTypeText(quint32 winFlags)
{
    if (winFlags & WF_CPU486)
        return QStringLiteral("486 or Higher");
    if (winFlags & WF_CPU386)
        return QStringLiteral("386");
    if (winFlags & WF_CPU286)
        return QStringLiteral("286");
    return QStringLiteral("< 286");
}

// Enhanced mode must come first, because the protected-mode flag is set along with it. With the
// flags made here an x86 machine reads "386 Enhanced" and others "Protected".
QString WinModeText(quint32 winFlags)
{
    if (winFlags & WF_ENHANCED)
        return QStringLiteral("386 Enhanced");
    if (winFlags & WF_STANDARD)
        return QStringLiteral("Standard");
    if (winFlags & WF_PMODE)
        return QStringLiteral("Protected");
    return QStringLiteral("Non-Protected");
}

int MemoryLoadPercent(qint64 available, qint64 total)
{
    // Also catches the -1 that stands for an unknown total, and avoids a division by zero.
    if (total <= 0)
        return 0;
    // With 3 of 8 GiB available, 62.5 percent is in use, and the half rounds to the even 62. The
    // final bound covers an available figure above the total or below zero.
    const double used = double(total - available) / double(total) * 100.0;
    // nearbyint rounds in the default mode: to nearest, halves to even.
    const double rounded = std::nearbyint(used);
    return int(qBound(0.0, rounded, 100.0));
}

// Below zero means unknown and 0 means used up; ShowResource treats the two differently. The
// product comes before the division, since the share alone would be cut to 0. The result rounds
// down: 1 used of 1024 leaves 99, not 100.
int FreeSharePercent(qint64 used, qint64 limit)
{
    if (limit <= 0 || used < 0)
        return -1;
    if (used >= limit)
        return 0;
    return int((limit - used) * 100 / limit);
}

quint32 WinFlagsFromCpuInfo(const QString &cpuInfo)
{
    // The first processor's block is enough: all cores of a machine share these.
    QString flags;
    QString features;
    bool x86 = false;
    const QStringList lines = cpuInfo.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // A blank line ends a processor's block, but it counts only once a flag line was found.
        // Earlier blank lines are passed over.
        if (line.trimmed().isEmpty() && (!flags.isEmpty() || !features.isEmpty()))
            break;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1);
        // The whole key is compared, so a key that merely ends in "flags" is not mistaken for this
        // one.
        if (key == QLatin1String("flags")) {
            flags = value;
            x86 = true;
        } else if (key == QLatin1String("vendor_id")) {
            x86 = true;
        } else if (key == QLatin1String("Features")) {
            features = value;
        }
    }
    quint32 result = WF_PMODE; // Linux always runs in protected mode
    const QStringList flagList =
        QString(flags + QLatin1Char(' ') + features).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (x86) {
        // Linux needs at least a 486; paging with virtual 8086 support is the
        // "enhanced" mode of the old system.
        result |= WF_CPU486 | WF_ENHANCED;
        // The list is searched for whole words, so a longer flag name that contains "fpu" does not
        // count.
        if (flagList.contains(QLatin1String("fpu")))
            result |= WF_80x87;
    } else if (flagList.contains(QLatin1String("fp")) || flagList.contains(QLatin1String("vfp")) ||
               flagList.contains(QLatin1String("fpu"))) {
        result |= WF_80x87;
    }
    return result;
}

void ParseVersionNumbers(const QString &release, int &major, int &minor)
{
    // The second number is optional and the rest is ignored: "6.8.0-45-generic" gives 6 and 8, "6"
    // gives 6 and 0, and a text without a leading number gives 0 and 0.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = re.match(release);
    major = m.hasMatch() ? m.captured(1).toInt() : 0;
    minor = m.hasMatch() && m.hasCaptured(2) ? m.captured(2).toInt() : 0;
}

QString TrimBlanksAndControls(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Everything up to code 32 is dropped at both ends, control characters included, while blanks
    // inside the text stay. For a text of blanks only, begin reaches end and the result is empty.
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QString FullNameFromGecos(const QString &gecos)
{
    // The fields of this account entry are separated by commas and the first holds the full name,
    // so "Name,Room 7" gives "Name".
    return TrimBlanksAndControls(gecos.section(QLatin1Char(','), 0, 0));
}

// Returns -1 when the key is missing or its value is no number. The key must match all of the text
// before the colon. "MemTotal:  2048 kB" gives 2097152.
qint64 MemInfoBytes(const QString &memInfo, QLatin1String key)
{
    const QStringList lines = memInfo.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0 || QStringView(line).left(colon) != key)
            continue;
        const QStringList parts = line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return -1;
        bool ok = false;
        const qint64 value = parts.at(0).toLongLong(&ok);
        if (!ok)
            return -1;
        const bool kilobytes = parts.size() > 1 && parts.at(1) == QLatin1String("kB");
        return kilobytes ? value * 1024 : value;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// The application's message handler and file drops

namespace {

// The mark is stored on the window itself as a dynamic property, so it vanishes with the window
// and no separate list has to be kept up to date.
const char *const kAcceptFilesProperty = "kvAcceptFiles";

bool hasLocalFiles(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl &url : urls)
        if (url.isLocalFile())
            return true;
    return false;
}

// One event filter on the application runs the current message handler for
// every event; it also accepts dragged files over windows that take them.
class MessageDispatcher final : public QObject
{
public:
    TMessageEvent handler;

    static MessageDispatcher *Instance()
    {
        static QPointer<MessageDispatcher> instance;
        QCoreApplication *app = QCoreApplication::instance();
        // Made on first use as a child of the application. The guarded pointer turns null when the
        // application goes, so a later application gets its own dispatcher. Without an application
        // the result is null.
        if (!instance && app) {
            instance = new MessageDispatcher(app);
            app->installEventFilter(instance);
        }
        return instance;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // Enter and move events share a base class, so one cast serves both. The drop itself is
        // not dealt with here; it goes on to the handler, where TSystem collects the files.
        if (type == QEvent::DragEnter || type == QEvent::DragMove) {
            auto *widget = qobject_cast<QWidget *>(watched);
            auto *drag = static_cast<QDragMoveEvent *>(event);
            // The mark sits on the top-level window, so a drag over any child widget is checked
            // through window(). Returning true keeps the child from refusing the drag.
            if (widget && AcceptsDroppedFiles(widget->window()) && hasLocalFiles(drag->mimeData())) {
                drag->acceptProposedAction();
                return true;
            }
        }
        if (!handler)
            return false;
        // A copy: the handler may replace itself while it runs.
        const TMessageEvent current = handler;
        // Starts as false, so a handler that leaves it alone lets the event travel on. Setting it
        // to true stops the normal delivery.
        bool handled = false;
        current(watched, event, handled);
        return handled;
    }

private:
    explicit MessageDispatcher(QObject *parent) : QObject(parent) {}
};

// Without an application there is nothing to deliver; the handler is kept here.
TMessageEvent g_handlerWithoutApp;

} // namespace

// Returns a copy. Whoever installs a handler should fetch the current one first and call it from
// the new one, as TSystem does, or the earlier handler falls silent.
TMessageEvent ApplicationOnMessage()
{
    if (MessageDispatcher *d = MessageDispatcher::Instance())
        return d->handler;
    return g_handlerWithoutApp;
}

void SetApplicationOnMessage(TMessageEvent handler)
{
    if (MessageDispatcher *d = MessageDispatcher::Instance())
        d->handler = std::move(handler);
    else
        g_handlerWithoutApp = std::move(handler);
}

void DragAcceptFiles(QWidget *window, bool accept)
{
    // TSystem passes the main window without checking it, and that may be null.
    if (!window)
        return;
    // Called only to make sure the event filter is installed; without it no drag would be accepted
    // for the window.
    MessageDispatcher::Instance();
    window->setProperty(kAcceptFilesProperty, accept);
    window->setAcceptDrops(accept);
}

bool AcceptsDroppedFiles(const QWidget *window)
{
    return window && window->property(kAcceptFilesProperty).toBool();
}

QWidget *ApplicationWindow()
{
    TApplication *app = Application();
    return app ? app->MainForm() : nullptr;
}

// ---------------------------------------------------------------------------
// TSystem

namespace {

// An unreadable file gives an empty text, which the parsers below turn into their "unknown"
// result.
QString readTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The files read here end with a line break, so the text is trimmed before the conversion. A
// missing file or a text that is no number gives -1.
qint64 readNumberFile(const QString &path)
{
    bool ok = false;
    const qint64 value = readTextFile(path).trimmed().toLongLong(&ok);
    return ok ? value : -1;
}

struct MemoryFigures
{
    // In bytes; -1 marks a figure that could not be read.
    qint64 physTotal = -1, physAvail = -1, swapTotal = -1, swapFree = -1;
};

MemoryFigures readMemory()
{
    const QString info = readTextFile(QStringLiteral("/proc/meminfo"));
    MemoryFigures m;
    m.physTotal = MemInfoBytes(info, QLatin1String("MemTotal"));
    m.physAvail = MemInfoBytes(info, QLatin1String("MemAvailable"));
    if (m.physAvail < 0) // kernels before 3.14
        m.physAvail = MemInfoBytes(info, QLatin1String("MemFree"));
    m.swapTotal = MemInfoBytes(info, QLatin1String("SwapTotal"));
    m.swapFree = MemInfoBytes(info, QLatin1String("SwapFree"));
    return m;
}

// An unknown part counts as nothing, so a known part still gives a result. Only when both are
// unknown does -1 come back.
qint64 sum(qint64 a, qint64 b)
{
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return a + b;
}

qint64 countLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Line breaks are counted, so a last line without one would not be included.
    const QByteArray data = file.readAll();
    return data.count('\n');
}

quint32 readWinFlags()
{
    return WinFlagsFromCpuInfo(readTextFile(QStringLiteral("/proc/cpuinfo")));
}

void kernelVersion(int &major, int &minor)
{
    struct utsname name
    {
    };
    if (uname(&name) != 0) {
        major = minor = 0;
        return;
    }
    ParseVersionNumbers(QString::fromLocal8Bit(name.release), major, minor);
}

enum class DiskFigure
{
    Size,
    Free
};

qint64 diskBytes(const QString &directory, DiskFigure figure)
{
    // An empty name must be refused explicitly, because QDir takes it for the current directory.
    if (directory.isEmpty() || !QDir(directory).exists())
        return -1;
    struct statvfs fs
    {
    };
    if (statvfs(QFile::encodeName(directory).constData(), &fs) != 0)
        return -1;
    // f_bavail counts the blocks open to ordinary users, without those reserved for the system.
    // Both counts are in units of f_frsize: 1,000,000 blocks of 4096 bytes make 4,096,000,000,
    // which needs the 64-bit arithmetic.
    const qint64 blocks = figure == DiskFigure::Size ? qint64(fs.f_blocks) : qint64(fs.f_bavail);
    return qint64(fs.f_frsize) * blocks;
}

} // namespace

TSystem::TSystem(QObject *owner) : QObject(owner)
{
    auto *form = qobject_cast<QWidget *>(owner);
    // Without a top-level window as owner the component still delivers its figures, but it hooks
    // no messages and takes no files.
    if (!form || !form->isWindow())
        return;
    DragAcceptFiles(form, true);
    DragAcceptFiles(ApplicationWindow(), true);
    // The current handler must be fetched before the new one is set, otherwise the chain would
    // lead back to this component.
    m_previous = ApplicationOnMessage();
    // The hook may outlive this component when a later one chained to it; it is
    // bound to this component, and once that is gone it only passes messages on.
    TMessageEvent previous = m_previous;
    SetApplicationOnMessage(
        [self = QPointer<TSystem>(this), previous](QObject *receiver, QEvent *event, bool &handled) {
            if (self) {
                self->messageHook(receiver, event, handled);
                return;
            }
            if (previous)
                previous(receiver, event, handled);
        });
    m_hooked = true;
}

TSystem::~TSystem()
{
    // Only a component that installed a hook restores the earlier handler. One that did not would
    // otherwise overwrite the active handler with an empty one.
    if (m_hooked)
        SetApplicationOnMessage(m_previous);
}

void TSystem::messageHook(QObject *receiver, QEvent *event, bool &handled)
{
    if (event->type() == QEvent::Drop) {
        auto *widget = qobject_cast<QWidget *>(receiver);
        auto *drop = static_cast<QDropEvent *>(event);
        if (widget && AcceptsDroppedFiles(widget->window()) && hasLocalFiles(drop->mimeData())) {
            // The list holds the files of the latest drop only. Links that are not local files are
            // left out.
            m_files.clear();
            const QList<QUrl> urls = drop->mimeData()->urls();
            for (const QUrl &url : urls)
                if (url.isLocalFile())
                    m_files.append(url.toLocalFile());
            drop->acceptProposedAction();
            // Marks the drop as dealt with before the callback runs, so the widget under the mouse
            // does not receive it as well, even when no callback is set.
            handled = true;
            if (OnDragDrop)
                InvokeHandler([this] { OnDragDrop(m_files); });
        }
    }
    // The earlier handler sees each event too, also a drop already taken here; the flag tells it
    // so.
    if (m_previous)
        m_previous(receiver, event, handled);
}

int TSystem::ColorCount() const
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const QScreen *screen = app ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return 0;
    // Only displays of up to 8 bits per pixel work through a palette.
    const int depth = screen->depth();
    // A depth of 8 gives 256 colours. A depth of 24 gives 0, meaning that no palette is in use.
    return depth > 0 && depth <= 8 ? 1 << depth : 0;
}

void TSystem::SetHide(bool hide)
{
    // The wish is stored even when there is no main window to apply it to.
    m_hide = hide;
    if (QWidget *window = ApplicationWindow())
        window->setVisible(!hide);
}

qint64 TSystem::TotalPhysMemory() const
{
    return readMemory().physTotal;
}
qint64 TSystem::AvailPhysMemory() const
{
    return readMemory().physAvail;
}
qint64 TSystem::TotalPageFile() const
{
    // Unknown swap is reported as 0, so that it can be added to other figures. The physical
    // figures keep -1 for unknown.
    return qMax<qint64>(0, readMemory().swapTotal);
}
qint64 TSystem::AvailPageFile() const
{
    return qMax<qint64>(0, readMemory().swapFree);
}

qint64 TSystem::TotalVirtualMemory() const
{
    // One reading serves both parts of the sum. Separate calls would each read the file again and
    // could mix two moments.
    const MemoryFigures m = readMemory();
    return sum(m.physTotal, m.swapTotal);
}

qint64 TSystem::AvailVirtualMemory() const
{
    const MemoryFigures m = readMemory();
    return sum(m.physAvail, m.swapFree);
}

int TSystem::MemoryLoad() const
{
    // One reading for both figures, so that they belong together.
    const MemoryFigures m = readMemory();
    return MemoryLoadPercent(sum(m.physAvail, m.swapFree), sum(m.physTotal, m.swapTotal));
}

int TSystem::FreeSystemRes() const
{
    struct rlimit limit
    {
    };
    // The soft limit is used, the one at which opening a file fails. Without a limit there is no
    // share to work out, so the figure is unknown.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    // The entries are links, many of them to pipes and sockets; the System filter keeps those in
    // the list. With 25 entries and a limit of 1024, 24 count as used and the result is 97.
    const QStringList open = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    if (open.isEmpty())
        return -1;
    // The listing itself holds one descriptor while it runs.
    return FreeSharePercent(open.size() - 1, qint64(limit.rlim_cur));
}

int TSystem::FreeGDIRes() const
{
    // Each line of the maps file is one memory mapping of this process, set against the kernel's
    // limit per process: 500 of 65530 leaves 99 percent.
    return FreeSharePercent(countLines(QStringLiteral("/proc/self/maps")),
                            readNumberFile(QStringLiteral("/proc/sys/vm/max_map_count")));
}

int TSystem::FreeUserRes() const
{
    // /proc/loadavg: "0.10 0.20 0.30 running/total lastpid"
    const QStringList parts = readTextFile(QStringLiteral("/proc/loadavg")).split(QLatin1Char(' '));
    qint64 tasks = -1;
    if (parts.size() > 3) {
        bool ok = false;
        // The fourth field looks like "2/1500", and the part after the slash is the number of
        // tasks in the whole system. With a limit of 120000 that leaves 98 percent.
        tasks = parts.at(3).section(QLatin1Char('/'), 1, 1).toLongLong(&ok);
        if (!ok)
            tasks = -1;
    }
    return FreeSharePercent(tasks, readNumberFile(QStringLiteral("/proc/sys/kernel/threads-max")));
}

QString TSystem::WindowsDirectory() const
{
    return QStringLiteral("/usr");
}

QString TSystem::SystemDirectory() const
{
    Dl_info info{};
    // Asks the loader which file holds a function of the C library, and takes that file's
    // directory as the system directory. This finds the right place on systems that keep libraries
    // in a subdirectory per architecture.
    if (dladdr(reinterpret_cast<void *>(&gnu_get_libc_version), &info) != 0 && info.dli_fname) {
        const QString path = QFile::decodeName(info.dli_fname);
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash > 0)
            return path.left(slash);
    }
    return QStringLiteral("/usr/lib");
}

QString TSystem::TempDirectory() const
{
    // TMPDIR when set, else /tmp; the directory need not exist.
    QString path = qEnvironmentVariable("TMPDIR");
    if (path.isEmpty())
        path = QStringLiteral("/tmp");
    // Cleaning removes doubled and trailing slashes, then exactly one is put back: "/var//tmp/"
    // gives "/var/tmp/". The root stays "/", hence the check before appending.
    path = QDir::cleanPath(path);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

qint64 TSystem::TempDiskSize() const
{
    return diskBytes(TempDirectory(), DiskFigure::Size);
}
qint64 TSystem::TempFreeDisk() const
{
    return diskBytes(TempDirectory(), DiskFigure::Free);
}
qint64 TSystem::WindowsDiskSize() const
{
    return diskBytes(WindowsDirectory(), DiskFigure::Size);
}
qint64 TSystem::WindowsFreeDisk() const
{
    return diskBytes(WindowsDirectory(), DiskFigure::Free);
}

QString TSystem::UserName() const
{
    const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // The system may give no size hint and return -1; 16384 bytes are used then.
    QByteArray buffer(size > 0 ? int(size) : 16384, '\0');
    struct passwd entry
    {
    };
    struct passwd *result = nullptr;
    // A user without an entry is no error for this call but leaves result null, so both are
    // checked. The strings point into buffer and are copied into a QString before it goes out of
    // scope.
    if (getpwuid_r(getuid(), &entry, buffer.data(), size_t(buffer.size()), &result) != 0 || !result ||
        !result->pw_gecos)
        return QString();
    return FullNameFromGecos(QString::fromLocal8Bit(result->pw_gecos)).left(255);
}

QString TSystem::CompanyName() const
{
    // Only the first line counts. A missing file gives an empty name.
    const QString text = readTextFile(QStringLiteral("/etc/organization"));
    return TrimBlanksAndControls(text.section(QLatin1Char('\n'), 0, 0)).left(255);
}

bool TSystem::Coprocessor() const
{
    return readWinFlags() & WF_80x87;
}
QString TSystem::ProcessorType() const
{
    return ProcessorTypeText(readWinFlags());
}
QString TSystem::WinMode() const
{
    return WinModeText(readWinFlags());
}

QString TSystem::DosVersion() const
{
    int major = 0;
    int minor = 0;
    ParseVersionNumbers(QString::fromLatin1(gnu_get_libc_version()), major, minor);
    return DosVersionText(major, minor);
}

int TSystem::WinHiVersion() const
{
    int major = 0;
    int minor = 0;
    kernelVersion(major, minor);
    // The high part is the minor number and the low part the major one, as in the version word of
    // 16-bit Windows. Kernel 6.8 gives 8 here and 6 from WinLoVersion.
    return minor;
}

int TSystem::WinLoVersion() const
{
    int major = 0;
    int minor = 0;
    kernelVersion(major, minor);
    return major;
}

QString TSystem::WinVersion() const
{
    int major = 0;
    int minor = 0;
    // If the kernel gives no version, both numbers are 0 and the text reads "0.0".
    kernelVersion(major, minor);
    return WinVersionText(major, minor);
}

} // namespace kv
