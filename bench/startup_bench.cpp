// SPDX-License-Identifier: MIT
// Start-up figures, printed; not a test.
//
//   bench_startup                 the machine's own fonts
//   bench_startup --synthetic     bitmap catalogues of 250, 1000 and 4000
//                                 families, to show how the fill grows
//
// Each figure is the best of several runs in one process.
#include "app/mainform.h"
#include "app/startupprobe.h"
#include "benchsupport.h"
#include "platform/gdi/fontconfiguration.h"
#include "platform/vcl/application.h"
#include "platform/vcl/drawgrid.h"
#include "support/fontfixture.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using namespace kv;

namespace {

// Notes the end of the first paint of a widget: the filter sees the paint
// event before the widget does, so the time is taken by a queued call that
// runs after it.
class FirstPaint final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(
                this, [this] { m_done = SecondsSinceProcessStart(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
    double done() const { return m_done; }

private:
    bool m_seen = false;
    double m_done = -1;
};

struct Figures
{
    double fillMs = 1e9; // enumeration, sorting and counting
    double fitMs = 1e9;  // measuring every name
    int families = 0;
};

// Times the refill (enumeration, sorting, counting, fitting the columns) of a
// shown window, best of n.
Figures timeRefill(TMainForm &form, int n)
{
    Figures f;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer timer;
        timer.start();
        form.FillFontList();
        const qint64 filled = timer.nsecsElapsed();
        form.FitNameColumns();
        f.fillMs = std::min(f.fillMs, filled / 1e6);
        f.fitMs = std::min(f.fitMs, (timer.nsecsElapsed() - filled) / 1e6);
    }
    f.families = form.fontList().Count();
    return f;
}

void synthetic()
{
    std::printf("\nsynthetic bitmap catalogues (fill + fit, best of 5)\n");
    std::printf("%10s %10s %10s %14s\n", "families", "fill ms", "fit ms", "us per family");
    for (int n : {250, 1000, 4000}) {
        FontFixture fixture;
        for (int i = 0; i < n; ++i)
            fixture.addBdf(QStringLiteral("Bench Bitmap %1").arg(i, 5, 10, QLatin1Char('0')));
        fixture.apply();
        TMainForm form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            std::printf("window not exposed\n");
        const Figures f = timeRefill(form, 5);
        std::printf("%10d %10.2f %10.2f %14.2f\n", f.families, f.fillMs, f.fitMs,
                    1000.0 * (f.fillMs + f.fitMs) / std::max(1, f.families));
    }
}

} // namespace

int main(int argc, char **argv)
{
    const bool wantSynthetic = argc > 1 && QByteArray(argv[1]) == "--synthetic";
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Kolvex Font-Viewer"));

    auto form = std::make_unique<TMainForm>();
    FirstPaint firstPaint;
    form->MainGrid->viewport()->installEventFilter(&firstPaint);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        std::printf("window not exposed\n");
    QCoreApplication::processEvents();
    const double ready = SecondsSinceProcessStart();
    const double rss = residentMiB();
    // Every row was measured at the end of the first showing; the grid's
    // first paint (which measures and draws the rows in view) follows.
    if (!QTest::qWaitFor([&] { return firstPaint.done() >= 0; }, 5000))
        std::printf("grid not painted\n");
    const double painted = firstPaint.done();
    const double paintedRss = residentMiB();
    form->MainGrid->viewport()->removeEventFilter(&firstPaint);
    int measured = 0;
    for (qint32 row = 1; row < form->MainGrid->RowCount(); ++row)
        measured += form->MainGrid->RowHeights(row) >= form->MainGrid->RowHeights(0);

    FcFontSet *faces = nullptr;
    {
        FcPattern *pattern = FcPatternCreate();
        FcObjectSet *objects = FcObjectSetBuild(FC_FILE, nullptr);
        // The catalogue's configuration, the one the grid lists.
        faces = FcFontList(static_cast<FcConfig *>(CatalogueFontConfig()), pattern, objects);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    const Figures f = timeRefill(*form, 10);
    std::printf("machine catalogue: %d families, %d faces\n", f.families, faces ? faces->nfont : 0);
    if (faces)
        FcFontSetDestroy(faces);
    std::printf("process start to ready window: %.0f ms (resident %.1f MiB, peak %.1f MiB)\n", ready * 1000.0,
                rss, peakResidentMiB());
    std::printf(
        "process start to the grid's first paint done, %d of %d rows measured: %.0f ms (resident %.1f MiB)\n",
        measured, form->MainGrid->RowCount() - 1, painted * 1000.0, paintedRss);
    std::printf("fill the list: %.2f ms, fit the columns: %.2f ms (best of 10)\n", f.fillMs, f.fitMs);
    form.reset();
    if (wantSynthetic)
        synthetic();
    return 0;
}
