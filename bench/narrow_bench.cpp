// SPDX-License-Identifier: MIT
// Narrowing the main window's list, printed; not a test.
//
//   bench_narrow [passes]
//
// Run it on a generated catalogue (bench/gencatalogue.py) through
// FONTCONFIG_FILE, or on the machine's fonts without. The window starts as
// the program does and shows; the process is bound to the core it starts
// on. Each change is made as the user makes it, and its CPU time on that
// core (this thread's) is taken until the window answers again:
// - a key typed into the find field and the backspaces back to nothing
//   (the first key also folds every name for matching, once);
// - a box of the filter panel ticked and cleared (a kind, a face, a format,
//   a language);
// - a mark set and taken away, with and without "Nur markierte";
// beside the plain refill of a filter button (fontconfig brought up to
// date, every family enumerated and sorted, the columns fitted, the rows
// rebuilt), in the same window, with the ratio. Then the time the kinds
// take to be read off the window's thread the first time, and the save and
// the reading back of the marks with every family marked.
#include "app/filterpanel.h"
#include "app/findbar.h"
#include "app/mainform.h"
#include "benchsupport.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/familykinds.h"
#include "platform/gdi/fontconfiguration.h"
#include "platform/vcl/application.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/speedbutton.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace kv;

namespace {

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Figures
{
    double median = 0;
    double slowest = 0;
};

Figures figuresOf(std::vector<double> times)
{
    Figures f;
    f.median = median(times);
    f.slowest = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    return f;
}

// The CPU time of each call, with the window's pending events run after it
// (what a key leaves for the event loop is part of its answer).
std::vector<double> timeEach(int count, const std::function<void(int)> &step)
{
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const double start = cpuMs();
        step(i);
        QCoreApplication::processEvents();
        times.push_back(cpuMs() - start);
    }
    return times;
}

void report(const char *what, const Figures &f, double plain)
{
    std::printf("%-44s %8.2f ms (slowest %7.2f ms)  / plain refill %.3f\n", what, f.median, f.slowest,
                f.median / std::max(plain, 1e-6));
}

} // namespace

int main(int argc, char **argv)
{
    const int passes = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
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
    const int families = form.fontList().Count();
    std::printf("families listed: %d, passes: %d, one core, CPU time of the window's thread\n", families,
                passes);

    const Figures plain = figuresOf(timeEach(passes, [&](int) { form.TrueTypeBtnClick(form.TrueTypeBtn); }));
    report("plain refill (a filter button)", plain, plain.median);

    // The find field: a name of the catalogue, typed and taken back.
    form.FindBarOpen();
    QLineEdit *field = form.FindBar->Edit();
    const bool synthetic =
        families > 0 && form.fontList().Strings(0).startsWith(QStringLiteral("Kolvex Synth"));
    const QString typed = synthetic ? QStringLiteral("synth 0042") : QStringLiteral("noto sans arm");
    std::vector<double> first, keys, backs;
    std::vector<int> listed;
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 1; i <= typed.size(); ++i) {
            const double start = cpuMs();
            field->setText(typed.left(i));
            QCoreApplication::processEvents();
            (pass == 0 && i == 1 ? first : keys).push_back(cpuMs() - start);
            if (pass == 0)
                listed.push_back(form.fontList().Count());
        }
        for (int i = int(typed.size()) - 1; i >= 0; --i) {
            const double start = cpuMs();
            field->setText(typed.left(i));
            QCoreApplication::processEvents();
            backs.push_back(cpuMs() - start);
        }
    }
    std::printf("find \"%s\", listed after each key:", qPrintable(typed));
    for (int n : listed)
        std::printf(" %d", n);
    std::printf("\n");
    report("find field, the first key (names folded once)", figuresOf(first), plain.median);
    report("find field, a key typed", figuresOf(keys), plain.median);
    report("find field, a backspace", figuresOf(backs), plain.median);
    form.FindBarClose();

    // The filter panel: each box ticked, then cleared. The kinds are read
    // first (off this thread), as they are once the panel is used.
    QElapsedTimer kindsClock;
    kindsClock.start();
    const double kindsCpu = cpuMs();
    QObject context;
    bool kindsReady =
        TFamilyKinds::of(TFaceCatalogue::current(), &context, [&] { kindsReady = true; }) != nullptr;
    while (!kindsReady)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("%-44s %8.1f ms wall, %.1f ms of the window's CPU meanwhile\n",
                "kinds read off the window's thread", msSince(kindsClock), cpuMs() - kindsCpu);
    const struct
    {
        const char *name;
        QCheckBox *box;
    } boxes[] = {
        {"filter: sans serif", form.FilterPanel->KindBox(kcSansSerif)},
        {"filter: monospaced", form.FilterPanel->KindBox(kcMonospaced)},
        {"filter: with italic", form.FilterPanel->FaceBox(fcItalic)},
        {"filter: TrueType", form.FilterPanel->FormatBox(ffTrueType)},
    };
    for (const auto &b : boxes) {
        const Figures f = figuresOf(timeEach(2 * passes, [&](int) { b.box->click(); }));
        report(b.name, f, plain.median);
    }
    const Figures language = figuresOf(timeEach(2 * passes, [&](int i) {
        form.FilterPanel->Languages()->SetChosen(i % 2 ? QStringList{} : QStringList{QStringLiteral("en")});
        form.FilterPanelChange();
    }));
    report("filter: a language (English)", language, plain.median);

    // Marks: the current row's, then "Nur markierte" on and off with a
    // hundred marked.
    form.MainGrid->SetRow(std::min(10, families));
    report("mark the current row and take it away",
           figuresOf(timeEach(2 * passes, [&](int) { form.MarkClick(); })), plain.median);
    QSet<QString> hundred;
    for (int i = 0; i < std::min(100, families); ++i)
        hundred.insert(form.fontList().Strings(i * std::max(1, families / 100)));
    form.SetMarks(hundred);
    report("\"Nur markierte\" on and off, 100 marked",
           figuresOf(timeEach(2 * passes, [&](int) { form.MarkedOnlyClick(); })), plain.median);
    // Every family marked: the settings file's list of marks, saved at the
    // close and read at the next start.
    QSet<QString> all;
    for (const auto &entry : form.fontList().entries())
        all.insert(entry.name);
    form.MarkedOnlyClick();
    form.SetMarks(all);
    QElapsedTimer save;
    save.start();
    form.close();
    std::printf("%-44s %8.1f ms wall, file %lld KiB\n", "close with every family marked (save)",
                msSince(save), QFileInfo(form.settingsFileName()).size() / 1024);
    QElapsedTimer restore;
    restore.start();
    TMainForm again;
    again.show();
    (void)QTest::qWaitForWindowExposed(&again);
    std::printf("%-44s %8.1f ms wall, %lld marks\n", "a new window reading them (start to shown)",
                msSince(restore), qint64(again.marks().size()));
    std::printf("resident memory: %.1f MiB (peak %.1f MiB)\n", residentMiB(), peakResidentMiB());
    return 0;
}
