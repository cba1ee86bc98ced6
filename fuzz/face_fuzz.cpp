// SPDX-License-Identifier: MIT
// Any bytes as a font file, read as the program reads fonts: listed by
// fontconfig in a catalogue of its own, then measured and drawn through the
// font mapper in a range of logical fonts (both signs of the height, weights,
// italic, underline, strike-out, angles, qualities and character sets) under
// each sub-pixel order; and opened straight as an outline and as a bitmap
// face, whatever fontconfig made of it.
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fontmapper.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

using namespace kv;

namespace {

struct Request
{
    qint16 height;
    qint16 escapement;
    qint16 orientation;
    qint16 weight;
    quint8 italic;
    quint8 underline;
    quint8 strikeOut;
    quint8 charSet;
    quint8 quality;
};

// Each input is drawn in a few of these, picked by its bytes.
const Request kRequests[] = {
    {-13, 0, 0, 400, 0, 0, 0, 1, 0},        {20, 0, 0, 700, 1, 1, 1, 0, 2},
    {0, 900, 900, 400, 0, 1, 0, 2, 1},      {-40, 450, 0, 100, 1, 0, 1, 1, 3},
    {-7, 2700, 1800, 900, 0, 0, 0, 128, 4}, {33, -300, 200, 400, 1, 1, 0, 255, 5},
    {-1, 0, 0, 0, 0, 0, 1, 77, 6},          {-200, 1800, 0, 550, 1, 0, 0, 1, 0},
};

const QString kSamples[] = {
    QStringLiteral("Dies ist ein Beispiel-Text!"),
    QStringLiteral("&Ab\r\ncd&&e\n\nfi \u00e4\u00df\u20ac"),
    QString::fromUtf8(
        "\xd8\xa7\xd9\x84\xd8\xb9\xd8\xaf\xd8\xaf 2024 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xf0\x9f\x98\x80"),
};

void drawThrough(const Request &r, const QString &family, QPainter &painter)
{
    for (const QString &sample : kSamples) {
        TCanvas canvas(&painter);
        canvas.selectFont(CreateFont(r.height, 0, r.escapement, r.orientation, r.weight, r.italic,
                                     r.underline, r.strikeOut, r.charSet, 0, 0, r.quality, 0, family));
        QRect measured(0, 0, 0, 0);
        DrawText(canvas, sample, measured, DT_CALCRECT);
        if (measured.width() < 0 || measured.height() < 0)
            std::abort();
        QRect box(20, 20, 200, 80);
        DrawText(canvas, sample, box, 0);
        QRect free(100, 60, 0, 0);
        DrawText(canvas, sample, free, DT_NOCLIP);
    }
}

void drawFace(const TFaceHandle &handle)
{
    TFace *face = handle.get();
    if (!face || !face->isValid())
        return;
    std::vector<TShapedGlyph> glyphs;
    for (const QString &sample : kSamples) {
        face->shape(sample, glyphs);
        for (const TShapedGlyph &g : glyphs) {
            face->glyphPath(g.glyph, false);
            face->glyphPath(g.glyph, true);
        }
    }
    for (char32_t c : {U'A', U'\u00e4', U'\U0001F600', char32_t(0xF041)})
        face->glyphForChar(c);
}

const QString &folder()
{
    static const QString name =
        QDir::tempPath() + QStringLiteral("/kv_face_fuzz_%1").arg(QCoreApplication::applicationPid());
    return name;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    QDir().mkpath(folder());
    // A run that ends (its time is up, or the inputs given are done) leaves
    // no folder behind; one that crashed keeps it beside its input.
    std::atexit([] { QDir(folder()).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A file of its own name for every input, so that nothing read before
    // stands for it.
    static int serial = 0;
    const QString path = folder() + QStringLiteral("/%1.font").arg(serial++);
    const QString bitmapPath = path + QStringLiteral(".bitmap");
    for (const QString &name : {path, bitmapPath}) {
        QFile out(name);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        out.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QByteArray file = QFile::encodeName(path);

    unsigned pick = 0;
    for (std::size_t i = 0; i < size && i < 64; ++i)
        pick = pick * 31 + data[i];

    // A sub-pixel order for the face (or none), so that sub-pixel glyphs
    // are rendered as well.
    static const char *const kOrders[] = {"unknown", "rgb", "bgr", "vrgb", "vbgr", "none"};
    const QByteArray rules =
        QByteArray("<?xml version=\"1.0\"?><fontconfig><match target=\"font\"><edit name=\"rgba\" "
                   "mode=\"assign\"><const>") +
        kOrders[(pick >> 4) % 6] + "</const></edit></match></fontconfig>";
    FcConfig *config = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(rules.constData()), FcFalse);
    FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8 *>(file.constData()));
    FcConfigSetCurrent(config);
    FcConfigDestroy(config); // still held as the current configuration
    const auto catalogue = TFaceCatalogue::current();

    QImage image(240, 120, (pick >> 7) & 1 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // A scaling painter draws as printers do: outlines, and colour
        // glyphs as images rendered at the device's scale.
        if ((pick >> 8) & 1)
            painter.scale(2.5, 2.5);
        constexpr unsigned kCount = sizeof(kRequests) / sizeof(kRequests[0]);
        for (const TFamilyInfo &family : catalogue->families()) {
            for (unsigned k = 0; k < 3; ++k)
                drawThrough(kRequests[(pick + k * 3) % kCount], family.name, painter);
        }
    }

    for (bool scalable : {true, false}) {
        TFaceInfo info;
        info.file = QFile::encodeName(scalable ? path : bitmapPath);
        info.scalable = scalable;
        info.pixelSize = 13;
        drawFace(TFaceRegistry::instance().open(info));
        ::unlink(info.file.constData());
    }
    TFaceRegistry::instance().forget(TForget::ChangedFiles);
    return 0;
}
