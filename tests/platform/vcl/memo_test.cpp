// SPDX-License-Identifier: MIT
#include "platform/vcl/form.h"
#include "platform/vcl/memo.h"
#include "qtprint.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Checks that a memo converts line breaks, keeps typed characters unchanged and passes keys
// through its handlers in the right order. Text goes in with any line break and comes out joined
// by a carriage return and line feed. For the key tests a fixture puts a memo on a form and lets
// the handlers of both write to one log, which shows who saw a key and when. A handler stops a key
// by setting it to 0, and the form takes part only while KeyPreview is on.
TEST(Memo, LinesAndTextWithEveryLineBreak)
{
    TMemo memo;
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::NoWrap);
    memo.SetText(QStringLiteral("Dies ist ein Beispiel !"));
    EXPECT_EQ(memo.Lines(), QStringList({QStringLiteral("Dies ist ein Beispiel !")}));
    // Each of the three kinds of line break counts once, so this is four lines and not five.
    memo.SetText(QStringLiteral("a\rb\nc\r\nd"));
    EXPECT_EQ(memo.Lines(), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                         QStringLiteral("d")}));
    EXPECT_EQ(memo.Text(), QStringLiteral("a\r\nb\r\nc\r\nd"));
    // The empty middle line has to survive, which shows as two line breaks in a row.
    memo.SetLines({QStringLiteral("x"), QString(), QStringLiteral("y")});
    EXPECT_EQ(memo.Text(), QStringLiteral("x\r\n\r\ny"));
    memo.SetText(QString());
    // Empty text means no lines at all, not one empty line.
    EXPECT_TRUE(memo.Lines().isEmpty());
    EXPECT_TRUE(memo.Text().isEmpty());
}

// Types `text` a character at a time, as a keyboard of any layout does.
void TypeText(QWidget *widget, const QString &text)
{
    // The character travels only in the event's text, with no key code, so characters that have no
    // key of their own can be typed too.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

TEST(Memo, TypedCharactersStayAsTyped)
{
    // A no-break space, a soft line break (Shift+Enter) and text beyond 1252.
    TMemo memo;
    memo.show();
    // The literal is split because a hex escape takes every hex digit that follows: "\xA0b" would
    // be read as one escape.
    TypeText(&memo, QString::fromUtf8("a\xC2\xA0"
                                      "b"));
    // Shift+Enter puts a line separator inside the paragraph instead of starting a new one, and
    // Lines() must still count it as a line break.
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    TypeText(&memo, QString::fromUtf8("\xD0\x96"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("c"));
    EXPECT_EQ(memo.Lines(), (QStringList{QString::fromUtf8("a\xC2\xA0"
                                                           "b"),
                                         QString::fromUtf8("\xD0\x96"), QStringLiteral("c")}));
    // The same must hold for text that is set: no-break spaces at the end and at the start of a
    // line stay, and do not turn into plain blanks.
    memo.SetText(QString::fromUtf8("x\xC2\xA0\r\n\xC2\xA0y"));
    EXPECT_EQ(memo.Text(), QString::fromUtf8("x\xC2\xA0\r\n\xC2\xA0y"));
}

// The sample box's Ctrl+Enter: the key-down handler takes the key, the
// key-press handler drops the line feed it types.
class MemoKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        memo = new TMemo(&form);
        memo->SetText(QStringLiteral("abc"));
        // Typed text has to go behind "abc", as the tests expect "abcd" and a line break at the
        // end.
        memo->moveCursor(QTextCursor::End);
        memo->OnKeyDown = [this](QObject *sender, quint16 &key, TShiftState shift) {
            EXPECT_EQ(sender, memo);
            log << QStringLiteral("memo down %1%2")
                       .arg(key)
                       .arg(shift & TShiftFlag::ssCtrl ? QStringLiteral("+ctrl") : QString());
            // Setting the key to 0 does not keep the typed character away, so Tag carries the
            // decision over to the key-press handler. Any other key resets it, or the next
            // character would be dropped as well.
            if (key == 0x0D && (shift & TShiftFlag::ssCtrl)) {
                key = 0;
                memo->Tag = -1;
            } else {
                memo->Tag = 0;
            }
        };
        memo->OnKeyPress = [this](QObject *, QChar &ch) {
            log << QStringLiteral("memo press %1").arg(ch.unicode());
            if (memo->Tag == -1)
                ch = QChar(0);
        };
        form.OnKeyDown = [this](QObject *sender, quint16 &key, TShiftState) {
            EXPECT_EQ(sender, &form);
            log << QStringLiteral("form down %1").arg(key);
            if (key == formSwallows)
                key = 0;
        };
        form.OnKeyPress = [this](QObject *, QChar &ch) {
            log << QStringLiteral("form press %1").arg(ch.unicode());
        };
        // The form must be shown and active before the memo can take the focus for the key events.
        form.show();
        QApplication::setActiveWindow(&form);
        memo->setFocus();
    }

    TForm form;
    // Owned by the form, its parent, which deletes it.
    TMemo *memo = nullptr;
    QStringList log;
    // Matches no key that the tests send, so by default the form lets everything through.
    quint16 formSwallows = 0xFFFF;
};

TEST_F(MemoKeys, CtrlEnterReachesKeyDownWithCtrlAndInsertsNothing)
{
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), QStringLiteral("abc"));
    EXPECT_EQ(memo->Tag, -1);
    EXPECT_TRUE(log.contains(QStringLiteral("memo down 13+ctrl")));
    // With Ctrl, Enter types character 10 although its key code is 13. It arrives even though the
    // key-down handler has set the key to 0.
    EXPECT_TRUE(log.contains(QStringLiteral("memo press 10")));
    QTest::keyClick(memo, Qt::Key_Return); // plain Enter breaks the line
    EXPECT_EQ(memo->Text(), QStringLiteral("abc\r\n"));
    EXPECT_EQ(memo->Tag, 0);
}

TEST_F(MemoKeys, ThePreviewingFormComesFirstAndItsKeyZeroStopsTheMemo)
{
    form.KeyPreview = true;
    QTest::keyClick(memo, Qt::Key_D);
    // The form comes first in both phases, not for the whole key at once. 68 is the key D and 100
    // the character "d", since Shift is not held.
    EXPECT_EQ(log, QStringList({QStringLiteral("form down 68"), QStringLiteral("memo down 68"),
                                QStringLiteral("form press 100"), QStringLiteral("memo press 100")}));
    EXPECT_EQ(memo->Text(), QStringLiteral("abcd"));
    log.clear();
    formSwallows = 0x70; // F1
    QTest::keyClick(memo, Qt::Key_F1);
    // F1 is 0x70, or 112. The form's entry must stand alone, so the memo's handler was not called.
    EXPECT_EQ(log, QStringList({QStringLiteral("form down 112")}));
    log.clear();
    formSwallows = 0x08; // Backspace: the memo neither sees it nor deletes
    QTest::keyClick(memo, Qt::Key_Backspace);
    EXPECT_EQ(memo->Text(), QStringLiteral("abcd"));
    EXPECT_FALSE(log.contains(QStringLiteral("memo down 8")));
}

TEST_F(MemoKeys, WithoutPreviewTheFormSeesNothing)
{
    QTest::keyClick(memo, Qt::Key_F1);
    QTest::keyClick(memo, Qt::Key_E);
    // F1 types no character and leaves one entry, while E leaves a key-down with 69 and a
    // key-press with 101.
    EXPECT_EQ(log, QStringList({QStringLiteral("memo down 112"), QStringLiteral("memo down 69"),
                                QStringLiteral("memo press 101")}));
}

} // namespace
