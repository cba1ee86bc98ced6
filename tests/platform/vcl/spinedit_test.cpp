// SPDX-License-Identifier: MIT
#include "platform/vcl/spinedit.h"
#include "qtprint.h"
#include "support/eventually.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <limits>

using namespace kv;

namespace {

// Tests TSpinEdit through its setters, its inner text field and its arrow buttons, comparing the
// text, the number read from it and the change reports. The fixture's handler appends the current
// text at each report, so the list shows how many changes were reported and in which order. The
// last test uses a window with a second field instead, because Tab and focus need a neighbour and
// an active window. There it waits for the focus to arrive before it sends further input.
class SpinEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        edit.OnChange = [this](QObject *sender) {
            EXPECT_EQ(sender, &edit);
            changes << edit.Text();
        };
    }

    TSpinEdit edit;
    QStringList changes;
};

TEST_F(SpinEdit, TextThatIsNoIntegerReadsZero)
{
    struct Case
    {
        const char *text;
        qint32 value;
    };
    // Blanks around the number and a plus sign are accepted, but one stray character makes the
    // whole text read 0, so "12a" is not 12. One above the largest qint32 also reads 0, neither
    // clamped nor wrapped, while the smallest value is read exactly.
    const Case cases[] = {
        {"12", 12},
        {"-7", -7},
        {" 42 ", 42},
        {"", 0},
        {"-", 0},
        {"abc", 0},
        {"1.5", 0},
        {"12a", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", std::numeric_limits<qint32>::min()},
        {"+3", 3},
    };
    for (const Case &c : cases) {
        edit.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(edit.Value(), c.value) << c.text;
    }
}

TEST_F(SpinEdit, ChangeRunsWhenAndOnlyWhenTheTextChanges)
{
    edit.SetValue(10);
    edit.SetValue(10);
    edit.SetText(QStringLiteral("10"));
    edit.SetValue(400);
    edit.SetText(QStringLiteral("x"));
    // The value already reads 0 because "x" is no number, yet the text changes from "x" to "0", so
    // this counts as a change.
    edit.SetValue(0);
    EXPECT_EQ(changes, QStringList({QStringLiteral("10"), QStringLiteral("400"), QStringLiteral("x"),
                                    QStringLiteral("0")}));
}

TEST_F(SpinEdit, TypingRaisesChangeForEveryCharacterAndKeepsOutLetters)
{
    edit.SetText(QString());
    // Emptying the field may itself be reported, so the list is cleared afterwards and holds just
    // the typed characters.
    changes.clear();
    edit.show();
    QTest::keyClicks(edit.editor(), QStringLiteral("-1a2"));
    EXPECT_EQ(edit.Text(), QStringLiteral("-12"));
    EXPECT_EQ(edit.Value(), -12);
    EXPECT_EQ(changes, QStringList({QStringLiteral("-"), QStringLiteral("-1"), QStringLiteral("-12")}));
}

TEST_F(SpinEdit, ArrowsStepByOneWithoutBoundsAndWrapAtTheEnds)
{
    edit.show();
    edit.SetValue(0);
    auto buttons = edit.findChildren<QToolButton *>();
    ASSERT_EQ(buttons.size(), 2);
    // The order in which the buttons are found is not relied on; the arrow type tells them apart.
    QToolButton *up = buttons[0]->arrowType() == Qt::UpArrow ? buttons[0] : buttons[1];
    QToolButton *down = up == buttons[0] ? buttons[1] : buttons[0];
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(edit.Value(), -2);
    QTest::keyClick(edit.editor(), Qt::Key_Up);
    EXPECT_EQ(edit.Value(), -1);

    // One step up from the largest qint32 gives the smallest, and the step down from there comes
    // back over the same edge.
    edit.SetValue(std::numeric_limits<qint32>::max());
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(edit.Value(), std::numeric_limits<qint32>::min());
    QTest::keyClick(edit.editor(), Qt::Key_Down);
    EXPECT_EQ(edit.Value(), std::numeric_limits<qint32>::max());

    edit.SetText(QStringLiteral("junk")); // steps from 0
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(edit.Text(), QStringLiteral("1"));
}

TEST_F(SpinEdit, EqualBoundsClampNothingOtherBoundsDo)
{
    // Both bounds still have their initial values here, which must mean no limit. Once they
    // differ, 5000 becomes 1000 and -1 becomes 0.
    edit.SetValue(-5000);
    EXPECT_EQ(edit.Value(), -5000);
    edit.MinValue = 0;
    edit.MaxValue = 1000;
    edit.SetValue(5000);
    EXPECT_EQ(edit.Value(), 1000);
    edit.SetValue(-1);
    EXPECT_EQ(edit.Value(), 0);
}

TEST_F(SpinEdit, HintBreaksAtSingleCarriageReturns)
{
    edit.SetHint(QStringLiteral("Fettschrift\rvon 0 bis 1000;\rFW_BOLD"));
    EXPECT_EQ(edit.toolTip(), QStringLiteral("Fettschrift\nvon 0 bis 1000;\nFW_BOLD"));
    // Only the tool tip is converted; Hint() returns the text as it was set.
    EXPECT_EQ(edit.Hint(), QStringLiteral("Fettschrift\rvon 0 bis 1000;\rFW_BOLD"));
}

} // namespace

TEST(SpinEditInAWindow, TheSpinEditHoldsTheFocusAndItsTextFieldEditsAsBefore)
{
    QWidget window;
    // Created before the spin edit, so it comes first in the tab order and one Tab leads to the
    // spin edit.
    auto *before = new QLineEdit(&window);
    auto *edit = new TSpinEdit(&window);
    edit->move(0, 40);
    QStringList changes;
    edit->OnChange = [&](QObject *) { changes << edit->Text(); };
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    KV_ASSERT_EVENTUALLY(before->hasFocus());

    // Tab comes to the spin edit itself; its field shows the caret and, as
    // after every Tab, its whole text selected.
    QTest::keyClick(before, Qt::Key_Tab);
    KV_ASSERT_EVENTUALLY_EQ(QApplication::focusWidget(), static_cast<QWidget *>(edit));
    // Both must hold at once: the application names the spin edit as focus widget, and the inner
    // field still reports the focus.
    EXPECT_TRUE(edit->editor()->hasFocus());
    EXPECT_EQ(edit->editor()->selectedText(), QStringLiteral("0"));
    // Keys go to the field through the spin edit: typing replaces the
    // selection, letters stay out, the arrows step.
    QTest::keyClicks(edit, QStringLiteral("4x2"));
    EXPECT_EQ(edit->Text(), QStringLiteral("42"));
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->Value(), 43);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), QStringLiteral("4"));
    // Replacing the selected "0" by "4" is a single change with no empty text in between, and the
    // rejected x adds no entry.
    EXPECT_EQ(changes, (QStringList{QStringLiteral("4"), QStringLiteral("42"), QStringLiteral("43"),
                                    QStringLiteral("4")}));
    // The field's edit menu comes from the keyboard too.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(edit, &menu);
    KV_ASSERT_EVENTUALLY(QApplication::activePopupWidget() != nullptr);
    // An open popup would take the mouse click that follows.
    QApplication::activePopupWidget()->close();
    // A click in the field gives the spin edit the focus.
    before->setFocus();
    // The focus must really have left the spin edit, or the last check would pass without the
    // click.
    KV_ASSERT_EVENTUALLY(before->hasFocus());
    QTest::mouseClick(edit->editor(), Qt::LeftButton, {}, QPoint(5, 5));
    KV_ASSERT_EVENTUALLY_EQ(QApplication::focusWidget(), static_cast<QWidget *>(edit));
}
