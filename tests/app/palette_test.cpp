// SPDX-License-Identifier: MIT
#include "app/mainform.h"
#include "platform/gdi/contrast.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/label.h"
#include "platform/vcl/speedbutton.h"
#include "support/scratchdir.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace kv;

namespace {

// A dark desktop: light text on dark faces, a blue selection.
QPalette darkPalette()
{
    // Setting a role without naming a colour group sets it for active, inactive and disabled
    // widgets alike, so the expected colours do not depend on whether the window has the focus.
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 42, 46));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(28, 29, 31));
    p.setColor(QPalette::AlternateBase, QColor(45, 46, 50));
    p.setColor(QPalette::Text, QColor(225, 225, 225));
    p.setColor(QPalette::Button, QColor(52, 54, 58));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Light, QColor(80, 82, 88));
    p.setColor(QPalette::Midlight, QColor(66, 68, 72));
    p.setColor(QPalette::Mid, QColor(46, 48, 52));
    p.setColor(QPalette::Dark, QColor(20, 20, 22));
    p.setColor(QPalette::Shadow, QColor(0, 0, 0));
    p.setColor(QPalette::Highlight, QColor(38, 95, 160));
    p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    return p;
}

// The application palette is shared by the whole process. The fixture keeps the one it finds and
// puts it back, so a test may set its own without colouring the tests after it.
class Palette : public InScratchDirectory
{
protected:
    void SetUp() override
    {
        InScratchDirectory::SetUp();
        m_previous = QApplication::palette();
    }
    void TearDown() override
    {
        QApplication::setPalette(m_previous);
        InScratchDirectory::TearDown();
    }
    QPalette m_previous;
};

// Paints the grid into an image of exactly its client size, so a rectangle from CellRect can be
// used directly as pixel coordinates.
QImage paintGrid(TDrawGrid *grid)
{
    QImage image(grid->ClientWidth(), grid->ClientHeight(), QImage::Format_RGB32);
    // Magenta is none of the expected colours: a pixel the grid leaves unpainted fails the
    // comparisons instead of passing by chance.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    grid->PaintTo(painter);
    return image;
}

// Pixels of a picture drawn over a background that stand out from it.
int standingOut(const QIcon &icon, QColor background)
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(background);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the pixels are read.
        QPainter painter(&image);
        icon.paint(&painter, QRect(0, 0, 24, 24));
    }
    // The comparison is by grey value, in either direction. The face (52, 54, 58) has grey 53, so
    // only pixels from 114 up count; on (192, 192, 192) those below 132 or above 252 do.
    const int ground = qGray(background.rgb());
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - ground) > 60)
                ++count;
    return count;
}

} // namespace

TEST_F(Palette, UnderADarkPaletteTheGridIsDarkAndTheStatedColoursStay)
{
    // The palette is set before the form is built, so the form starts under it and needs no later
    // change of palette.
    QApplication::setPalette(darkPalette());
    auto form = std::make_unique<TMainForm>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    TDrawGrid *grid = form->MainGrid;
    ASSERT_GE(grid->RowCount(), 5);
    // The list counts from 0 while grid row 0 is the header, so entry 3 is row 4.
    ASSERT_EQ(form->fontList().Objects(3), 0) << "row 4 is the bitmap family";
    const QImage image = paintGrid(grid);

    // The cells, the fixed cells and the lines take the desktop's colours.
    const QRect plain = grid->CellRect(1, 2);
    ASSERT_FALSE(plain.isEmpty());
    // QRect's right() and bottom() are the last pixels inside the cell. One pixel in from that
    // corner shows the background rather than the text.
    EXPECT_EQ(QColor(image.pixel(plain.right() - 1, plain.bottom() - 1)),
              darkPalette().color(QPalette::Base));
    const QRect fixed = grid->CellRect(0, 2);
    EXPECT_EQ(QColor(image.pixel(fixed.right() - 1, fixed.bottom() - 1)),
              darkPalette().color(QPalette::Button));
    // One past bottom() is the first pixel below the cell, which is the grid line.
    EXPECT_EQ(QColor(image.pixel(plain.right() - 1, plain.bottom() + 1)),
              darkPalette().color(QPalette::Text));
    const QRect current = grid->CellRect(grid->Col(), grid->Row());
    EXPECT_EQ(QColor(image.pixel(current.right() - 1, current.bottom() - 1)),
              darkPalette().color(QPalette::Highlight));
    // The names are drawn light on dark.
    int light = 0;
    // The Base colour has grey 28 and the text 225, so a limit of 150 counts the strokes and
    // leaves out their darker smoothed edges.
    for (int y = plain.top(); y <= plain.bottom(); ++y)
        for (int x = plain.left(); x <= plain.right(); ++x)
            light += qGray(image.pixel(x, y)) > 150;
    EXPECT_GT(light, 5);

    // The bitmap family's row number stays red, lighter so that it reads on
    // the dark face; the count label takes the palette's text colour.
    const QRect red = grid->CellRect(0, 4);
    const QColor face = darkPalette().color(QPalette::Button);
    // The search keeps the pixel whose red exceeds its green the most, the core of a stroke. It
    // starts from the face, where that difference is -2, so a cell without red fails the checks
    // below.
    QColor reddest = face;
    for (int y = red.top(); y <= red.bottom(); ++y)
        for (int x = red.left(); x <= red.right(); ++x) {
            const QColor c(image.pixel(x, y));
            if (c.red() - c.green() > reddest.red() - reddest.green())
                reddest = c;
        }
    EXPECT_GT(reddest.red(), 200);
    EXPECT_GT(reddest.red() - reddest.green(), 60) << reddest.name().toStdString();
    EXPECT_GE(ContrastRatio(reddest, face), TextContrast) << reddest.name().toStdString();
    EXPECT_EQ(form->CntLabel->palette().color(QPalette::WindowText),
              darkPalette().color(QPalette::WindowText));

    // A colour set from code stays as it was set.
    grid->SetColor(QColor(250, 250, 240));
    EXPECT_EQ(grid->Color(), QColor(250, 250, 240));
    // An invalid colour withdraws the one set from code, and the grid answers with the palette's
    // Base again.
    grid->SetColor(QColor());
    EXPECT_EQ(grid->Color(), darkPalette().color(QPalette::Base));
}

TEST_F(Palette, OnALightPaletteTheRowNumberIsTheLayoutsRedAndTheCountLabelBlack)
{
    QPalette light;
    light.setColor(QPalette::Button, QColor(239, 239, 239));
    light.setColor(QPalette::WindowText, Qt::black);
    QApplication::setPalette(light);
    auto form = std::make_unique<TMainForm>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_EQ(form->fontList().Objects(3), 0) << "row 4 is the bitmap family";
    const QImage image = paintGrid(form->MainGrid);
    const QRect red = form->MainGrid->CellRect(0, 4);
    // Full red ink: not the lighter red of a dark face.
    bool pure = false;
    // Both loops must stop at the first hit, because the next pixel would overwrite the result.
    for (int y = red.top(); y <= red.bottom() && !pure; ++y)
        for (int x = red.left(); x <= red.right() && !pure; ++x) {
            const QColor c(image.pixel(x, y));
            pure = c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_TRUE(pure);
    EXPECT_EQ(form->CntLabel->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(Palette, ButtonPicturesShowOnDarkAndLightFacesUpAndDown)
{
    const struct
    {
        QColor face;
        QColor text;
    } faces[] = {{QColor(245, 245, 245), QColor(0, 0, 0)},
                 {QColor(192, 192, 192), QColor(0, 0, 0)},
                 {QColor(52, 54, 58), QColor(230, 230, 230)},
                 {QColor(25, 25, 25), QColor(255, 255, 255)}};
    // The form is never shown here: each icon is painted directly onto its button's face colour.
    auto form = std::make_unique<TMainForm>();
    int pictures = 0;
    for (TSpeedButton *button : form->findChildren<TSpeedButton *>()) {
        if (button->icon().isNull())
            continue;
        ++pictures;
        for (const auto &f : faces) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, f.face);
            palette.setColor(QPalette::ButtonText, f.text);
            button->setPalette(palette);
            for (bool down : {false, true}) {
                // Only buttons that belong to a group are tried in the down state.
                if (down && button->GroupIndex == 0)
                    continue;
                button->SetDown(down);
                // FaceColor is asked after SetDown, so the picture is measured against the face of
                // the state being tested.
                EXPECT_GE(standingOut(button->icon(), button->FaceColor()), 20)
                    << button->accessibleName().toStdString() << " on " << f.face.name().toStdString()
                    << (down ? " down" : "");
            }
            button->SetDown(false);
        }
    }
    // The fixed count keeps the test from passing when buttons or their icons are not found.
    EXPECT_EQ(pictures, 10);
}

TEST_F(Palette, AScreenshotUnderADarkPaletteShowsTheCountAndEveryButtonPicture)
{
    QApplication::setPalette(darkPalette());
    auto form = std::make_unique<TMainForm>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    const QImage shot = form->grab().toImage();

    // The count: its digits stand out from the panel as text must.
    const QRect count(form->CntLabel->mapTo(form.get(), QPoint(0, 0)), form->CntLabel->size());
    const QColor panel = darkPalette().color(QPalette::Window);
    int readable = 0;
    for (int y = count.top(); y <= count.bottom(); ++y)
        for (int x = count.left(); x <= count.right(); ++x)
            readable += ContrastRatio(QColor(shot.pixel(x, y)), panel) >= TextContrast;
    EXPECT_GE(readable, 8) << "the count " << form->CntLabel->Caption().toStdString() << " does not show";

    // Each picture: enough of it stands out from its button's face, the two
    // filter buttons down as at every start.
    int buttons = 0;
    for (TSpeedButton *button : form->findChildren<TSpeedButton *>()) {
        if (button->icon().isNull())
            continue;
        ++buttons;
        // Four pixels are cut from each side so that the button's edges are not counted as part of
        // its picture.
        const QRect inner =
            QRect(button->mapTo(form.get(), QPoint(0, 0)), button->size()).adjusted(4, 4, -4, -4);
        const QColor face = button->FaceColor();
        int standing = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                standing += ContrastRatio(QColor(shot.pixel(x, y)), face) >= GraphicContrast;
        EXPECT_GE(standing, 20) << button->accessibleName().toStdString()
                                << (button->Down() ? " (down)" : "");
    }
    EXPECT_EQ(buttons, 10);
    // This shows that at least one picture above was measured on a button that is down.
    EXPECT_TRUE(form->TrueTypeBtn->Down());
}
