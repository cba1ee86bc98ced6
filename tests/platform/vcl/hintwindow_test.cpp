// SPDX-License-Identifier: MIT
#include "platform/vcl/hintwindow.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Restores the tool tips' palette a test changed.
class ToolTipPaletteGuard final
{
public:
    ToolTipPaletteGuard() : m_saved(QToolTip::palette()) {}
    ~ToolTipPaletteGuard() { QToolTip::setPalette(m_saved); }
    ToolTipPaletteGuard(const ToolTipPaletteGuard &) = delete;
    ToolTipPaletteGuard &operator=(const ToolTipPaletteGuard &) = delete;

private:
    QPalette m_saved;
};

} // namespace

// One window for every showing: text and place change, the window stays;
// it is placed wholly on the screen and goes after its time.
TEST(HintWindow, OneWindowForEveryShowingPlacedOnTheScreen)
{
    QWidget owner;
    THintWindow hint(&owner);
    hint.Prepare();
    const WId window = hint.winId();
    hint.ActivateHint(QPoint(40, 50), QStringLiteral("Suche : a"), 0);
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.pos(), QPoint(40, 50));
    hint.ActivateHint(QPoint(60, 70), QStringLiteral("Suche : ab (nicht gefunden)"), 0);
    EXPECT_EQ(hint.text(), QStringLiteral("Suche : ab (nicht gefunden)"));
    EXPECT_EQ(hint.pos(), QPoint(60, 70));
    EXPECT_GE(hint.width(), hint.fontMetrics().horizontalAdvance(hint.text()));
    hint.ReleaseHint();
    EXPECT_FALSE(hint.isVisible());
    hint.ActivateHint(QPoint(10, 10), QStringLiteral("Suche : b"), 0);
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.winId(), window);

    // Past the screen's right and bottom edges it moves back onto it.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    hint.ActivateHint(area.bottomRight() + QPoint(50, 50), QStringLiteral("Suche : am Rand"), 0);
    EXPECT_TRUE(area.contains(hint.frameGeometry()))
        << hint.frameGeometry().x() << "," << hint.frameGeometry().y();

    // A time: it goes by itself.
    hint.ActivateHint(QPoint(10, 10), QStringLiteral("Suche : c"), 50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hint.isVisible(); }, 5000));
}

// It is drawn in the tool tips' colours, a dark desktop's too, and a screen
// reader meets a tool tip with the hint's text.
TEST(HintWindow, ToolTipColoursAndRole)
{
    ToolTipPaletteGuard guard;
    QPalette dark = QToolTip::palette();
    dark.setColor(QPalette::ToolTipBase, QColor(32, 32, 40));
    dark.setColor(QPalette::ToolTipText, QColor(240, 240, 200));
    QToolTip::setPalette(dark);
    QWidget owner;
    THintWindow hint(&owner);
    hint.ActivateHint(QPoint(20, 20), QStringLiteral("Suche : dunkel"), 0);
    const QImage image = hint.grab().toImage();
    ASSERT_FALSE(image.isNull());
    int background = 0, light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            background += c == QColor(32, 32, 40) ? 1 : 0;
            light += c.lightness() > 150 ? 1 : 0;
        }
    EXPECT_GT(background, image.width() * image.height() / 2);
    EXPECT_GT(light, 10); // the text, light on the dark ground

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&hint);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::ToolTip);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Suche : dunkel"));
}
