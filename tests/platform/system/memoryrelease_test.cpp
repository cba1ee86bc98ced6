// SPDX-License-Identifier: MIT
#include "platform/system/memoryrelease.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace kv;

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_OTHER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KV_OTHER_ALLOCATOR 1
#endif

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// 64 MiB freed in blocks below the size glibc maps on its own, each
// followed by a small block still in use, as faces leave their tables
// among the glyphs and rows that stay: the heap cannot shrink by itself.
class FreedAmongLiveBlocks
{
public:
    FreedAmongLiveBlocks()
    {
        constexpr size_t block = 32 * 1024;
        std::vector<char *> freed;
        for (int i = 0; i < 2048; ++i) {
            char *big = static_cast<char *>(std::malloc(block));
            std::memset(big, i & 0xff, block);
            freed.push_back(big);
            m_live.emplace_back(new char[64]());
        }
        m_withFreed = residentMiB();
        for (char *big : freed)
            std::free(big);
    }
    double residentWithFreed() const { return m_withFreed; }

private:
    std::vector<std::unique_ptr<char[]>> m_live;
    double m_withFreed = 0;
};

void pressKey()
{
    QObject target;
    QEvent key(QEvent::KeyPress);
    QCoreApplication::sendEvent(&target, &key);
}

TEST(ReleaseFreedMemory, FreedBlocksAmongLiveOnesGoBackToTheSystem)
{
#ifdef KV_OTHER_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    FreedAmongLiveBlocks heap;
    const double kept = residentMiB();
    ASSERT_GT(kept, heap.residentWithFreed() - 8) << "glibc gave the blocks back by itself";
    ReleaseFreedMemory();
    EXPECT_LT(residentMiB(), kept - 48);
}

TEST(ReleaseFreedMemoryWhenIdle, WaitsForTheUserToPauseThenGivesTheMemoryBack)
{
#ifdef KV_OTHER_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    FreedAmongLiveBlocks heap;
    const double kept = residentMiB();
    constexpr int idleMs = 600;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QObject> watcher(ReleaseFreedMemoryWhenIdle(*QCoreApplication::instance(), idleMs));
    // A key before the pause is over starts it again.
    QTest::qWait(350);
    const qint64 pressedAt = clock.elapsed();
    pressKey();
    QTest::qWait(int(std::max<qint64>(0, idleMs + 100 - clock.elapsed())));
    // Only a check made well before the new end of the pause tells; on a
    // machine too busy for that the first half cannot be shown.
    if (clock.elapsed() < pressedAt + idleMs - 100) {
        EXPECT_GT(residentMiB(), kept - 8) << "released while the user was still at work";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return residentMiB() < kept - 48; }, 10000));
}

TEST(ReleaseFreedMemoryWhenIdle, DeletingTheWatcherStopsIt)
{
#ifdef KV_OTHER_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    QObject *watcher = ReleaseFreedMemoryWhenIdle(*QCoreApplication::instance(), 50);
    delete watcher;
    FreedAmongLiveBlocks heap;
    const double kept = residentMiB();
    QTest::qWait(200);
    pressKey();
    EXPECT_GT(residentMiB(), kept - 8);
}

} // namespace

namespace {

// What can be had again when needed is let go of first, once per pause:
// again after the next key.
TEST(ReleaseFreedMemoryWhenIdle, LetsGoOfWhatCanBeHadAgainOncePerPause)
{
    int calls = 0;
    std::unique_ptr<QObject> watcher(
        ReleaseFreedMemoryWhenIdle(*QCoreApplication::instance(), 30, [&calls] { ++calls; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(calls, 1);
    pressKey();
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 2; }, 5000));
}

} // namespace
