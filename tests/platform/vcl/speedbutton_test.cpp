// SPDX-License-Identifier: MIT
#include "platform/gdi/contrast.h"
#include "platform/vcl/speedbutton.h"
#include "qtprint.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Drives a TSpeedButton with simulated clicks and direct setter calls, then checks its toggle
// state, click reports, tool tip and drawn pixels. The fixture gives each test a new button whose
// handler logs the down state it sees, so a click can be told from a change made by code. Toggle
// tests set GroupIndex and AllowAllUp before they touch the state, since these decide how the
// button behaves. Picture tests find their files through the path helper, which needs
// KV_SOURCE_DIR in the environment, and compare single pixels with the face colour.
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
        // Down() is read while the handler runs, so the list also proves the order: a toggle made
        // after the handler would log the old state.
        button->OnClick = [this](QObject *sender) {
            EXPECT_EQ(sender, button);
            downSeenByHandler << button->Down();
        };
        parent.show();
    }

    // The parent owns the button and any other widget a test creates on it, so no test deletes
    // them.
    QWidget parent;
    TSpeedButton *button = nullptr;
    QList<bool> downSeenByHandler;
};

TEST_F(SpeedButton, AToggleFlipsBeforeItsClickHandlerRuns)
{
    button->GroupIndex = 10;
    button->AllowAllUp = true;
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    // Starting from up, the three clicks toggle to down, up and down, and each entry is already
    // the new state.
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
    // Setting the value it already has is covered too: the button stays up and the handler is
    // still not called.
    button->SetDown(false);
    EXPECT_FALSE(button->Down());
    EXPECT_TRUE(downSeenByHandler.isEmpty());
}

TEST_F(SpeedButton, APushButtonNeverStaysDown)
{
    // GroupIndex keeps its default here. Two clicks are needed: had the first one left the button
    // down, the log would hold a true.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(downSeenByHandler, QList<bool>({false, false}));
}

TEST_F(SpeedButton, GroupPartnersGoUpAndWithoutAllowAllUpTheDownOneStays)
{
    auto *other = new TSpeedButton(&parent);
    other->setGeometry(40, 0, 32, 32);
    other->show();
    // The shared number makes the two siblings partners. AllowAllUp stays at its default, which
    // the second click relies on.
    button->GroupIndex = other->GroupIndex = 7;
    // The partner has to be down first, or its being up after the click would prove nothing.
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
    // The carriage return and line feed pair must become one line feed, not two line breaks.
    button->SetHint(QStringLiteral("Rote Zeilennummer : Kein TrueType !\r\nStrg-Einfg : Kopie"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Rote Zeilennummer : Kein TrueType !\nStrg-Einfg : Kopie"));
}

TEST_F(SpeedButton, ThePictureIsOurOwnFileAndAMissingOneGivesNone)
{
    EXPECT_TRUE(button->SetGlyph(dataFile("square.svg")));
    ASSERT_FALSE(button->icon().isNull());
    const QImage image = button->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(QColor(image.pixel(8, 8)), QColor(0, 0, 255));
    // A good picture is loaded at this point, so the null icon afterwards shows that a failed load
    // also drops the old picture.
    EXPECT_FALSE(button->SetGlyph(dataFile("missing.svg")));
    EXPECT_TRUE(button->icon().isNull());
    // A file that is no picture gives none either.
    EXPECT_FALSE(button->SetGlyph(dataFile("../speedbutton_test.cpp")));
    EXPECT_TRUE(button->icon().isNull());
}

TEST_F(SpeedButton, ThePicturesInkAndAccentsFollowTheFaceTheyAreOn)
{
    // Ink at the left, the red accent top right, a colour of its own below.
    ASSERT_TRUE(button->SetGlyph(dataFile("inked.svg")));
    const struct
    {
        const char *name;
        QColor face;
        QColor text;
        bool down;
    } cases[] = {
        {"light", QColor(239, 239, 239), QColor(0, 0, 0), false},
        {"dark", QColor(52, 54, 58), QColor(230, 230, 230), false},
        {"dark, down", QColor(52, 54, 58), QColor(230, 230, 230), true},
        {"black", QColor(0, 0, 0), QColor(255, 255, 255), false},
    };
    button->GroupIndex = 3;
    button->AllowAllUp = true;
    // The picture was loaded once, before the loop. Each round changes just the palette and the
    // down state, so the icon has to be recoloured by those changes without another SetGlyph.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, c.face);
        palette.setColor(QPalette::ButtonText, c.text);
        palette.setColor(QPalette::Highlight, QColor(38, 95, 160));
        button->setPalette(palette);
        button->SetDown(c.down);
        const QColor face = button->FaceColor();
        // A down button has a face of its own, derived from the palette, and the contrast below
        // must hold against that one and not against the Button colour.
        EXPECT_EQ(face, c.down ? TSpeedButton::DownFaceColor(palette) : c.face);
        const QImage image = button->icon().pixmap(16, 16).toImage();
        const QColor ink(image.pixel(3, 8));
        const QColor accent(image.pixel(12, 3));
        const QColor own(image.pixel(12, 12));
        EXPECT_GE(ContrastRatio(ink, face), GraphicContrast) << ink.name().toStdString();
        EXPECT_GE(ContrastRatio(accent, face), GraphicContrast) << accent.name().toStdString();
        // The colour that is neither ink nor accent must come through exactly on every face, with
        // no contrast asked of it.
        EXPECT_EQ(own, QColor(0, 255, 0));
        // The accent stays red: its red channel leads.
        EXPECT_GT(accent.red(), accent.green() + 60);
        // Only the first case gets in here: its lightness is 239, while the dark faces have about
        // 55 and the black one 0.
        if (!c.down && c.face.lightness() > 128) {
            // On a light face the picture is drawn in its own colours.
            EXPECT_EQ(ink, c.text);
            EXPECT_EQ(accent, QColor(0xa4, 0x00, 0x00));
        }
    }
}

TEST_F(SpeedButton, ADownToggleStandsOutAtLeastAsMuchAsTheDesktopsOwnToggleButton)
{
    // The face with the toggle up and down, beside a checkable push button
    // of the same style in the same palette.
    button->GroupIndex = 5;
    button->AllowAllUp = true;
    // It has the same size as the button under test, so both means are taken over equal areas.
    auto *own = new QPushButton(&parent);
    own->setCheckable(true);
    own->setGeometry(100, 0, 32, 32);
    own->show();
    // Draws the widget up and down and returns how far the two images differ. It leaves the widget
    // up, so the next measurement starts from the same state.
    auto difference = [](QWidget *widget, const std::function<void(bool)> &setDown) {
        setDown(false);
        const QImage up = widget->grab().toImage();
        setDown(true);
        const QImage down = widget->grab().toImage();
        setDown(false);
        // The mean difference of the face's colour, away from the edges.
        qint64 sum = 0;
        int pixels = 0;
        // Four pixels are left out on each side, so frames do not count. A widget of eight pixels
        // or less in either direction would leave nothing to divide by.
        for (int y = 4; y < up.height() - 4; ++y)
            for (int x = 4; x < up.width() - 4; ++x) {
                const QColor a(up.pixel(x, y));
                const QColor b(down.pixel(x, y));
                // The three channel differences are added, not averaged: a change of 20 in each
                // channel counts as 60, and the largest possible value is 765.
                sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                       std::abs(a.blue() - b.blue());
                ++pixels;
            }
        return double(sum) / pixels;
    };
    const struct
    {
        const char *name;
        QColor window, button, text, highlight;
    } palettes[] = {
        {"light", QColor(239, 239, 239), QColor(239, 239, 239), QColor(0, 0, 0), QColor(48, 140, 198)},
        {"dark", QColor(40, 42, 46), QColor(52, 54, 58), QColor(230, 230, 230), QColor(38, 95, 160)},
    };
    for (const auto &p : palettes) {
        SCOPED_TRACE(p.name);
        // A new palette in each round keeps colours of the previous row from carrying over.
        QPalette palette;
        palette.setColor(QPalette::Window, p.window);
        palette.setColor(QPalette::Button, p.button);
        palette.setColor(QPalette::ButtonText, p.text);
        palette.setColor(QPalette::WindowText, p.text);
        palette.setColor(QPalette::Highlight, p.highlight);
        button->setPalette(palette);
        own->setPalette(palette);
        const double ours = difference(button, [&](bool down) { button->SetDown(down); });
        const double desktop = difference(own, [&](bool down) { own->setChecked(down); });
        std::printf("%s: down face differs by %.1f, the desktop's own by %.1f\n", p.name, ours, desktop);
        EXPECT_GE(ours, desktop);
        // And plainly: a third of the way from the face to the selection.
        EXPECT_GE(ours, 40.0);
        // The frame is the selection's colour.
        const QImage down = [&] {
            button->SetDown(true);
            QImage image = button->grab().toImage();
            button->SetDown(false);
            return image;
        }();
        // The leftmost column at half height is on the frame and well away from the corners.
        EXPECT_EQ(QColor(down.pixel(0, down.height() / 2)), p.highlight);
    }
}

} // namespace
