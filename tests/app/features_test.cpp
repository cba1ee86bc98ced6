// SPDX-License-Identifier: MIT
// The OpenType features of the samples as a user sets them: the dialog from
// the grid's menu, every row shaped with them, the rows whose faces lack a
// feature marked (on light and dark palettes, in the tip and in what a
// screen reader reads), and the setting kept in the settings file.
#include "app/featuresdialog.h"
#include "app/mainform.h"
#include "app/mainkeys.h"
#include "platform/vcl/application.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/spinedit.h"
#include "support/eventually.h"
#include "support/scratchdir.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace kv;

namespace {

class Features : public InScratchDirectory
{
public:
    static QString iniPath()
    {
        return QDir::currentPath() + QLatin1Char('/') +
               QFileInfo(QCoreApplication::applicationFilePath()).baseName() + QStringLiteral(".ini");
    }

protected:
    void SetUp() override
    {
        InScratchDirectory::SetUp();
        m_sink.emplace([this](const QString &message) { m_errors << message; });
        m_palette = QApplication::palette();
    }
    void TearDown() override
    {
        QApplication::setPalette(m_palette);
        m_sink.reset();
        InScratchDirectory::TearDown();
    }

    QStringList m_errors;
    std::optional<ScopedExceptionSink> m_sink;
    QPalette m_palette;
};

std::unique_ptr<TMainForm> showMainForm()
{
    auto form = std::make_unique<TMainForm>();
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
}

// The row of a family, 0 when it is not listed.
qint32 rowOf(TMainForm &form, const char *family)
{
    for (int i = 0; i < form.fontList().Count(); ++i)
        if (form.fontList().Strings(i) == QLatin1String(family))
            return i + 1;
    return 0;
}

// Runs check on the features dialog once it is up, from inside its loop.
void onDialog(const std::function<void(TFeaturesDialog &)> &check)
{
    QTimer::singleShot(0, [check] {
        KV_ASSERT_EVENTUALLY(qobject_cast<TFeaturesDialog *>(QApplication::activeModalWidget()) != nullptr);
        check(*qobject_cast<TFeaturesDialog *>(QApplication::activeModalWidget()));
    });
}

QImage paintGrid(TDrawGrid *grid)
{
    QImage image(grid->ClientWidth(), grid->ClientHeight(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    grid->PaintTo(painter);
    return image;
}

// Pixels of the colour given in the number cell's top-left corner (the
// mark's place), inside the cell's raised edge: of 9.
int cornerPixels(const QImage &image, const QRect &cell, QColor colour)
{
    int count = 0;
    for (int y = cell.top() + 1; y < cell.top() + 4; ++y)
        for (int x = cell.left() + 1; x < cell.left() + 4; ++x)
            count += QColor(image.pixel(x, y)) == colour;
    return count;
}

QStringList iniLines()
{
    QFile file(Features::iniPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
}

} // namespace

TEST_F(Features, TheDialogSetsTheFeaturesEveryRowIsShapedWith)
{
    auto form = showMainForm();
    // Turned, so that a wider sample makes a taller row.
    form->SampleMemo->SetText(QStringLiteral("AVATAR WAVE AVA"));
    form->AngleEdit->SetValue(450);
    form->FinishRowHeights();
    const qint32 dejaVu = rowOf(*form, "DejaVu Sans");
    const qint32 liberation = rowOf(*form, "Liberation Sans");
    ASSERT_GT(dejaVu, 0);
    ASSERT_GT(liberation, 0);
    const int kerned = form->MainGrid->RowHeights(dejaVu);
    const int kernedLiberation = form->MainGrid->RowHeights(liberation);

    // Typed with an entry that is not read: the dialog says so as it is
    // typed, and OK takes the rest.
    bool seen = false;
    onDialog([&](TFeaturesDialog &dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("OpenType-Merkmale"));
        EXPECT_EQ(dialog.edit()->text(), QString());
        EXPECT_FALSE(dialog.edit()->accessibleName().isEmpty());
        EXPECT_FALSE(dialog.common()->accessibleName().isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.edit()->hasFocus(); }));
        // The common features by their German names.
        EXPECT_EQ(dialog.common()->item(0)->text(), QStringLiteral("liga – Standardligaturen"));
        QTest::keyClicks(dialog.edit(), QStringLiteral("-kern, kernen"));
        EXPECT_TRUE(dialog.dropped()->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.dropped()->text().contains(QStringLiteral("kernen")));
        EXPECT_EQ(dialog.features(), QStringLiteral("-kern"));
        QTest::keyClick(dialog.edit(), Qt::Key_Return);
    });
    form->FeaturesAction->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(form->ShapingFeatures(), QStringLiteral("-kern"));
    form->FinishRowHeights();
    // Without kerning both samples are wider: their turned rows taller.
    EXPECT_GT(form->MainGrid->RowHeights(dejaVu), kerned);
    EXPECT_GT(form->MainGrid->RowHeights(liberation), kernedLiberation);

    // The list's buttons turn the chosen feature on, off and take it out;
    // Escape leaves the setting as it was.
    seen = false;
    onDialog([&](TFeaturesDialog &dialog) {
        seen = true;
        EXPECT_EQ(dialog.edit()->text(), QStringLiteral("-kern"));
        const auto pick = [&](const char *tag) {
            for (int i = 0; i < dialog.common()->count(); ++i)
                if (dialog.common()->item(i)->data(Qt::UserRole).toString() == QLatin1String(tag))
                    dialog.common()->setCurrentRow(i);
        };
        const auto press = [&](const QString &text) {
            for (QPushButton *b : dialog.findChildren<QPushButton *>())
                if (b->text() == text)
                    b->click();
        };
        pick("smcp");
        press(QStringLiteral("&Einschalten"));
        EXPECT_EQ(dialog.edit()->text(), QStringLiteral("-kern, smcp"));
        pick("kern");
        press(QStringLiteral("&Einschalten"));
        EXPECT_EQ(dialog.edit()->text(), QStringLiteral("kern, smcp"));
        press(QStringLiteral("&Ausschalten"));
        EXPECT_EQ(dialog.edit()->text(), QStringLiteral("-kern, smcp"));
        press(QStringLiteral("&Weglassen"));
        EXPECT_EQ(dialog.edit()->text(), QStringLiteral("smcp"));
        // Enter in the list turns the chosen one on and leaves the dialog open.
        pick("onum");
        dialog.common()->setFocus();
        QTest::keyClick(dialog.common(), Qt::Key_Return);
        EXPECT_EQ(dialog.edit()->text(), QStringLiteral("smcp, onum"));
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    form->FeaturesAction->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(form->ShapingFeatures(), QStringLiteral("-kern"));

    // The button below the "..." panel opens it too, and only shows with
    // the panel.
    EXPECT_FALSE(form->FeaturesBtn->isVisible());
    form->RunCommand(TMainCommand::MorePanel);
    EXPECT_TRUE(form->FeaturesBtn->isVisible());
    EXPECT_EQ(form->FeaturesBtn->geometry().top(), form->MorePanel->geometry().bottom() + 1);
    seen = false;
    onDialog([&](TFeaturesDialog &dialog) {
        seen = true;
        dialog.reject();
    });
    form->FeaturesBtn->click();
    EXPECT_TRUE(seen);
    // It comes after the panel's lists in the tab order; Escape on it closes
    // the panel as in the lists, and the focus goes back where it was.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(form->FamilyBox->nextInFocusChain(), form->FeaturesBtn);
    form->FeaturesBtn->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->FeaturesBtn->hasFocus(); }));
    QTest::keyClick(form->FeaturesBtn, Qt::Key_Escape);
    EXPECT_FALSE(form->MorePanel->isVisible());
    EXPECT_FALSE(form->FeaturesBtn->isVisible());
    EXPECT_FALSE(form->FeaturesBtn->hasFocus());
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Features, ARowWhoseFaceLacksAFeatureTurnedOnIsMarkedInEveryPalette)
{
    auto form = showMainForm();
    const qint32 dejaVu = rowOf(*form, "DejaVu Sans");
    const qint32 liberation = rowOf(*form, "Liberation Sans");
    ASSERT_GT(dejaVu, 0);
    ASSERT_GT(liberation, 0);
    const auto rowText = [&](qint32 row) { return form->MainGrid->OnGetRowText(0, row); };
    const auto tip = [&](qint32 row) { return form->MainGrid->OnGetCellHint(0, row); };
    EXPECT_FALSE(rowText(dejaVu).contains(QStringLiteral("OpenType")));

    // Superiors: Liberation Sans has them, DejaVu Sans not. Ligatures
    // turned off ask nothing of a face.
    form->SetShapingFeatures(QStringLiteral("sups, -liga"));
    const QString missing = QStringLiteral("fehlende OpenType-Merkmale: sups – Hochgestellt");
    EXPECT_EQ(rowText(dejaVu), QString::number(dejaVu) + QStringLiteral(", DejaVu Sans, ") + missing);
    EXPECT_EQ(tip(dejaVu), missing);
    EXPECT_EQ(rowText(liberation), QString::number(liberation) + QStringLiteral(", Liberation Sans"));
    EXPECT_EQ(tip(liberation), QString());
    // The mouse over the number shows it as a tool tip; elsewhere the grid's
    // own hint stays.
    const auto hover = [&](qint32 col, qint32 row) {
        QToolTip::hideText();
        QWidget *viewport = form->MainGrid->viewport();
        const QPoint at = form->MainGrid->CellRect(col, row).center();
        QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(hover(0, dejaVu), QStringLiteral("Fehlende OpenType-Merkmale: sups – Hochgestellt"));
    EXPECT_NE(hover(0, liberation), hover(0, dejaVu));
    EXPECT_NE(hover(1, dejaVu), hover(0, dejaVu));
    QToolTip::hideText();
    // Two missing, in the order they were asked for.
    form->SetShapingFeatures(QStringLiteral("smcp, sups, liga"));
    EXPECT_EQ(tip(dejaVu),
              QStringLiteral("fehlende OpenType-Merkmale: smcp – Kapitälchen, sups – Hochgestellt"));
    EXPECT_EQ(tip(liberation),
              QStringLiteral("fehlende OpenType-Merkmale: smcp – Kapitälchen, liga – Standardligaturen"));

    // The corner at the number, in the fixed cells' text colour: dark on a
    // light palette, light on a dark one.
    form->SetShapingFeatures(QStringLiteral("sups"));
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QPalette palette = m_palette;
        if (dark) {
            palette.setColor(QPalette::Button, QColor(52, 54, 58));
            palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
            palette.setColor(QPalette::Base, QColor(28, 29, 31));
            palette.setColor(QPalette::Text, QColor(225, 225, 225));
        }
        QApplication::setPalette(palette);
        const QColor ink = form->MainGrid->palette().color(QPalette::ButtonText);
        const QColor face = form->MainGrid->palette().color(QPalette::Button);
        ASSERT_GT(std::abs(qGray(ink.rgb()) - qGray(face.rgb())), 100);
        const QImage image = paintGrid(form->MainGrid);
        EXPECT_EQ(cornerPixels(image, form->MainGrid->CellRect(0, dejaVu), ink), 9);
        EXPECT_EQ(cornerPixels(image, form->MainGrid->CellRect(0, liberation), ink), 0);
    }
    form->SetShapingFeatures(QString());
    EXPECT_EQ(cornerPixels(paintGrid(form->MainGrid), form->MainGrid->CellRect(0, dejaVu),
                           form->MainGrid->palette().color(QPalette::ButtonText)),
              0);
    EXPECT_EQ(tip(dejaVu), QString());
}

// Kept in a section of its own as read; what a hand-edited line holds that
// cannot be read is left out, the rest kept.
TEST_F(Features, TheSettingSurvivesARestartAndADamagedLineKeepsWhatReads)
{
    {
        auto form = showMainForm();
        form->SetShapingFeatures(QStringLiteral("smcp,onum , aalt = 2"));
        // The default command keeps them, as it keeps the marks.
        form->RunCommand(TMainCommand::Defaults);
        EXPECT_EQ(form->ShapingFeatures(), QStringLiteral("smcp, onum, aalt=2"));
        form->Close();
    }
    const QStringList lines = iniLines();
    const qsizetype at = lines.indexOf(QStringLiteral("[OpenTypeFeatures]"));
    ASSERT_GE(at, 0) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.value(at + 1), QStringLiteral("Features=smcp, onum, aalt=2"));
    {
        auto form = showMainForm();
        EXPECT_EQ(form->ShapingFeatures(), QStringLiteral("smcp, onum, aalt=2"));
        // Off again: the section goes.
        form->SetShapingFeatures(QString());
        form->Close();
    }
    EXPECT_FALSE(iniLines().contains(QStringLiteral("[OpenTypeFeatures]")));

    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[OpenTypeFeatures]\r\nFeatures=SMCP, -liga, ss01=99999, ss01, liga[1:2], \xff\xfe, onum=2\r\n");
    file.close();
    auto form = showMainForm();
    EXPECT_EQ(form->ShapingFeatures(), QStringLiteral("-liga, ss01, onum=2"));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}
