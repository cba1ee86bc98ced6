// SPDX-License-Identifier: MIT
// Narrowing the main window's list: the find field, the filter panel, the
// marks, and how each combines with the filter buttons and the sample filter.
#include "../platform/vcl/qtprint.h"
#include "app/filterpanel.h"
#include "app/findbar.h"
#include "app/mainform.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/speedbutton.h"
#include "support/fontfixture.h"
#include "support/scratchdir.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace kv;

namespace {

class Narrowing : public InScratchDirectory
{
protected:
    void SetUp() override
    {
        InScratchDirectory::SetUp();
        m_oldSink = SetExceptionSink([this](const QString &message) { m_errors << message; });
    }
    void TearDown() override
    {
        m_form.reset();
        SetExceptionSink(m_oldSink);
        InScratchDirectory::TearDown();
    }

    TMainForm &show()
    {
        m_form = std::make_unique<TMainForm>();
        m_form->show();
        m_form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        return *m_form;
    }

    // The listed families, joined for a readable failure.
    std::string listed() const
    {
        QStringList out;
        for (const auto &entry : m_form->fontList().entries())
            out << entry.name;
        return out.join(QStringLiteral(", ")).toStdString();
    }

    QString currentName() const
    {
        const qint32 row = m_form->MainGrid->Row();
        return row >= 1 && row <= m_form->fontList().Count() ? m_form->fontList().Strings(row - 1)
                                                             : QString();
    }

    // Closes the window (which saves the settings) and opens it again.
    TMainForm &restart()
    {
        m_form->close();
        m_form.reset();
        return show();
    }

    QString settingsFile() const
    {
        QFile file(m_form->settingsFileName());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    std::unique_ptr<TMainForm> m_form;
    QStringList m_errors;
    ExceptionSink m_oldSink;
};

// Types text key by key, letters beyond ASCII as keys of their own.
void typeInto(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

const char kAll[] =
    "DejaVu Sans, DejaVu Sans Mono, DejaVu Serif, Kolvex Bitmap, Liberation Mono, Liberation Sans, "
    "Liberation Serif";

} // namespace

// The default catalogue: DejaVu Sans, DejaVu Sans Mono, DejaVu Serif,
// Kolvex Bitmap, Liberation Mono, Liberation Sans, Liberation Serif.
TEST_F(Narrowing, TheFindFieldKeepsTheFamiliesWhoseNameHasEveryWord)
{
    TMainForm &form = show();
    form.MainGrid->setFocus();
    QTest::keyClick(form.MainGrid, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(form.FindBar->IsOpen());
    QLineEdit *field = form.FindBar->Edit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));

    const struct
    {
        const char *typed;
        const char *listed;
        const char *caption;
    } cases[] = {
        {"lib", "Liberation Mono, Liberation Sans, Liberation Serif", "3 von 7"},
        {"SANS", "DejaVu Sans, DejaVu Sans Mono, Liberation Sans", "3 von 7"}, // any case
        {"sans mono", "DejaVu Sans Mono", "1 von 7"},                          // every word
        {"mono sans", "DejaVu Sans Mono", "1 von 7"},                          // in any order
        {"dejàvu serif", "DejaVu Serif", "1 von 7"},                           // accents aside
        {"rif", "DejaVu Serif, Liberation Serif", "2 von 7"},                  // inside a word
        {"xyz", "", "0 von 7"},                                                // nothing found
        {"", kAll, "7"},                                                       // nothing typed
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        typeInto(field, QString::fromUtf8(c.typed));
        EXPECT_EQ(listed(), c.listed);
        EXPECT_EQ(form.CntLabel->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(form.MainGrid->RowCount(), form.fontList().Count() + 1);
        // The first family found is the current one.
        if (form.fontList().Count() > 0) {
            EXPECT_EQ(form.MainGrid->Row(), 1);
        }
        EXPECT_TRUE(field->hasFocus());
    }
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Narrowing, EnterOrDownGoesToTheFirstFamilyFoundAndEscapeBringsEveryFamilyBack)
{
    TMainForm &form = show();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Down}) {
        SCOPED_TRACE(int(key));
        form.MainGrid->setFocus();
        form.MainGrid->SetRow(7);
        QTest::keyClick(form.MainGrid, Qt::Key_F, Qt::ControlModifier);
        QLineEdit *field = form.FindBar->Edit();
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
        QTest::keyClicks(field, QStringLiteral("sans"));
        QTest::keyClick(field, key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.MainGrid->hasFocus(); }));
        EXPECT_EQ(currentName(), QStringLiteral("DejaVu Sans"));
        // The field stays open with its text; the grid's own keys work.
        EXPECT_TRUE(form.FindBar->IsOpen());
        QTest::keyClick(form.MainGrid, Qt::Key_Down);
        EXPECT_EQ(currentName(), QStringLiteral("DejaVu Sans Mono"));
        // Escape in the grid (no type-ahead search running) closes the
        // field: every family again, the current one kept.
        QTest::keyClick(form.MainGrid, Qt::Key_Escape);
        EXPECT_FALSE(form.FindBar->IsOpen());
        EXPECT_EQ(listed(), kAll);
        EXPECT_EQ(currentName(), QStringLiteral("DejaVu Sans Mono"));
        EXPECT_EQ(form.CntLabel->Caption(), QStringLiteral("7"));
    }

    // Escape in the field itself does the same and hands the focus to the grid.
    QTest::keyClick(form.MainGrid, Qt::Key_F, Qt::ControlModifier);
    QLineEdit *field = form.FindBar->Edit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    QTest::keyClicks(field, QStringLiteral("serif"));
    EXPECT_EQ(currentName(), QStringLiteral("DejaVu Serif"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(form.FindBar->IsOpen());
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(listed(), kAll);
    EXPECT_EQ(currentName(), QStringLiteral("DejaVu Serif"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.MainGrid->hasFocus(); }));

    // With the field closed, letters in the grid search by the start of a
    // name, as they did.
    QTest::keyClicks(form.MainGrid, QStringLiteral("lib"));
    EXPECT_EQ(currentName(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(listed(), kAll);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Narrowing, TheFindFieldStaysAboveTheHorizontalScrollBarWhenItComesAndGoes)
{
    TMainForm &form = show();
    TDrawGrid *grid = form.MainGrid;
    form.FindBarOpen();
    ASSERT_TRUE(form.FindBar->isVisible());
    QScrollBar *bar = grid->horizontalScrollBar();
    const auto bottomOfBar = [&] { return form.FindBar->geometry().bottom(); };
    const auto aboveScrollBar = [&] {
        const int top =
            bar->isVisible() ? bar->mapTo(&form, QPoint(0, 0)).y() : grid->geometry().bottom() + 1;
        return bottomOfBar() < top;
    };
    const int sample = grid->ColWidths(2);
    // A sample column wider than the grid brings the scroll bar: the field
    // moves up over it, and down again when it goes.
    grid->SetColWidths(2, 4 * grid->ClientWidth());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }));
    EXPECT_TRUE(QTest::qWaitFor(aboveScrollBar))
        << bottomOfBar() << " " << bar->mapTo(&form, QPoint(0, 0)).y();
    const int raised = bottomOfBar();
    grid->SetColWidths(2, sample);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar->isVisible(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bottomOfBar() > raised; }));
    EXPECT_TRUE(aboveScrollBar());
}

TEST_F(Narrowing, CtrlCInTheFieldCopiesTheFamilyFoundUnlessTextIsSelected)
{
    TMainForm &form = show();
    ClipboardSetText(QStringLiteral("vorher"));
    QTest::keyClick(form.MainGrid, Qt::Key_F, Qt::ControlModifier);
    QLineEdit *field = form.FindBar->Edit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    QTest::keyClicks(field, QStringLiteral("mono"));
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), QStringLiteral("DejaVu Sans Mono"));
    // Selected text is copied as in any field.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return ClipboardText() == QStringLiteral("mono"); }));
}

TEST_F(Narrowing, TheFindFieldCombinesWithTheFilterButtonsAndTheSampleFilter)
{
    TMainForm &form = show();
    // The other fonts only: the filter button's refill is kept by the
    // narrowing, and the narrowing by the refill.
    QTest::mouseClick(form.TrueTypeBtn, Qt::LeftButton);
    ASSERT_EQ(listed(), "Kolvex Bitmap");
    form.FindBarOpen();
    QTest::keyClicks(form.FindBar->Edit(), QStringLiteral("sans"));
    EXPECT_EQ(listed(), "");
    form.FindBar->Edit()->setText(QStringLiteral("kolvex"));
    EXPECT_EQ(listed(), "Kolvex Bitmap");
    QTest::mouseClick(form.TrueTypeBtn, Qt::LeftButton); // both again
    EXPECT_EQ(listed(), "Kolvex Bitmap");
    form.FindBar->Edit()->setText(QStringLiteral("sans"));
    EXPECT_EQ(listed(), "DejaVu Sans, DejaVu Sans Mono, Liberation Sans");

    // The families that draw a Greek sample and have "sans" in their name.
    form.SampleMemo->SetText(QStringLiteral("Ελληνικά"));
    form.SampleFilterAction->trigger();
    EXPECT_EQ(listed(), "DejaVu Sans, DejaVu Sans Mono, Liberation Sans");
    form.FindBar->Edit()->setText(QString());
    EXPECT_EQ(listed(), "DejaVu Sans, DejaVu Sans Mono, DejaVu Serif, Liberation Mono, Liberation Sans, "
                        "Liberation Serif");
    form.FindBar->Edit()->setText(QStringLiteral("mono"));
    EXPECT_EQ(listed(), "DejaVu Sans Mono, Liberation Mono");
    EXPECT_EQ(form.CntLabel->Caption(), QStringLiteral("2 von 7"));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Narrowing, TheFilterPanelOpensByKeyNarrowsByKindAndClosesWithEscape)
{
    TMainForm &form = show();
    form.MainGrid->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.MainGrid->hasFocus(); }));
    QTest::keyClick(form.MainGrid, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(form.FilterPanel->isVisible());
    QCheckBox *serif = form.FilterPanel->KindBox(kcSerif);
    ASSERT_TRUE(QTest::qWaitFor([&] { return serif->hasFocus(); }));
    // Space on the focused box, as a keyboard user chooses.
    QTest::keyClick(serif, Qt::Key_Space);
    EXPECT_TRUE(serif->isChecked());
    // The kinds are read off the window's thread the first time; the list
    // narrows when they are there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == "DejaVu Serif, Liberation Serif"; }));
    EXPECT_EQ(form.CntLabel->Caption(), QStringLiteral("2 von 7"));
    // Monospaced too: either kind.
    form.FilterPanel->KindBox(kcMonospaced)->click();
    EXPECT_EQ(listed(), "DejaVu Sans Mono, DejaVu Serif, Kolvex Bitmap, Liberation Mono, Liberation Serif");
    // And italic: both groups at once.
    form.FilterPanel->FaceBox(fcItalic)->click();
    EXPECT_EQ(listed(), "Liberation Serif");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(form.FilterPanel->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.MainGrid->hasFocus(); }));
    // The filters stay when the panel closes.
    EXPECT_EQ(listed(), "Liberation Serif");
    // "Alle Filter aufheben" takes them back.
    form.FilterPanelClick();
    form.FilterPanel->ResetButton()->click();
    EXPECT_EQ(listed(), kAll);
    EXPECT_EQ(form.CntLabel->Caption(), QStringLiteral("7"));
    EXPECT_FALSE(serif->isChecked());
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Narrowing, LanguagesAreChosenByTheirNamesAndAFamilyMustCoverEachOne)
{
    TMainForm &form = show();
    form.FilterPanelClick();
    TLanguageList *languages = form.FilterPanel->Languages();
    QListWidget *list = languages->List();
    // The list names every language of fontconfig's by its German name.
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    EXPECT_GT(names.size(), 200);
    EXPECT_TRUE(names.contains(QStringLiteral("Hebräisch")));
    EXPECT_LT(names.indexOf(QStringLiteral("Griechisch")), names.indexOf(QStringLiteral("Hebräisch")));

    // Typing keeps the names that contain it; Enter goes to the list and
    // Space chooses the current name.
    languages->Filter()->setFocus();
    QTest::keyClicks(languages->Filter(), QStringLiteral("hebr"));
    int shown = 0;
    for (int i = 0; i < list->count(); ++i)
        shown += list->item(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 1);
    QTest::keyClick(languages->Filter(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }));
    ASSERT_EQ(list->currentItem()->text(), QStringLiteral("Hebräisch"));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(languages->Chosen(), QStringList{QStringLiteral("he")});
    EXPECT_EQ(listed(), "DejaVu Sans, Liberation Mono, Liberation Sans, Liberation Serif");

    // Armenian as well: a family stays only with both.
    languages->SetChosen({QStringLiteral("he"), QStringLiteral("hy")});
    form.FilterPanelChange();
    EXPECT_EQ(listed(), "DejaVu Sans");
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Narrowing, SpaceMarksTheRowUnlessItContinuesATypeAheadSearch)
{
    TMainForm &form = show();
    TDrawGrid *grid = form.MainGrid;
    grid->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    grid->SetRow(2);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_TRUE(form.IsMarked(QStringLiteral("DejaVu Sans Mono")));
    EXPECT_EQ(grid->OnGetCellText(0, 2), QStringLiteral("2, markiert"));
    EXPECT_EQ(grid->OnGetCellText(0, 1), QStringLiteral("1"));
    // Again: the mark goes.
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_FALSE(form.IsMarked(QStringLiteral("DejaVu Sans Mono")));

    // Within a search the blank types: "liberation s" finds Liberation Sans
    // and marks nothing.
    QTest::keyClicks(grid, QStringLiteral("liberation s"));
    EXPECT_EQ(currentName(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(form.marks().isEmpty());
    // Escape ends the search; now Space marks.
    QTest::keyClick(grid, Qt::Key_Escape);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(form.marks(), QSet<QString>{QStringLiteral("Liberation Sans")});

    // A range of rows: Space marks every one; all marked, it takes them away.
    grid->SetRow(1);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(form.marks().size(), 4);
    EXPECT_TRUE(form.IsMarked(QStringLiteral("DejaVu Serif")));
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(form.marks(), QSet<QString>{QStringLiteral("Liberation Sans")});

    // The menu's item does the same and shows the state.
    grid->SetRow(4);
    form.MarkAction->trigger();
    EXPECT_TRUE(form.IsMarked(QStringLiteral("Kolvex Bitmap")));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Narrowing, TheMarkStandsBesideTheRowNumber)
{
    TMainForm &form = show();
    TDrawGrid *grid = form.MainGrid;
    const int narrow = grid->ColWidths(0);
    auto inkInNumberCell = [&](qint32 row) {
        const QRect cell = grid->CellRect(0, row);
        QImage image(grid->viewport()->size(), QImage::Format_RGB32);
        grid->viewport()->render(&image);
        // The right half of the cell, where the mark stands; the number
        // stands at the left.
        int ink = 0;
        const QRgb background = image.pixel(cell.right() - 1, cell.bottom() - 1);
        for (int y = cell.top() + 1; y < cell.bottom(); ++y)
            for (int x = cell.left() + narrow - 2; x < cell.right(); ++x)
                ink += image.pixel(x, y) != background ? 1 : 0;
        return ink;
    };
    // The sample column takes what the other two leave, to the grid's edge:
    // no horizontal scroll bar, nothing of the cell's right out of view.
    const auto fits = [grid] {
        return grid->ColWidths(0) + grid->ColWidths(1) + grid->ColWidths(2) + 3 * grid->GridLineWidth() + 1 ==
                   grid->ClientWidth() &&
               grid->horizontalScrollBar()->maximum() == grid->horizontalScrollBar()->minimum();
    };
    ASSERT_TRUE(fits());
    grid->SetRow(3);
    form.MarkClick();
    // The column widens by the mark's room; the number keeps its place.
    EXPECT_GT(grid->ColWidths(0), narrow);
    EXPECT_GT(inkInNumberCell(3), 0);
    EXPECT_EQ(inkInNumberCell(2), 0);
    EXPECT_TRUE(fits()) << grid->ColWidths(0) << " + " << grid->ColWidths(1) << " + " << grid->ColWidths(2)
                        << " in " << grid->ClientWidth();
    form.ClearMarksClick();
    EXPECT_EQ(grid->ColWidths(0), narrow);
    EXPECT_TRUE(fits()) << grid->ColWidths(0) << " + " << grid->ColWidths(1) << " + " << grid->ColWidths(2)
                        << " in " << grid->ClientWidth();
}

TEST_F(Narrowing, MarkedOnlyListsTheMarkedAndCopyTakesThemAll)
{
    TMainForm &form = show();
    form.SetMarks(
        {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("Not Installed")});
    // Ctrl+Shift+M wherever the focus is.
    form.SampleMemo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.SampleMemo->hasFocus(); }));
    QTest::keyClick(form.SampleMemo, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(form.narrowing().markedOnly);
    EXPECT_TRUE(form.MarkedOnlyAction->isChecked());
    EXPECT_EQ(listed(), "DejaVu Sans, Liberation Serif");
    EXPECT_EQ(form.CntLabel->Caption(), QStringLiteral("2 von 7"));
    // Copy takes every marked family the catalogue has, in the list's order,
    // one a line, whatever the current row.
    form.MainGrid->SetRow(2);
    form.CopyFontName();
    EXPECT_EQ(ClipboardText(), QStringLiteral("DejaVu Sans\nLiberation Serif"));
    // A mark taken away leaves the list at once.
    form.MainGrid->SetRow(1);
    form.MarkClick();
    EXPECT_EQ(listed(), "Liberation Serif");
    // Off again: everything, the marks kept.
    form.MarkedOnlyClick();
    EXPECT_EQ(listed(), kAll);
    EXPECT_EQ(form.MarkedFamilies(), QStringList{QStringLiteral("Liberation Serif")});
    // Without marks the copy is the current row's as before.
    form.ClearMarksClick();
    form.MainGrid->SetRow(3);
    form.CopyFontName();
    EXPECT_EQ(ClipboardText(), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Narrowing, FiltersAndMarksAreKeptInSectionsOfTheirOwnAcrossARestart)
{
    TMainForm *form = &show();
    form->FilterPanel->KindBox(kcSansSerif)->click();
    form->FilterPanel->FormatBox(ffTrueType)->click();
    form->FilterPanel->Languages()->SetChosen({QStringLiteral("el"), QStringLiteral("ru")});
    form->FilterPanelChange();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return listed() == "DejaVu Sans, DejaVu Sans Mono, Liberation Mono, Liberation Sans";
    })) << listed();
    form->SetMarks({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Not Installed")});
    form->MarkedOnlyClick();
    ASSERT_EQ(listed(), "DejaVu Sans Mono");

    form = &restart();
    const QString file = settingsFile();
    EXPECT_TRUE(
        file.contains(QStringLiteral("[FontFilter]\r\nSansSerif=1\r\nTrueType=1\r\nLanguages=el,ru\r\n"
                                     "MarkedOnly=1\r\n")))
        << file.toStdString();
    // A mark of a family not installed now stays for when it is again.
    EXPECT_TRUE(file.contains(QStringLiteral("[MarkedFonts]\r\nCount=2\r\nItem0=DejaVu Sans Mono\r\n"
                                             "Item1=Not Installed\r\n")))
        << file.toStdString();
    // The window opens narrowed as it was left, the panel showing it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == "DejaVu Sans Mono"; }));
    EXPECT_EQ(form->CntLabel->Caption(), QStringLiteral("1 von 7"));
    EXPECT_TRUE(form->FilterPanel->KindBox(kcSansSerif)->isChecked());
    EXPECT_EQ(form->FilterPanel->Languages()->Chosen(),
              (QStringList{QStringLiteral("el"), QStringLiteral("ru")}));
    EXPECT_TRUE(form->MarkedOnlyAction->isChecked());
    EXPECT_EQ(form->marks().size(), 2);

    // Back to no filter: the section goes, the marks stay.
    form->MarkedOnlyClick();
    form->FilterPanel->ResetButton()->click();
    form = &restart();
    EXPECT_FALSE(settingsFile().contains(QStringLiteral("[FontFilter]")));
    EXPECT_EQ(listed(), kAll);
    EXPECT_EQ(form->marks().size(), 2);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Narrowing, DamagedFilterAndMarkEntriesAreIgnored)
{
    const struct
    {
        const char *file;
        const char *listed;
        int marks;
    } cases[] = {
        // "ja" is no number: off; any number but 0 is on; an unknown
        // language and an unknown key are left out.
        {"[FontFilter]\r\nSerif=ja\r\nItalic=2\r\nLanguages=he,xx,,  \r\nUnbekannt=1\r\n[MarkedFonts]\r\n"
         "Count=abc\r\nItem0=DejaVu Serif\r\n",
         "DejaVu Sans, Liberation Sans, Liberation Serif", 0},
        {"[FontFilter]\r\nLanguages=\r\nMarkedOnly=1\r\n[MarkedFonts]\r\nCount=3\r\nItem0=DejaVu Serif\r\n"
         "Item2=\r\n",
         "DejaVu Serif", 1},
        {"[MarkedFonts]\r\nCount=-4\r\nItem0=DejaVu Serif\r\n[FontFilter]\r\n", kAll, 0},
        {"[MarkedFonts]\r\nCount=2147483647\r\nItem0=Liberation Mono\r\n", kAll, 1},
        {"[fontfilter]\r\nmonospaced=1\r\n", "DejaVu Sans Mono, Kolvex Bitmap, Liberation Mono", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // The settings file is named after the program.
        const QString name =
            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini");
        {
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.file);
        }
        TMainForm &form = show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed() == c.listed; })) << listed();
        EXPECT_EQ(int(form.marks().size()), c.marks);
        ASSERT_EQ(form.settingsFileName(), QDir::current().absoluteFilePath(name));
        m_form.reset();
        QFile::remove(name);
    }
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Narrowing, TheDefaultCommandTakesTheFiltersBackAndKeepsTheMarks)
{
    TMainForm &form = show();
    form.SetMarks({QStringLiteral("DejaVu Serif")});
    form.FilterPanel->FaceBox(fcBold)->click();
    form.FindBarOpen();
    form.FindBar->Edit()->setText(QStringLiteral("dejavu"));
    ASSERT_EQ(listed(), "DejaVu Sans, DejaVu Serif");
    QTest::mouseClick(form.DefaultBtn, Qt::LeftButton);
    EXPECT_EQ(listed(), kAll);
    EXPECT_FALSE(form.FindBar->IsOpen());
    EXPECT_FALSE(form.FilterPanel->FaceBox(fcBold)->isChecked());
    EXPECT_FALSE(form.narrowing().active());
    EXPECT_EQ(form.marks(), QSet<QString>{QStringLiteral("DejaVu Serif")});
    EXPECT_EQ(form.CntLabel->Caption(), QStringLiteral("7"));
}

TEST_F(Narrowing, TheOwnScriptItemShowsAFamilysOwnSampleAndIsKept)
{
    TMainForm *form = &show();
    // A Greek sample: the bitmap family has no Greek letter.
    form->SampleMemo->SetText(QStringLiteral("Ελληνικά"));
    form->UpdateRowHeights();
    ASSERT_EQ(form->fontList().Strings(3), QStringLiteral("Kolvex Bitmap"));
    EXPECT_EQ(form->MainGrid->OnGetCellHint(2, 4), QStringLiteral("Ελληνικά"));
    EXPECT_FALSE(form->OwnScriptAction->isChecked());
    form->OwnScriptAction->trigger();
    EXPECT_EQ(form->MainGrid->OnGetCellHint(2, 4),
              QStringLiteral("Eigene Schrift (Zeichen der Schrift), der Beispieltext fehlt: ABCDEFGHIJKL"));
    // A screen reader, which reads a row once, hears it in the row.
    EXPECT_EQ(form->MainGrid->OnGetRowText(0, 4),
              QStringLiteral("4, Kolvex Bitmap, kein TrueType, eigene Schrift (Zeichen der Schrift)"));
    EXPECT_EQ(form->MainGrid->OnGetRowText(0, 1), QStringLiteral("1, DejaVu Sans"));
    // A family that draws the sample keeps it.
    EXPECT_EQ(form->MainGrid->OnGetCellHint(2, 1), QStringLiteral("Ελληνικά"));

    form = &restart();
    EXPECT_TRUE(settingsFile().contains(QStringLiteral("[OwnScriptSample]\r\nShown=1\r\n")));
    EXPECT_TRUE(form->OwnScriptAction->isChecked());
    form->SampleMemo->SetText(QStringLiteral("Ελληνικά"));
    EXPECT_TRUE(form->MainGrid->OnGetCellHint(2, 4).startsWith(QStringLiteral("Eigene Schrift")));
    // The default command keeps it, as it keeps the sample filter.
    QTest::mouseClick(form->DefaultBtn, Qt::LeftButton);
    EXPECT_TRUE(form->OwnScriptAction->isChecked());
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Narrowing, TheFindFieldAndTheFilterPanelAreNamedForAScreenReader)
{
    TMainForm &form = show();
    form.FindBarOpen();
    form.FilterPanelClick();
    // Every control a user reaches: a name, and its hint as its description.
    const QList<QAccessible::Role> controls = {QAccessible::EditableText, QAccessible::CheckBox,
                                               QAccessible::Button, QAccessible::List};
    int seen = 0;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *iface) {
        if (!iface)
            return;
        auto *widget = qobject_cast<QWidget *>(iface->object());
        if (widget && widget->isVisible() && controls.contains(iface->role())) {
            ++seen;
            EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
            if (!widget->toolTip().isEmpty()) {
                EXPECT_EQ(iface->text(QAccessible::Description), widget->toolTip());
            }
        }
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(form.FindBar));
    walk(QAccessible::queryAccessibleInterface(form.FilterPanel));
    // The find field and its close button; fifteen boxes, the language
    // field and list, the two buttons.
    EXPECT_GE(seen, 21);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.FindBar->Edit())->text(QAccessible::Name),
              QStringLiteral("Suchen"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.FilterPanel)->text(QAccessible::Name),
              QStringLiteral("Filter"));
    // Both group controls over the grid: panes, no windows of their own.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.FilterPanel)->role(), QAccessible::Pane);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.FindBar)->role(), QAccessible::Pane);
    // A language is a checkable item named in German, its state readable.
    QListWidget *list = form.FilterPanel->Languages()->List();
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->text(QAccessible::Name), QStringLiteral("Sprachen"));
    form.FilterPanel->Languages()->SetChosen({QStringLiteral("ru")});
    bool found = false;
    for (int i = 0; i < items->childCount(); ++i) {
        QAccessibleInterface *item = items->child(i);
        if (item->text(QAccessible::Name) != QStringLiteral("Russisch"))
            continue;
        found = true;
        EXPECT_TRUE(item->state().checkable);
        EXPECT_TRUE(item->state().checked);
    }
    EXPECT_TRUE(found);
    form.FilterPanel->Languages()->SetChosen({});
    // A box a screen reader toggles (its action, no click) narrows the list
    // as a click does, and toggled back brings every family again.
    QAccessibleInterface *bitmap =
        QAccessible::queryAccessibleInterface(form.FilterPanel->FormatBox(ffBitmap));
    ASSERT_NE(bitmap, nullptr);
    ASSERT_NE(bitmap->actionInterface(), nullptr);
    const QString toggle = QAccessibleActionInterface::toggleAction();
    ASSERT_TRUE(bitmap->actionInterface()->actionNames().contains(toggle));
    bitmap->actionInterface()->doAction(toggle);
    EXPECT_EQ(listed(), "Kolvex Bitmap");
    bitmap->actionInterface()->doAction(toggle);
    EXPECT_EQ(listed(), kAll);
    // A marked row is read as marked.
    form.MainGrid->SetRow(2);
    form.MarkClick();
    EXPECT_TRUE(form.MainGrid->OnGetRowText(1, 2).endsWith(QStringLiteral(", markiert")));
}
