// SPDX-License-Identifier: MIT
// The main window over a catalogue of thousands of families, with the
// window's own fonts resolved in the small fontconfig configuration that the
// program makes current at start-up.
#include "app/mainform.h"
#include "catalogue/rotatedtext.h"
#include "catalogue/samplefontsettings.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fontconfiguration.h"
#include "platform/gdi/fonthandle.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/printdialog.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"
#include "support/fontfixture.h"
#include "support/scratchdir.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QInputMethodEvent>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <fontconfig/fontconfig.h>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

using namespace kv;

namespace {

constexpr int kSynthFamilies = 2500;

// Starts as the program starts: the configuration comes from
// FONTCONFIG_FILE, then the program splits it. Undone at the end.
class LargeCatalogue : public InScratchDirectory
{
protected:
    void start(const QString &config)
    {
        m_previousFile = qgetenv("FONTCONFIG_FILE");
        qputenv("FONTCONFIG_FILE", config.toLocal8Bit());
        ASSERT_TRUE(FcInitReinitialize());
        ASSERT_TRUE(SplitFontConfigurationForInterface(TMainForm::InterfaceFamilies()));
        ASSERT_TRUE(FontConfigurationIsSplit());
        m_started = true;
    }

    void TearDown() override
    {
        if (m_started) {
            JoinFontConfiguration();
            qputenv("FONTCONFIG_FILE", m_previousFile);
            FcInitReinitialize();
        }
        InScratchDirectory::TearDown();
    }

    std::unique_ptr<TMainForm> showForm(QSize size)
    {
        auto form = std::make_unique<TMainForm>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->resize(size);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->MainGrid->height() == size.height() - 81; }));
        return form;
    }

private:
    QByteArray m_previousFile;
    bool m_started = false;
};

QSet<QString> qtFamilies()
{
    const QStringList families = QFontDatabase::families();
    return QSet<QString>(families.begin(), families.end());
}

// Pixels in the rectangle clearly darker than the white background.
int inkIn(const QImage &image, const QRect &rect)
{
    int ink = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

// The sample box's text, taken as Ctrl+Enter takes it.
void takeSampleText(TMainForm &form, const QString &sample)
{
    form.SampleMemo->SetText(sample);
    quint16 key = 13; // VK_RETURN
    form.SampleMemoKeyDown(form.SampleMemo, key, TShiftState{TShiftFlag::ssCtrl});
}

} // namespace

TEST_F(LargeCatalogue, ListsMeasuresAndDrawsEveryRowOfThousandsOfFamilies)
{
    FontFixture fixture;
    const QStringList synth = fixture.addSynthFamilies(kSynthFamilies);
    ASSERT_EQ(synth.size(), kSynthFamilies);
    start(fixture.writeConfigFile(true));

    auto form = showForm(QSize(900, 1000));
    TDrawGrid *grid = form->MainGrid;
    const auto catalogue = TFaceCatalogue::current();
    ASSERT_EQ(form->fontList().Count(), int(catalogue->families().size()));
    ASSERT_EQ(grid->RowCount(), form->fontList().Count() + 1);

    // Listed: every generated family, in the list's sorted order.
    QSet<QString> listed;
    QStringList synthInOrder;
    for (const auto &entry : form->fontList().entries()) {
        listed.insert(entry.name);
        if (entry.name.startsWith(QLatin1String("Kolvex Synth ")))
            synthInOrder << entry.name;
    }
    for (const QString &name : synth)
        EXPECT_TRUE(listed.contains(name)) << name.toStdString();
    QStringList sorted = synth;
    sorted.sort();
    EXPECT_EQ(synthInOrder, sorted);
    // Qt's own font database saw only the interface's few families.
    const QSet<QString> qt = qtFamilies();
    EXPECT_LT(qt.size(), 40);
    for (const QString &name : synth)
        ASSERT_FALSE(qt.contains(name)) << name.toStdString();

    // Measured: at 40 points the sample is taller than the header row, and
    // every copy of the one face measures the same.
    form->SizeEdit->SetValue(40);
    const int header = grid->RowHeights(0);
    int synthHeight = -1;
    for (qint32 row = 1; row < grid->RowCount(); ++row) {
        if (!form->fontList().Strings(int(row - 1)).startsWith(QLatin1String("Kolvex Synth ")))
            continue;
        if (synthHeight < 0)
            synthHeight = grid->RowHeights(row);
        ASSERT_EQ(grid->RowHeights(row), synthHeight) << "row " << row;
    }
    EXPECT_GT(synthHeight, header + 10);

    // Drawn: page by page, every sample cell holds ink.
    qint32 checked = 0;
    QImage image(grid->ClientWidth(), grid->ClientHeight(), QImage::Format_RGB32);
    for (qint32 top = 1; top < grid->RowCount();) {
        grid->SetTopRow(top);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            grid->PaintTo(painter);
        }
        const qint32 visible = std::max<qint32>(1, grid->VisibleRowCount());
        for (qint32 row = top; row < top + visible && row < grid->RowCount(); ++row) {
            const QRect cell = grid->CellRect(2, row);
            ASSERT_FALSE(cell.isEmpty()) << "row " << row;
            ASSERT_GT(inkIn(image, cell), 20)
                << "row " << row << " " << form->fontList().Strings(int(row - 1)).toStdString();
            ++checked;
        }
        top += visible;
    }
    EXPECT_EQ(checked, grid->RowCount() - 1);
}

TEST_F(LargeCatalogue, TheSampleBoxShowsACharacterThatOnlyAFallbackFontHas)
{
    // U+4E2D is only in the probe font, which is neither a family the
    // window names nor a family Qt would pick for it.
    FontFixture fixture;
    fixture.addSynthFamilies(300);
    fixture.addFile(QStringLiteral(KV_TEST_FIXTURE_DIR "/fonts/kolvex-cjk-probe.ttf"));
    start(fixture.writeConfigFile(true));
    const QString probe = QStringLiteral("Kolvex CJK Probe");
    const QString text = QStringLiteral("A") + QChar(0x4E2D);

    auto form = showForm(QSize(585, 336));
    // The catalogue lists the probe family; Qt got it only as a fallback
    // and none of the generated families.
    EXPECT_GE(TFaceCatalogue::current()->findExact(probe), 0);
    const QSet<QString> qt = qtFamilies();
    EXPECT_TRUE(qt.contains(probe));
    EXPECT_FALSE(qt.contains(QStringLiteral("Kolvex Synth 00001")));

    form->SampleMemo->setFocus();
    form->SampleMemo->selectAll();
    // "A" from the keyboard, the CJK character as an input method commits it.
    QTest::keyClicks(form->SampleMemo, QStringLiteral("A"));
    QInputMethodEvent commit;
    commit.setCommitString(QString(QChar(0x4E2D)));
    QCoreApplication::sendEvent(form->SampleMemo, &commit);
    ASSERT_EQ(form->SampleMemo->toPlainText(), text);

    // And it is on the screen: without focus (no cursor), the box with
    // the character differs from the box without it in many pixels.
    form->MainGrid->setFocus();
    const auto shot = [&] {
        QCoreApplication::processEvents();
        return form->SampleMemo->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage withCharacter = shot();

    // The line laid out in the box's font: the CJK character is a real
    // glyph of the probe font, not a missing-glyph box of the window's font.
    QTextLayout layout(text, form->SampleMemo->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool found = false;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        if (font.familyName() != probe)
            continue;
        for (quint32 glyph : run.glyphIndexes()) {
            EXPECT_NE(glyph, 0u);
            EXPECT_FALSE(font.boundingRect(glyph).isEmpty());
            found = true;
        }
    }
    EXPECT_TRUE(found) << "no glyph of " << probe.toStdString() << " in the sample box";

    form->SampleMemo->setPlainText(QStringLiteral("A"));
    const QImage without = shot();
    ASSERT_EQ(withCharacter.size(), without.size());
    int differing = 0;
    for (int y = 0; y < without.height(); ++y)
        for (int x = 0; x < without.width(); ++x)
            differing += qGray(withCharacter.pixel(x, y)) < 128 && qGray(without.pixel(x, y)) >= 128;
    EXPECT_GT(differing, 20);
}

// The rebuild keeps the face chosen and the measured sample of every row
// between changes; after each change the rows are as a new font and a new
// turned measurement per row make them.
TEST_F(LargeCatalogue, AfterEachChangeTheRowsAreAsAFreshMeasurementMakesThem)
{
    FontFixture fixture;
    for (const char *file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSerif.ttf",
                             "LiberationSans-Regular.ttf", "kolvex-bitmap.bdf"})
        fixture.addTestFont(QString::fromLatin1(file));
    fixture.addBdf(QStringLiteral("Kolvex Bitmap"), QStringLiteral("Bold"));
    fixture.addSynthFamilies(40);
    fixture.apply();
    auto form = showForm(QSize(585, 336));
    TDrawGrid *grid = form->MainGrid;
    ASSERT_GT(grid->RowCount(), 40);

    struct Step
    {
        const char *what;
        std::function<void()> apply;
    };
    const auto text = [&](const QString &sample) { takeSampleText(*form, sample); };
    const Step steps[] = {
        {"size 30", [&] { form->SizeEdit->SetValue(30); }},
        {"angle 450", [&] { form->AngleEdit->SetValue(450); }},
        {"size 9", [&] { form->SizeEdit->SetValue(9); }},
        {"weight 700", [&] { form->BoldEdit->SetValue(700); }},
        {"angle 900", [&] { form->AngleEdit->SetValue(900); }},
        {"two lines", [&] { text(QStringLiteral("Erste\r\nzweite, längere Zeile")); }},
        {"orientation 300", [&] { form->OrientEdit->SetValue(300); }},
        {"size 26", [&] { form->SizeEdit->SetValue(26); }},
        {"symbol charset",
         [&] {
             form->CharsetBox->SetItemIndex(2);
             form->CharsetBoxChange(form->CharsetBox);
         }},
        {"ANSI charset",
         [&] {
             form->CharsetBox->SetItemIndex(0);
             form->CharsetBoxChange(form->CharsetBox);
         }},
        {"weight 400", [&] { form->BoldEdit->SetValue(400); }},
        {"angle 0", [&] { form->AngleEdit->SetValue(0); }},
        {"empty text", [&] { text(QString()); }},
        {"one line", [&] { text(QStringLiteral("A&nders")); }},
        {"refilled list",
         [&] {
             form->OtherBtn->SetDown(false);
             form->TrueTypeBtnClick(form->OtherBtn);
         }},
        {"size 14", [&] { form->SizeEdit->SetValue(14); }},
        // Rows measured level without their widths, then turned.
        {"level text", [&] { text(QStringLiteral("Ebene\nZeilen")); }},
        {"upside down", [&] { form->AngleEdit->SetValue(1800); }},
        {"angle 300", [&] { form->AngleEdit->SetValue(300); }},
        {"size 11", [&] { form->SizeEdit->SetValue(11); }},
        {"angle 1800 again", [&] { form->AngleEdit->SetValue(1800); }},
        {"text upside down", [&] { text(QStringLiteral("Kopf")); }},
        {"angle 2700", [&] { form->AngleEdit->SetValue(2700); }},
    };
    for (const Step &step : steps) {
        step.apply();
        const GridSample sample = form->Sample();
        TCanvas canvas;
        const int header = grid->RowHeights(0);
        for (qint32 row = 1; row < grid->RowCount(); ++row) {
            canvas.selectFont(CreateFontFromSettings(sample.font, form->fontList().Strings(int(row - 1))));
            qint16 dx = 0, dy = 0, w = 0, h = 0;
            MeasureRotatedText(canvas, sample.text, sample.font.escapement, dx, dy, w, h);
            ASSERT_EQ(grid->RowHeights(row), std::max<int>(h, header))
                << step.what << ", row " << row << " "
                << form->fontList().Strings(int(row - 1)).toStdString();
        }
    }
}

// A new sample at a turned angle measures the rows in reach of the view at
// once and the rest while the window is idle. Whatever the user does
// before the rest is measured shows what it shows with every row measured.
TEST_F(LargeCatalogue, RowsLeftForLaterNeverShowBeforeTheyAreMeasured)
{
    FontFixture fixture;
    fixture.addSynthFamilies(kSynthFamilies);
    start(fixture.writeConfigFile(true));
    auto form = showForm(QSize(900, 700));
    TDrawGrid *grid = form->MainGrid;
    const auto text = [&](const QString &sample) { takeSampleText(*form, sample); };
    const auto finish = [&] { return QTest::qWaitFor([&] { return !form->rowHeightsPending(); }); };
    // The first generated family numbered 8xxxx, one typed digit away from
    // the first generated one.
    qint32 farRow = -1;
    for (int i = 0; i < form->fontList().Count() && farRow < 0; ++i)
        if (form->fontList().Strings(i).startsWith(QLatin1String("Kolvex Synth 8")))
            farRow = i + 1;
    ASSERT_GT(farRow, 1500);

    // What the user sees after each step: the rows in view with their
    // heights, the current row and the scroll range.
    struct Seen
    {
        qint32 top, row, visible, maximum;
        std::vector<int> heights;
        bool operator==(const Seen &) const = default;
    };
    const auto seen = [&] {
        Seen s{
            grid->TopRow(), grid->Row(), grid->VisibleRowCount(), grid->verticalScrollBar()->maximum(), {}};
        for (qint32 row = s.top; row <= s.top + s.visible && row < grid->RowCount(); ++row)
            s.heights.push_back(grid->RowHeights(row));
        return s;
    };
    // From a short sample, with the current row out of view, the longer
    // sample, then a walk through the list.
    const QString longer = QStringLiteral("Ein viel längeres Beispiel");
    const auto walk = [&](qint64 budget) {
        form->setRebuildBudget(std::numeric_limits<qint64>::max());
        text(QStringLiteral("Kurz"));
        EXPECT_FALSE(form->rowHeightsPending());
        grid->SetRow(1500);
        grid->verticalScrollBar()->setValue(1);
        form->setRebuildBudget(budget);
        text(longer);
        std::vector<Seen> steps{seen()};
        const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(grid, k, modifiers);
            steps.push_back(seen());
        };
        key(Qt::Key_Down); // back to the current row, below the view
        key(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_PageDown);
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(grid, Qt::Key_Down);
        steps.push_back(seen());
        // The thumb dragged away and back above the current row, then the
        // current row moved on below the view.
        grid->verticalScrollBar()->setValue(1200);
        steps.push_back(seen());
        grid->verticalScrollBar()->setValue(2);
        steps.push_back(seen());
        key(Qt::Key_Down);
        key(Qt::Key_End, Qt::ControlModifier);
        key(Qt::Key_PageUp);
        key(Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(grid, QStringLiteral("kolvex synth "));
        key(Qt::Key_8); // type-ahead, far down at once
        QTest::keyClick(grid, Qt::Key_Escape);
        return steps;
    };

    form->AngleEdit->SetValue(450);
    text(QStringLiteral("Kurz"));
    // Row 600 lies beyond reach: its height for the short sample once every
    // row is measured.
    ASSERT_TRUE(finish());
    const int shortHeight = grid->RowHeights(600);
    const std::vector<Seen> early = walk(0);
    // Far from every step some rows still wait with their earlier heights.
    EXPECT_TRUE(form->rowHeightsPending());
    EXPECT_EQ(grid->RowHeights(600), shortHeight);
    const qint32 maximum = grid->verticalScrollBar()->maximum();
    ASSERT_TRUE(finish());
    EXPECT_NE(grid->RowHeights(600), shortHeight);
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), maximum);

    const std::vector<Seen> measured = walk(std::numeric_limits<qint64>::max());
    ASSERT_EQ(early.size(), measured.size());
    for (size_t i = 0; i < early.size(); ++i) {
        EXPECT_EQ(early[i].top, measured[i].top) << "step " << i;
        EXPECT_EQ(early[i].row, measured[i].row) << "step " << i;
        EXPECT_TRUE(early[i] == measured[i]) << "step " << i;
    }
    EXPECT_EQ(early.back().row, farRow);

    // Printing lays its pages out from every row's height: the print
    // dialog comes up with none waiting.
    std::optional<bool> pendingAtDialog;
    const TPrintDialog::ScopedExecuteHook dialog([&](TPrintDialog &, TPrinter &) {
        pendingAtDialog = form->rowHeightsPending();
        return false;
    });
    text(QStringLiteral("Kurz"));
    ASSERT_TRUE(finish());
    form->setRebuildBudget(0);
    text(longer);
    ASSERT_TRUE(form->rowHeightsPending());
    form->PrintBtnClick(form->PrintBtn);
    EXPECT_EQ(pendingAtDialog, std::optional<bool>(false));
}
