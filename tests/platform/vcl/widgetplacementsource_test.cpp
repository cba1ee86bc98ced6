// SPDX-License-Identifier: MIT
#include "platform/vcl/widgetplacementsource.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace kv;

namespace {

std::vector<int> Values(const WindowPlacement &p)
{
    return {p.flags, p.showCmd, p.minX, p.minY, p.maxX, p.maxY, p.left, p.top, p.right, p.bottom};
}

TEST(WidgetPlacementSource, ReportsTheNormalFrameAndTheState)
{
    QWidget window;
    const WidgetPlacementSource source(&window);
    EXPECT_EQ(source.className(), QStringLiteral("QWidget"));
    window.setGeometry(100, 120, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(source.isVisible());
    const QRect frame = window.frameGeometry();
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
    QTRY_VERIFY(window.isMaximized());
    std::vector<int> maximized = normal;
    maximized[1] = 3;
    EXPECT_EQ(Values(source.placement()), maximized); // still the normal rectangle

    window.setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
    QTRY_VERIFY(window.isMinimized());
    const WindowPlacement minimized = source.placement();
    EXPECT_EQ(minimized.showCmd, 2);
    EXPECT_EQ(minimized.flags, 2); // restores to maximised
    EXPECT_TRUE(source.applicationMinimised());
}

TEST(WidgetPlacementSource, RestoresSizePositionAndState)
{
    QWidget window;
    WidgetPlacementSource source(&window);
    WindowPlacement placement = source.placement();
    placement.left = 40;
    placement.top = 30;
    placement.right = 440;
    placement.bottom = 330;
    source.setPlacement(placement);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(40, 30));
    EXPECT_EQ(window.frameGeometry().size(), QSize(400, 300));
    EXPECT_FALSE(source.applicationMinimised());

    source.setWindowState(StoredWindowState::Maximized);
    QTRY_VERIFY(window.isMaximized());
    source.setWindowState(StoredWindowState::Minimized);
    QTRY_VERIFY(window.isMinimized());
    EXPECT_FALSE(window.isMaximized());
    source.setWindowState(StoredWindowState::Normal);
    QTRY_COMPARE(window.windowState(), Qt::WindowNoState);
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
    QTRY_COMPARE(second.frameGeometry(), first.frameGeometry());
    EXPECT_EQ(Values(source.placement()), Values(saved));
}

TEST(WidgetPlacementSource, ScreenFigures)
{
    QWidget window;
    const WidgetPlacementSource source(&window, false);
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(source.screenSize(), screen->size());
    EXPECT_EQ(source.pixelsPerInch(), qRound(screen->logicalDotsPerInch()));
    EXPECT_FALSE(source.isMainWindow());
    EXPECT_FALSE(source.isVisible());
}

} // namespace
