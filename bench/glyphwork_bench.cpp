// SPDX-License-Identifier: MIT
// One row of a font as the grid first draws it (its faces opened, its glyphs
// counted, loaded and rendered), for fonts whose glyphs cost more than any
// real font's, beside real fonts in the same run:
//   bench_glyphwork [runs] [font files...]
// Without files: DejaVu Sans, Noto Sans CJK (when installed), the face fuzz
// target's heavy seeds and Kolvex Heavy. Each run copies the file under a
// new name, so that nothing drawn before stands for it.
#include "benchsupport.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fontmapper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <fontconfig/fontconfig.h>

using namespace kv;

namespace {

// The first row of the file's first family at each height: milliseconds.
std::vector<double> drawRows(const QString &file, const QTemporaryDir &dir, int serial,
                             const int (&heights)[3])
{
    const QString copy = dir.filePath(QStringLiteral("%1-%2").arg(serial).arg(QFileInfo(file).fileName()));
    QFile::copy(file, copy);
    const QByteArray encoded = QFile::encodeName(copy);
    FcConfig *config = FcConfigCreate();
    FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8 *>(encoded.constData()));
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    const auto catalogue = TFaceCatalogue::current();
    std::vector<double> out;
    const QString family = catalogue->families().empty() ? QString() : catalogue->families().front().name;
    const QString sample = QStringLiteral("Dies ist ein Beispiel-Text! \u6f22\u5b57");
    for (int height : heights) {
        QImage image(4000, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        TCanvas canvas(&painter);
        canvas.selectFont(CreateFont(height, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0, family));
        QElapsedTimer timer;
        timer.start();
        QRect box(0, 0, 4000, 400);
        DrawText(canvas, sample, box, 0);
        out.push_back(msSince(timer));
    }
    QFile::remove(copy);
    TFaceRegistry::instance().forget(TForget::ChangedFiles);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    stayOnThisCore();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QStringList files;
    for (int i = 2; i < argc; ++i)
        files << QString::fromLocal8Bit(argv[i]);
    if (files.isEmpty()) {
        const QString source = QStringLiteral(KV_SOURCE_DIR);
        files << QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        if (QFile::exists(QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")))
            files << QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
        files << source + QStringLiteral("/fuzz/corpus/face_fuzz/cff-long-outlines.otf")
              << source + QStringLiteral("/fuzz/corpus/face_fuzz/cff-busy-programs.otf")
              << source + QStringLiteral("/tests/fixtures/fonts/kolvex-heavy.otf");
    }
    QTemporaryDir dir;
    const int heights[3] = {-13, -40, -300};
    std::printf("first row of each font, median of %d runs, ms (ratio to the first font)\n", runs);
    std::printf("%-28s %16s %16s %16s\n", "font", "height 13", "height 40", "height 300");
    std::vector<double> first;
    int serial = 0;
    for (const QString &file : files) {
        std::vector<std::vector<double>> byHeight(3);
        for (int r = 0; r < runs; ++r) {
            const std::vector<double> ms = drawRows(file, dir, serial++, heights);
            for (size_t h = 0; h < ms.size(); ++h)
                byHeight[h].push_back(ms[h]);
        }
        std::printf("%-28s", qPrintable(QFileInfo(file).fileName()));
        for (size_t h = 0; h < 3; ++h) {
            const double m = median(byHeight[h]);
            if (first.size() < 3)
                first.push_back(m);
            std::printf(" %8.2f (%5.1fx)", m, first[h] > 0 ? m / first[h] : 0.0);
        }
        std::printf("\n");
    }
    std::printf("peak resident %.1f MiB\n", peakResidentMiB());
    return 0;
}
