// SPDX-License-Identifier: MIT
// Measures the sample of every family of the current fontconfig catalogue,
// as one rebuild of the row heights does, through the text engine and
// through a QFont per family with QFontMetrics, at angle 0 and 450.
//   bench_textengine [passes]
#include "benchsupport.h"
#include "catalogue/rotatedtext.h"
#include "catalogue/samplefontsettings.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fontconfiguration.h"
#include "platform/gdi/fontenum.h"
#include "platform/gdi/fonthandle.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <vector>

using namespace kv;

namespace {

const QString kSample = QStringLiteral("Dies ist ein Beispiel-Text!");

// Finds the line of Linux's process status that starts with "VmRSS:", cuts off those six
// characters and takes the first number: "VmRSS:   5120 kB" gives 5120. The result is -1 when the
// file can't be opened or has no such line, and the report at the end prints that as it stands.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The rendering settings of every face at a size not asked before, the
// obvious way: a request made and put through the configuration's rules
// for each face, then the face's rules applied. Returns the hinted faces.
int naiveRenderSettings(const TFaceCatalogue &catalogue, double pixels)
{
    auto *config = static_cast<FcConfig *>(catalogue.fcConfig());
    int hinted = 0;
    for (size_t face = 0; face < catalogue.faces().size(); ++face) {
        FcPattern *request = FcPatternCreate();
        FcPatternAddDouble(request, FC_PIXEL_SIZE, pixels);
        FcPatternAddDouble(request, FC_SIZE, pixels * 72 / 96);
        FcPatternAddDouble(request, FC_DPI, 96);
        FcConfigSubstitute(config, request, FcMatchPattern);
        FcDefaultSubstitute(request);
        FcPattern *prepared =
            FcFontRenderPrepare(config, request, static_cast<FcPattern *>(catalogue.fontPattern(int(face))));
        FcPatternDestroy(request);
        FcBool b = FcTrue;
        if (prepared && FcPatternGetBool(prepared, FC_HINTING, 0, &b) == FcResultMatch && b)
            ++hinted;
        if (prepared)
            FcPatternDestroy(prepared);
    }
    return hinted;
}

// One rebuild through the engine: a font and a turned measurement per family.
int enginePass(const std::vector<QString> &families, int size, qint16 angle)
{
    TCanvas canvas;
    int total = 0;
    const SampleFontSettings settings =
        SampleFontSettingsFrom(size, angle, 0, 400, false, false, false, 1, 0, 0, 0, 0, 0);
    for (const QString &family : families) {
        // The font has to be selected before the measurement, which works on whatever the canvas
        // holds. One canvas serves the whole pass, so only the font changes from family to family.
        canvas.selectFont(CreateFontFromSettings(settings, family));
        qint16 dx = 0, dy = 0, w = 0, h = 0;
        MeasureRotatedText(canvas, kSample, angle, dx, dy, w, h);
        total += h;
    }
    return total;
}

// The same through Qt's font machinery.
int qtPass(const std::vector<QString> &families, int size, qint16 angle)
{
    int total = 0;
    for (const QString &family : families) {
        QFont font(family);
        // Sizes arrive as negative heights, which the engine pass hands on unchanged, while QFont
        // wants a positive pixel size: -13 becomes 13.
        font.setPixelSize(-size);
        const QFontMetrics metrics(font);
        const QRect rect = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, kSample);
        // The text is measured upright and only its box is turned, by arithmetic, so the angle
        // adds no further text layout on this side.
        total += RotatedExtent(rect.width(), rect.height(), angle).h;
    }
    return total;
}

// A screenful of turned samples: rows of 27 pixels on a 1920 x 1080 image,
// families in turn, each row measured and drawn as the grid does.
constexpr int kRows = 40;

// Clears the image and draws at a fixed height of -13, so a caller can reuse one image from pass
// to pass. The canvas is declared after the painter it draws through and is therefore destroyed
// first.
void enginePaint(QImage &image, const std::vector<QString> &families, qint16 angle)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    const SampleFontSettings settings =
        SampleFontSettingsFrom(-13, angle, 0, 400, false, false, false, 1, 0, 0, 0, 0, 0);
    for (int row = 0; row < kRows; ++row) {
        // Families repeat when there are fewer than rows: with three, rows 0, 3 and 6 share the
        // first. The list must not be empty, or the remainder divides by zero; main returns before
        // painting in that case.
        canvas.selectFont(CreateFontFromSettings(settings, families[size_t(row) % families.size()]));
        qint16 dx = 0, dy = 0, w = 0, h = 0;
        MeasureRotatedText(canvas, kSample, angle, dx, dy, w, h);
        // The measurement's dx and dy move the starting point from the row's corner at x = 300.
        // The rectangle has no size of its own, so DT_NOCLIP is what lets the text show beyond it.
        // The last of the 40 rows starts at 39 * 27 = 1053 and ends at the image's lower edge.
        QRect at(300 + dx, row * 27 + dy, 0, 0);
        DrawText(canvas, kSample, at, DT_NOCLIP);
    }
}

void qtPaint(QImage &image, const std::vector<QString> &families, qint16 angle)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int row = 0; row < kRows; ++row) {
        QFont font(families[size_t(row) % families.size()]);
        font.setPixelSize(13);
        const QFontMetrics metrics(font);
        const QRect rect = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, kSample);
        const RotatedBox box = RotatedExtent(rect.width(), rect.height(), angle);
        // Saved and restored around each row, since translate and rotate add to the current
        // transform and would otherwise carry over into the next row.
        painter.save();
        painter.setFont(font);
        painter.translate(300 + box.dx, row * 27 + box.dy);
        // Angles are tenths of a degree counted anticlockwise, while QPainter turns clockwise in
        // whole degrees: 450 becomes -45. The translation comes first, so the turn is about the
        // row's own starting point.
        painter.rotate(-angle / 10.0);
        painter.drawText(QRect(0, 0, rect.width() + 1, rect.height()), Qt::TextShowMnemonic, kSample);
        painter.restore();
    }
}

// Pixels whose colour channels differ: ink of sub-pixel glyphs.
int colouredPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Reads each pixel as one 32-bit value, so the image must be in a 32-bit format. Black,
        // white and grey have three equal channels and aren't counted.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += qRed(line[x]) != qGreen(line[x]) || qGreen(line[x]) != qBlue(line[x]) ? 1 : 0;
    }
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    std::vector<QString> families;
    EnumFontFamilies(QString(), [&](const TEnumLogFont &logFont, int) {
        families.push_back(logFont.FaceName);
        return 1;
    });
    std::printf("families: %zu, passes: %d, sample: \"%s\"\n", families.size(), passes, qPrintable(kSample));
    if (families.empty())
        return 0;
    const long startRss = residentKiB();

    QElapsedTimer timer;
    timer.start();
    enginePass(families, -13, 0);
    const double engineFirst = double(timer.nsecsElapsed()) / 1e6;
    const long engineRss = residentKiB();

    timer.restart();
    qtPass(families, -13, 0);
    const double qtFirst = double(timer.nsecsElapsed()) / 1e6;
    const long qtRss = residentKiB();

    std::printf("first pass (faces opening): engine %.2f ms, QFont %.2f ms\n", engineFirst, qtFirst);
    for (const qint16 angle : {qint16(0), qint16(450)}) {
        std::vector<double> engine;
        std::vector<double> qt;
        // Each pass at another size, as after a change of the height.
        for (int i = 0; i < passes; ++i) {
            const int size = -(14 + i);
            timer.restart();
            enginePass(families, size, angle);
            engine.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.restart();
            qtPass(families, size, angle);
            qt.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        const double e = median(engine);
        const double q = median(qt);
        std::printf("angle %4d: engine %.3f ms per rebuild (%.1f us per family), QFont %.3f ms (%.1f us per "
                    "family), ratio %.1fx\n",
                    angle, e, e * 1000 / double(families.size()), q, q * 1000 / double(families.size()),
                    e > 0 ? q / e : 0.0);
    }
    // On an image of device pixel ratio 1, then of 2 (four times the
    // pixels, each glyph rendered at twice the em by both).
    for (const int deviceRatio : {1, 2}) {
        QImage image(1920 * deviceRatio, 1080 * deviceRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(deviceRatio);
        for (const qint16 angle : {qint16(0), qint16(450), qint16(900), qint16(2700)}) {
            std::vector<double> engine;
            std::vector<double> qt;
            for (int i = 0; i < passes; ++i) {
                timer.restart();
                enginePaint(image, families, angle);
                engine.push_back(double(timer.nsecsElapsed()) / 1e6);
                timer.restart();
                qtPaint(image, families, angle);
                qt.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
            const double e = median(engine);
            const double q = median(qt);
            std::printf(
                "paint of %d turned rows at %dx, angle %4d: engine %.3f ms, QPainter::drawText %.3f ms, "
                "ratio %.2fx\n",
                kRows, deviceRatio, angle, e, q, e > 0 ? q / e : 0.0);
        }
    }
    // Sub-pixel glyphs against grayscale ones: the same upright rows on an
    // RGB32 image (as a window's backing store), under the machine's
    // configuration with one rule more that gives every face the sub-pixel
    // order "none", then "rgb"; from the cache and from an empty one.
    QTemporaryDir rules;
    const QByteArray machine = qEnvironmentVariableIsSet("FONTCONFIG_FILE")
                                   ? qgetenv("FONTCONFIG_FILE")
                                   : QByteArray("/etc/fonts/fonts.conf");
    QImage opaque(1920, 1080, QImage::Format_RGB32);
    double warmGrey = 0;
    double coldGrey = 0;
    for (const char *order : {"none", "rgb"}) {
        const QString file = rules.filePath(QString::fromLatin1(order) + QStringLiteral(".conf"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        out.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                  "<fontconfig><include>" +
                  machine + "</include><match target=\"font\"><edit name=\"rgba\" mode=\"assign\"><const>" +
                  order + "</const></edit></match></fontconfig>\n");
        out.close();
        qputenv("FONTCONFIG_FILE", QFile::encodeName(file));
        ReloadFontConfiguration();
        TFaceRegistry::instance().glyphCache().clear();
        enginePaint(opaque, families, 0);
        std::vector<double> warm, cold;
        for (int i = 0; i < passes; ++i) {
            timer.restart();
            enginePaint(opaque, families, 0);
            warm.push_back(double(timer.nsecsElapsed()) / 1e6);
            TFaceRegistry::instance().glyphCache().clear();
            timer.restart();
            enginePaint(opaque, families, 0);
            cold.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        TFaceRegistry::instance().glyphCache().clear();
        enginePaint(opaque, families, 0);
        const double w = median(warm);
        const double c = median(cold);
        std::printf(
            "paint of %d upright rows on RGB32, rgba %-4s (%d coloured pixels): engine %.3f ms, from an "
            "empty glyph cache %.3f ms, cache after one paint %lld KiB\n",
            kRows, order, colouredPixels(opaque), w, c,
            TFaceRegistry::instance().glyphCache().bytes() / 1024);
        if (warmGrey == 0) {
            warmGrey = w;
            coldGrey = c;
        } else {
            std::printf("sub-pixel against grayscale: ratio %.2fx from the cache, %.2fx from an empty one\n",
                        w > 0 ? warmGrey / w : 0.0, c > 0 ? coldGrey / c : 0.0);
        }
    }
    // Rendering settings at a new size (a size step, a page of new rows):
    // the request for the size put through the rules once, for every face.
    {
        const auto catalogue = TFaceCatalogue::current();
        const int faces = int(catalogue->faces().size());
        std::vector<double> ours;
        std::vector<double> naive;
        int hintedOurs = 0, hintedNaive = 0;
        for (int i = 0; i < passes; ++i) {
            const double pixels = 6.5 + i; // a size not asked yet; 6.5 lies below a rule of Debian
            timer.restart();
            hintedOurs = 0;
            for (int face = 0; face < faces; ++face)
                hintedOurs += catalogue->renderSettings(face, pixels).hinting ? 1 : 0;
            ours.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.restart();
            hintedNaive = naiveRenderSettings(*catalogue, pixels);
            naive.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        const double o = median(ours);
        const double n = median(naive);
        std::printf(
            "rendering settings of %d faces at a new size: %.3f ms (%.1f us per face, %d hinted); one "
            "request per face %.3f ms (%d hinted); ratio %.1fx\n",
            faces, o, o * 1000 / std::max(1, faces), hintedOurs, n, hintedNaive, o > 0 ? n / o : 0.0);
    }
    std::printf("resident memory: start %ld KiB, after the engine's first pass %ld KiB, after Qt's %ld KiB\n",
                startRss, engineRss, qtRss);
    return 0;
}
