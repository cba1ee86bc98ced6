// SPDX-License-Identifier: MIT
#include "app/mainform.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"
#include "support/fontfixture.h"
#include "support/scratchdir.h"

#include <QAccessible>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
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
    // Eleven buttons, four spin edits (a field and two arrows each), the
    // sample and the grid.
    EXPECT_GE(seen, 25);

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
    // A spin edit's text field, which takes the focus, is named by the
    // caption of its label without the colon and described by its hint.
    const struct
    {
        TSpinEdit *edit;
        const char *name;
        const char *description;
    } fields[] = {{form->SizeEdit, "Höhe", "Schrifthöhe (Strg+Plus, Strg+Minus, Strg+0)"},
                  {form->AngleEdit, "Winkel", "Schriftwinkel in Zehntelgrad"},
                  {form->OrientEdit, "Orient.", "Baseline-Orientierung"}};
    for (const auto &f : fields) {
        QWidget *field = f.edit->focusProxy();
        ASSERT_NE(field, nullptr);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
        EXPECT_EQ(iface->role(), QAccessible::EditableText);
        EXPECT_EQ(text(iface, QAccessible::Name), QString::fromUtf8(f.name));
        EXPECT_EQ(text(iface, QAccessible::Description), QString::fromUtf8(f.description));
    }

    // The "..." panel's lists, once it is open.
    form->MoreBtn->click();
    ASSERT_TRUE(form->MorePanel->isVisible());
    walk(QAccessible::queryAccessibleInterface(form->MorePanel), [&](QAccessibleInterface *iface) {
        if (iface->role() == QAccessible::ComboBox) {
            EXPECT_FALSE(text(iface, QAccessible::Name).isEmpty());
            EXPECT_FALSE(text(iface, QAccessible::Description).isEmpty());
        }
    });
}

TEST_F(Accessibility, TheGridIsATableOfItsFamiliesWithHeaders)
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
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->columnDescription(0), QStringLiteral("Schriftart"));
    EXPECT_EQ(table->columnDescription(1), QStringLiteral("Beispiel"));

    for (int row = 0; row < list.Count(); ++row) {
        SCOPED_TRACE(row);
        const bool trueType = list.Objects(row) != 0;
        QAccessibleInterface *name = table->cellAt(row, 0);
        QAccessibleInterface *sample = table->cellAt(row, 1);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(sample, nullptr);
        EXPECT_EQ(name->role(), QAccessible::Cell);
        EXPECT_EQ(text(name, QAccessible::Name), list.Strings(row));
        EXPECT_EQ(text(sample, QAccessible::Name), list.Strings(row));
        EXPECT_EQ(text(sample, QAccessible::Description), form->SampleMemo->Text());
        // Each cell is a child of the grid, found again by its index.
        EXPECT_EQ(name->parent(), grid);
        EXPECT_EQ(grid->child(grid->indexOfChild(name)), name);

        QAccessibleTableCellInterface *cell = name->tableCellInterface();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->rowIndex(), row);
        EXPECT_EQ(cell->columnIndex(), 0);
        const auto rowHeaders = cell->rowHeaderCells();
        ASSERT_EQ(rowHeaders.size(), 1);
        EXPECT_EQ(rowHeaders[0]->role(), QAccessible::RowHeader);
        EXPECT_EQ(text(rowHeaders[0], QAccessible::Name), QString::number(row + 1));
        // A red row number says so in words.
        EXPECT_EQ(text(rowHeaders[0], QAccessible::Description).isEmpty(), trueType);
        const auto columnHeaders = cell->columnHeaderCells();
        ASSERT_EQ(columnHeaders.size(), 1);
        EXPECT_EQ(text(columnHeaders[0], QAccessible::Name), QStringLiteral("Schriftart"));
    }
    EXPECT_EQ(table->cellAt(list.Count(), 0), nullptr);

    // A cell in view reports where it is drawn; the point finds it again.
    QAccessibleInterface *first = table->cellAt(0, 0);
    const QRect where = first->rect();
    ASSERT_FALSE(where.isEmpty());
    EXPECT_EQ(grid->childAt(where.center().x(), where.center().y()), first);

    // Fewer rows: the cells beyond the end are gone.
    form->OtherBtn->click();
    EXPECT_EQ(table->rowCount(), form->fontList().Count());
    EXPECT_LT(table->rowCount(), 3);
    EXPECT_EQ(text(table->cellAt(0, 0), QAccessible::Name), form->fontList().Strings(0));
}

TEST_F(Accessibility, MovingTheCurrentRowFocusesTheCellWithItsFamilyName)
{
    auto form = shownForm();
    const TFontList &list = form->fontList();
    ASSERT_GE(list.Count(), 2);
    form->MainGrid->setFocus();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTRY_VERIFY(form->MainGrid->hasFocus());
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(form->MainGrid);
    ASSERT_NE(grid->focusChild(), nullptr);
    EXPECT_EQ(text(grid->focusChild(), QAccessible::Name), list.Strings(0));
    EXPECT_TRUE(grid->focusChild()->state().focused);

    // The offscreen platform has no accessibility bridge to send events to;
    // what a bridge asks after the focus event is the grid's focused child.
    QTest::keyClick(form->MainGrid, Qt::Key_Down);
    ASSERT_EQ(form->MainGrid->Row(), 2);
    QAccessibleInterface *cell = grid->focusChild();
    ASSERT_NE(cell, nullptr);
    // What a screen reader reads for the new row: its family's name.
    EXPECT_EQ(text(cell, QAccessible::Name), list.Strings(1));
    EXPECT_TRUE(cell->state().focused);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(grid->child(grid->indexOfChild(cell)), cell);
    EXPECT_EQ(grid->text(QAccessible::Value), list.Strings(1));
    // The cell of the row left behind no longer claims the focus.
    EXPECT_FALSE(grid->tableInterface()->cellAt(0, 0)->state().focused);

    form->MainGrid->clearFocus();
    EXPECT_EQ(grid->focusChild(), nullptr);
}
