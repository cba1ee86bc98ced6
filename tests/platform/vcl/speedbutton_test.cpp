// SPDX-License-Identifier: MIT
#include "platform/vcl/speedbutton.h"
#include "qtprint.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Clicks a speed button inside a small parent window and checks its state at the moment OnClick
// runs, then its hint and glyph. The fixture's handler appends Down() to downSeenByHandler, so
// that list records both how many clicks were raised and what each one saw. GroupIndex and
// AllowAllUp, set by the single tests, decide whether the button toggles, shares a group or
// springs back. The glyph test reads its pictures below the directory named by KV_SOURCE_DIR,
// which must therefore be set.
QString dataFile(const char *name)
{
    return QString::fromLocal8Bit(qgetenv("KV_SOURCE_DIR")) + QStringLiteral("/tests/platform/vcl/data/") +
           QLatin1String(name);
}

class SpeedButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent.resize(200, 50);
        button = new TSpeedButton(&parent);
        button->setGeometry(0, 0, 32, 32);
        button->OnClick = [this](QObject *sender) {
            EXPECT_EQ(sender, button);
            downSeenByHandler << button->Down();
        };
        // Shown after the button is created, because showing a parent also shows the children it
        // already has.
        parent.show();
    }

    QWidget parent;
    // Belongs to parent, which deletes it, so the fixture must not.
    TSpeedButton *button = nullptr;
    QList<bool> downSeenByHandler;
};

TEST_F(SpeedButton, AToggleFlipsBeforeItsClickHandlerRuns)
{
    // Alone in its group and with AllowAllUp the button toggles: three clicks from up give down,
    // up, down, and the handler already sees the new state.
    button->GroupIndex = 10;
    button->AllowAllUp = true;
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(downSeenByHandler, QList<bool>({true, false, true}));
    EXPECT_TRUE(button->Down());
}

TEST_F(SpeedButton, SettingDownFromCodeRaisesNothing)
{
    button->GroupIndex = 2;
    button->AllowAllUp = true;
    button->SetDown(true);
    EXPECT_TRUE(button->Down());
    button->SetDown(false);
    button->SetDown(false);
    EXPECT_FALSE(button->Down());
    EXPECT_TRUE(downSeenByHandler.isEmpty());
}

TEST_F(SpeedButton, APushButtonNeverStaysDown)
{
    // GroupIndex keeps its default here, so the button does not latch and is up again by the time
    // the handler runs.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(downSeenByHandler, QList<bool>({false, false}));
}

TEST_F(SpeedButton, GroupPartnersGoUpAndWithoutAllowAllUpTheDownOneStays)
{
    auto *other = new TSpeedButton(&parent);
    other->setGeometry(40, 0, 32, 32);
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    other->show();
    button->GroupIndex = other->GroupIndex = 7;
    other->SetDown(true);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->Down());
    EXPECT_FALSE(other->Down());
    QTest::mouseClick(button, Qt::LeftButton); // no AllowAllUp: stays down, still a click
    EXPECT_EQ(downSeenByHandler, QList<bool>({true, true}));
}

TEST_F(SpeedButton, TakesNoFocusAndShowsItsHintAsToolTip)
{
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    // The carriage return and line feed pair must become one line break in the tool tip, not two.
    button->SetHint(QStringLiteral("Rote Zeilennummer : Kein TrueType !\r\nStrg-Einfg : Kopie"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Rote Zeilennummer : Kein TrueType !\nStrg-Einfg : Kopie"));
}

TEST_F(SpeedButton, GlyphFallsBackToOurOwnPicture)
{
    // The icon name is chosen to match no theme, so the file decides the result; its centre pixel
    // is pure blue.
    EXPECT_TRUE(button->SetGlyph(QStringLiteral("kv-no-such-icon-anywhere"), dataFile("square.svg")));
    ASSERT_FALSE(button->icon().isNull());
    const QImage image = button->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(QColor(image.pixel(8, 8)), QColor(0, 0, 255));
    // With neither an icon nor a file, SetGlyph returns false and clears the earlier picture
    // instead of keeping it.
    EXPECT_FALSE(button->SetGlyph(QStringLiteral("kv-no-such-icon-anywhere"), dataFile("missing.svg")));
    EXPECT_TRUE(button->icon().isNull());
}

} // namespace
