// SPDX-License-Identifier: MIT
#include "platform/vcl/widgetplacementsource.h"
#include "support/eventually.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <array>
#include <climits>
#include <gtest/gtest.h>
#include <optional>

using namespace kv;

namespace {

// Flattens a placement so that one comparison covers the state and the rectangle, and a mismatch
// prints all ten numbers. The order matters to the callers: index 1 is showCmd, which the
// maximised case overwrites. The leftGiven to bottomGiven flags are left out, so two placements
// that differ just there compare equal.
std::vector<int> Values(const WindowPlacement &p)
{
    return {p.flags, p.showCmd, p.minX, p.minY, p.maxX, p.maxY, p.left, p.top, p.right, p.bottom};
}

TEST(WidgetPlacementSource, ReportsTheNormalFrameAndTheState)
{
    QWidget window;
    const WidgetPlacementSource source(&window);
    EXPECT_EQ(source.className(), QStringLiteral("QWidget"));
    // Sets the client area, without the frame. The expected edges are therefore read from
    // frameGeometry() after the window is exposed, when the window system's decorations are known,
    // and not from these numbers.
    window.setGeometry(100, 120, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(source.isVisible());
    const QRect frame = window.frameGeometry();
    // No flags, showCmd 1, and -1 for the four minimised and maximised coordinates. Right and
    // bottom are exclusive edges, left + width and top + height: a frame at 100 that is 300 wide
    // ends at 400, while QRect::right() would give 399.
    const std::vector<int> normal = {0,
                                     1,
                                     -1,
                                     -1,
                                     -1,
                                     -1,
                                     frame.left(),
                                     frame.top(),
                                     frame.left() + frame.width(),
                                     frame.top() + frame.height()};
    EXPECT_EQ(Values(source.placement()), normal);
    EXPECT_EQ(source.bounds(), frame);

    window.setWindowState(Qt::WindowMaximized);
    // The window system may answer a state change later, so the state is polled before the
    // placement is read.
    KV_ASSERT_EVENTUALLY(window.isMaximized());
    std::vector<int> maximized = normal;
    // Going from normal to maximised changes showCmd from 1 to 3 and nothing else. The rectangle
    // stays the one to restore to, not the maximised frame.
    maximized[1] = 3;
    EXPECT_EQ(Values(source.placement()), maximized); // still the normal rectangle

    // Both states at once describe a window minimised out of the maximised state. showCmd can hold
    // just one of them and reports the minimising; the maximised part survives in flags.
    window.setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
    KV_ASSERT_EVENTUALLY(window.isMinimized());
    const WindowPlacement minimized = source.placement();
    EXPECT_EQ(minimized.showCmd, 2);
    EXPECT_EQ(minimized.flags, 2); // restores to maximised
    EXPECT_TRUE(source.applicationMinimised());
}

TEST(WidgetPlacementSource, RestoresSizePositionAndState)
{
    QWidget window;
    WidgetPlacementSource source(&window);
    // Starting from the window's own placement leaves the fields that the test does not set at
    // values the source itself produced.
    WindowPlacement placement = source.placement();
    placement.left = 40;
    placement.top = 30;
    placement.right = 440;
    placement.bottom = 330;
    // Applied before the first show, as at program start. The edges describe the frame,
    // decorations included: 440 - 40 = 400 wide and 330 - 30 = 300 high, which is what
    // frameGeometry() must report below.
    source.setPlacement(placement);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(40, 30));
    EXPECT_EQ(window.frameGeometry().size(), QSize(400, 300));
    EXPECT_FALSE(source.applicationMinimised());

    source.setWindowState(StoredWindowState::Maximized);
    KV_ASSERT_EVENTUALLY(window.isMaximized());
    source.setWindowState(StoredWindowState::Minimized);
    KV_ASSERT_EVENTUALLY(window.isMinimized());
    // A new state replaces the old one: the maximised flag set a step earlier must be gone, not
    // kept beside the minimised one.
    EXPECT_FALSE(window.isMaximized());
    source.setWindowState(StoredWindowState::Normal);
    KV_ASSERT_EVENTUALLY_EQ(window.windowState(), Qt::WindowNoState);
}

TEST(WidgetPlacementSource, SavedFrameComesBackTheSameSize)
{
    // Each start restores what the last one saved: the window must not grow
    // by its frame from start to start.
    QWidget first;
    first.setGeometry(150, 160, 320, 240);
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    const WindowPlacement saved = WidgetPlacementSource(&first).placement();

    QWidget second;
    WidgetPlacementSource source(&second);
    source.setPlacement(saved);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    // Compares frames, not client areas: if the saved frame size were applied as the client size,
    // the second window would be larger by its decorations.
    KV_ASSERT_EVENTUALLY_EQ(second.frameGeometry(), first.frameGeometry());
    EXPECT_EQ(Values(source.placement()), Values(saved));
}

// The title bar is 20 pixels high in these cases. A frame at (999, 778), 585 wide, on an 800 x 600
// screen moves to 800 - 585 = 215 and 600 - 20 = 580: its full width fits, but just the title bar
// has to fit in height. A frame wider than the screen starts at the screen's left edge.
TEST(PlaceTitleBarOnScreen, MovesOnlyAsFarAsTheTitleBarNeedsAndKeepsTheSize)
{
    const QRect small(0, 0, 800, 600);
    const QRect large(0, 0, 1024, 768);
    const QRect right(1024, 0, 1280, 1024);
    const struct
    {
        const char *name;
        QRect frame;
        QList<QRect> screens;
        QPoint expected;
    } cases[] = {
        {"AlreadyOnTheScreen", {100, 50, 585, 336}, {large}, {100, 50}},
        {"OnlyTheTitleBarNeedsToBeOn", {700, 740, 300, 336}, {large}, {700, 740}},
        {"SavedOnALargerScreen", {999, 778, 585, 336}, {small}, {215, 580}},
        {"FarOffTheScreen", {-5000, -5000, 585, 336}, {small}, {0, 0}},
        {"TitleBarAboveTheScreen", {100, -10, 585, 336}, {small}, {100, 0}},
        {"WiderThanTheScreenShowsItsLeftPart", {-300, 50, 1200, 336}, {large}, {0, 50}},
        {"OnTheSecondScreen", {1500, 900, 400, 300}, {large, right}, {1500, 900}},
        {"AcrossTwoScreensGoesToTheNearer", {1000, 100, 400, 300}, {large, right}, {1024, 100}},
        {"NoScreenLeavesItAlone", {-5000, 0, 400, 300}, {}, {-5000, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = PlaceTitleBarOnScreen(c.frame, 20, c.screens);
        EXPECT_EQ(placed.topLeft(), c.expected);
        EXPECT_EQ(placed.size(), c.frame.size());
    }
}

// Unlike PlaceTitleBarOnScreen, this also limits the size. With left at INT_MAX, a 600-pixel frame
// ends up on the right screen at 1024 + 1280 - 600 = 1704. With top at INT_MAX on the first screen
// it gets 768 - 20 = 748. Sizes of zero or less become 1, and without a screen fixed limits apply.
TEST(FitFrameToScreens, AnyNumbersGiveAFrameOnTheNearestScreenAtMostItsSize)
{
    const QRect large(0, 0, 1024, 768);
    const QRect right(1024, 0, 1280, 1024);
    // 64-bit values, because hi - lo is 4294967295, which does not fit in an int.
    const qint64 lo = INT_MIN;
    const qint64 hi = INT_MAX;
    const struct
    {
        const char *name;
        qint64 left, top, width, height;
        QList<QRect> screens;
        QRect expected;
    } cases[] = {
        {"FitsAsItIs", 100, 50, 585, 336, {large}, {100, 50, 585, 336}},
        {"TheWholeRange", lo, lo, hi - lo, hi - lo, {large}, {0, 0, 1024, 768}},
        {"AMillionPixels", 0, 0, 1000000, 1000000, {large}, {0, 0, 1024, 768}},
        {"FarRightGoesToTheRightScreen", hi, 10, 600, 400, {large, right}, {1704, 10, 600, 400}},
        {"FarLeftBelowGoesToTheFirstScreen", lo, hi, 600, 400, {large, right}, {0, 748, 600, 400}},
        {"TallerThanTheRightScreenOnly", 1100, 0, 300, 2000, {large, right}, {1100, 0, 300, 1024}},
        {"NothingBecomesOnePixel", 10, 10, 0, -5, {large}, {10, 10, 1, 1}},
        {"NoScreenStaysNearTheOrigin", lo, hi, hi, hi, {}, {-16384, 16384, 8192, 8192}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitFrameToScreens(c.left, c.top, c.width, c.height, 20, c.screens), c.expected);
    }
}

// An edge that is not given comes from the current window, whose edges are 300, 200, 800 and 600.
// Without a top, 460 - 200 leaves a height of 260; without right and bottom, the size is 800 - 50
// = 750 by 600 - 60 = 540. The two bad orders differ: a right edge not beyond the left yields no
// frame at all, a bottom above the top keeps the current height of 400.
TEST(SavedFrame, EdgesTheFileDidNotGiveAreTheWindowsOwn)
{
    const QRect current(300, 200, 500, 400); // where the window system put it
    const QList<QRect> screens = {QRect(0, 0, 1024, 768)};
    // The numbers and the given flags both run left, top, right, bottom. The zeros passed for
    // edges not given must have no effect on the result.
    auto placement = [](int l, int t, int r, int b, bool lg, bool tg, bool rg, bool bg) {
        WindowPlacement p;
        p.left = l;
        p.top = t;
        p.right = r;
        p.bottom = b;
        p.leftGiven = lg;
        p.topGiven = tg;
        p.rightGiven = rg;
        p.bottomGiven = bg;
        return p;
    };
    const struct
    {
        const char *name;
        WindowPlacement placement;
        std::optional<QRect> expected;
    } cases[] = {
        {"AllGiven", placement(50, 60, 650, 460, true, true, true, true), QRect(50, 60, 600, 400)},
        {"TopNotGiven", placement(50, 0, 650, 460, true, false, true, true), QRect(50, 200, 600, 260)},
        {"RightAndBottomNotGiven", placement(50, 60, 0, 0, true, true, false, false),
         QRect(50, 60, 750, 540)},
        {"NothingGiven", placement(0, 0, 0, 0, false, false, false, false), current},
        {"RightNotRightOfLeft", placement(500, 60, 400, 460, true, true, true, true), std::nullopt},
        {"BottomAboveTopKeepsTheHeight", placement(50, 300, 650, 100, true, true, true, true),
         QRect(50, 300, 600, 400)},
        {"TheWholeRange", placement(INT_MIN, INT_MIN, INT_MAX, INT_MAX, true, true, true, true),
         QRect(0, 0, 1024, 768)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SavedFrame(c.placement, current, 20, screens), c.expected);
    }
}

// The numbers of a damaged settings file never reach the window system as
// they stand: the window is shown on the screen, at most its size, and what
// it saves next is where it then is.
TEST(WidgetPlacementSource, ExtremeNumbersGiveAShownWindowOnTheScreen)
{
    // The available geometry leaves out panels and docks, so it is a stricter bound than the full
    // screen size.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto &[l, t, r, b] : {std::array<int, 4>{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                                     std::array<int, 4>{0, 0, 1000000, 1000000}}) {
        SCOPED_TRACE(testing::Message() << l << "," << t << "," << r << "," << b);
        QWidget window;
        WidgetPlacementSource source(&window);
        WindowPlacement placement = source.placement();
        placement.left = l;
        placement.top = t;
        placement.right = r;
        placement.bottom = b;
        source.setPlacement(placement);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(available.contains(window.frameGeometry()))
            << window.frameGeometry().x() << "," << window.frameGeometry().y();
        // Reads the placement back from the shown window: what would be saved next must be a real,
        // non-empty rectangle no larger than the screen, not the extreme input.
        const WindowPlacement saved = source.placement();
        EXPECT_GT(saved.right, saved.left);
        EXPECT_LE(saved.right - saved.left, available.width());
        EXPECT_LE(saved.bottom - saved.top, available.height());
    }
}

TEST(WidgetPlacementSource, ScreenFigures)
{
    QWidget window;
    // The second argument is what isMainWindow() reports. The window is never shown here, so
    // isVisible() must be false although the widget exists.
    const WidgetPlacementSource source(&window, false);
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(source.screenSize(), screen->size());
    // Qt gives the logical resolution as a floating-point number; the source reports it rounded to
    // a whole one.
    EXPECT_EQ(source.pixelsPerInch(), qRound(screen->logicalDotsPerInch()));
    EXPECT_FALSE(source.isMainWindow());
    EXPECT_FALSE(source.isVisible());
}

} // namespace
