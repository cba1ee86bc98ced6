// SPDX-License-Identifier: MIT
#include "app/filterpanel.h"
#include "app/findbar.h"
#include "app/language.h"
#include "app/mainform.h"
#include "app/mainkeys.h"
#include "info/aboutbox.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/helpengine.h"
#include "platform/vcl/helpwindow.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/printdialog.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"
#include "support/eventually.h"
#include "support/scratchdir.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace kv;

namespace {

// The keys as a user presses them, and what each runs: the key plan of the
// help document. The program's table must hold exactly these.
struct PlannedKey
{
    // These two fields together feed VirtualKeyFromQt. The keypad bit in the modifiers is what
    // sets Ctrl+keypad 0 apart from Ctrl+0.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    TMainCommand command;
    TKeyPlace place;
    // Only a label for SCOPED_TRACE, so a failure inside the loops says which key it belongs to.
    const char *name;
};

// Both constants stand ahead of kPlan because its rows copy them during initialization, which
// follows the order of definition within one source file.
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// One row per key, not per command: CopyName has two rows, and so does each zoom command, since
// the number pad's keys are table entries of their own. The number of rows is compared with
// MainKeys(), so a key added on one side only fails. The row order also matters: the window keeps
// its state from row to row in the test that presses every key.
const PlannedKey kPlan[] = {
    {Qt::Key_F1, Qt::NoModifier, TMainCommand::Help, TKeyPlace::Window, "F1"},
    {Qt::Key_P, kCtrl, TMainCommand::Print, TKeyPlace::Window, "Ctrl+P"},
    {Qt::Key_I, kCtrl, TMainCommand::Info, TKeyPlace::Window, "Ctrl+I"},
    {Qt::Key_Q, kCtrl, TMainCommand::Exit, TKeyPlace::Window, "Ctrl+Q"},
    {Qt::Key_D, kCtrl, TMainCommand::Defaults, TKeyPlace::Window, "Ctrl+D"},
    {Qt::Key_K, kCtrlShift, TMainCommand::Italic, TKeyPlace::Window, "Ctrl+Shift+K"},
    {Qt::Key_U, kCtrlShift, TMainCommand::Underline, TKeyPlace::Window, "Ctrl+Shift+U"},
    {Qt::Key_D, kCtrlShift, TMainCommand::StrikeOut, TKeyPlace::Window, "Ctrl+Shift+D"},
    {Qt::Key_T, kCtrl, TMainCommand::TrueTypeFilter, TKeyPlace::Window, "Ctrl+T"},
    {Qt::Key_N, kCtrl, TMainCommand::OtherFilter, TKeyPlace::Window, "Ctrl+N"},
    {Qt::Key_E, kCtrlShift, TMainCommand::MorePanel, TKeyPlace::Window, "Ctrl+Shift+E"},
    {Qt::Key_F, kCtrlShift, TMainCommand::SampleFilter, TKeyPlace::Window, "Ctrl+Shift+F"},
    {Qt::Key_Return, Qt::AltModifier, TMainCommand::Details, TKeyPlace::Window, "Alt+Enter"},
    {Qt::Key_F, kCtrl, TMainCommand::Find, TKeyPlace::Window, "Ctrl+F"},
    {Qt::Key_L, kCtrl, TMainCommand::FilterPanel, TKeyPlace::Window, "Ctrl+L"},
    {Qt::Key_M, kCtrlShift, TMainCommand::MarkedOnly, TKeyPlace::Window, "Ctrl+Shift+M"},
    {Qt::Key_O, kCtrlShift, TMainCommand::Features, TKeyPlace::Window, "Ctrl+Shift+O"},
    {Qt::Key_Plus, kCtrl, TMainCommand::ZoomIn, TKeyPlace::Window, "Ctrl+Plus"},
    {Qt::Key_Plus, kCtrl | Qt::KeypadModifier, TMainCommand::ZoomIn, TKeyPlace::Window, "Ctrl+keypad Plus"},
    {Qt::Key_Minus, kCtrl, TMainCommand::ZoomOut, TKeyPlace::Window, "Ctrl+Minus"},
    {Qt::Key_Minus, kCtrl | Qt::KeypadModifier, TMainCommand::ZoomOut, TKeyPlace::Window,
     "Ctrl+keypad Minus"},
    {Qt::Key_0, kCtrl, TMainCommand::ZoomReset, TKeyPlace::Window, "Ctrl+0"},
    {Qt::Key_0, kCtrl | Qt::KeypadModifier, TMainCommand::ZoomReset, TKeyPlace::Window, "Ctrl+keypad 0"},
    {Qt::Key_Insert, kCtrl, TMainCommand::CopyName, TKeyPlace::Grid, "Ctrl+Ins"},
    {Qt::Key_C, kCtrl, TMainCommand::CopyName, TKeyPlace::Grid, "Ctrl+C"},
    {Qt::Key_F10, Qt::ShiftModifier, TMainCommand::GridMenu, TKeyPlace::Grid, "Shift+F10"},
    {Qt::Key_Menu, Qt::NoModifier, TMainCommand::GridMenu, TKeyPlace::Grid, "Menu"},
    {Qt::Key_Space, Qt::NoModifier, TMainCommand::Mark, TKeyPlace::Grid, "Space"},
    {Qt::Key_Return, kCtrl, TMainCommand::ApplySample, TKeyPlace::Sample, "Ctrl+Enter"},
};

// Gives each test an open, active main window. Exceptions, help messages, print requests and the
// information dialog end in lists and counters here, so no box waits for a user while a test runs.
class MainWindowKeys : public InScratchDirectory
{
protected:
    // The sinks and hooks go in before open(), so whatever the window reports while it is being
    // built and shown is caught too.
    void SetUp() override
    {
        InScratchDirectory::SetUp();
        ASSERT_TRUE(m_helpDir.isValid());
        // Messages are collected rather than failed on at once; the tests that care check at their
        // end that the list is empty.
        m_sink.emplace([this](const QString &message) { m_errors << message; });
        m_helpSink.emplace([this](const QString &) { ++m_helps; });
        // The folder is empty at first, so F1 finds no document and ends in a help message, which
        // m_helps counts. A test that wants the real help window writes a document into this
        // folder.
        m_helpPath.emplace(QStringList{m_helpDir.path()});
        // Stands in for the print dialog: the request is counted and no dialog runs.
        m_printHook.emplace([this](TPrintDialog &, TPrinter &) {
            ++m_prints;
            return false;
        });
        m_aboutHook.emplace([this](TAboutBox &) { ++m_abouts; });
        open();
    }

    // The window goes first, while the hooks and sinks it may still call are in place; the rest
    // follows in the reverse order of SetUp.
    void TearDown() override
    {
        m_form.reset();
        m_aboutHook.reset();
        m_printHook.reset();
        m_helpPath.reset();
        m_helpSink.reset();
        m_sink.reset();
        // Translators that a test installed hang on the application object, which outlives the
        // test. Left there, they would turn the next test's window into the wrong language.
        // findChildren returns a list of its own, so deleting a translator does not disturb the
        // loop.
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        InScratchDirectory::TearDown();
    }

    // Also called in the middle of a test to get a new window after the old one was closed. The
    // assignment builds the new form before it destroys the old one, so a test that must not have
    // both at once resets m_form first. A failed ASSERT here leaves only this function, not its
    // caller.
    void open()
    {
        m_form = std::make_unique<TMainForm>();
        m_form->show();
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }

    // The details dialog runs a loop of its own: note its title from inside
    // and close it with Escape.
    void closeNextDialog()
    {
        // Must be queued before the key is pressed, because the key press does not return until
        // the dialog has closed. The timer then fires inside the dialog's own loop. With the form
        // as context, it is dropped if the window goes first.
        QTimer::singleShot(0, m_form.get(), [this] {
            KV_ASSERT_EVENTUALLY(qobject_cast<QDialog *>(QApplication::activeModalWidget()) != nullptr);
            QWidget *dialog = QApplication::activeModalWidget();
            // Read before Escape, since the dialog may no longer exist afterwards.
            m_dialogTitles << dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
    }

    // Members are destroyed in reverse order, which would take the hooks away before the window;
    // that is why TearDown resets everything by hand.
    std::unique_ptr<TMainForm> m_form;
    QTemporaryDir m_helpDir;
    QStringList m_errors;
    // Grows through the whole test; the latest dialog is the last entry.
    QStringList m_dialogTitles;
    int m_helps = 0;
    int m_prints = 0;
    int m_abouts = 0;
    // The scoped objects sit in optionals so that SetUp and TearDown decide when each takes effect
    // and when it ends, instead of the fixture's construction and destruction.
    std::optional<ScopedExceptionSink> m_sink;
    std::optional<ScopedHelpMessageSink> m_helpSink;
    std::optional<ScopedHelpSearchPath> m_helpPath;
    std::optional<TPrintDialog::ScopedExecuteHook> m_printHook;
    std::optional<ScopedAboutBoxShowHook> m_aboutHook;
};

// The modifiers of a planned key as the table writes them.
TShiftState shiftOf(Qt::KeyboardModifiers modifiers)
{
    // The table tells a number pad key by its virtual key, not by its shift state, so the keypad
    // bit is dropped: Ctrl+keypad Plus gives ssCtrl here, the same as Ctrl+Plus.
    return ShiftStateFromQt(modifiers & ~Qt::KeypadModifier);
}

} // namespace

// Compares in both directions: each planned key is looked up in the table, then each table entry
// is looked for in the plan.
TEST_F(MainWindowKeys, TheTableHoldsExactlyThePlannedKeys)
{
    for (const PlannedKey &planned : kPlan) {
        SCOPED_TRACE(planned.name);
        const quint16 vk = VirtualKeyFromQt(planned.key, planned.modifiers);
        const TMainKey *entry = FindMainKey(vk, shiftOf(planned.modifiers), planned.place);
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->command, planned.command);
        // The key is the window's only where it is planned: a grid key does
        // nothing in the window's other controls, and the reverse.
        for (TKeyPlace other : {TKeyPlace::Window, TKeyPlace::Grid, TKeyPlace::Sample}) {
            // Ctrl+Ins, for example, is planned for the grid, so looking it up for the window and
            // for the sample box must give null.
            if (other != planned.place) {
                EXPECT_EQ(FindMainKey(vk, shiftOf(planned.modifiers), other), nullptr) << int(other);
            }
        }
    }
    // Nothing beyond the plan.
    EXPECT_EQ(kv::MainKeys().size(), std::size(kPlan));
    // The count above only says that something is extra; this loop names the entry.
    for (const TMainKey &entry : kv::MainKeys()) {
        // Key, shift state and place identify an entry. The command is left out because the first
        // loop has compared it already.
        const bool planned = std::any_of(std::begin(kPlan), std::end(kPlan), [&](const PlannedKey &p) {
            return VirtualKeyFromQt(p.key, p.modifiers) == entry.key && shiftOf(p.modifiers) == entry.shift &&
                   p.place == entry.place;
        });
        EXPECT_TRUE(planned) << "key 0x" << std::hex << entry.key << " is not in the plan";
    }
}

TEST_F(MainWindowKeys, NoKeyOfTheWindowIsOneTheTextFieldsOrTheDesktopUse)
{
    // The window previews its keys: one of these would be lost to the sample
    // box and the number fields.
    const QKeySequence::StandardKey editing[] = {
        QKeySequence::Copy,
        QKeySequence::Cut,
        QKeySequence::Paste,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::SelectAll,
        QKeySequence::Delete,
        QKeySequence::Backspace,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteCompleteLine,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfDocument,
        QKeySequence::SelectEndOfDocument,
        QKeySequence::InsertParagraphSeparator,
        QKeySequence::InsertLineSeparator,
        QKeySequence::Deselect,
    };
    for (const TMainKey &entry : kv::MainKeys()) {
        // Grid and sample keys may be editing keys: Ctrl+C copies the font's name in the grid,
        // while in the text fields it stays the ordinary copy key. Without this skip that entry
        // would fail against QKeySequence::Copy.
        if (entry.place != TKeyPlace::Window)
            continue;
        const QKeySequence key(QtKeyOf(entry));
        SCOPED_TRACE(key.toString().toStdString());
        // The bindings come from the platform, so a standard key may have several or none; with
        // none the inner loop does nothing.
        for (QKeySequence::StandardKey standard : editing)
            for (const QKeySequence &binding : QKeySequence::keyBindings(standard))
                EXPECT_NE(binding, key) << "editing key " << int(standard);
        // The desktop's own keys hold Ctrl and Alt together or the logo key;
        // Tab and Escape belong to the focus and the dialogs.
        EXPECT_FALSE(entry.shift.testFlag(TShiftFlag::ssCtrl) && entry.shift.testFlag(TShiftFlag::ssAlt));
        EXPECT_NE(entry.key, VK_TAB);
        EXPECT_NE(entry.key, VK_ESCAPE);
        // F4 is ruled out with whatever modifiers, which covers Alt+F4, the usual key for closing
        // a window.
        EXPECT_NE(entry.key, VK_F4);
    }
}

// Presses each planned key in each control it should work in. A round sets the scene, reads the
// state, sends the key, checks the effect and then checks that the focused control took no input
// from it.
TEST_F(MainWindowKeys, EveryKeyRunsItsCommandFromEveryControlAndNeverReachesTheControl)
{
    // What each command changes, read before and after its key.
    TMainForm *form = nullptr;
    // Everything is turned into text so that one comparison serves all commands. A command without
    // a case here yields an empty string both before and after, and the comparison in check then
    // fails, so a new command cannot slip through untested.
    auto state = [&](TMainCommand command) -> QString {
        switch (command) {
        case TMainCommand::Help:
            return QString::number(m_helps);
        case TMainCommand::Print:
            return QString::number(m_prints);
        case TMainCommand::Info:
            return QString::number(m_abouts);
        case TMainCommand::Exit:
            // The fixture still owns the form after it closes, so its visibility can be read after
            // the key.
            return QString::number(form->isVisible());
        case TMainCommand::Defaults:
        case TMainCommand::ZoomIn:
        case TMainCommand::ZoomOut:
        case TMainCommand::ZoomReset:
            return form->SizeEdit->Text();
        case TMainCommand::Italic:
            return QString::number(form->CursivBtn->Down());
        case TMainCommand::Underline:
            return QString::number(form->UnderlineBtn->Down());
        case TMainCommand::StrikeOut:
            return QString::number(form->StrikeOutBtn->Down());
        case TMainCommand::TrueTypeFilter:
            // The button's state is one digit, followed by the number of fonts listed: pressed
            // with 40 fonts gives "140". A change in either part counts as an effect.
            return QString::number(form->TrueTypeBtn->Down()) + QString::number(form->fontList().Count());
        case TMainCommand::OtherFilter:
            return QString::number(form->OtherBtn->Down()) + QString::number(form->fontList().Count());
        case TMainCommand::MorePanel:
            return QString::number(form->MorePanel->isVisible());
        case TMainCommand::SampleFilter:
            return QString::number(form->SampleFilterAction->isChecked());
        case TMainCommand::Details:
        case TMainCommand::Features:
            // Each closed dialog adds a title, so the joined text grows even when the same dialog
            // comes up again.
            return m_dialogTitles.join(QLatin1Char('|'));
        case TMainCommand::GridMenu:
            return QString::number(form->GridMenu->isVisible());
        case TMainCommand::CopyName:
            return ClipboardText();
        case TMainCommand::ApplySample:
            // Row 1 is the row whose height prepare sets to 1.
            return QString::number(form->MainGrid->RowHeights(1));
        case TMainCommand::Find:
            return QString::number(form->FindBar->IsOpen());
        case TMainCommand::FilterPanel:
            return QString::number(form->FilterPanel->isVisible());
        case TMainCommand::Mark:
            // Grid row 1 shows list entry 0, hence the minus one here and wherever a row is turned
            // into a font name.
            return QString::number(form->IsMarked(form->fontList().Strings(form->MainGrid->Row() - 1)));
        case TMainCommand::MarkedOnly:
            return QString::number(form->narrowing().markedOnly);
        }
        return {};
    };
    // What each command must have done.
    auto check = [&](TMainCommand command, const QString &before) {
        const QString after = state(command);
        switch (command) {
        case TMainCommand::Defaults:
        case TMainCommand::ZoomReset:
            // prepare has put 33 into the field, so 12 can only come from the key.
            EXPECT_EQ(after, QStringLiteral("12"));
            break;
        case TMainCommand::ZoomIn:
            // Starting from the 12 that Defaults left, four presses of Ctrl+Plus, one per control,
            // lead to 16, and the keypad's four to 20. The eight presses for ZoomOut lead back to
            // 12.
            EXPECT_EQ(after.toInt(), before.toInt() + 1);
            break;
        case TMainCommand::ZoomOut:
            EXPECT_EQ(after.toInt(), before.toInt() - 1);
            break;
        case TMainCommand::Details:
            // value() returns an empty string for the index -1, so a dialog that never came up
            // shows as a failed comparison and not as a read outside the list.
            EXPECT_EQ(m_dialogTitles.value(m_dialogTitles.size() - 1),
                      QStringLiteral("Schriftdetails – ") +
                          form->fontList().Strings(form->MainGrid->Row() - 1));
            break;
        case TMainCommand::Features:
            EXPECT_EQ(m_dialogTitles.value(m_dialogTitles.size() - 1), QStringLiteral("OpenType-Merkmale"));
            break;
        case TMainCommand::GridMenu:
            // The menu may come up only after the key press has returned, so the position is read
            // once it is visible.
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->GridMenu->isVisible(); }));
            // At the current row's name.
            EXPECT_EQ(form->GridMenu->pos(),
                      form->MainGrid->viewport()->mapToGlobal(
                          form->MainGrid->CellRect(1, form->MainGrid->Row()).bottomLeft()));
            // An open popup would take the next key press away from the control under test.
            form->GridMenu->hide();
            break;
        case TMainCommand::CopyName:
            EXPECT_EQ(after, form->fontList().Strings(form->MainGrid->Row() - 1));
            break;
        case TMainCommand::ApplySample:
            // prepare has squeezed row 1 to a height of 1; anything larger shows that the rows
            // were measured anew.
            EXPECT_GT(after.toInt(), 1); // measured again
            break;
        default:
            // Covers the counters and the switches. A switch flips at each press, so the four
            // presses of a window key leave it as it was before the row.
            EXPECT_NE(after, before);
        }
    };
    // Sets the scene for a command's key.
    auto prepare = [&](TMainCommand command) {
        // Both commands end at 12, so the field must start from another value or a key that did
        // nothing would pass.
        if (command == TMainCommand::Defaults || command == TMainCommand::ZoomReset)
            form->SizeEdit->SetValue(33);
        // Replaces the name an earlier round copied; otherwise the second copy key would pass on
        // the first one's result.
        if (command == TMainCommand::CopyName)
            ClipboardSetText(QStringLiteral("vorher"));
        // Queues the Escape now, since the coming key press blocks in the dialog's loop.
        if (command == TMainCommand::Details || command == TMainCommand::Features)
            closeNextDialog();
        if (command == TMainCommand::ApplySample)
            form->MainGrid->SetRowHeights(1, 1);
        // The find field opens from wherever the focus is.
        if (command == TMainCommand::Find)
            form->FindBarClose();
    };

    // The controls a key is pressed in: the window's keys work in each.
    enum Control
    {
        // The trace prints these as numbers: 0 is the grid, 1 the sample box, 2 the number field
        // and 3 the list.
        Grid,
        Sample,
        Number,
        List
    };
    // Looks the control up anew at each call, because the window may have been replaced since the
    // last round.
    auto widget = [&](Control control) -> QWidget * {
        switch (control) {
        case Grid:
            return form->MainGrid;
        case Sample:
            return form->SampleMemo;
        case Number:
            // The key goes to the edit field inside the spin control, as that is the widget that
            // holds the focus.
            return form->AngleEdit->editor();
        case List:
            return form->CharsetBox;
        }
        return nullptr;
    };
    for (const PlannedKey &planned : kPlan) {
        SCOPED_TRACE(planned.name);
        // A window key is tried in all four controls; a grid or sample key only in its own, since
        // elsewhere it must not be found at all.
        std::vector<Control> controls = {Grid, Sample, Number, List};
        if (planned.place == TKeyPlace::Grid)
            controls = {Grid};
        if (planned.place == TKeyPlace::Sample)
            controls = {Sample};
        for (Control where : controls) {
            SCOPED_TRACE(int(where));
            // The lambdas above hold this pointer by reference, so setting it here points them all
            // to the window that open() made after an Exit round.
            form = m_form.get();
            // The list sits in the panel, and a hidden control cannot take the focus.
            if (where == List && !form->MorePanel->isVisible())
                form->MoreBtn->click();
            QWidget *control = widget(where);
            // A closed dialog leaves the offscreen platform without an
            // active window.
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form));
            control->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); }));
            // The three values are noted before prepare and the key, for the comparison at the end
            // of the round.
            const QString sample = form->SampleMemo->Text();
            const QString angle = form->AngleEdit->Text();
            const int charset = form->CharsetBox->ItemIndex();
            // Must come before the state is read: for Find it closes the bar, and only then can
            // the opened bar differ from what was noted.
            prepare(planned.command);
            const QString before = state(planned.command);
            // For commands that open a dialog this returns only after the queued Escape has closed
            // it.
            QTest::keyClick(control, planned.key, planned.modifiers);
            check(planned.command, before);
            // The control itself saw nothing of the key.
            if (planned.command != TMainCommand::Defaults) {
                // Defaults is left out because that command may change the sample text and the
                // character set itself.
                EXPECT_EQ(form->SampleMemo->Text(), sample);
                EXPECT_EQ(form->CharsetBox->ItemIndex(), charset);
            }
            // Holds for Defaults too. Ctrl+0 pressed in the angle field, for example, must reset
            // the zoom without typing a 0 there.
            EXPECT_EQ(form->AngleEdit->Text(), angle);
            // Exit has closed the window, so the next control needs a new one; this happens four
            // times, once for each control.
            if (planned.command == TMainCommand::Exit)
                open();
        }
    }
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

// The same checks run on a German and an English window, with the expected key texts taken from
// CommandKeyText in the language then installed.
TEST_F(MainWindowKeys, EveryButtonAndMenuItemShowsItsKeyInBothLanguages)
{
    auto check = [](TMainForm &form, const char *language) {
        SCOPED_TRACE(language);
        const std::pair<TSpeedButton *, TMainCommand> buttons[] = {
            {form.TrueTypeBtn, TMainCommand::TrueTypeFilter},
            {form.OtherBtn, TMainCommand::OtherFilter},
            {form.CursivBtn, TMainCommand::Italic},
            {form.UnderlineBtn, TMainCommand::Underline},
            {form.StrikeOutBtn, TMainCommand::StrikeOut},
            {form.PrintBtn, TMainCommand::Print},
            {form.HelpBtn, TMainCommand::Help},
            {form.InfoBtn, TMainCommand::Info},
            {form.ExitBtn, TMainCommand::Exit},
            {form.MoreBtn, TMainCommand::MorePanel},
            {form.DefaultBtn, TMainCommand::Defaults},
        };
        for (const auto &[button, command] : buttons) {
            const QString key = CommandKeyText(command);
            // An empty key would make the comparisons below meaningless, since every name contains
            // the empty string.
            ASSERT_FALSE(key.isEmpty());
            // Qt keeps the returned interface in its own cache, so it is not deleted here.
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
            const QString name = iface->text(QAccessible::Name);
            SCOPED_TRACE(name.toStdString());
            // "Drucken (Strg+P)": the name, then the key.
            EXPECT_EQ(button->Hint(), name + QStringLiteral(" (") + key + QLatin1Char(')'));
            // The bare name and the key reach a screen reader separately: the name here, the key
            // through the action's bindings below.
            EXPECT_FALSE(name.contains(key));
            ASSERT_NE(iface->actionInterface(), nullptr);
            const QStringList actions = iface->actionInterface()->actionNames();
            // first() needs a list that is not empty.
            ASSERT_FALSE(actions.isEmpty());
            EXPECT_EQ(iface->actionInterface()->keyBindingsForAction(actions.first()), QStringList{key});
        }
        // The menu shows the key as the hints write it, and tells it to a
        // screen reader.
        const std::pair<QAction *, TMainCommand> items[] = {
            {form.CopyNameAction, TMainCommand::CopyName},
            {form.SampleFilterAction, TMainCommand::SampleFilter},
            {form.DetailsAction, TMainCommand::Details},
            {form.MarkAction, TMainCommand::Mark},
            {form.MarkedOnlyAction, TMainCommand::MarkedOnly},
            {form.FindAction, TMainCommand::Find},
            {form.FilterPanelAction, TMainCommand::FilterPanel},
            {form.FeaturesAction, TMainCommand::Features}};
        for (const auto &[action, command] : items) {
            SCOPED_TRACE(action->text().toStdString());
            // CommandKey is dereferenced, so each command listed above needs a table entry. For
            // CopyName, which has two keys, the menu must show the one that CommandKey returns.
            EXPECT_EQ(action->shortcut(), QKeySequence(QtKeyOf(*CommandKey(command))));
            EXPECT_EQ(action->shortcut().toString(QKeySequence::NativeText), CommandKeyText(command));
        }
        // The grid's hint keeps its two lines and names the other keys below.
        const QStringList grid = form.MainGrid->Hint().split(QStringLiteral("\r\n"));
        // Fatal, because the lines at index 1 and 2 are read next.
        ASSERT_EQ(grid.size(), 3);
        EXPECT_TRUE(grid[1].endsWith(KeyText(quint16('C'), TShiftFlag::ssCtrl) + QLatin1Char(')')));
        EXPECT_TRUE(grid[2].contains(KeyText(VK_F10, TShiftFlag::ssShift)));
        EXPECT_TRUE(grid[2].contains(KeyText(VK_APPS, {})));
    };

    InstallTranslations(*QCoreApplication::instance(), QString());
    check(*m_form, "German");
    EXPECT_EQ(m_form->PrintBtn->Hint(), QStringLiteral("Drucken (Strg+P)"));
    EXPECT_EQ(m_form->DetailsAction->shortcut().toString(QKeySequence::NativeText),
              QStringLiteral("Alt+Eingabe"));
    // The German window goes before the language changes, so the English texts are those of a
    // window built under the new translation and not of one switched over while open.
    m_form.reset();

    InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    open();
    check(*m_form, "English");
    EXPECT_EQ(m_form->PrintBtn->Hint(), QStringLiteral("Print (Ctrl+P)"));
    EXPECT_EQ(m_form->CursivBtn->Hint(), QStringLiteral("Italic (Ctrl+Shift+K)"));
}

// The table holds Shift+F10 for the grid only. In the sample box the window must let the key
// through so that the box's own menu opens.
TEST_F(MainWindowKeys, ShiftF10OpensTheFocusedControlsOwnMenu)
{
    TMainForm &form = *m_form;
    form.SampleMemo->setFocus();
    KV_ASSERT_EVENTUALLY(form.SampleMemo->hasFocus());
    QTest::keyClick(form.SampleMemo, Qt::Key_F10, Qt::ShiftModifier);
    // The sample box's own edit menu, not the grid's.
    KV_ASSERT_EVENTUALLY(qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr);
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    EXPECT_NE(menu, form.GridMenu);
    EXPECT_FALSE(form.GridMenu->isVisible());
    // The popup is closed and waited for, so that it is gone before the fixture destroys the
    // window.
    menu->close();
    KV_ASSERT_EVENTUALLY(QApplication::activePopupWidget() == nullptr);
    EXPECT_TRUE(m_errors.isEmpty());
}

// The panel has two ways in: the key moves the focus into it, a mouse click does not. Escape must
// undo the key's way completely.
TEST_F(MainWindowKeys, TheMorePanelsKeyTakesTheFocusInAndEscapeBringsItBack)
{
    TMainForm &form = *m_form;
    form.MainGrid->setFocus();
    KV_ASSERT_EVENTUALLY(form.MainGrid->hasFocus());
    QTest::keyClick(form.MainGrid, Qt::Key_E, kCtrlShift);
    ASSERT_TRUE(form.MorePanel->isVisible());
    EXPECT_TRUE(form.MoreBtn->Down());
    KV_ASSERT_EVENTUALLY(form.CharsetBox->hasFocus());
    // Tab walks the lists.
    QTest::keyClick(form.CharsetBox, Qt::Key_Tab);
    KV_ASSERT_EVENTUALLY(form.QualityBox->hasFocus());
    // Escape closes the panel and the focus goes back where it was.
    QTest::keyClick(form.QualityBox, Qt::Key_Escape);
    EXPECT_FALSE(form.MorePanel->isVisible());
    // The button must follow the panel when Escape closes it; left down, it would show an open
    // panel that is not there.
    EXPECT_FALSE(form.MoreBtn->Down());
    KV_ASSERT_EVENTUALLY(form.MainGrid->hasFocus());
    // Escape elsewhere leaves the button alone.
    QTest::keyClick(form.MainGrid, Qt::Key_Escape);
    EXPECT_FALSE(form.MorePanel->isVisible());
    // The mouse opens the panel without taking the focus.
    form.SampleMemo->setFocus();
    // The focus must really be in the sample box before the click, otherwise the check after it
    // would say nothing.
    KV_ASSERT_EVENTUALLY(form.SampleMemo->hasFocus());
    QTest::mouseClick(form.MoreBtn, Qt::LeftButton);
    ASSERT_TRUE(form.MorePanel->isVisible());
    EXPECT_TRUE(form.SampleMemo->hasFocus());
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(MainWindowKeys, EscapeClosesEveryDialogAndTheHelpWindow)
{
    TMainForm &form = *m_form;
    // Closes each modal window that comes up with Escape, noting its title,
    // until none is left; the loop that opened it then returns.
    QStringList closed;
    // The timer function starts itself again every 20 ms, so one chain serves all five cases;
    // clearing this flag ends it at the next tick.
    bool watching = true;
    std::function<void()> closeModals = [&] {
        if (!watching)
            return;
        if (QWidget *modal = QApplication::activeModalWidget()) {
            closed << modal->windowTitle();
            // The key goes to the child with the focus, as a user's would, so a control that
            // swallowed Escape would be noticed. A window without a focused child gets it
            // directly.
            QWidget *target = modal->focusWidget() ? modal->focusWidget() : modal;
            QTest::keyClick(target, Qt::Key_Escape);
        }
        // Armed again even when no modal window was found, because the next one may still be on
        // its way.
        QTimer::singleShot(20, &form, closeModals);
    };
    // Has to start before the first case, since nothing after c.open() runs until the window has
    // closed.
    QTimer::singleShot(0, &form, closeModals);

    struct Case
    {
        const char *name;
        std::function<void()> open;
        QString title; // the window Escape closed, by the start of its title
    };
    const Case cases[] = {
        {"information dialog",
         [&] {
             // An empty hook takes the place of the fixture's counting one for this scope, so the
             // real dialog is shown. The print, help and error cases do the same.
             const ScopedAboutBoxShowHook shown({});
             QTest::keyClick(form.MainGrid, Qt::Key_I, kCtrl);
         },
         QStringLiteral("Infos")},
        {"family details", [&] { QTest::keyClick(form.MainGrid, Qt::Key_Return, Qt::AltModifier); },
         QStringLiteral("Schriftdetails")},
        {"print dialog",
         [&] {
             const TPrintDialog::ScopedExecuteHook shown({});
             QTest::keyClick(form.MainGrid, Qt::Key_P, kCtrl);
         },
         QString()},
        {"help engine's message",
         [&] {
             // Depends on the help folder still being empty; the document that would open the help
             // window instead is written only after the loop.
             const ScopedHelpMessageSink shown({});
             QTest::keyClick(form.MainGrid, Qt::Key_F1);
         },
         ApplicationTitle()},
        {"error box",
         [&] {
             // With an empty sink the box is shown and nothing goes to m_errors, which must still
             // be empty at the end.
             const ScopedExceptionSink shown({});
             try {
                 (void)form.fontList().Strings(-1);
             } catch (const std::exception &e) {
                 ShowException(e);
             }
         },
         ApplicationTitle()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.MainGrid->setFocus();
        // Cleared for each case, so that first() is this case's own window.
        closed.clear();
        c.open();
        // Each returned: its window closed with Escape.
        ASSERT_FALSE(closed.isEmpty());
        // Only the start is compared, because the details dialog adds the font's name to its
        // title.
        EXPECT_TRUE(closed.first().startsWith(c.title)) << closed.first().toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    watching = false;

    // The help window is no dialog; Escape closes it too.
    QFile doc(m_helpDir.filePath(QStringLiteral("kolvfont.html")));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.write("<html><body><h1>Inhalt</h1><p><a href=\"#x\">Verweis</a></p></body></html>");
    // Closing writes the buffered text out before F1 makes the help window read the file.
    doc.close();
    form.activateWindow();
    QTest::keyClick(form.MainGrid, Qt::Key_F1);
    // There is no instance until the window is first needed, so the pointer is tested before its
    // visibility.
    ASSERT_TRUE(QTest::qWaitFor([] { return HelpWindowInstance() && HelpWindowInstance()->isVisible(); }));
    // Escape is sent to the browser inside the window, where the focus is while reading; the
    // window must still get to close.
    QWidget *browser = HelpWindowInstance()->Browser();
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(HelpWindowInstance()->isVisible());
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

// Ties the help documents to the key table: a key added or changed in the table fails here until
// both documents name it.
TEST_F(MainWindowKeys, TheHelpDocumentsNameEveryKeyInTheirLanguage)
{
    auto documentText = [](const char *name) {
        QFile file(QString::fromLocal8Bit(qgetenv("KV_SOURCE_DIR")) + QStringLiteral("/resources/help/") +
                   QLatin1String(name));
        // EXPECT and not ASSERT, because a lambda that returns a value cannot hold a fatal
        // assertion. A file that does not open gives an empty text.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(file.readAll());
    };
    auto check = [](const QString &document, const char *language) {
        SCOPED_TRACE(language);
        // Stops here for a missing document, so it does not fail once more for every key.
        ASSERT_FALSE(document.isEmpty());
        for (const TMainKey &entry : kv::MainKeys()) {
            // The number pad's keys are named with the others.
            if (entry.key == VK_ADD || entry.key == VK_SUBTRACT || entry.key == VK_NUMPAD0)
                continue;
            // The text follows the installed language, so the translation must be set before check
            // runs.
            const QString key = KeyText(entry.key, entry.shift);
            // A cell may name two keys. In a cell such as "Strg+Einfg, Strg+C" the first is found
            // behind the opening tag and the last between the comma and the closing tag.
            EXPECT_TRUE(document.contains(QStringLiteral("<td class=\"key\">") + key) ||
                        document.contains(QStringLiteral(", ") + key + QStringLiteral("</td>")))
                << key.toStdString() << " is not in the key table";
        }
    };
    InstallTranslations(*QCoreApplication::instance(), QString());
    check(documentText("kolvfont.html"), "German");
    // No new window is needed, as only the key texts are compared; TearDown removes the
    // translators.
    InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    check(documentText("kolvfont.en.html"), "English");
}
