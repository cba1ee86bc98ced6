// SPDX-License-Identifier: MIT
#include "app/mainform.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/hintwindow.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"
#include "support/fontfixture.h"
#include "support/scratchdir.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace kv;

namespace {

class FindFont : public InScratchDirectory
{
protected:
    void SetUp() override
    {
        InScratchDirectory::SetUp();
        m_sink.emplace([this](const QString &message) { m_errors << message; });
    }
    void TearDown() override
    {
        m_form.reset();
        m_sink.reset();
        InScratchDirectory::TearDown();
    }

    // A shown main window over the current catalogue.
    TMainForm &show()
    {
        m_form = std::make_unique<TMainForm>();
        m_form->show();
        m_form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        return *m_form;
    }

    QStringList names() const
    {
        QStringList out;
        for (const auto &entry : m_form->fontList().entries())
            out << entry.name;
        return out;
    }

    QString currentName() const
    {
        const qint32 row = m_form->MainGrid->Row();
        return row >= 1 ? m_form->fontList().Strings(row - 1) : QString();
    }

    std::unique_ptr<TMainForm> m_form;
    QStringList m_errors;
    std::optional<ScopedExceptionSink> m_sink;
};

void click(TSpeedButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// The default catalogue: DejaVu Sans, DejaVu Sans Mono, DejaVu Serif,
// Kolvex Bitmap, Liberation Mono, Liberation Sans, Liberation Serif.
TEST_F(FindFont, TypingInTheGridMovesToTheFirstMatchingFamily)
{
    TMainForm &form = show();
    TDrawGrid *grid = form.MainGrid;
    grid->setFocus();
    // A short window shows a few rows only: a match further down scrolls in.
    form.resize(form.width(), 160);
    QCoreApplication::processEvents();
    ASSERT_LT(grid->VisibleRowCount(), 7);

    QTest::keyClicks(grid, QStringLiteral("liberation s"));
    EXPECT_EQ(currentName(), QStringLiteral("Liberation Sans"));
    EXPECT_FALSE(grid->CellRect(1, grid->Row()).isEmpty()); // in view
    THintWindow *tip = form.SearchTip;
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), QStringLiteral("Suche : liberation s"));
    // The same window for every key: made once, never again.
    const WId window = tip->winId();
    QTest::keyClicks(grid, QStringLiteral("ERI"));
    EXPECT_EQ(tip->winId(), window);
    EXPECT_EQ(currentName(), QStringLiteral("Liberation Serif"));

    // Backspace shortens the text and looks again; the grid keeps its row
    // count and no error is shown.
    QTest::keyClick(grid, Qt::Key_Backspace);
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(tip->text(), QStringLiteral("Suche : liberation sE"));
    EXPECT_EQ(currentName(), QStringLiteral("Liberation Serif"));
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(currentName(), QStringLiteral("Liberation Sans")); // the first with that start
    EXPECT_EQ(grid->RowCount(), 8);

    // No match: the row stays and the tip says so.
    QTest::keyClick(grid, Qt::Key_Q);
    EXPECT_EQ(currentName(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(tip->text(), QStringLiteral("Suche : liberation sq (nicht gefunden)"));

    // Escape ends the search: the next letter starts afresh.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip->isVisible(); }));
    QTest::keyClicks(grid, QStringLiteral("dejavu sans m"));
    EXPECT_EQ(currentName(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->winId(), window);
    // After a pause the hint goes by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip->isVisible(); }, 5000));

    // The keys the grid already had keep their meaning.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(currentName(), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(FindFont, TypeAheadWorksUnderEveryFilterStateAndOnAnEmptyList)
{
    TMainForm &form = show();
    TDrawGrid *grid = form.MainGrid;
    grid->setFocus();
    struct Case
    {
        TSpeedButton *clicked;
        const char *typed;
        const char *expected; // "" for no row
    };
    // Each state reached by one click from the one before; Escape between
    // them so that every text starts afresh.
    const Case cases[] = {
        {form.OtherBtn, "k", "DejaVu Sans"},        // TrueType only: no Kolvex, row stays on the first
        {form.OtherBtn, "k", "Kolvex Bitmap"},      // both
        {form.TrueTypeBtn, "lib", "Kolvex Bitmap"}, // others only: one row
        {form.OtherBtn, "abc", ""},                 // nothing: an empty list does nothing
        {form.TrueTypeBtn, "dejavu se", "DejaVu Serif"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        click(c.clicked);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Escape);
        QTest::keyClicks(grid, QString::fromLatin1(c.typed));
        EXPECT_EQ(currentName(), QString::fromLatin1(c.expected));
    }
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(FindFont, CopyKeysAndTheMenuCopyTheCurrentName)
{
    TMainForm &form = show();
    TDrawGrid *grid = form.MainGrid;
    grid->setFocus();
    struct Case
    {
        qint32 row;
        std::function<void()> copy;
        const char *name;
    };
    const Case cases[] = {
        {2, [&] { QTest::keyClick(grid, Qt::Key_Insert, Qt::ControlModifier); }, "Ctrl+Ins"},
        {3, [&] { QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier); }, "Ctrl+C"},
        {5, [&] { form.CopyNameAction->trigger(); }, "menu"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetRow(c.row);
        ClipboardSetText(QStringLiteral("vorher"));
        c.copy();
        EXPECT_EQ(ClipboardText(), form.fontList().Strings(c.row - 1));
        EXPECT_EQ(grid->Row(), c.row);
    }
    // Ctrl+C is no search text, C alone is.
    EXPECT_FALSE(form.SearchTip->isVisible());
    ClipboardSetText(QStringLiteral("vorher"));
    QTest::keyClick(grid, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(ClipboardText(), QStringLiteral("vorher"));

    // In the sample box Ctrl+C copies the selected text.
    form.SampleMemo->setFocus();
    QTextCursor cursor = form.SampleMemo->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    form.SampleMemo->setTextCursor(cursor);
    QTest::keyClick(form.SampleMemo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), QStringLiteral("Dies"));
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(FindFont, ARightClickMakesTheRowCurrentAndOpensTheMenu)
{
    TMainForm &form = show();
    TDrawGrid *grid = form.MainGrid;
    const QRect cell = grid->CellRect(2, 4);
    ASSERT_FALSE(cell.isEmpty());
    QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(),
                            grid->viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(grid->viewport(), &event);
    EXPECT_EQ(grid->Row(), 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.GridMenu->isVisible(); }));
    QStringList texts;
    for (QAction *action : form.GridMenu->actions())
        if (!action->isSeparator())
            texts << action->text();
    // The copy first; the other items grouped after it.
    EXPECT_EQ(texts.value(0), QStringLiteral("Namen kopieren"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Nur Schriften, die den Beispieltext darstellen")))
        << texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(form.SampleFilterAction->isCheckable());
    EXPECT_FALSE(form.SampleFilterAction->isChecked());
    EXPECT_EQ(form.CopyNameAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    form.GridMenu->hide();

    // From the keyboard (the menu key) the menu opens at the current row.
    grid->SetRow(2);
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                            grid->viewport()->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::sendEvent(grid->viewport(), &byKey);
    EXPECT_EQ(grid->Row(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.GridMenu->isVisible(); }));
    EXPECT_EQ(form.GridMenu->pos(), grid->viewport()->mapToGlobal(grid->CellRect(1, 2).bottomLeft()));
    form.GridMenu->hide();

    // A right click on the header keeps the row; on an empty list the copy
    // is not offered.
    const QRect header = grid->CellRect(1, 0);
    QContextMenuEvent onHeader(QContextMenuEvent::Mouse, header.center(),
                               grid->viewport()->mapToGlobal(header.center()));
    QCoreApplication::sendEvent(grid->viewport(), &onHeader);
    EXPECT_EQ(grid->Row(), 2);
    form.GridMenu->hide();
    click(form.TrueTypeBtn);
    click(form.OtherBtn);
    QCoreApplication::sendEvent(grid->viewport(), &onHeader);
    EXPECT_FALSE(form.CopyNameAction->isEnabled());
    EXPECT_FALSE(form.DetailsAction->isEnabled());
    form.GridMenu->hide();
}

namespace {

// Latin only (a bitmap font of printable ASCII), Greek-covering (DejaVu
// Sans) and a symbol-encoded TrueType font (Kolvex Symbol, its codes at
// 0xF020 + character).
void coverageFixture(FontFixture &fixture)
{
    fixture.addBdf(QStringLiteral("Latin Only"));
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.addFile(QStringLiteral(KV_TEST_FIXTURE_DIR "/fonts/kolvex-symbol.ttf"));
    fixture.apply();
}

void applySample(TMainForm &form, const QString &text)
{
    form.SampleMemo->SetText(text);
    form.SampleMemo->setFocus();
    QTest::keyClick(form.SampleMemo, Qt::Key_Return, Qt::ControlModifier);
}

} // namespace

TEST_F(FindFont, TheSampleFilterKeepsFamiliesThatDrawEveryCharacter)
{
    FontFixture fixture;
    coverageFixture(fixture);
    TMainForm &form = show();
    const QStringList all{QStringLiteral("DejaVu Sans"), QStringLiteral("Kolvex Symbol"),
                          QStringLiteral("Latin Only")};
    ASSERT_EQ(names(), all);
    form.SampleFilterAction->trigger();
    ASSERT_TRUE(form.SampleFilterAction->isChecked());

    struct Case
    {
        const char *sample;
        QStringList expected;
    };
    const Case cases[] = {
        // The symbol face takes the Latin letters through its symbol codes.
        {"Dies ist ein Beispiel !", all},
        {"Ελληνικά", {QStringLiteral("DejaVu Sans")}},
        // Line breaks and blanks do not count.
        {"ab\r\n  cd", all},
        {"   ", all},
        // "€" is byte 0x80 of code page 1252: the symbol face lacks 0xF080.
        {"5 €", {QStringLiteral("DejaVu Sans")}},
        {"Tür", {QStringLiteral("DejaVu Sans")}}, // the bitmap and the symbol font stop at 0x7E
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sample);
        applySample(form, QString::fromUtf8(c.sample));
        EXPECT_EQ(names(), c.expected);
        EXPECT_EQ(form.CntLabel->Caption(), QString::number(c.expected.size()));
        EXPECT_EQ(form.CntLabel->Hint(), QStringLiteral("Alle gefundene Schriften : 3\r\n"
                                                        "Davon mit allen Zeichen des Beispieltexts : ") +
                                             QString::number(c.expected.size()));
        EXPECT_EQ(form.MainGrid->RowCount(), c.expected.size() + 1);
    }

    // It combines with the TrueType filter.
    applySample(form, QStringLiteral("Hallo"));
    click(form.TrueTypeBtn); // other families only
    EXPECT_EQ(names(), QStringList{QStringLiteral("Latin Only")});
    click(form.TrueTypeBtn);
    click(form.OtherBtn); // TrueType only
    EXPECT_EQ(names(), (QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Kolvex Symbol")}));
    applySample(form, QStringLiteral("Ωμέγα"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("DejaVu Sans")});

    // Off again: every family of the filter buttons, the plain hint.
    form.SampleFilterAction->trigger();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Kolvex Symbol")}));
    EXPECT_EQ(form.CntLabel->Hint(), QStringLiteral("Alle gefundene Schriften : 3"));
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(FindFont, TheSampleFilterFollowsTheMappersChoiceAndIsNotSaved)
{
    FontFixture fixture;
    coverageFixture(fixture);
    TMainForm &form = show();
    form.SampleFilterAction->trigger();
    applySample(form, QStringLiteral("Ελληνικά"));
    ASSERT_EQ(names(), QStringList{QStringLiteral("DejaVu Sans")});
    // SYMBOL_CHARSET maps every family to the symbol face, which has no Greek.
    form.CharsetBox->SetItemIndex(2);
    form.CharsetBox->OnChange(form.CharsetBox);
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(form.CntLabel->Caption(), QStringLiteral("0"));
    // With a Latin sample every family draws it through the symbol face.
    applySample(form, QStringLiteral("Abc"));
    EXPECT_EQ(names().size(), 3);
    // The default command brings the default sample and the refill with it.
    form.CharsetBox->SetItemIndex(1);
    applySample(form, QStringLiteral("Ελληνικά"));
    ASSERT_EQ(names().size(), 1);
    click(form.DefaultBtn);
    EXPECT_EQ(names().size(), 3);

    // The settings file is the same with the filter on as with it off.
    auto saved = [&](bool filter) {
        const QString file = m_form->settingsFileName();
        m_form.reset();
        QFile::remove(file);
        TMainForm &next = show();
        EXPECT_FALSE(next.SampleFilterAction->isChecked()); // every start has it off
        if (filter)
            next.SampleFilterAction->trigger();
        applySample(next, QStringLiteral("Ελληνικά"));
        EXPECT_EQ(names().size(), filter ? 1 : 3);
        next.close();
        QFile ini(next.settingsFileName());
        EXPECT_TRUE(ini.open(QIODevice::ReadOnly));
        return ini.readAll();
    };
    const QByteArray on = saved(true);
    const QByteArray off = saved(false);
    EXPECT_EQ(on, off) << on.constData() << "\n----\n" << off.constData();
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(FindFont, ZoomKeysStepTheHeightWhereverTheFocusIs)
{
    TMainForm &form = show();
    TSpinEdit *size = form.SizeEdit;
    struct Case
    {
        QWidget *focus;
        qint32 before;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        qint32 after;
    };
    QWidget *grid = form.MainGrid;
    QWidget *memo = form.SampleMemo;
    QWidget *angle = form.AngleEdit->editor();
    const Case cases[] = {
        {grid, 10, Qt::Key_Plus, Qt::ControlModifier, 11},
        {grid, 10, Qt::Key_Equal, Qt::ControlModifier, 11}, // the plus key without Shift
        {grid, 10, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 11},
        {grid, 10, Qt::Key_Minus, Qt::ControlModifier, 9},
        {grid, 10, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 9},
        {memo, -13, Qt::Key_Plus, Qt::ControlModifier, -14}, // the sign is kept
        {memo, -13, Qt::Key_Minus, Qt::ControlModifier, -12},
        {memo, 1, Qt::Key_Minus, Qt::ControlModifier, 1}, // never 0 nor the other sign
        {memo, -1, Qt::Key_Minus, Qt::ControlModifier, -1},
        {angle, 0, Qt::Key_Plus, Qt::ControlModifier, 1}, // 0 steps as the arrows
        {angle, 0, Qt::Key_Minus, Qt::ControlModifier, -1},
        {angle, -40, Qt::Key_0, Qt::ControlModifier, 12}, // the default command's height
        {grid, 33, Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier, 12},
        {grid, 33, Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier, 33}, // not a zoom key
        {grid, 33, Qt::Key_Plus, Qt::NoModifier, 33},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.before << " key " << c.key << " in " << c.focus->metaObject()->className());
        size->SetValue(c.before);
        form.SampleMemo->SetText(QStringLiteral("Probe"));
        form.AngleEdit->SetValue(0);
        c.focus->setFocus();
        QTest::keyClick(c.focus, c.key, c.modifiers);
        EXPECT_EQ(size->Value(), c.after);
        // The focused control sees neither the key nor its character.
        EXPECT_EQ(form.SampleMemo->Text(), QStringLiteral("Probe"));
        EXPECT_EQ(form.AngleEdit->Value(), 0);
    }
    // The rows are measured again, as after a click on the arrows.
    size->SetValue(40);
    form.MainGrid->setFocus();
    const int before = form.MainGrid->RowHeights(1);
    QTest::keyClick(form.MainGrid, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(form.MainGrid->RowHeights(1), before);
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST(ZoomedSize, StepsTheMagnitude)
{
    const struct
    {
        int value, step, expected;
    } cases[] = {
        {10, 1, 11},
        {10, -1, 9},
        {-10, 1, -11},
        {-10, -1, -9},
        {1, -1, 1},
        {-1, -1, -1},
        {0, 1, 1},
        {0, -1, -1},
        {2147483647, 1, 2147483647},
        {-2147483647, 1, -2147483647},
        {-2147483647 - 1, 1, -2147483647},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " " << c.step);
        EXPECT_EQ(TMainForm::ZoomedSize(c.value, c.step), c.expected);
    }
}
