// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QEvent;
class QWidget;

namespace kv {

// Processor and mode flags in the layout of the old Windows flag word; the
// processor's features on Linux are mapped onto them (WinFlagsFromCpuInfo).
constexpr quint32 WF_PMODE = 0x0001;
constexpr quint32 WF_CPU286 = 0x0002;
constexpr quint32 WF_CPU386 = 0x0004;
constexpr quint32 WF_CPU486 = 0x0008;
constexpr quint32 WF_STANDARD = 0x0010;
constexpr quint32 WF_ENHANCED = 0x0020;
constexpr quint32 WF_80x87 = 0x0400;

// Formatting rules of the system figures, free of any system query.
// "6.22", "5.0"; 20.30 is "OS/2 Warp v3"; other majors from 10 on give
// "OS/2 " + major / 10 + minor with no separator (20.10 -> "OS/2 210").
QString DosVersionText(int major, int minor);
// major "." minor, both in decimal (3, 10 -> "3.10").
QString WinVersionText(int major, int minor);
// First match: 486, 386, 286, otherwise "< 286".
QString ProcessorTypeText(quint32 winFlags);
// First match: "386 Enhanced", "Standard", "Protected", otherwise "Non-Protected".
QString WinModeText(quint32 winFlags);
// Share of memory in use, in percent, rounded to the nearest integer (an exact
// half to the even neighbour); 0 when the total is not positive.
int MemoryLoadPercent(qint64 available, qint64 total);
// Free share of a limit in percent (rounded down), or -1 when the limit is
// unknown (not positive).
int FreeSharePercent(qint64 used, qint64 limit);
// The flag word for the processor described by the text of /proc/cpuinfo.
quint32 WinFlagsFromCpuInfo(const QString &cpuInfo);
// Major and minor number at the start of a release text ("6.1.0-18-amd64" -> 6, 1);
// missing parts read 0.
void ParseVersionNumbers(const QString &release, int &major, int &minor);
// The text without leading and trailing characters of code 0 to 32.
QString TrimBlanksAndControls(const QString &text);
// The full name in a passwd comment field: its first comma-separated part, trimmed.
QString FullNameFromGecos(const QString &gecos);
// Reads one "Key:   1234 kB" figure of /proc/meminfo in bytes; -1 when missing.
qint64 MemInfoBytes(const QString &memInfo, QLatin1String key);

// The application's message handler: it sees every event the application
// delivers, before the receiver does, and may mark it handled (the event is then
// not delivered). Empty means no handler.
using TMessageEvent = std::function<void(QObject *receiver, QEvent *event, bool &handled)>;
TMessageEvent ApplicationOnMessage();
void SetApplicationOnMessage(TMessageEvent handler);

// Lets the window accept files dragged from the desktop; a drop of files then
// reaches the application's message handler as a QEvent::Drop for a widget of
// that window. Acceptance stays until the window is gone or it is switched off.
void DragAcceptFiles(QWidget *window, bool accept);
bool AcceptsDroppedFiles(const QWidget *window);

using TDragDropEvent = std::function<void(QStringList &files)>;

// A non-visual component answering questions about the running system. Every
// property read queries the system afresh.
//
// The Windows figures stand for these Linux ones:
// - memory: /proc/meminfo; physical = MemTotal / MemAvailable, page file = swap
//   (SwapTotal / SwapFree), virtual = both together; bytes, 64-bit.
// - FreeSystemRes: free share of this process's open-file limit (RLIMIT_NOFILE
//   against the descriptors open in /proc/self/fd).
// - FreeGDIRes: free share of this process's memory-map limit
//   (/proc/sys/vm/max_map_count against the mappings in /proc/self/maps); window
//   surfaces, pixmaps and fonts all take mappings.
// - FreeUserRes: free share of the system's task limit (/proc/sys/kernel/threads-max
//   against the tasks counted in /proc/loadavg).
//   Each is -1 when the figures cannot be read.
// - WindowsDirectory "/usr"; SystemDirectory the directory that holds the C library;
//   TempDirectory from TMPDIR, else /tmp, ending with "/".
// - disk figures: statvfs of the file system holding the directory; -1 when the
//   directory does not exist.
// - UserName: full name of the account (passwd comment field); CompanyName: first
//   line of /etc/organization, empty when there is none.
// - ProcessorType, Coprocessor, WinMode: /proc/cpuinfo mapped onto the flag word.
// - WinVersion: the kernel release (uname), WinLoVersion its major number,
//   WinHiVersion its minor number; DosVersion: the C library's version.
class TSystem final : public QObject
{
    Q_OBJECT

public:
    // When the owner is a window: it and the application's main window accept
    // dropped files, and the component hooks the application's message handler.
    explicit TSystem(QObject *owner);
    // Puts back the message handler that was there before this component hooked;
    // a component that never hooked leaves the handler as it is.
    ~TSystem() override;

    TDragDropEvent OnDragDrop;

    int ColorCount() const;
    bool Hide() const { return m_hide; }
    void SetHide(bool hide);

    qint64 TotalPhysMemory() const;
    qint64 AvailPhysMemory() const;
    qint64 TotalPageFile() const;
    qint64 AvailPageFile() const;
    qint64 TotalVirtualMemory() const;
    qint64 AvailVirtualMemory() const;
    int MemoryLoad() const;

    int FreeSystemRes() const;
    int FreeGDIRes() const;
    int FreeUserRes() const;

    QString WindowsDirectory() const;
    QString SystemDirectory() const;
    QString TempDirectory() const;
    qint64 TempDiskSize() const;
    qint64 TempFreeDisk() const;
    qint64 WindowsDiskSize() const;
    qint64 WindowsFreeDisk() const;

    QString UserName() const;
    QString CompanyName() const;
    QString ComputerName() const { return QString(); }

    bool Coprocessor() const;
    QString ProcessorType() const;
    int ProcessorCount() const { return 1; }
    double Mhz() const { return -1.0; }

    QString DosVersion() const;
    int WinHiVersion() const;
    int WinLoVersion() const;
    QString WinVersion() const;
    QString WinMode() const;

    // The names of the last drop, in order.
    const QStringList &DroppedFiles() const { return m_files; }
    bool Hooked() const { return m_hooked; }

private:
    void messageHook(QObject *receiver, QEvent *event, bool &handled);

    QStringList m_files;
    bool m_hide = false;
    bool m_hooked = false;
    TMessageEvent m_previous;
    // Shared with the installed hook, which runs this component while it lives.
};

// The application's main window, shown and hidden by TSystem::SetHide and made to
// accept dropped files; nullptr when there is none.
QWidget *ApplicationWindow();

} // namespace kv
