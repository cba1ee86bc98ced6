// SPDX-License-Identifier: MIT
#include "platform/vcl/combobox.h"
#include "qtprint.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Runs a combo box of three items and separates selection by code, which stays silent, from a
// choice by the user, which raises OnChange. The handler appends the index it reads back from the
// box to a shared list, so a test sees which changes were reported and in what order. The box is
// shown, activated and focused first, because the key and popup tests need a live window.
class ComboBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The values 2, 0 and 5 all differ from their positions, so mixing up index and value
        // shows.
        box.AddItem(QStringLiteral("OUT_CHARACTER_PRECIS"), 2);
        box.AddItem(QStringLiteral("OUT_DEFAULT_PRECIS"), 0);
        box.AddItem(QStringLiteral("OUT_DEVICE_PRECIS"), 5);
        box.OnChange = [this](QObject *sender) {
            EXPECT_EQ(sender, &box);
            chosen << box.ItemIndex();
        };
        box.resize(153, 23);
        box.show();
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
    // Index 7 is past the last item, 2, and clears the selection.
    box.SetItemIndex(7);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(ComboBox, TheUsersChoiceByKeyboardRaisesChange)
{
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
    // The rectangle is in viewport coordinates, so the click goes there.
    const QRect item = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(chosen, QList<int>({2}));
    EXPECT_EQ(box.ItemIndex(), 2);
}

TEST_F(ComboBox, ItemHeightSetsTheListsRows)
{
    box.SetItemHeight(15);
    EXPECT_EQ(box.ItemHeight(), 15);
    QAbstractItemView *view = box.view();
    EXPECT_EQ(view->sizeHintForRow(0), 15);
}

} // namespace
