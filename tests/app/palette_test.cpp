// SPDX-License-Identifier: MIT
#include "app/mainform.h"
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
    // Without a colour group, setColor fills the active, inactive and disabled groups alike, so
    // the expected colours do not depend on whether the window has the focus.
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

// The application palette is shared by the whole process, so each test saves it and puts it back;
// otherwise a dark palette would leak into later tests.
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

// Paints the grid's client area at one image pixel per grid pixel, so a rectangle from CellRect
// can index the image directly.
QImage paintGrid(TDrawGrid *grid)
{
    QImage image(grid->ClientWidth(), grid->ClientHeight(), QImage::Format_RGB32);
    // Magenta is none of the expected colours, so a spot the grid leaves unpainted fails the
    // comparison.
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
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        icon.paint(&painter, QRect(0, 0, 24, 24));
    }
    // Greys are compared, not hues. The face (52, 54, 58) has grey 53, so there only pixels above
    // 113 count.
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
    QApplication::setPalette(darkPalette());
    auto form = std::make_unique<TMainForm>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    TDrawGrid *grid = form->MainGrid;
    // Row 4 is looked at below, and row 0 is the header, so five rows are the least that will do.
    ASSERT_GE(grid->RowCount(), 5);
    // List index 3 belongs to grid row 4, because the header shifts the families by one.
    ASSERT_EQ(form->fontList().Objects(3), 0) << "row 4 is the bitmap family";
    const QImage image = paintGrid(grid);

    // The cells, the fixed cells and the lines take the desktop's colours.
    const QRect plain = grid->CellRect(1, 2);
    ASSERT_FALSE(plain.isEmpty());
    // Sampled close to the bottom right corner, where the name's text is not expected to reach.
    EXPECT_EQ(QColor(image.pixel(plain.right() - 1, plain.bottom() - 1)),
              darkPalette().color(QPalette::Base));
    const QRect fixed = grid->CellRect(0, 2);
    EXPECT_EQ(QColor(image.pixel(fixed.right() - 1, fixed.bottom() - 1)),
              darkPalette().color(QPalette::Button));
    // QRect's bottom() is the last row inside the cell, so one further down lies on the grid line.
    EXPECT_EQ(QColor(image.pixel(plain.right() - 1, plain.bottom() + 1)),
              darkPalette().color(QPalette::Text));
    const QRect current = grid->CellRect(grid->Col(), grid->Row());
    EXPECT_EQ(QColor(image.pixel(current.right() - 1, current.bottom() - 1)),
              darkPalette().color(QPalette::Highlight));
    // The names are drawn light on dark.
    int light = 0;
    // Base has grey 28 and Text 225, so above 150 a pixel is mostly ink.
    for (int y = plain.top(); y <= plain.bottom(); ++y)
        for (int x = plain.left(); x <= plain.right(); ++x)
            light += qGray(image.pixel(x, y)) > 150;
    EXPECT_GT(light, 5);

    // The colours the program states itself do not follow: the bitmap
    // family's row number is red, the count label black.
    const QRect red = grid->CellRect(0, 4);
    // The light text (230, 230, 230) passes the red limit but not the green one, so only reddish
    // ink is found.
    bool redInk = false;
    for (int y = red.top(); y <= red.bottom() && !redInk; ++y)
        for (int x = red.left(); x <= red.right() && !redInk; ++x)
            redInk = QColor(image.pixel(x, y)).red() > 200 && QColor(image.pixel(x, y)).green() < 60;
    EXPECT_TRUE(redInk);
    EXPECT_EQ(form->CntLabel->palette().color(QPalette::WindowText), QColor(Qt::black));

    // A colour set from code stays as it was set.
    grid->SetColor(QColor(250, 250, 240));
    EXPECT_EQ(grid->Color(), QColor(250, 250, 240));
    // A default QColor is invalid; setting it drops the fixed colour and the grid reports the
    // palette's Base again.
    grid->SetColor(QColor());
    EXPECT_EQ(grid->Color(), darkPalette().color(QPalette::Base));
}

TEST_F(Palette, ButtonPicturesShowOnDarkAndLightFaces)
{
    const QColor faces[] = {QColor(245, 245, 245), QColor(192, 192, 192), QColor(52, 54, 58),
                            QColor(25, 25, 25)};
    // Our own pictures, and what the main window's buttons show (the icon
    // theme's where there is one).
    QList<std::pair<QString, QIcon>> pictures;
    QDirIterator it(QStringLiteral(":/buttons"));
    while (it.hasNext()) {
        const QString path = it.next();
        pictures.append({path, QIcon(path)});
    }
    // Checked before the window's icons are added, so they cannot hide an empty or short resource
    // folder.
    ASSERT_GE(pictures.size(), 10);
    auto form = std::make_unique<TMainForm>();
    for (TSpeedButton *button : form->findChildren<TSpeedButton *>())
        if (!button->icon().isNull())
            pictures.append({button->accessibleName(), button->icon()});
    // Every picture must show on every face: at least 20 of its 576 pixels have to differ clearly
    // in grey.
    for (const auto &[name, icon] : pictures)
        for (const QColor &face : faces)
            EXPECT_GE(standingOut(icon, face), 20)
                << name.toStdString() << " on " << face.name().toStdString();
}
