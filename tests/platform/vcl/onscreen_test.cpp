// SPDX-License-Identifier: MIT
#include "platform/vcl/onscreen.h"
#include "support/eventually.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace kv;

namespace {

std::string text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A block of content that asks for `wanted` pixels of height and makes do
// with `least`.
class Block final : public QWidget
{
public:
    Block(QWidget *parent, int wanted, int least) : QWidget(parent), m_wanted(wanted)
    {
        setMinimumHeight(least);
    }
    QSize sizeHint() const override { return QSize(200, m_wanted); }

private:
    int m_wanted;
};

// A dialog of a top part and a part below it that shows on demand, as the
// print dialog's options do.
struct GrowingDialog
{
    QDialog dialog;
    Block *lower = nullptr;

    GrowingDialog(int lowerWanted, int lowerLeast)
    {
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new Block(&dialog, 100, 100));
        lower = new Block(&dialog, lowerWanted, lowerLeast);
        lower->hide();
        layout->addWidget(lower);
    }
};

} // namespace

TEST(OnScreen, AFrameIsMovedIntoTheAreaAndShrunkOnlyAsFarAsItsContentAllows)
{
    const QRect area(0, 0, 1000, 700);
    const struct
    {
        const char *what;
        QRect frame;
        QSize minimum;
        QRect expected;
    } cases[] = {
        {"inside stays", {100, 100, 300, 200}, {10, 10}, {100, 100, 300, 200}},
        {"past the bottom moves up", {100, 600, 300, 200}, {10, 10}, {100, 500, 300, 200}},
        {"past the right moves left", {900, 100, 300, 200}, {10, 10}, {700, 100, 300, 200}},
        {"above and left moves in", {-50, -20, 300, 200}, {10, 10}, {0, 0, 300, 200}},
        {"past the bottom right corner", {950, 650, 300, 200}, {10, 10}, {700, 500, 300, 200}},
        {"taller than the area shrinks to it", {100, 300, 300, 900}, {10, 400}, {100, 0, 300, 700}},
        {"wider than the area shrinks to it", {-10, 10, 1200, 100}, {500, 10}, {0, 10, 1000, 100}},
        {"too large for its content keeps the top left in the area",
         {300, 300, 300, 900},
         {10, 800},
         {300, 0, 300, 800}},
        {"too wide for its content sticks out at the right",
         {500, 0, 1400, 100},
         {1300, 10},
         {0, 0, 1300, 100}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(FitFrameIntoArea(c.frame, area, c.minimum)), text(c.expected)) << c.what;

    // An area elsewhere on the desktop (a second screen, a panel at the top).
    const QRect second(1920, 40, 1280, 984);
    EXPECT_EQ(text(FitFrameIntoArea(QRect(3000, 0, 400, 300), second, QSize(1, 1))),
              text(QRect(2800, 40, 400, 300)));
    // Without a screen nothing moves.
    EXPECT_EQ(text(FitFrameIntoArea(QRect(-5, -5, 10, 10), QRect(), QSize(1, 1))),
              text(QRect(-5, -5, 10, 10)));
}

// The expanded print dialog ran past the bottom of the screen when its
// parent was low: a dialog that grows while it is shown moves up into it.
TEST(OnScreen, ADialogThatGrowsWhileShownStaysWhollyOnTheScreen)
{
    KeepDialogsOnScreen();
    const QRect area = screenArea();
    QWidget parent;
    parent.setGeometry(area.left() + 20, area.bottom() - 150, 400, 100);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    GrowingDialog grows(300, 300);
    grows.dialog.setParent(&parent, Qt::Dialog);
    grows.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grows.dialog));
    EXPECT_TRUE(area.contains(grows.dialog.frameGeometry())) << text(grows.dialog.frameGeometry());

    grows.lower->show(); // "Options >>"
    KV_ASSERT_EVENTUALLY(grows.dialog.height() >= 400);
    EXPECT_TRUE(area.contains(grows.dialog.frameGeometry()))
        << text(grows.dialog.frameGeometry()) << " in " << text(area);
}

// One that would be taller than the screen is made as tall as the screen
// where its content can shrink, and keeps its top on the screen otherwise.
TEST(OnScreen, ADialogTallerThanTheScreenShrinksToItOrKeepsItsTopOnIt)
{
    KeepDialogsOnScreen();
    const QRect area = screenArea();
    for (const bool shrinkable : {true, false}) {
        GrowingDialog tall(area.height() + 200, shrinkable ? 50 : area.height() + 100);
        tall.lower->show();
        // A dialog that sizes itself to its content, as the progress does.
        tall.dialog.resize(tall.dialog.sizeHint());
        tall.dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tall.dialog));
        const QRect frame = tall.dialog.frameGeometry();
        if (shrinkable) {
            EXPECT_TRUE(area.contains(frame)) << text(frame) << " in " << text(area);
        } else {
            EXPECT_EQ(frame.top(), area.top()) << text(frame);
            EXPECT_GT(frame.height(), area.height()) << text(frame);
        }
        EXPECT_GE(frame.left(), area.left()) << text(frame);
    }
}

// Qt keeps a dialog on the screen only where it centres it itself; a box
// put somewhere comes up wholly on the screen too.
TEST(OnScreen, AMessageBoxPlacedOffTheScreenComesUpOnIt)
{
    KeepDialogsOnScreen();
    const QRect area = screenArea();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Titel"), QStringLiteral("Ein Text"),
                    QMessageBox::Ok);
    box.adjustSize();
    box.move(area.right() - 20, area.bottom() - 10);
    QRect shown;
    QTimer::singleShot(0, &box, [&] {
        shown = box.frameGeometry();
        box.accept();
    });
    box.exec();
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(area.contains(shown)) << text(shown) << " in " << text(area);
}

// A window that is no dialog (the help window) asks for it once.
TEST(OnScreen, AnotherWindowIsKeptOnTheScreenWhenItAsks)
{
    const QRect area = screenArea();
    for (const bool kept : {false, true}) {
        QWidget window;
        window.resize(300, 200);
        window.move(area.right() - 100, area.bottom() - 50);
        if (kept)
            KeepOnScreen(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(area.contains(window.frameGeometry()), kept) << text(window.frameGeometry());
        if (kept) {
            window.resize(500, 400);
            EXPECT_TRUE(area.contains(window.frameGeometry())) << text(window.frameGeometry());
        }
    }
}
