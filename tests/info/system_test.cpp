// SPDX-License-Identifier: MIT
#include "info/system.h"
#include "platform/vcl/qtprint.h"
#include "support/scopedenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <fcntl.h>
#include <gnu/libc-version.h>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

using namespace kv;

namespace {

// The expected texts fix two formats. Pairs with a major of 2 to 9 print as major.minor, while
// majors 10, 20 and 30 give "OS/2 " followed by a tenth of the major and then the minor, so 10 and
// 30 become "OS/2 130". The pair 20, 30 is the one exception with its own name.
TEST(SystemTexts, DosVersion)
{
    const struct
    {
        int major, minor;
        const char *text;
    } cases[] = {
        {6, 22, "6.22"},          {5, 0, "5.0"},        {9, 99, "9.99"},      {2, 36, "2.36"},
        {20, 30, "OS/2 Warp v3"}, {20, 10, "OS/2 210"}, {20, 40, "OS/2 240"}, {10, 30, "OS/2 130"},
        {30, 30, "OS/2 330"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DosVersionText(c.major, c.minor), QLatin1String(c.text)) << c.major << '.' << c.minor;
}

// The minor number is printed as it stands, without padding or dropped zeros: 10 stays "10" and 1
// stays "1".
TEST(SystemTexts, WinVersionIsMajorDotMinorInDecimal)
{
    EXPECT_EQ(WinVersionText(3, 10), QStringLiteral("3.10"));
    EXPECT_EQ(WinVersionText(6, 1), QStringLiteral("6.1"));
}

// Flags may overlap, so the order of the checks matters. The processor goes from 486 down to 286
// and falls back to "< 286"; the mode takes enhanced before standard before protected. In the
// third row WF_STANDARD wins over WF_PMODE, and WF_80x87 affects neither text.
TEST(SystemTexts, ProcessorTypeAndModeTakeTheFirstMatchingFlag)
{
    const struct
    {
        quint32 flags;
        const char *processor;
        const char *mode;
    } cases[] = {
        {WF_CPU486 | WF_CPU386, "486 or Higher", "Non-Protected"},
        {WF_CPU486 | WF_CPU386 | WF_CPU286, "486 or Higher", "Non-Protected"},
        {WF_CPU386 | WF_CPU286 | WF_STANDARD | WF_PMODE, "386", "Standard"},
        {WF_CPU286 | WF_PMODE, "286", "Protected"},
        {WF_ENHANCED | WF_PMODE, "< 286", "386 Enhanced"},
        {WF_ENHANCED | WF_STANDARD, "< 286", "386 Enhanced"},
        {WF_80x87, "< 286", "Non-Protected"},
        {0, "< 286", "Non-Protected"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ProcessorTypeText(c.flags), QLatin1String(c.processor)) << std::hex << c.flags;
        EXPECT_EQ(WinModeText(c.flags), QLatin1String(c.mode)) << std::hex << c.flags;
    }
}

// The load is (total - available) / total in percent, and exact halves go to the even neighbour:
// 7/8 is 87.5 and gives 88, 5/8 is 62.5 and gives 62. A total of 0 yields 0 instead of a division.
// The row shifted by 32 has only zeros in its low halves, so a cut to 32 bits would turn it into 0
// of 0 and give 0, not 69.
TEST(SystemTexts, MemoryLoadIsTheShareInUseRoundedHalfToEven)
{
    const struct
    {
        qint64 available, total;
        int load;
    } cases[] = {
        {100, 100, 0}, // the same figure twice: nothing in use
        {0, 100, 100}, {25, 100, 75},
        {1, 8, 88},                                 // 87.5 -> 88
        {3, 8, 62},                                 // 62.5 -> 62
        {1, 3, 67},    {5LL << 32, 16LL << 32, 69}, // beyond 32 bits: 68.75
        {10, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MemoryLoadPercent(c.available, c.total), c.load) << c.available << '/' << c.total;
}

// Usage above the limit is held at 0 percent, and -1 means no figure: that is the answer for a
// limit of 0 or a negative use. With 1023 of 1024 used about 0.1 percent is left, which reports as
// 0.
TEST(SystemTexts, FreeSharePercent)
{
    const struct
    {
        qint64 used, limit;
        int free;
    } cases[] = {
        {0, 1024, 100}, {512, 1024, 50}, {1023, 1024, 0}, {2000, 1024, 0}, {3, 0, -1}, {-1, 1024, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FreeSharePercent(c.used, c.limit), c.free) << c.used << '/' << c.limit;
}

TEST(SystemTexts, CpuInfoMapsOntoTheFlagWord)
{
    // Only the first processor block lists fpu, yet WF_80x87 is expected below, so a later block
    // without it must not clear the flag.
    const QString x86 =
        QStringLiteral("processor\t: 0\nvendor_id\t: GenuineIntel\nflags\t\t: fpu vme de pse tsc msr\n\n"
                       "processor\t: 1\nvendor_id\t: GenuineIntel\nflags\t\t: vme de\n");
    const QString x86NoFpu =
        QStringLiteral("processor\t: 0\nvendor_id\t: AuthenticAMD\nflags\t\t: vme de pse\n");
    const QString arm = QStringLiteral("processor\t: 0\nBogoMIPS\t: 48.00\nFeatures\t: fp asimd evtstrm\n");
    // Neither "half" nor "thumb" counts as floating point, so only WF_PMODE remains for this text.
    const QString armNoFp = QStringLiteral("processor\t: 0\nFeatures\t: half thumb\n");
    const struct
    {
        const QString *text;
        quint32 flags;
    } cases[] = {
        {&x86, WF_PMODE | WF_ENHANCED | WF_CPU486 | WF_80x87},
        {&x86NoFpu, WF_PMODE | WF_ENHANCED | WF_CPU486},
        {&arm, WF_PMODE | WF_80x87},
        {&armNoFp, WF_PMODE},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WinFlagsFromCpuInfo(*c.text), c.flags) << c.text->toStdString();
    EXPECT_EQ(ProcessorTypeText(WinFlagsFromCpuInfo(x86)), QStringLiteral("486 or Higher"));
    EXPECT_EQ(WinModeText(WinFlagsFromCpuInfo(x86)), QStringLiteral("386 Enhanced"));
    // The ARM flags hold WF_PMODE but neither enhanced nor standard, so the mode text falls
    // through to "Protected".
    EXPECT_EQ(WinModeText(WinFlagsFromCpuInfo(arm)), QStringLiteral("Protected"));
}

TEST(SystemTexts, VersionNumbersNamesAndMemInfo)
{
    const struct
    {
        const char *release;
        int major, minor;
    } versions[] = {
        {"6.1.0-18-amd64", 6, 1}, {"2.36", 2, 36}, {"5", 5, 0}, {"", 0, 0}, {"rc1", 0, 0},
    };
    for (const auto &v : versions) {
        // Both start at -1, a value no row expects, so a parser that left its outputs untouched
        // for "" or "rc1" would fail instead of passing by chance.
        int major = -1;
        int minor = -1;
        ParseVersionNumbers(QLatin1String(v.release), major, minor);
        EXPECT_EQ(major, v.major) << v.release;
        EXPECT_EQ(minor, v.minor) << v.release;
    }

    // The full name is the text before the first comma, with blanks and tabs trimmed from both
    // ends. The inner blank stays.
    EXPECT_EQ(FullNameFromGecos(QStringLiteral("  Anna Beispiel \t,Raum 3,0301,,")),
              QStringLiteral("Anna Beispiel"));
    EXPECT_EQ(FullNameFromGecos(QStringLiteral(",,,")), QString());
    EXPECT_EQ(TrimBlanksAndControls(QStringLiteral(" \x01\r\n \x1f")), QString());
    EXPECT_EQ(TrimBlanksAndControls(QStringLiteral("\tA b\n")), QStringLiteral("A b"));

    const QString memInfo = QStringLiteral("MemTotal:       16318112 kB\nMemFree:          812300 kB\n"
                                           "MemAvailable:   10240000 kB\nSwapTotal:             0 kB\n");
    EXPECT_EQ(MemInfoBytes(memInfo, QLatin1String("MemTotal")), 16318112LL * 1024);
    EXPECT_EQ(MemInfoBytes(memInfo, QLatin1String("MemAvailable")), 10240000LL * 1024);
    // A key that is present with the value 0 must return 0, which callers can tell apart from the
    // -1 for an absent key.
    EXPECT_EQ(MemInfoBytes(memInfo, QLatin1String("SwapTotal")), 0);
    // "Mem" starts three of the keys but equals none, so the lookup has to match the whole key.
    EXPECT_EQ(MemInfoBytes(memInfo, QLatin1String("Mem")), -1);
    EXPECT_EQ(MemInfoBytes(memInfo, QLatin1String("SwapFree")), -1);
}

TEST(SystemFigures, MemoryFiguresAreConsistentAndSixtyFourBit)
{
    TSystem system(nullptr);
    const qint64 total = system.TotalPhysMemory();
    ASSERT_GT(total, 0);
    // Available memory changes between calls, so these checks use bounds. Only the totals are
    // compared for equality: virtual memory is physical memory plus page file, and the page file
    // may be 0 on a machine without swap.
    EXPECT_GE(system.AvailPhysMemory(), 0);
    EXPECT_LE(system.AvailPhysMemory(), total);
    EXPECT_GE(system.TotalPageFile(), 0);
    EXPECT_LE(system.AvailPageFile(), system.TotalPageFile());
    EXPECT_EQ(system.TotalVirtualMemory(), total + system.TotalPageFile());
    EXPECT_LE(system.AvailVirtualMemory(), system.TotalVirtualMemory());
    EXPECT_GE(system.MemoryLoad(), 0);
    EXPECT_LT(system.MemoryLoad(), 100) << "a running system has memory left";
}

// The figure is the free share of the soft open-file limit. With the limit at 200, opening 100
// more descriptors uses up exactly half of it, so the result must fall by 50 points however many
// were open before.
TEST(SystemFigures, FreeSystemResourcesFollowTheOpenFileLimit)
{
    TSystem system(nullptr);
    struct rlimit saved
    {
    };
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    struct rlimit lowered = saved;
    // Only the soft limit is lowered. The hard limit keeps its value, so the process can raise the
    // soft one again afterwards.
    lowered.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);

    const int before = system.FreeSystemRes();
    std::vector<int> fds;
    for (int i = 0; i < 100; ++i) {
        const int fd = open("/dev/null", O_RDONLY);
        if (fd >= 0)
            fds.push_back(fd);
    }
    // This must be read while the descriptors are still open; after the loop below the figure
    // would be back at its earlier value.
    const int after = system.FreeSystemRes();
    for (int fd : fds)
        close(fd);
    // The limit is restored ahead of the assertion that follows, because a failed ASSERT leaves
    // the function at once and later tests would then run with 200.
    setrlimit(RLIMIT_NOFILE, &saved);

    ASSERT_EQ(fds.size(), 100u);
    // More than 50 percent free means fewer than 100 descriptors were in use, which leaves room
    // for the 100 opened here.
    EXPECT_GT(before, 50);
    EXPECT_LE(before, 100);
    EXPECT_EQ(before - after, 50) << before << " -> " << after;

    for (int value : {system.FreeGDIRes(), system.FreeUserRes()}) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 100);
    }
}

TEST(SystemFigures, TempDirectoryAndItsDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The component is created before TMPDIR is changed, so the blocks below pass only if the
    // directory is looked up on each call and not kept from construction.
    TSystem system(nullptr);
    {
        const ScopedEnvironment tmp("TMPDIR", QFile::encodeName(dir.path()));
        EXPECT_EQ(system.TempDirectory(), dir.path() + QLatin1Char('/'));
        const qint64 size = system.TempDiskSize();
        EXPECT_GT(size, 0);
        EXPECT_GE(system.TempFreeDisk(), 0);
        EXPECT_LE(system.TempFreeDisk(), size);
    }
    {
        // For a directory that doesn't exist the path still ends in a slash, but both disk figures
        // report -1.
        const ScopedEnvironment tmp("TMPDIR", QFile::encodeName(dir.path() + QStringLiteral("/missing")));
        EXPECT_TRUE(system.TempDirectory().endsWith(QLatin1Char('/')));
        EXPECT_EQ(system.TempDiskSize(), -1);
        EXPECT_EQ(system.TempFreeDisk(), -1);
    }
    {
        const ScopedEnvironment tmp("TMPDIR", std::nullopt);
        // Without TMPDIR the fallback is /tmp, again with the closing slash.
        EXPECT_EQ(system.TempDirectory(), QStringLiteral("/tmp/"));
    }

    EXPECT_GT(system.WindowsDiskSize(), 0);
    EXPECT_TRUE(QDir(system.SystemDirectory()).exists());
}

TEST(SystemFigures, FixedValuesAndVersions)
{
    TSystem system(nullptr);
    EXPECT_EQ(system.Mhz(), -1.0);
    EXPECT_EQ(system.ProcessorCount(), 1);
    EXPECT_EQ(system.ComputerName(), QString());
    EXPECT_EQ(system.ColorCount(), 0) << "no palette on a true-colour display";

    int major = 0;
    int minor = 0;
    // The expected DOS version is built from the running C library's version, so the test doesn't
    // depend on one release.
    ParseVersionNumbers(QString::fromLatin1(gnu_get_libc_version()), major, minor);
    EXPECT_EQ(system.DosVersion(), DosVersionText(major, minor));
    struct utsname name
    {
    };
    ASSERT_EQ(uname(&name), 0);
    ParseVersionNumbers(QString::fromLatin1(name.release), major, minor);
    // The low part carries the major number and the high part the minor, both taken from the
    // kernel release.
    EXPECT_EQ(system.WinLoVersion(), major);
    EXPECT_EQ(system.WinHiVersion(), minor);
    EXPECT_EQ(system.WinVersion(), WinVersionText(major, minor));
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(system.ProcessorType(), QStringLiteral("486 or Higher"));
    EXPECT_EQ(system.WinMode(), QStringLiteral("386 Enhanced"));
    EXPECT_TRUE(system.Coprocessor());
#endif
    // The account name differs by machine, so the test only checks that trimming it again changes
    // nothing.
    EXPECT_EQ(system.UserName(), TrimBlanksAndControls(system.UserName()));
}

// --- the message handler and dropped files ---------------------------------

class SystemHook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This recorder is in place before a test creates a TSystem, so it acts as the earlier
        // handler that a hook must chain to. It never changes the handled flag; for drops it notes
        // the value it receives.
        SetApplicationOnMessage([this](QObject *, QEvent *event, bool &handled) {
            if (event->type() == QEvent::Drop)
                previousSawDrop.push_back(handled);
            ++previousCalls;
        });
    }
    // The recorder captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { SetApplicationOnMessage({}); }

    // Runs one event through the application's handler chain.
    void Deliver(QObject *receiver)
    {
        // A plain user event is no drop, so it adds to previousCalls without touching
        // previousSawDrop.
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(receiver, &event);
    }

    static bool Drop(QWidget *target, const QStringList &paths)
    {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        mime.setUrls(urls);
        // Qt delivers a drop only to the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        // Both events start out refused, so an accepted state afterwards can only come from their
        // handling.
        enter.setAccepted(false);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        drop.setAccepted(false);
        QCoreApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    // Counts every event that reaches the recorder, including ones a test didn't send itself.
    // Tests therefore reset it right before Deliver.
    int previousCalls = 0;
    std::vector<bool> previousSawDrop;
};

TEST_F(SystemHook, ComponentsThatNeverHookedLeaveTheHandlerAlone)
{
    QObject plainOwner;
    QWidget form;
    auto *child = new QWidget(&form);
    // Three owners that must not hook: none, an object that is no widget, and a widget that sits
    // inside a form.
    for (QObject *owner : {static_cast<QObject *>(nullptr), &plainOwner, static_cast<QObject *>(child)}) {
        {
            TSystem system(owner);
            EXPECT_FALSE(system.Hooked());
        }
        previousCalls = 0;
        Deliver(&plainOwner);
        EXPECT_EQ(previousCalls, 1) << "the earlier handler still runs";
    }
    EXPECT_FALSE(AcceptsDroppedFiles(&form));
    EXPECT_FALSE(form.acceptDrops());
}

TEST_F(SystemHook, AFormOwnerHooksAndDestructionPutsBackThePreviousHandler)
{
    QWidget form;
    // Created on the heap so that the test can destroy it while the form is still alive.
    auto *system = new TSystem(&form);
    EXPECT_TRUE(system->Hooked());
    EXPECT_TRUE(AcceptsDroppedFiles(&form));
    EXPECT_TRUE(form.acceptDrops());

    previousCalls = 0;
    Deliver(&form);
    EXPECT_EQ(previousCalls, 1) << "the hook chains to the earlier handler";

    delete system;
    previousCalls = 0;
    Deliver(&form);
    // Exactly one call shows that the earlier handler is back and is neither lost nor run twice.
    EXPECT_EQ(previousCalls, 1);
    EXPECT_TRUE(AcceptsDroppedFiles(&form)) << "acceptance is never switched off";
}

TEST_F(SystemHook, DropsReplaceTheListInOrderAndAreHandled)
{
    QWidget form;
    auto *label = new QWidget(&form);
    TSystem system(&form);
    std::vector<QStringList> seen;
    system.OnDragDrop = [&](QStringList &files) { seen.push_back(files); };

    // The names are deliberately unsorted and one contains a blank, so the comparison catches both
    // reordering and a path damaged on its way through a URL.
    const QStringList first = {QStringLiteral("/tmp/c.ttf"), QStringLiteral("/tmp/a.ttf"),
                               QStringLiteral("/tmp/b b.fon")};
    EXPECT_TRUE(Drop(&form, first));
    EXPECT_EQ(system.DroppedFiles(), first);

    const QStringList second = {QStringLiteral("/home/x/z.otf")};
    EXPECT_TRUE(Drop(label, second)) << "a drop on a control of the form counts for the form";
    // Equality with the second list alone shows that a new drop replaces the earlier files and
    // doesn't append to them.
    EXPECT_EQ(system.DroppedFiles(), second);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], first);
    EXPECT_EQ(seen[1], second);
    // The earlier handler runs after the hook, with the handled flag already set.
    EXPECT_EQ(previousSawDrop, std::vector<bool>({true, true}));
}

TEST_F(SystemHook, DropsOnOtherWindowsAreNotCollected)
{
    QWidget form;
    QWidget other;
    TSystem system(&form);
    int calls = 0;
    system.OnDragDrop = [&](QStringList &) { ++calls; };
    // The other window has no component of its own, so the drop is refused, the list stays empty
    // and the callback isn't called.
    EXPECT_FALSE(Drop(&other, {QStringLiteral("/tmp/a.ttf")}));
    EXPECT_TRUE(system.DroppedFiles().isEmpty());
    EXPECT_EQ(calls, 0);
}

TEST_F(SystemHook, DraggedFilesAreAcceptedOverAnAcceptingWindow)
{
    QWidget form;
    QWidget other;
    TSystem system(&form);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.ttf"))});
    for (QWidget *target : {&form, &other}) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        enter.setAccepted(false);
        QCoreApplication::sendEvent(target, &enter);
        // Only the window whose component switched acceptance on takes the drag; the same event
        // sent to the other one stays refused.
        EXPECT_EQ(enter.isAccepted(), target == &form);
    }
}

TEST_F(SystemHook, ALaterComponentDestroyedLastStillLeavesAWorkingChain)
{
    QWidget formA;
    QWidget formB;
    auto *a = new TSystem(&formA);
    // The chain now runs from b's hook to a's hook to the recorder. Deleting a first breaks the
    // usual reverse order, which is the case tested here.
    auto *b = new TSystem(&formB);
    delete a; // puts back the handler from before a, dropping b's hook
    previousCalls = 0;
    Deliver(&formA);
    EXPECT_EQ(previousCalls, 1);
    delete b; // puts back a's hook, which now only passes on
    previousCalls = 0;
    Deliver(&formA);
    // The hook put back here belongs to a component that is already gone, so it must work without
    // it and still reach the recorder exactly once.
    EXPECT_EQ(previousCalls, 1);
}

} // namespace
