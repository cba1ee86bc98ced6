// SPDX-License-Identifier: MIT
// One rebuild of the main window's rows after one change of a control, on
// one core, printed; not a test.
//
//   bench_rebuild [passes [change]]
//
// Run it on a generated catalogue (bench/gencatalogue.py) through
// FONTCONFIG_FILE, or on the machine's fonts without. The window starts as
// the program does (its own small fontconfig configuration for Qt), shows,
// and then each kind of change is made through its control, alternating
// between two values: the size, the angle, the weight, italic, a list of
// the "..." panel and the sample text (typed, then Ctrl+Enter). Beside each,
// the uncached path: a new font and a turned measurement per row, as the
// window measured before it kept anything between rebuilds (the kept
// advances forgotten first). A rebuild that leaves rows for the window's
// idle time is also timed until every row is measured. Medians of the
// passes; the process is bound to the core it starts on.
#include "app/mainform.h"
#include "benchsupport.h"
#include "catalogue/rotatedtext.h"
#include "catalogue/samplefontsettings.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/fontconfiguration.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/textlayout.h"
#include "platform/vcl/application.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kv;

namespace {

// What the rebuild did before anything was kept: every row a new font and
// a new turned measurement.
double uncachedRebuild(const TMainForm &form)
{
    const TDrawGrid *grid = form.MainGrid;
    const GridSample sample = form.Sample();
    TCanvas canvas;
    TTextLayout::ForgetShapedLines();
    QElapsedTimer timer;
    timer.start();
    long long total = 0;
    for (qint32 row = 1; row < grid->RowCount(); ++row) {
        canvas.selectFont(CreateFontFromSettings(sample.font, form.fontList().Strings(int(row - 1))));
        qint16 dx = 0, dy = 0, w = 0, h = 0;
        MeasureRotatedText(canvas, sample.text, sample.font.escapement, dx, dy, w, h);
        total += h;
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return total > 0 ? ms : ms;
}

struct Change
{
    const char *name;
    std::function<void(int pass)> apply; // through the control, as a click would
};

} // namespace

int main(int argc, char **argv)
{
    const int passes = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    stayOnThisCore();

    if (qEnvironmentVariableIntValue("KV_ONE_FONTCONFIG") != 1)
        SplitFontConfigurationForInterface(TMainForm::InterfaceFamilies());
    TApplication app(argc, argv);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    TMainForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        std::printf("window not exposed\n");
    QCoreApplication::processEvents();
    const int rows = form.MainGrid->RowCount() - 1;
    std::printf("families listed: %d, passes: %d, one core\n", rows, passes);

    const std::vector<Change> changes = {
        {"size", [&](int pass) { form.SizeEdit->SetValue(pass % 2 ? 12 : 13); }},
        {"angle", [&](int pass) { form.AngleEdit->SetValue(pass % 2 ? 0 : 450); }},
        {"weight", [&](int pass) { form.BoldEdit->SetValue(pass % 2 ? 400 : 700); }},
        {"italic",
         [&](int) {
             form.CursivBtn->SetDown(!form.CursivBtn->Down());
             form.CursivBtnClick(form.CursivBtn);
         }},
        {"charset list",
         [&](int pass) {
             form.CharsetBox->SetItemIndex(pass % 2 ? 1 : 0);
             form.CharsetBoxChange(form.CharsetBox);
         }},
        {"sample text",
         [&](int pass) {
             form.SampleMemo->SetText(QStringLiteral("Dies ist Beispiel %1 !").arg(pass));
             quint16 key = 13; // VK_RETURN
             form.SampleMemoKeyDown(form.SampleMemo, key, TShiftState{TShiftFlag::ssCtrl});
         }},
    };
    for (const Change &change : changes) {
        if (!only.isEmpty() && only != change.name)
            continue;
        std::vector<double> ours;
        std::vector<double> everyRow;
        std::vector<double> uncached;
        for (int pass = 0; pass < passes; ++pass) {
            QElapsedTimer timer;
            timer.start();
            change.apply(pass);
            ours.push_back(double(timer.nsecsElapsed()) / 1e6);
            // The rows left for later, measured in the window's idle slices.
            while (form.rowHeightsPending())
                QCoreApplication::processEvents();
            everyRow.push_back(double(timer.nsecsElapsed()) / 1e6);
            uncached.push_back(uncachedRebuild(form));
            QCoreApplication::processEvents();
        }
        const double fastest = *std::min_element(ours.begin(), ours.end());
        const double a = median(ours);
        const double b = median(uncached);
        std::printf("%-13s rebuild %8.2f ms (%.2f us per row, fastest %.2f ms); every row measured %8.2f ms; "
                    "uncached %8.2f ms; ratio %.1fx\n",
                    change.name, a, 1000.0 * a / std::max(1, rows), fastest, median(everyRow), b,
                    b / std::max(a, 1e-6));
    }
    std::printf("resident memory: %.1f MiB (peak %.1f MiB)\n", residentMiB(), peakResidentMiB());
    return 0;
}
