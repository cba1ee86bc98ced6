// SPDX-License-Identifier: MIT
#include "platform/vcl/combobox.h"
#include "qtprint.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Covers a drop-down list whose items pair a text with a number: selecting by code, by key and by
// mouse, and showing names that are wider than the box. The fixture gives each test a new visible
// box with three items and notes the selected index at each OnChange, so an empty list proves that
// no event was raised. The later tests measure texts with font metrics, because the width of a
// name depends on the font in use.
class ComboBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box.AddItem(QStringLiteral("OUT_CHARACTER_PRECIS"), 2);
        box.AddItem(QStringLiteral("OUT_DEFAULT_PRECIS"), 0);
        box.AddItem(QStringLiteral("OUT_DEVICE_PRECIS"), 5);
        // The index is read inside the handler, so the tests also show that the new selection is
        // in place before the event is raised.
        box.OnChange = [this](QObject *sender) {
            EXPECT_EQ(sender, &box);
            chosen << box.ItemIndex();
        };
        box.resize(153, 23);
        box.show();
        // The box is its own window here and has to be the active one for the focus to take
        // effect.
        QApplication::setActiveWindow(&box);
        box.setFocus();
    }

    TComboBox box;
    QList<int> chosen;
};

TEST_F(ComboBox, ItemsKeepOrderTextAndValue)
{
    ASSERT_EQ(box.Count(), 3);
    EXPECT_EQ(box.ItemText(1), QStringLiteral("OUT_DEFAULT_PRECIS"));
    EXPECT_EQ(box.ItemValue(0), 2);
    EXPECT_EQ(box.ItemValue(2), 5);
    EXPECT_FALSE(box.isEditable());
}

TEST_F(ComboBox, SelectingFromCodeRaisesNothing)
{
    box.SetItemIndex(1);
    box.SetItemIndex(2);
    EXPECT_EQ(box.ItemIndex(), 2);
    EXPECT_EQ(box.Text(), QStringLiteral("OUT_DEVICE_PRECIS"));
    // Seven is past the last index, 2: the selection is cleared to -1, again without an event.
    box.SetItemIndex(7);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(ComboBox, TheUsersChoiceByKeyboardRaisesChange)
{
    // Setting the start raises nothing, so the two Down keys account for both entries, 1 and 2.
    box.SetItemIndex(0);
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(chosen, QList<int>({1, 2}));
}

TEST_F(ComboBox, TheUsersChoiceInTheListRaisesChange)
{
    box.SetItemIndex(0);
    box.showPopup();
    QAbstractItemView *view = box.view();
    ASSERT_TRUE(view->isVisible());
    // The rectangle is in viewport coordinates, so the click below goes to the viewport and not to
    // the view itself.
    const QRect item = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(chosen, QList<int>({2}));
    EXPECT_EQ(box.ItemIndex(), 2);
}

// A box keeps its size and shows its item whole: in its own font where the
// name fits, in a narrower cut of it where that is enough, and otherwise
// with letters left out in the middle, its start and its end kept. Where it
// cannot show the name as it is, its tool tip holds the whole name.
TEST_F(ComboBox, ANameTooLongForTheBoxIsNarrowedThenShortenedInTheMiddle)
{
    QFont serif(QStringLiteral("DejaVu Serif"));
    // A size in pixels keeps the text widths independent of the screen's resolution.
    serif.setPixelSize(13);
    box.setFont(serif);
    const QString fits = QStringLiteral("OUT");
    const QString longer = QStringLiteral("OUT_DEFAULT_PRECIS");
    const QString longest = QStringLiteral("OUT_CHARACTER_PRECIS_UND_NOCH_VIEL_MEHR_DAZU");
    box.Clear();
    for (const QString &text : {fits, longer, longest})
        box.AddItem(text, 0);
    const int plain = QFontMetrics(serif).horizontalAdvance(longer);
    // Guards the premise: the name has to be wider than 153 - 30 = 123 pixels, or the checks for
    // narrowing would say nothing.
    ASSERT_GT(plain, box.width() - 30) << "the name must not fit the box as it is";

    box.SetItemIndex(0);
    EXPECT_EQ(box.ShownText().text, fits);
    EXPECT_EQ(box.ShownText().font, serif);
    EXPECT_TRUE(box.toolTip().isEmpty());

    box.SetItemIndex(1);
    const TComboBox::Shown narrowed = box.ShownText();
    EXPECT_EQ(narrowed.text, longer);
    // The stretch is a percentage of the normal width. Narrowing may go down to 75; a name that
    // needs more keeps 75 and loses letters, as the third one does.
    EXPECT_LT(narrowed.font.stretch(), 100);
    EXPECT_GE(narrowed.font.stretch(), 75);
    EXPECT_LT(QFontMetrics(narrowed.font).horizontalAdvance(longer), plain);
    EXPECT_EQ(box.toolTip(), longer);

    box.SetItemIndex(2);
    const TComboBox::Shown shortened = box.ShownText();
    EXPECT_EQ(shortened.font.stretch(), 75);
    EXPECT_TRUE(shortened.text.startsWith(QStringLiteral("OUT_"))) << shortened.text.toStdString();
    EXPECT_TRUE(shortened.text.endsWith(QStringLiteral("DAZU"))) << shortened.text.toStdString();
    EXPECT_TRUE(shortened.text.contains(QChar(0x2026))) << shortened.text.toStdString();
    EXPECT_LE(QFontMetrics(shortened.font).horizontalAdvance(shortened.text), box.width());
    EXPECT_EQ(box.toolTip(), longest);
    // Shortening touches the display alone: Text() still gives the whole name.
    EXPECT_EQ(box.Text(), longest);
}

// The open list is as wide as its longest item needs, the box keeps its size.
TEST_F(ComboBox, TheOpenListShowsEveryItemWhole)
{
    box.AddItem(QStringLiteral("CLIP_CHARACTER_PRECIS_UND_NOCH_MEHR"), 9);
    box.showPopup();
    QAbstractItemView *view = box.view();
    ASSERT_TRUE(view->isVisible());
    for (int i = 0; i < box.Count(); ++i) {
        // The four pixels on top of the text's width leave room beside it in the row.
        EXPECT_GE(view->viewport()->width(), view->fontMetrics().horizontalAdvance(box.ItemText(i)) + 4)
            << box.ItemText(i).toStdString();
    }
    EXPECT_EQ(box.size(), QSize(153, 23));
    box.hidePopup();
}

TEST_F(ComboBox, ItemHeightSetsTheListsRows)
{
    box.SetItemHeight(15);
    EXPECT_EQ(box.ItemHeight(), 15);
    QAbstractItemView *view = box.view();
    EXPECT_EQ(view->sizeHintForRow(0), 15);
}

} // namespace
