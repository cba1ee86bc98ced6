// SPDX-License-Identifier: MIT
#include "platform/vcl/application.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/events.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"
#include "qtprint.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace kv;

namespace {

// Collects what would go to the error box.
class SinkGuard
{
public:
    // Declared before m_sink, so the list exists before the sink that fills it and is destroyed
    // after it. Messages are kept in the order they arrive.
    QStringList messages;

private:
    // The lambda holds this, so the guard has to stay where it was constructed for as long as it
    // is in use.
    const ScopedExceptionSink m_sink{[this](const QString &m) { messages << m; }};
};

TEST(VirtualKey, MapsQtKeysToWindowsCodes)
{
    struct Case
    {
        int qt;
        Qt::KeyboardModifiers mods;
        quint16 vk;
    };
    // The modifiers matter only in some rows. Key_5 with KeypadModifier gives 0x65, while Key_0
    // without it gives the plain digit code 0x30, and the two Enter keys end at the same
    // VK_RETURN. A key without a counterpart gives 0.
    const Case cases[] = {
        {Qt::Key_Return, {}, VK_RETURN},
        {Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN},
        {Qt::Key_PageUp, {}, VK_PRIOR},
        {Qt::Key_PageDown, {}, VK_NEXT},
        {Qt::Key_Insert, {}, VK_INSERT},
        {Qt::Key_F1, {}, VK_F1},
        {Qt::Key_F12, {}, VK_F12},
        {Qt::Key_A, {}, 0x41},
        {Qt::Key_Z, {}, 0x5A},
        {Qt::Key_0, {}, 0x30},
        {Qt::Key_5, Qt::KeypadModifier, 0x65},
        {Qt::Key_Home, {}, VK_HOME},
        {Qt::Key_End, {}, VK_END},
        {Qt::Key_Left, {}, VK_LEFT},
        {Qt::Key_Down, {}, VK_DOWN},
        {Qt::Key_Escape, {}, VK_ESCAPE},
        {Qt::Key_Control, {}, VK_CONTROL},
        {Qt::Key_Shift, {}, VK_SHIFT},
        {Qt::Key_Delete, {}, VK_DELETE},
        {Qt::Key_Backspace, {}, VK_BACK},
        {Qt::Key_Tab, {}, VK_TAB},
        {Qt::Key_unknown, {}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VirtualKeyFromQt(c.qt, c.mods), c.vk) << "Qt key " << c.qt;
    // The modifiers are left out here, which relies on their default. The bare numbers in this
    // line and the next pin the codes themselves; the table compares mostly with VK_ names and
    // would not notice a wrong constant.
    EXPECT_EQ(VirtualKeyFromQt(Qt::Key_Insert), 0x2D);
    EXPECT_EQ(VK_F1, 0x70);
}

TEST(ShiftState, CombinesModifiersAndButtons)
{
    EXPECT_EQ(ShiftStateFromQt(Qt::NoModifier), TShiftState());
    const TShiftState s =
        ShiftStateFromQt(Qt::ControlModifier | Qt::ShiftModifier, Qt::LeftButton | Qt::MiddleButton);
    EXPECT_TRUE(s.testFlag(TShiftFlag::ssCtrl));
    EXPECT_TRUE(s.testFlag(TShiftFlag::ssShift));
    EXPECT_FALSE(s.testFlag(TShiftFlag::ssAlt));
    EXPECT_TRUE(s.testFlag(TShiftFlag::ssLeft));
    EXPECT_TRUE(s.testFlag(TShiftFlag::ssMiddle));
    EXPECT_FALSE(s.testFlag(TShiftFlag::ssRight));
    // Comparing the whole value as a number fixes the bits, Alt as 2 and the right button as 16,
    // 18 together. A stray extra flag would fail here, whereas testFlag looks at one flag only.
    EXPECT_EQ(int(ShiftStateFromQt(Qt::AltModifier, Qt::RightButton)), 2 | 16);
}

TEST(InvokeHandler, ShowsTheExceptionsMessageAndGoesOn)
{
    SinkGuard sink;
    bool after = false;
    InvokeHandler([] { throw Exception(QStringLiteral("Kann nicht nach C:\\x schreiben – ä")); });
    InvokeHandler([] { throw std::runtime_error("plain failure"); });
    // An int carries no text of its own, so further down its message is only required not to be
    // empty.
    InvokeHandler([] { throw 42; });
    InvokeHandler([&] { after = true; });
    InvokeHandler({}); // an empty handler is no error
    // An assertion that ends the test, because the lines below index the list. Of the five calls
    // only the three that throw may leave a message.
    ASSERT_EQ(sink.messages.size(), 3);
    EXPECT_EQ(sink.messages[0], QStringLiteral("Kann nicht nach C:\\x schreiben – ä"));
    EXPECT_EQ(sink.messages[1], QStringLiteral("plain failure"));
    EXPECT_FALSE(sink.messages[2].isEmpty());
    EXPECT_TRUE(after);
}

TEST(Hint, EveryLineBreakKindBreaksTheLine)
{
    struct Case
    {
        const char *hint;
        const char *tip;
    };
    // Only a \r directly followed by \n counts as one break. In "a\n\rb" the order is reversed, so
    // both characters break the line and the tip gets two \n.
    const Case cases[] = {
        {"a\rb", "a\nb"},
        {"a\nb", "a\nb"},
        {"a\r\nb", "a\nb"},
        {"a\r\rb", "a\n\nb"},
        {"a\n\rb", "a\n\nb"},
        {"FW_THIN       100", "FW_THIN       100"},
        {"Rote : Kein !\r\nStrg", "Rote : Kein !\nStrg"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HintToToolTip(QString::fromUtf8(c.hint)), QString::fromUtf8(c.tip)) << c.hint;
}

// Every component keeps its hint as given and shows it as its tool tip.
TEST(Hint, EveryComponentKeepsItsHintAndShowsItAsToolTip)
{
    const QString hint = QStringLiteral("Zeile eins\r\nZeile zwei");
    const QString tip = QStringLiteral("Zeile eins\nZeile zwei");
    struct Case
    {
        const char *name;
        // Hands the new widget back through the reference, and returns the hint as read from the
        // concrete class, since the loop below knows only QWidget.
        std::function<QString(QWidget *&)> setHint; // returns Hint()
    };
    // Instantiated once for each component class, so SetHint is looked up in that class. The
    // return type widens the pointer to QWidget for the shared tool tip check.
    auto with = [&](auto *component) -> QWidget * {
        component->SetHint(hint);
        return component;
    };
    const Case cases[] = {
        {"TLabel",
         [&](QWidget *&w) {
             auto *c = new TLabel;
             w = with(c);
             return c->Hint();
         }},
        {"TSpinEdit",
         [&](QWidget *&w) {
             auto *c = new TSpinEdit;
             w = with(c);
             return c->Hint();
         }},
        {"TMemo",
         [&](QWidget *&w) {
             auto *c = new TMemo;
             w = with(c);
             return c->Hint();
         }},
        {"TComboBox",
         [&](QWidget *&w) {
             auto *c = new TComboBox;
             w = with(c);
             return c->Hint();
         }},
        {"TSpeedButton",
         [&](QWidget *&w) {
             auto *c = new TSpeedButton;
             w = with(c);
             return c->Hint();
         }},
        {"TPanel",
         [&](QWidget *&w) {
             auto *c = new TPanel;
             w = with(c);
             return c->Hint();
         }},
        {"TDrawGrid",
         [&](QWidget *&w) {
             auto *c = new TDrawGrid;
             w = with(c);
             return c->Hint();
         }},
    };
    for (const Case &c : cases) {
        QWidget *widget = nullptr;
        const QString kept = c.setHint(widget);
        // The components are created without a parent, so this owner deletes each one at the end
        // of its round.
        std::unique_ptr<QWidget> owner(widget);
        // The kept hint still has \r\n while the tool tip has \n, so a component that stored the
        // converted text would fail here.
        EXPECT_EQ(kept, hint) << c.name;
        EXPECT_EQ(widget->toolTip(), tip) << c.name;
    }
}

// A handler bound to a context object runs while the context lives, with its
// arguments passed through (references included), and does nothing after.
TEST(BindToContext, TheHandlerEndsWithItsContext)
{
    // Held by a pointer so that the test can destroy the context halfway while the handler lives
    // on.
    auto context = std::make_unique<QObject>();
    int runs = 0;
    const TKeyEvent handler =
        BindToContext<TKeyEvent>(context.get(), [&](QObject *, quint16 &key, TShiftState) {
            ++runs;
            key = 0;
        });
    // Starts non-zero, so the 0 found after the call shows that the lambda wrote to this very
    // variable and not to a copy.
    quint16 key = VK_F1;
    handler(nullptr, key, {});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(key, 0);
    context.reset();
    // The first call left 0 in key, so it is set again. If it is still VK_F1 after the second call
    // and runs is still 1, the lambda's body was not entered.
    key = VK_F1;
    handler(nullptr, key, {});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(key, VK_F1);
}

} // namespace
