// SPDX-License-Identifier: MIT
// Finding a font, printed; not a test.
//
//   bench_findfont [passes] [synthetic families]
//
// 1. On this machine's fonts: the refill of a filter button with the
//    sample filter on (every family's mapped face asked for every character
//    of the sample) side by side with the plain refill in the same window,
//    for a Latin and a Greek sample; and the enumeration alone with and
//    without the coverage check.
// 2. The same on a synthetic catalogue of N bitmap families (5,000 by
//    default) in a private fontconfig configuration of its own.
//    Beside the refill with the filter (answers kept from the last one), the
//    same refill with every family asked again ("asked ms").
// 3. Type-ahead: one typed letter's search over the list, against the
//    frame of 16 ms it must stay within.
// Medians of the passes.
#include "app/mainform.h"
#include "benchsupport.h"
#include "catalogue/typeahead.h"
#include "platform/gdi/coverage.h"
#include "platform/gdi/fontenum.h"
#include "platform/vcl/application.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/speedbutton.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <vector>

using namespace kv;

namespace {

// One refill as the filter button runs it (both buttons stay down).
double refill(TMainForm &form, int passes)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < passes; ++i) {
        timer.start();
        form.TrueTypeBtnClick(form.TrueTypeBtn);
        times.push_back(msSince(timer));
    }
    return median(times);
}

// The same refill with the filter, every family asked again as if no answer
// were kept (the alternative to the kept answers).
double refillAskingAgain(TMainForm &form, int passes)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < passes; ++i) {
        form.familyListing().ForgetAnswers();
        timer.start();
        form.TrueTypeBtnClick(form.TrueTypeBtn);
        times.push_back(msSince(timer));
    }
    return median(times);
}

// One refill with the filter after each change of the sample: every face is
// asked about a text it has not seen.
double refillWithNewSamples(TMainForm &form, int passes, const QString &sample)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < passes; ++i) {
        form.SampleMemo->SetText(sample + QString::number(i % 10));
        timer.start();
        form.TrueTypeBtnClick(form.TrueTypeBtn);
        times.push_back(msSince(timer));
    }
    form.SampleMemo->SetText(sample);
    return median(times);
}

// The enumeration and the filter alone: what the coverage adds.
double enumerate(TMainForm &form, int passes)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < passes; ++i) {
        timer.start();
        form.FillFontList();
        times.push_back(msSince(timer));
    }
    return median(times);
}

void compare(TMainForm &form, int passes, const char *what)
{
    std::printf("%s: %d families\n", what, form.totalFontCount());
    std::printf("  %-10s %10s %10s %10s %10s %8s %12s %12s %8s\n", "sample", "plain ms", "filter ms", "ratio",
                "fill ms", "kept", "new text ms", "asked ms", "kept/asked");
    for (const QString &sample : {TMainForm::DefaultSampleText(), QStringLiteral("Ελληνικά γράμματα")}) {
        form.SampleMemo->SetText(sample);
        if (form.SampleFilterAction->isChecked())
            form.SampleFilterAction->trigger();
        const double plain = refill(form, passes);
        const double plainFill = enumerate(form, passes);
        form.SampleFilterAction->trigger(); // on, refills once
        const double filtered = refill(form, passes);
        const double askedAgain = refillAskingAgain(form, passes);
        const double filteredFill = enumerate(form, passes);
        const int kept = form.fontList().Count();
        const double newText = refillWithNewSamples(form, passes, sample);
        form.SampleFilterAction->trigger(); // off again
        std::printf("  %-10s %10.2f %10.2f %10.2f %4.2f/%4.2f %8d %12.2f %12.2f %8.2f\n",
                    sample == TMainForm::DefaultSampleText() ? "Latin" : "Greek", plain, filtered,
                    plain > 0 ? filtered / plain : 0, plainFill, filteredFill, kept, newText, askedAgain,
                    askedAgain > 0 ? filtered / askedAgain : 0);
    }
    // Type-ahead: the worst case is a text that matches nothing (a whole pass).
    std::vector<double> searches;
    QElapsedTimer timer;
    int sink = 0;
    for (int i = 0; i < passes; ++i) {
        timer.start();
        sink += TTypeAhead::find(form.fontList(), QStringLiteral("zzzq"));
        searches.push_back(msSince(timer));
    }
    std::printf("  type-ahead search without a match over %d names: %.3f ms (frame 16 ms) [%d]\n",
                form.fontList().Count(), median(searches), sink);
}

std::unique_ptr<TMainForm> showForm()
{
    auto form = std::make_unique<TMainForm>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        std::printf("window not exposed\n");
    return form;
}

// A 13-pixel BDF font of printable ASCII (a box per glyph).
QByteArray bdf(const QByteArray &family)
{
    QByteArray out = "STARTFONT 2.1\nFONT -Kolvex-" + family +
                     "-Medium-R-Normal--13-120-75-75-C-80-ISO10646-1\n"
                     "SIZE 12 75 75\nFONTBOUNDINGBOX 8 13 0 -3\nSTARTPROPERTIES 6\nFAMILY_NAME \"" +
                     family +
                     "\"\nPIXEL_SIZE 13\nFONT_ASCENT 10\nFONT_DESCENT 3\nCHARSET_REGISTRY "
                     "\"ISO10646\"\nCHARSET_ENCODING \"1\"\n"
                     "ENDPROPERTIES\nCHARS 95\n";
    for (int c = 32; c < 127; ++c) {
        out += "STARTCHAR c" + QByteArray::number(c) + "\nENCODING " + QByteArray::number(c) +
               "\nSWIDTH 615 0\nDWIDTH 8 0\nBBX 8 13 0 -3\nBITMAP\n";
        for (int row = 0; row < 13; ++row)
            out += (row == 0 || row == 12) ? "00\n" : "7E\n";
        out += "ENDCHAR\n";
    }
    return out + "ENDFONT\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int synthetic = argc > 2 ? std::max(1, atoi(argv[2])) : 5000;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());

    {
        auto form = showForm();
        compare(*form, passes, "machine catalogue");
    }

    // A catalogue of its own, scanned once into its own cache.
    QDir(dir.path()).mkpath(QStringLiteral("fonts"));
    for (int i = 0; i < synthetic; ++i) {
        const QByteArray family = "Synth " + QByteArray::number(i).rightJustified(5, '0');
        QFile file(dir.path() + QStringLiteral("/fonts/%1.bdf").arg(i));
        if (file.open(QIODevice::WriteOnly))
            file.write(bdf(family));
    }
    const QString conf = dir.path() + QStringLiteral("/fonts.conf");
    QFile file(conf);
    if (file.open(QIODevice::WriteOnly))
        file.write("<fontconfig><dir>" + dir.path().toUtf8() + "/fonts</dir><cachedir>" +
                   dir.path().toUtf8() + "/cache</cachedir></fontconfig>\n");
    file.close();
    qputenv("FONTCONFIG_FILE", conf.toUtf8());
    QElapsedTimer timer;
    timer.start();
    FcInitReinitialize();
    std::printf("scan of %d synthetic families: %.0f ms\n", synthetic, msSince(timer));
    {
        auto form = showForm();
        compare(*form, passes, "synthetic catalogue");
    }
    return 0;
}
