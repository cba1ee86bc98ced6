// SPDX-License-Identifier: MIT
#include "app/mainform.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"
#include "support/eventually.h"
#include "support/fontfixture.h"
#include "support/scratchdir.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace kv;

namespace {

class Accessibility : public InScratchDirectory
{
protected:
    void SetUp() override
    {
        InScratchDirectory::SetUp();
        // A TrueType family and a bitmap family, so both kinds of row show.
        m_fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
        m_fixture.addTestFont(QStringLiteral("LiberationSerif-Regular.ttf"));
        m_fixture.addBdf(QStringLiteral("Kvbitmap"));
        m_fixture.apply();
    }

    FontFixture m_fixture;
};

std::unique_ptr<TMainForm> shownForm()
{
    auto form = std::make_unique<TMainForm>();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
}

// Every object below the window's interface, depth first, without the
// grid's cells (those are checked through the table).
void walk(QAccessibleInterface *iface, const std::function<void(QAccessibleInterface *)> &visit)
{
    visit(iface);
    if (iface->tableInterface())
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface *child = iface->child(i))
            walk(child, visit);
}

QString text(QAccessibleInterface *iface, QAccessible::Text t)
{
    return iface ? iface->text(t) : QStringLiteral("<none>");
}

} // namespace

TEST_F(Accessibility, EveryControlOfTheMainWindowHasANameAndItsHintAsDescription)
{
    auto form = shownForm();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    // A frame, as a desktop's own windows are, titled.
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(text(window, QAccessible::Name), QStringLiteral("Kolvex Font-Viewer"));
    // Panels group controls; no panel is a frame.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->TopPanel)->role(), QAccessible::Pane);

    const QList<QAccessible::Role> controls = {
        QAccessible::Button,   QAccessible::CheckBox, QAccessible::SpinBox,    QAccessible::EditableText,
        QAccessible::ComboBox, QAccessible::Table,    QAccessible::ButtonMenu, QAccessible::ButtonDropDown};
    int seen = 0;
    walk(window, [&](QAccessibleInterface *iface) {
        auto *widget = qobject_cast<QWidget *>(iface->object());
        if (!widget || !widget->isVisible() || !controls.contains(iface->role()))
            return;
        ++seen;
        EXPECT_FALSE(text(iface, QAccessible::Name).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString() << " at "
            << widget->x() << "," << widget->y() << " has no accessible name";
        if (!widget->toolTip().isEmpty()) {
            EXPECT_EQ(text(iface, QAccessible::Description), widget->toolTip())
                << text(iface, QAccessible::Name).toStdString();
        }
    });
    // Eleven buttons, four spin buttons, the sample and the grid.
    EXPECT_EQ(seen, 17);

    // Toggles are check boxes, commands push buttons; pictures do not name them.
    const struct
    {
        TSpeedButton *button;
        QAccessible::Role role;
        const char *name;
    } buttons[] = {{form->TrueTypeBtn, QAccessible::CheckBox, "True-Type-Schriften"},
                   {form->CursivBtn, QAccessible::CheckBox, "Kursiv"},
                   {form->MoreBtn, QAccessible::CheckBox, "Zusätzliche Einstellungen zum Font"},
                   {form->PrintBtn, QAccessible::Button, "Drucken"},
                   {form->ExitBtn, QAccessible::Button, "Programm beenden"}};
    for (const auto &b : buttons) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b.button);
        EXPECT_EQ(iface->role(), b.role) << b.name;
        EXPECT_EQ(text(iface, QAccessible::Name), QString::fromUtf8(b.name));
    }

    // The "..." panel's lists, once it is open: named by what they choose,
    // their current item their value and their text.
    form->MoreBtn->click();
    ASSERT_TRUE(form->MorePanel->isVisible());
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(form->MorePanel);
    EXPECT_EQ(panel->role(), QAccessible::Pane);
    EXPECT_EQ(text(panel, QAccessible::Name), QStringLiteral("Zusätzliche Einstellungen zum Font"));
    const struct
    {
        TComboBox *box;
        const char *name;
        const char *item;
    } lists[] = {{form->CharsetBox, "Zeichensatz", "DEFAULT_CHARSET"},
                 {form->QualityBox, "Qualität", "DEFAULT_QUALITY"},
                 {form->OutPrecBox, "Ausgabegenauigkeit", "OUT_DEFAULT_PRECIS"},
                 {form->ClipPrecBox, "Beschneidungsgenauigkeit", "CLIP_DEFAULT_PRECIS"},
                 {form->PitchBox, "Zeichenabstand", "DEFAULT_PITCH"},
                 {form->FamilyBox, "Schriftfamilie", "FF_DONTCARE"}};
    for (const auto &l : lists) {
        SCOPED_TRACE(l.name);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(l.box);
        EXPECT_EQ(iface->role(), QAccessible::ComboBox);
        EXPECT_EQ(text(iface, QAccessible::Name), QString::fromUtf8(l.name));
        EXPECT_EQ(text(iface, QAccessible::Value), QString::fromUtf8(l.item));
        ASSERT_NE(iface->textInterface(), nullptr);
        EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
                  QString::fromUtf8(l.item));
        // Its items are in the list below it.
        ASSERT_EQ(iface->childCount(), 1);
        EXPECT_EQ(iface->child(0)->role(), QAccessible::List);
    }
    // A new item is the list's new value; its name stays.
    form->CharsetBox->SetItemIndex(0);
    QAccessibleInterface *charset = QAccessible::queryAccessibleInterface(form->CharsetBox);
    EXPECT_EQ(text(charset, QAccessible::Name), QStringLiteral("Zeichensatz"));
    EXPECT_EQ(text(charset, QAccessible::Value), QStringLiteral("ANSI_CHARSET"));
    // While it has the focus its shown item counts as selected.
    EXPECT_EQ(charset->textInterface()->selectionCount(), 0);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->CharsetBox->setFocus();
    KV_ASSERT_EVENTUALLY(form->CharsetBox->hasFocus());
    int start = -1, end = -1;
    charset->textInterface()->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, int(QStringLiteral("ANSI_CHARSET").size()));
}

TEST_F(Accessibility, TheNumberFieldsAreSpinButtonsNamedByTheirLabelsWithAValueToReadAndSet)
{
    auto form = shownForm();
    const struct
    {
        TSpinEdit *edit;
        const char *name;
        const char *description;
    } fields[] = {{form->SizeEdit, "Höhe", "Schrifthöhe (Strg+Plus, Strg+Minus, Strg+0)"},
                  {form->AngleEdit, "Winkel", "Schriftwinkel in Zehntelgrad"},
                  {form->BoldEdit, "Fett", nullptr},
                  {form->OrientEdit, "Orientierung", "Baseline-Orientierung"}};
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const auto &f : fields) {
        SCOPED_TRACE(f.name);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.edit);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::SpinBox);
        EXPECT_EQ(text(iface, QAccessible::Name), QString::fromUtf8(f.name));
        if (f.description) {
            EXPECT_EQ(text(iface, QAccessible::Description), QString::fromUtf8(f.description));
        }
        // One object: the arrows are none of their own.
        EXPECT_EQ(iface->childCount(), 0);
        // The spin button takes the focus, so it is what a screen reader reads.
        f.edit->setFocus();
        KV_ASSERT_EVENTUALLY(f.edit->hasFocus());
        EXPECT_EQ(QApplication::focusWidget(), f.edit);
        EXPECT_TRUE(iface->state().focused);
        EXPECT_TRUE(iface->state().editable);

        QAccessibleValueInterface *value = iface->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), f.edit->Value());
        // Without bounds any 32-bit number.
        EXPECT_EQ(value->minimumValue().toLongLong(), std::numeric_limits<qint32>::min());
        EXPECT_EQ(value->maximumValue().toLongLong(), std::numeric_limits<qint32>::max());
        // A value set through it reaches the field as typing does.
        value->setCurrentValue(345);
        EXPECT_EQ(f.edit->Value(), 345);
        EXPECT_EQ(f.edit->Text(), QStringLiteral("345"));
        EXPECT_EQ(text(iface, QAccessible::Value), QStringLiteral("345"));
        ASSERT_NE(iface->textInterface(), nullptr);
        EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
                  QStringLiteral("345"));
        // Editing through it works as typing does.
        ASSERT_NE(iface->editableTextInterface(), nullptr);
        iface->editableTextInterface()->insertText(0, QStringLiteral("-"));
        EXPECT_EQ(f.edit->Value(), -345);
        // The keys still step and type.
        QTest::keyClick(f.edit, Qt::Key_Up);
        EXPECT_EQ(f.edit->Value(), -344);
        f.edit->editor()->selectAll();
        QTest::keyClicks(f.edit, QStringLiteral("1x2"));
        EXPECT_EQ(f.edit->Text(), QStringLiteral("12"));
    }
    // The height a screen reader sets is the samples' height: the rows are
    // measured again for it.
    const int before = form->MainGrid->RowHeights(1);
    QAccessible::queryAccessibleInterface(form->SizeEdit)->valueInterface()->setCurrentValue(60);
    form->FinishRowHeights();
    EXPECT_GT(form->MainGrid->RowHeights(1), before);
}

TEST_F(Accessibility, TheGridIsATableOfItsFamiliesReadOneRowAtATime)
{
    auto form = shownForm();
    const TFontList &list = form->fontList();
    ASSERT_EQ(list.Count(), 3);
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(form->MainGrid);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    QAccessibleTableInterface *table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), list.Count());
    // One column: a row is read once, not once for each cell.
    EXPECT_EQ(table->columnCount(), 1);
    EXPECT_EQ(table->columnDescription(0), QStringLiteral("Schriftart"));

    for (int row = 0; row < list.Count(); ++row) {
        SCOPED_TRACE(row);
        const bool trueType = list.Objects(row) != 0;
        QAccessibleInterface *cell = table->cellAt(row, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        // The row's number, the family and, for the others, that they are not TrueType.
        QString expected = QString::number(row + 1) + QStringLiteral(", ") + list.Strings(row);
        if (!trueType)
            expected += QStringLiteral(", kein TrueType");
        EXPECT_EQ(text(cell, QAccessible::Name), expected);
        EXPECT_TRUE(text(cell, QAccessible::Description).isEmpty());
        EXPECT_EQ(table->cellAt(row, 1), nullptr);
        // Each cell is a child of the grid, found again by its index.
        EXPECT_EQ(cell->parent(), grid);
        EXPECT_EQ(grid->child(grid->indexOfChild(cell)), cell);

        QAccessibleTableCellInterface *tableCell = cell->tableCellInterface();
        ASSERT_NE(tableCell, nullptr);
        EXPECT_EQ(tableCell->rowIndex(), row);
        EXPECT_EQ(tableCell->columnIndex(), 0);
        EXPECT_TRUE(tableCell->rowHeaderCells().isEmpty());
        const auto columnHeaders = tableCell->columnHeaderCells();
        ASSERT_EQ(columnHeaders.size(), 1);
        EXPECT_EQ(columnHeaders[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(text(columnHeaders[0], QAccessible::Name), QStringLiteral("Schriftart"));
    }
    EXPECT_EQ(table->cellAt(list.Count(), 0), nullptr);
    EXPECT_EQ(grid->childCount(), list.Count() + 1); // the header and a cell a row

    // A row in view reports where it is drawn, all its columns; any point
    // in it finds it again.
    QAccessibleInterface *first = table->cellAt(0, 0);
    const QRect where = first->rect();
    ASSERT_FALSE(where.isEmpty());
    const QRect sample = form->MainGrid->CellRect(2, 1);
    const QPoint sampleCentre = form->MainGrid->viewport()->mapToGlobal(sample.center());
    EXPECT_TRUE(where.contains(sampleCentre));
    EXPECT_EQ(grid->childAt(sampleCentre.x(), sampleCentre.y()), first);
    EXPECT_EQ(grid->childAt(where.left() + 25, where.center().y()), first);

    // Fewer rows: the cells beyond the end are gone.
    form->OtherBtn->click();
    EXPECT_EQ(table->rowCount(), form->fontList().Count());
    EXPECT_LT(table->rowCount(), 3);
    EXPECT_TRUE(text(table->cellAt(0, 0), QAccessible::Name).endsWith(form->fontList().Strings(0)));
}

TEST_F(Accessibility, MovingTheCurrentRowFocusesItsCell)
{
    auto form = shownForm();
    const TFontList &list = form->fontList();
    ASSERT_GE(list.Count(), 2);
    form->MainGrid->setFocus();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    KV_ASSERT_EVENTUALLY(form->MainGrid->hasFocus());
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(form->MainGrid);
    ASSERT_NE(grid->focusChild(), nullptr);
    EXPECT_EQ(text(grid->focusChild(), QAccessible::Name), QStringLiteral("1, ") + list.Strings(0));
    EXPECT_TRUE(grid->focusChild()->state().focused);

    // The offscreen platform has no accessibility bridge to send events to;
    // what a bridge asks after the focus event is the grid's focused child.
    QTest::keyClick(form->MainGrid, Qt::Key_Down);
    ASSERT_EQ(form->MainGrid->Row(), 2);
    QAccessibleInterface *cell = grid->focusChild();
    ASSERT_NE(cell, nullptr);
    // What a screen reader reads for the new row.
    EXPECT_TRUE(text(cell, QAccessible::Name).startsWith(QStringLiteral("2, ") + list.Strings(1)))
        << text(cell, QAccessible::Name).toStdString();
    EXPECT_TRUE(cell->state().focused);
    EXPECT_TRUE(cell->state().selected);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(grid->child(grid->indexOfChild(cell)), cell);
    EXPECT_EQ(grid->text(QAccessible::Value), text(cell, QAccessible::Name));
    EXPECT_EQ(grid->tableInterface()->selectedRows(), QList<int>{1});
    // Moving along the row keeps the same cell: the row is one.
    QTest::keyClick(form->MainGrid, Qt::Key_Right);
    EXPECT_EQ(grid->focusChild(), cell);
    // The cell of the row left behind no longer claims the focus.
    EXPECT_FALSE(grid->tableInterface()->cellAt(0, 0)->state().focused);

    form->MainGrid->clearFocus();
    EXPECT_EQ(grid->focusChild(), nullptr);
}
