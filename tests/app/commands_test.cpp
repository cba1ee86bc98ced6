// SPDX-License-Identifier: MIT
#include "app/mainform.h"
#include "platform/gdi/fonthandle.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/helpengine.h"
#include "platform/vcl/helpwindow.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace kv;

namespace {

// Counts the paint events of a widget.
class PaintCounter final : public QObject
{
public:
    // The filter only borrows the widget. Qt drops an event filter when the filter object is
    // destroyed, so the counter may go before the widget it watches.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False passes the event on, so the widget still paints itself; true would swallow the
        // paint, and the cell drawing with it.
        return false;
    }
};

// Every test runs in an empty directory of its own, with the error box and
// the help engine's message box replaced by lists, and the help engine
// looking in an empty folder.
class Commands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here skips the test body, but TearDown still runs, so TearDown has to
        // cope with members that were not filled yet.
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_helpDir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        // The sinks and the help path are in place before the form is built, so a message raised
        // while it starts up already lands in the lists instead of in a box that would block the
        // test.
        m_sink.emplace([this](const QString &message) { m_errors << message; });
        m_helpSink.emplace([this](const QString &message) { m_helpMessages << message; });
        m_helpPath.emplace(QStringList{m_helpDir.path()});

        m_form = std::make_unique<TMainForm>();
        m_form->show();
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        m_paints = std::make_unique<PaintCounter>(m_form->MainGrid->viewport());
        // Wrap the cell drawing to see which sample text a repaint draws.
        auto draw = m_form->MainGrid->OnDrawCell;
        // The old handler is captured by value and called at the end, so the grid looks as before.
        // Column 2 of the rows below the header holds the sample, and its text is read at the
        // moment of drawing, not when the test changed it.
        m_form->MainGrid->OnDrawCell = [this, draw](QObject *sender, qint32 col, qint32 row,
                                                    const QRect &rect, TGridDrawState state) {
            if (col == 2 && row > 0)
                m_drawnSamples << m_form->SampleText();
            draw(sender, col, row, rect, state);
        };
        // The counter sees the grid's repaints.
        m_form->MainGrid->Invalidate();
        // Waits until the first paint has really been seen; otherwise the paint asked for by
        // Invalidate could arrive during the test and count as the effect of its first action.
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_paints->count > 0; }));
        settle();
    }

    void TearDown() override
    {
        // The order matters: the counter goes before the form whose viewport it watches, and the
        // form before the sinks, so that messages from its destruction are still collected. The
        // working directory is left last, before the temporary directories are removed along with
        // the fixture's members.
        m_paints.reset();
        m_form.reset();
        m_helpPath.reset();
        m_helpSink.reset();
        m_sink.reset();
        QDir::setCurrent(m_previous);
    }

    // Lets pending paints happen, then starts counting afresh.
    void settle()
    {
        // Paints are delivered through the event loop, so the pending ones are let through first
        // and the counters cleared afterwards. Clearing first would let a late paint pass for the
        // effect of the next action.
        QCoreApplication::processEvents();
        QTest::qWait(20);
        m_paints->count = 0;
        m_drawnSamples.clear();
    }

    // A rebuild gives every row at least the header's height: with a header
    // far taller than any sample, a rebuilt row has exactly that height.
    // The count label's caption is set by every re-enumeration only.
    // tallHeader false keeps the sample rows in view, for a test of what a
    // repaint draws.
    void mark(bool tallHeader = true)
    {
        // A new number for each mark gives each one its own header height, 401 for the first, 402
        // for the second. Heights left by a rebuild before this mark therefore never satisfy
        // rebuilt().
        ++m_mark;
        m_form->MainGrid->SetRowHeights(0, tallHeader ? 400 + m_mark : 20);
        m_heights.clear();
        for (qint32 row = 1; row < m_form->MainGrid->RowCount(); ++row)
            m_heights << m_form->MainGrid->RowHeights(row);
        // A caption that no count can equal, so reenumerated() notices a new count even when it is
        // the same number as before.
        m_form->CntLabel->SetCaption(QStringLiteral("stale"));
        // Comes last, because changing the header and the label asks for paints of its own, which
        // must not count for the action under test.
        settle();
    }
    // Holds only after mark() with the tall header, since it compares with 400 + m_mark. A grid
    // with nothing but its header gives false, as there is no row that could prove a rebuild.
    bool rebuilt() const
    {
        if (m_form->MainGrid->RowCount() < 2)
            return false;
        for (qint32 row = 1; row < m_form->MainGrid->RowCount(); ++row)
            if (m_form->MainGrid->RowHeights(row) != 400 + m_mark)
                return false;
        return true;
    }
    // Compares whole lists, so a changed number of rows fails as well as a changed height.
    bool heightsKept() const
    {
        QList<int> now;
        for (qint32 row = 1; row < m_form->MainGrid->RowCount(); ++row)
            now << m_form->MainGrid->RowHeights(row);
        return now == m_heights;
    }
    bool reenumerated() const { return m_form->CntLabel->Caption() != QStringLiteral("stale"); }
    bool repainted()
    {
        // Returns as soon as a paint was counted, and gives up after two seconds. The wait runs
        // the event loop, which the paint needs in order to arrive.
        return QTest::qWaitFor([this] { return m_paints->count > 0; }, 2000);
    }

    // The grid effect of one action, checked whole.
    enum class Effect
    {
        // The rows are drawn again with the heights they had.
        Repaint,
        // The row heights are measured again, but the list of families stays as it is.
        Rebuild,
        // The families are listed anew, which includes a rebuild: expectEffect() asks for new
        // heights here too.
        Reenumeration
    };
    // Needs a mark() with the tall header just before the action when a rebuild or a
    // re-enumeration is expected. It waits for the paint first and then looks at caption and
    // heights, so an effect that is too large fails just like one that is missing.
    void expectEffect(Effect effect, const char *what)
    {
        SCOPED_TRACE(what);
        EXPECT_TRUE(repainted());
        EXPECT_EQ(reenumerated(), effect == Effect::Reenumeration);
        if (effect == Effect::Repaint)
            EXPECT_TRUE(heightsKept());
        else
            EXPECT_TRUE(rebuilt());
    }

    // Kept as members so that both directories outlive the form and TearDown; they are deleted
    // when the fixture is destroyed.
    QTemporaryDir m_dir;
    QTemporaryDir m_helpDir;
    QString m_previous;
    QStringList m_errors;
    QStringList m_helpMessages;
    std::optional<ScopedExceptionSink> m_sink;
    std::optional<ScopedHelpMessageSink> m_helpSink;
    std::optional<ScopedHelpSearchPath> m_helpPath;
    QStringList m_drawnSamples;
    std::unique_ptr<TMainForm> m_form;
    std::unique_ptr<PaintCounter> m_paints;
    QList<int> m_heights;
    int m_mark = 0;
};

void click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Joins all the formats, so comparing the result with "text/plain" also proves that no second
// format was put on the clipboard.
QString clipboardFormats()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data ? data->formats().join(QLatin1Char(',')) : QString();
}

} // namespace

// Each button is pressed and released before the next one is tried. The two other attributes must
// be off in each step, so a button wired to a neighbour's attribute shows up at once.
TEST_F(Commands, StyleButtonsRepaintOnlyAndEachTogglesItsOwnAttribute)
{
    TMainForm &form = *m_form;
    struct Case
    {
        TSpeedButton *button;
        const char *name;
    };
    const Case cases[] = {{form.CursivBtn, "CursivBtn"},
                          {form.UnderlineBtn, "UnderlineBtn"},
                          {form.StrikeOutBtn, "StrikeOutBtn"}};
    for (const Case &c : cases) {
        for (const bool down : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (down ? " down" : " up"));
            mark();
            click(c.button);
            EXPECT_EQ(c.button->Down(), down);
            expectEffect(Effect::Repaint, c.name);
            // The font is made from the form's present state, so it tells what the samples are
            // drawn with, beyond what the button itself shows.
            const TLogFont lf = form.CreateSampleFont(QStringLiteral("DejaVu Sans"))->logFont();
            EXPECT_EQ(lf.italic != 0, c.button == form.CursivBtn && down);
            EXPECT_EQ(lf.underline != 0, c.button == form.UnderlineBtn && down);
            EXPECT_EQ(lf.strikeOut != 0, c.button == form.StrikeOutBtn && down);
        }
    }
}

// Changes each field in three ways, by step, by key and by text, with a fresh mark before each so
// that one rebuild cannot stand in for another.
TEST_F(Commands, SpinEditsRebuildOnArrowsAndTyping)
{
    TMainForm &form = *m_form;
    const std::pair<TSpinEdit *, const char *> edits[] = {{form.SizeEdit, "SizeEdit"},
                                                          {form.AngleEdit, "AngleEdit"},
                                                          {form.BoldEdit, "BoldEdit"},
                                                          {form.OrientEdit, "OrientEdit"}};
    for (const auto &[edit, name] : edits) {
        const qint32 before = edit->Value();
        mark();
        edit->Step(1);
        EXPECT_EQ(edit->Value(), before + 1);
        expectEffect(Effect::Rebuild, name);
        // One typed character is one change.
        mark();
        edit->editor()->setFocus();
        // Puts the cursor at the end without selecting, so Backspace removes just the last digit.
        // A field that began at 10 was stepped to 11 and now becomes 1, which is 11 / 10 in whole
        // numbers.
        edit->editor()->end(false);
        QTest::keyClick(edit->editor(), Qt::Key_Backspace);
        EXPECT_EQ(edit->Value(), (before + 1) / 10);
        expectEffect(Effect::Rebuild, name);
        mark();
        // Puts the starting value back for the next field, and is itself a change that must
        // rebuild.
        edit->SetText(QString::number(before));
        expectEffect(Effect::Rebuild, name);
    }
}

TEST_F(Commands, BoxesRebuildAndRepaint)
{
    TMainForm &form = *m_form;
    // The boxes are on the panel this button opens, and a hidden widget cannot take the focus they
    // are given below.
    click(form.MoreBtn);
    const std::pair<TComboBox *, const char *> boxes[] = {
        {form.CharsetBox, "CharsetBox"},   {form.QualityBox, "QualityBox"}, {form.OutPrecBox, "OutPrecBox"},
        {form.ClipPrecBox, "ClipPrecBox"}, {form.PitchBox, "PitchBox"},     {form.FamilyBox, "FamilyBox"}};
    for (const auto &[box, name] : boxes) {
        const int before = box->ItemIndex();
        mark();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down); // the user's choice of the next item
        EXPECT_EQ(box->ItemIndex(), before + 1) << name;
        expectEffect(Effect::Rebuild, name);
        // A choice from code raises nothing.
        mark();
        box->SetItemIndex(before);
        // Gives a change that was merely queued time to arrive; without the wait the check could
        // pass too early.
        QTest::qWait(20);
        EXPECT_TRUE(heightsKept()) << name;
    }
}

TEST_F(Commands, MoreButtonShowsAndHidesThePanel)
{
    TMainForm &form = *m_form;
    ASSERT_FALSE(form.MorePanel->isVisible());
    for (const bool down : {true, false, true}) {
        mark();
        click(form.MoreBtn);
        EXPECT_EQ(form.MoreBtn->Down(), down);
        EXPECT_EQ(form.MorePanel->isVisible(), down);
        EXPECT_TRUE(heightsKept());
        EXPECT_FALSE(reenumerated());
    }
}

TEST_F(Commands, DefaultAtDefaultsRepaintsOnly)
{
    TMainForm &form = *m_form;
    // Brings all values to their defaults first, so that the second click finds nothing left to
    // change.
    click(form.DefaultBtn); // start-up's height is 10; the default is 12
    ASSERT_EQ(form.SizeEdit->Value(), 12);
    mark();
    click(form.DefaultBtn);
    expectEffect(Effect::Repaint, "everything at default");

    // Only the sample text differs: repainted with the default text, the
    // heights of the last rebuild kept.
    form.SampleMemo->SetText(QStringLiteral("Ganz anders"));
    // With a header of 20 instead of 400 and more, sample rows are in view and get drawn. The mark
    // also empties m_drawnSamples, so what it holds afterwards was drawn after the click.
    mark(false);
    click(form.DefaultBtn);
    expectEffect(Effect::Repaint, "only the sample differs");
    EXPECT_EQ(form.SampleMemo->Text(), QStringLiteral("Dies ist ein Beispiel !"));
    // Guards the next check, which an empty list would pass with 0 equal to 0.
    ASSERT_FALSE(m_drawnSamples.isEmpty());
    EXPECT_EQ(m_drawnSamples.count(QStringLiteral("Dies ist ein Beispiel !")), m_drawnSamples.size());

    // Default writes no settings file.
    EXPECT_FALSE(QFile::exists(form.settingsFileName()));
}

// Moves the values away from their defaults, then records at each spin edit's change what the form
// holds at that moment. The snapshots show the order of the reset, which the final state alone
// could not.
TEST_F(Commands, DefaultResetsEveryValueInOrder)
{
    TMainForm &form = *m_form;
    form.SampleMemo->SetText(QStringLiteral("eins\r\nzwei\r\ndrei"));
    // Index 2 differs from the default entries, and setting it from code raises no change, so
    // nothing is rebuilt here.
    for (TComboBox *box :
         {form.CharsetBox, form.QualityBox, form.OutPrecBox, form.ClipPrecBox, form.PitchBox, form.FamilyBox})
        box->SetItemIndex(2);
    for (TSpeedButton *button : {form.CursivBtn, form.UnderlineBtn, form.StrikeOutBtn})
        click(button);
    form.BoldEdit->SetValue(700);
    form.SizeEdit->SetValue(20);
    form.AngleEdit->SetValue(450);
    form.OrientEdit->SetValue(900);
    click(form.OtherBtn); // TrueType only
    ASSERT_EQ(form.fontList().Count(), 6);

    // What each spin edit's rebuild sees: the values set so far.
    struct Seen
    {
        QString edit;
        qint32 bold, size, angle, orient;
        QString sample;
        int charset, family;
        bool styled, otherDown;
    };
    std::vector<Seen> seen;
    const std::pair<TSpinEdit *, const char *> edits[] = {{form.BoldEdit, "Bold"},
                                                          {form.SizeEdit, "Size"},
                                                          {form.AngleEdit, "Angle"},
                                                          {form.OrientEdit, "Orient"}};
    for (const auto &[edit, name] : edits) {
        auto change = edit->OnChange;
        // The label is copied because the loop's name ends with its round, while the handler is
        // called later. The old handler is copied too and runs after the snapshot, so the rebuild
        // still takes place.
        edit->OnChange = [&, change, label = QString::fromLatin1(name)](QObject *sender) {
            seen.push_back({label, form.BoldEdit->Value(), form.SizeEdit->Value(), form.AngleEdit->Value(),
                            form.OrientEdit->Value(), form.SampleMemo->Text(), form.CharsetBox->ItemIndex(),
                            form.FamilyBox->ItemIndex(),
                            form.CursivBtn->Down() || form.UnderlineBtn->Down() || form.StrikeOutBtn->Down(),
                            form.OtherBtn->Down()});
            change(sender);
        };
    }
    mark();
    click(form.DefaultBtn);
    expectEffect(Effect::Reenumeration, "one filter button up");

    // Exactly one change for each edit: a value set twice, or one already reset on the way, would
    // alter the count.
    ASSERT_EQ(seen.size(), 4u);
    // One row for each change, as bold, size, angle, orientation. In the first, bold has gone from
    // 700 to 400 while 20, 450 and 900 still stand; each later row has one more value at its
    // default.
    const qint32 expected[4][4] = {
        {400, 20, 450, 900}, {400, 12, 450, 900}, {400, 12, 0, 900}, {400, 12, 0, 0}};
    const char *const order[] = {"Bold", "Size", "Angle", "Orient"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(seen[i].edit, QString::fromLatin1(order[i]));
        EXPECT_EQ(seen[i].bold, expected[i][0]);
        EXPECT_EQ(seen[i].size, expected[i][1]);
        EXPECT_EQ(seen[i].angle, expected[i][2]);
        EXPECT_EQ(seen[i].orient, expected[i][3]);
        EXPECT_EQ(seen[i].sample, QStringLiteral("Dies ist ein Beispiel !"));
        EXPECT_EQ(seen[i].charset, 1);
        EXPECT_EQ(seen[i].family, 1);
        EXPECT_FALSE(seen[i].styled);
        EXPECT_FALSE(seen[i].otherDown); // the filter comes after the values
    }
    EXPECT_EQ(form.SampleMemo->Lines(), QStringList{QStringLiteral("Dies ist ein Beispiel !")});
    const std::pair<TComboBox *, const char *> boxes[] = {
        {form.CharsetBox, "DEFAULT_CHARSET"},    {form.QualityBox, "DEFAULT_QUALITY"},
        {form.OutPrecBox, "OUT_DEFAULT_PRECIS"}, {form.ClipPrecBox, "CLIP_DEFAULT_PRECIS"},
        {form.PitchBox, "DEFAULT_PITCH"},        {form.FamilyBox, "FF_DONTCARE"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(box->Text(), QString::fromLatin1(text));
    EXPECT_TRUE(form.TrueTypeBtn->Down());
    EXPECT_TRUE(form.OtherBtn->Down());
    // The six TrueType families and the one other that the filter had hidden.
    EXPECT_EQ(form.fontList().Count(), 7);
    EXPECT_EQ(form.CntLabel->Caption(), QStringLiteral("7"));
}

TEST_F(Commands, DefaultReenumeratesOnlyWhenAFilterButtonWasUp)
{
    TMainForm &form = *m_form;
    // Sets the values to their defaults, so that in the cases below the filter buttons are all
    // that can make a difference.
    click(form.DefaultBtn);
    struct Case
    {
        const char *name;
        bool trueType, other;
    };
    const Case cases[] = {{"TrueType up", false, true},
                          {"others up", true, false},
                          {"both up", false, false},
                          {"both down", true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // As a restored filter state: the buttons show it, the list is full.
        form.TrueTypeBtn->SetDown(c.trueType);
        form.OtherBtn->SetDown(c.other);
        mark();
        click(form.DefaultBtn);
        // Only with both buttons down is a repaint enough. In the other cases the families are
        // listed again, although the list was already full and still counts 7 afterwards.
        expectEffect(c.trueType && c.other ? Effect::Repaint : Effect::Reenumeration, c.name);
        EXPECT_EQ(form.fontList().Count(), 7);
    }
}

// Tried with the panel closed and with it open, since a reset that forced either state would pass
// one half of the test.
TEST_F(Commands, DefaultLeavesTheMorePanelAlone)
{
    TMainForm &form = *m_form;
    click(form.DefaultBtn);
    EXPECT_FALSE(form.MoreBtn->Down());
    EXPECT_FALSE(form.MorePanel->isVisible());
    click(form.MoreBtn);
    click(form.DefaultBtn);
    EXPECT_TRUE(form.MoreBtn->Down());
    EXPECT_TRUE(form.MorePanel->isVisible());
}

TEST_F(Commands, ExitButtonClosesThroughTheCloseRequest)
{
    TMainForm &form = *m_form;
    const QString file = form.settingsFileName();
    // No file may exist beforehand, so the one found after the click was written by closing.
    ASSERT_FALSE(QFile::exists(file));
    form.SizeEdit->SetValue(31);
    click(form.ExitBtn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }));
    ASSERT_TRUE(QFile::exists(file));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    // The line end belongs to the check: without it a value such as 310 would match as well.
    EXPECT_TRUE(text.contains("SizeEdit_Value=31\r\n"));
    EXPECT_TRUE(text.contains("Visible=0\r\n"));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Commands, CtrlInsCopiesTheCurrentFamilyAsPlainText)
{
    TMainForm &form = *m_form;
    TDrawGrid *grid = form.MainGrid;
    grid->setFocus();
    struct Case
    {
        Qt::KeyboardModifiers modifiers;
        const char *name;
        bool copies;
    };
    const Case cases[] = {{Qt::ControlModifier, "Ctrl", true},
                          {Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift", true},
                          {Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt", true},
                          {Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, "Ctrl+Shift+Alt", true},
                          {Qt::NoModifier, "none", false},
                          {Qt::ShiftModifier, "Shift", false},
                          {Qt::AltModifier, "Alt", false}};
    qint32 row = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Walks through rows 2 to 7 and then, as 7 % 7 + 1 is 1, back to row 1. Each case thus has
        // a row of its own, and a family left over from the case before cannot pass.
        row = row % 7 + 1;
        grid->SetRow(row);
        ClipboardSetText(QStringLiteral("vorher"));
        QTest::keyClick(grid, Qt::Key_Insert, c.modifiers);
        // Row 0 of the grid is the header, so grid row 1 shows entry 0 of the list.
        const QString expected = c.copies ? form.fontList().Strings(row - 1) : QStringLiteral("vorher");
        EXPECT_EQ(ClipboardText(), expected);
        EXPECT_EQ(clipboardFormats(), QStringLiteral("text/plain"));
        EXPECT_EQ(grid->Row(), row); // the grid does nothing with Insert
    }
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(Commands, CtrlInsCopiesOnlyTheCurrentRowOfASelectedRange)
{
    TMainForm &form = *m_form;
    TDrawGrid *grid = form.MainGrid;
    grid->setFocus();
    grid->SetRow(2);
    // Three steps down from row 2 with Shift held extend the selection to rows 2 to 5 and make row
    // 5 current, which is entry 4 of the list.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(grid->Row(), 5);
    ASSERT_EQ(grid->Selection().Top, 2);
    ASSERT_EQ(grid->Selection().Bottom, 5);
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), form.fontList().Strings(4));
    EXPECT_EQ(clipboardFormats(), QStringLiteral("text/plain"));

    // The same with a range dragged with the mouse, upwards.
    const QRect from = grid->CellRect(1, 6);
    const QRect to = grid->CellRect(1, 3);
    // The mouse events go to the centres of these rectangles, so both rows must have a real place
    // in the view.
    ASSERT_FALSE(from.isEmpty());
    ASSERT_FALSE(to.isEmpty());
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, from.center());
    QTest::mouseMove(grid->viewport(), to.center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, to.center());
    ASSERT_EQ(grid->Row(), 3);
    // Dragging upwards from row 6 to row 3 leaves the current row at the top of the range, 6 - 3 =
    // 3 rows above its bottom. The copy must follow the current row, whichever end it is.
    ASSERT_EQ(grid->Selection().Bottom - grid->Selection().Top, 3);
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), form.fontList().Strings(2));
}

TEST_F(Commands, CtrlInsOnAnEmptyListReportsTheIndexAndKeepsTheClipboard)
{
    TMainForm &form = *m_form;
    click(form.TrueTypeBtn);
    click(form.OtherBtn);
    // With both filter buttons up no family is left and the current row is the header's 0, so
    // there is no list entry for the copy to take.
    ASSERT_EQ(form.fontList().Count(), 0);
    ASSERT_EQ(form.MainGrid->Row(), 0);
    ClipboardSetText(QStringLiteral("vorher"));
    form.MainGrid->setFocus();
    QTest::keyClick(form.MainGrid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(m_errors, QStringList{QStringLiteral("Listenindex außerhalb des zulässigen Bereichs")});
    // The old text is still there, so the failure came before the clipboard was touched.
    EXPECT_EQ(ClipboardText(), QStringLiteral("vorher"));
    // The program goes on.
    click(form.OtherBtn);
    EXPECT_EQ(form.fontList().Count(), 1);
}

TEST_F(Commands, CtrlEnterAppliesTheSampleAndPlainEnterBreaksTheLine)
{
    TMainForm &form = *m_form;
    TMemo *memo = form.SampleMemo;
    memo->setFocus();
    memo->SetText(QStringLiteral("Dies ist ein Beispiel !"));
    memo->moveCursor(QTextCursor::End);
    form.MainGrid->SetRowHeights(0, 1); // rows as tall as their samples
    // Rebuilds once under the low header, so that the height read next is the measured height of a
    // one-line sample and can be compared with the two-line one later.
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
    const int oneLine = form.MainGrid->RowHeights(1);
    ASSERT_EQ(memo->Text(), QStringLiteral("Dies ist ein Beispiel !"));

    // Typing changes no height.
    mark();
    QTest::keyClicks(memo, QStringLiteral("xy"));
    EXPECT_EQ(memo->Text(), QStringLiteral("Dies ist ein Beispiel !xy"));
    // Tag is -1 after a Ctrl+Enter key-down and goes back to 0 with the next other key.
    EXPECT_EQ(memo->Tag, 0);
    EXPECT_TRUE(heightsKept());

    // Plain Enter: a line break, no rebuild.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("z"));
    EXPECT_EQ(memo->Lines(), (QStringList{QStringLiteral("Dies ist ein Beispiel !xy"), QStringLiteral("z")}));
    EXPECT_TRUE(heightsKept());
    EXPECT_EQ(memo->Tag, 0);

    // Ctrl+Enter: a rebuild with the text as it is, nothing inserted; the
    // two lines measure taller than the one before.
    form.MainGrid->SetRowHeights(0, 1); // rows as tall as their samples
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_GT(form.MainGrid->RowHeights(1), oneLine);
    EXPECT_EQ(memo->Lines(), (QStringList{QStringLiteral("Dies ist ein Beispiel !xy"), QStringLiteral("z")}));
    EXPECT_EQ(memo->Tag, -1);
    mark();
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(rebuilt());
    EXPECT_EQ(memo->Lines().size(), 2);

    // Held down: every repeated key-down rebuilds, none inserts.
    for (int i = 0; i < 3; ++i) {
        mark();
        // The first press is an ordinary one and the two after it are marked as automatic repeats.
        // The event carries a line feed as its text, so a memo that handled it as typing would
        // have something to insert.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier, QStringLiteral("\n"), i > 0);
        QCoreApplication::sendEvent(memo, &press);
        EXPECT_TRUE(rebuilt()) << i;
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::ControlModifier);
    QCoreApplication::sendEvent(memo, &release);
    EXPECT_EQ(memo->Lines().size(), 2);

    // The next other key clears the flag and types again.
    QTest::keyClicks(memo, QStringLiteral("!"));
    EXPECT_EQ(memo->Tag, 0);
    // The new character directly follows the z, so none of the Ctrl+Enter presses left a break in
    // between.
    EXPECT_TRUE(memo->Text().endsWith(QStringLiteral("z!")));
}

TEST_F(Commands, CtrlEnterInAnEmptySampleRebuildsWithTheEmptyText)
{
    TMainForm &form = *m_form;
    form.SampleMemo->SetText(QString());
    form.SampleMemo->setFocus();
    // The tall header makes the rebuild visible even though an empty sample adds no text to
    // measure.
    mark();
    QTest::keyClick(form.SampleMemo, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(rebuilt());
    EXPECT_EQ(form.SampleMemo->Text(), QString());
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(Commands, F1WithAnyModifierOpensTheHelpAndStillReachesTheControl)
{
    TMainForm &form = *m_form;
    QList<quint16> gridKeys;
    auto gridKeyDown = form.MainGrid->OnKeyDown;
    form.MainGrid->OnKeyDown = [&, gridKeyDown](QObject *sender, quint16 &key, TShiftState shift) {
        // QTest sends the modifier keys as key presses of their own; they are left out so that the
        // list holds F1 alone.
        if (key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU)
            gridKeys << key;
        gridKeyDown(sender, key, shift);
    };
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                               Qt::AltModifier};
    int expected = 0;
    for (const Qt::KeyboardModifiers modifier : modifiers) {
        for (QWidget *target :
             {static_cast<QWidget *>(form.MainGrid), static_cast<QWidget *>(form.SampleMemo)}) {
            SCOPED_TRACE(target == form.MainGrid ? "grid" : "sample");
            gridKeys.clear();
            // Set by hand to the value Ctrl+Enter leaves, so that finding 0 afterwards proves the
            // sample box handled this key.
            form.SampleMemo->Tag = -1;
            target->setFocus();
            QTest::keyClick(target, Qt::Key_F1, modifier);
            ++expected;
            // The exact number, one more for each press, also catches a key that opens the help
            // twice: four modifiers on two controls make eight messages.
            ASSERT_EQ(m_helpMessages.size(), expected) << int(modifier);
            EXPECT_TRUE(m_helpMessages.last().contains(QStringLiteral("kolvfont")))
                << m_helpMessages.last().toStdString();
            if (target == form.MainGrid)
                EXPECT_EQ(gridKeys, QList<quint16>{VK_F1});
            else
                EXPECT_EQ(form.SampleMemo->Tag, 0); // the sample box saw the key-down
        }
    }
    // Other keys open nothing.
    QTest::keyClick(form.MainGrid, Qt::Key_F2);
    EXPECT_EQ(m_helpMessages.size(), expected);
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(Commands, F1InADroppedDownListOfTheMorePanelOpensTheHelp)
{
    TMainForm &form = *m_form;
    click(form.MoreBtn);
    ASSERT_TRUE(form.MorePanel->isVisible());
    int expected = 0;
    for (TComboBox *box : {form.CharsetBox, form.QualityBox, form.OutPrecBox, form.ClipPrecBox, form.PitchBox,
                           form.FamilyBox}) {
        SCOPED_TRACE(box->currentText().toStdString());
        box->showPopup();
        QWidget *popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "the list did not drop down";
        // An open list receives the keys in place of the form, so F1 is sent to the widget with
        // the focus inside the popup, or to the popup itself if none has it.
        QWidget *target = popup->focusWidget() ? popup->focusWidget() : popup;
        QTest::keyClick(target, Qt::Key_F1);
        ++expected;
        ASSERT_EQ(m_helpMessages.size(), expected);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr); // the list closed for the help
        box->hidePopup();
    }
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(Commands, HelpButtonAndF1ShowTheContentsOfTheDocument)
{
    TMainForm &form = *m_form;
    // Written to the folder that SetUp made the help engine's search path, and closed before the
    // click so that its content is completely on disk.
    QFile doc(m_helpDir.filePath(QStringLiteral("kolvfont.html")));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.write("<html><body><h1>Inhalt</h1><p>Hilfe</p></body></html>");
    doc.close();

    click(form.HelpBtn);
    // The instance is tested before its visibility because there may be no help window yet while
    // the wait is polling.
    ASSERT_TRUE(QTest::qWaitFor([] { return HelpWindowInstance() && HelpWindowInstance()->isVisible(); }));
    EXPECT_TRUE(HelpWindowInstance()->Source().toString().endsWith(QStringLiteral("kolvfont.html")));
    // Hidden again so that the second wait can succeed only if F1 shows the window anew.
    HelpWindowInstance()->hide();

    form.activateWindow();
    form.MainGrid->setFocus();
    QTest::keyClick(form.MainGrid, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return HelpWindowInstance() && HelpWindowInstance()->isVisible(); }));
    EXPECT_TRUE(m_helpMessages.isEmpty());
}

// The help folder stays empty here. The message must arrive once through the help engine's sink,
// and the sink for the program's own errors must stay empty.
TEST_F(Commands, HelpButtonWithoutTheDocumentLetsTheEngineSaySo)
{
    click(m_form->HelpBtn);
    ASSERT_EQ(m_helpMessages.size(), 1);
    EXPECT_TRUE(m_helpMessages.first().contains(QStringLiteral("kolvfont")));
    EXPECT_TRUE(m_errors.isEmpty()); // the program itself reports nothing
}
