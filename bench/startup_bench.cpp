// Start-up figures, printed; not a test.
//
//   bench_startup                 the machine's own fonts
//   bench_startup --synthetic     bitmap catalogues of 250, 1000 and 4000
//                                 families, to show how the fill grows
//
// Each figure is the best of several runs in one process.
#include "app/mainform.h"
#include "platform/vcl/application.h"
#include "support/fontfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace {

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Seconds since the kernel started this process.
double sinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the whole line
    const double now = uptime.readAll().split(' ').first().toDouble();
    return now - startTicks / double(sysconf(_SC_CLK_TCK));
}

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
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        std::printf("window not exposed\n");
    QCoreApplication::processEvents();
    const double ready = sinceProcessStart();
    const double rss = residentMiB();

    FcFontSet *faces = nullptr;
    {
        FcPattern *pattern = FcPatternCreate();
        FcObjectSet *objects = FcObjectSetBuild(FC_FILE, nullptr);
        faces = FcFontList(nullptr, pattern, objects);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    const Figures f = timeRefill(*form, 10);
    std::printf("machine catalogue: %d families, %d faces\n", f.families, faces ? faces->nfont : 0);
    if (faces)
        FcFontSetDestroy(faces);
    std::printf("process start to ready window: %.0f ms (resident %.1f MiB, peak %.1f MiB)\n", ready * 1000.0, rss,
                peakResidentMiB());
    std::printf("fill the list: %.2f ms, fit the columns: %.2f ms (best of 10)\n", f.fillMs, f.fitMs);
    form.reset();
    if (wantSynthetic)
        synthetic();
    return 0;
}
