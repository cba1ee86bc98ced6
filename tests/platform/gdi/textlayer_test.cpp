// SPDX-License-Identifier: MIT
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/fontmapper.h"
#include "platform/gdi/textlayer.h"
#include "platform/gdi/textlayout.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;

namespace {

QString run(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("(%1 failed)").arg(tool);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words pdftotext reads, in one line.
QString pdfText(const QString &file)
{
    return run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).simplified();
}

// The page as poppler draws it, at 50 dpi; null when it cannot.
QImage pdfPage(const QString &file, const QTemporaryDir &dir)
{
    const QString prefix = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), file, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

int inkPixels(const QImage &image)
{
    int ink = 0;
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y)
        for (int x = 0; x < gray.width(); ++x)
            ink += gray.pixelColor(x, y).lightness() < 200 ? 1 : 0;
    return ink;
}

TLogFont sampleFont(qint16 escapement = 0)
{
    TLogFont lf;
    lf.height = -40;
    lf.escapement = escapement;
    lf.orientation = escapement;
    lf.faceName = QStringLiteral("DejaVu Serif");
    return lf;
}

// Draws text as a printed sample cell does, into a PDF of its own.
void printSample(const QString &file, const QString &text, qint16 escapement)
{
    QPdfWriter writer(file);
    writer.setResolution(300);
    QPainter painter(&writer);
    TCanvas canvas(&painter);
    canvas.selectFont(CreateFontIndirect(sampleFont(escapement)));
    QRect rect(300, 600, 0, 0);
    DrawText(canvas, text, rect, DT_NOCLIP);
}

} // namespace

// A printed sample is outlines on the page; its text is there as well, for
// searching and copying, line by line and turned or not, and words with
// characters beyond Latin-1.
TEST(TextLayer, PrintedSamplesCarryTheirText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char *name;
        const char *text;
        qint16 escapement;
        const char *expected;
    } cases[] = {
        {"one line", "Zwei Boxkämpfer jagen Eva", 0, "Zwei Boxkämpfer jagen Eva"},
        {"two lines", "Quer durch\r\nBayern", 0, "Quer durch Bayern"},
        {"prefix marks", "&Datei && mehr", 0, "Datei & mehr"},
        {"Greek", "Ελληνικά γράμματα", 0, "Ελληνικά γράμματα"},
        {"level, upside down", "Kopfstand", 1800, "Kopfstand"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QStringLiteral("sample.pdf"));
        printSample(file, QString::fromUtf8(c.text), c.escapement);
        EXPECT_EQ(pdfText(file), QString::fromUtf8(c.expected));
    }
    // Turned by an angle, pdftotext reads a word a letter at a time; the
    // letters are all there.
    const QString file = dir.filePath(QStringLiteral("turned.pdf"));
    printSample(file, QStringLiteral("Schräg"), 450);
    EXPECT_EQ(pdfText(file).remove(QLatin1Char(' ')), QStringLiteral("Schräg"));
}

// The layer adds no ink: written alone, the page stays white, though its
// text can be read; and where it lies over its line, the line's words are
// found at the line's place.
TEST(TextLayer, IsInvisibleAndLiesOverItsLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("layer.pdf"));
    const auto handle = CreateFontIndirect(sampleFont());
    const TTextLayout layout(handle->mapped(), QStringLiteral("Unsichtbar über der Zeile"));
    {
        QPdfWriter writer(file);
        writer.setResolution(300);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        WriteTextLayer(painter, layout, QTransform::fromTranslate(300, 600), handle->mapped());
    }
    EXPECT_EQ(pdfText(file), QStringLiteral("Unsichtbar über der Zeile"));
    const QImage page = pdfPage(file, dir);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(inkPixels(page), 0);

    // pdftotext's boxes (points, from the top left) against the line's:
    // 300 dpi pixels at (300, 600), the line's width and height.
    const QString boxes =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    double left = 1e9, right = -1e9;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto m = it.next();
        left = std::min(left, m.captured(1).toDouble());
        right = std::max(right, m.captured(3).toDouble());
        const double baseline = (600 + handle->mapped().ascent) * 72.0 / 300.0;
        EXPECT_LT(m.captured(2).toDouble(), baseline) << m.captured(5).toStdString();
        EXPECT_GT(m.captured(4).toDouble(), baseline - 4) << m.captured(5).toStdString();
    }
    const double lineLeft = 300 * 72.0 / 300.0;
    const double lineRight = (300 + layout.lines()[0].width) * 72.0 / 300.0;
    EXPECT_NEAR(left, lineLeft, 2.0);
    EXPECT_NEAR(right, lineRight, 2.0);
}

// On the screen and on images nothing is added.
TEST(TextLayer, WritesNothingOnOtherSurfaces)
{
    const auto handle = CreateFontIndirect(sampleFont());
    const TTextLayout layout(handle->mapped(), QStringLiteral("Nur im Druck"));
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // An opaque pen: were anything written, it would show.
    painter.setPen(Qt::black);
    WriteTextLayer(painter, layout, QTransform::fromTranslate(10, 10), handle->mapped());
    painter.end();
    EXPECT_EQ(inkPixels(image), 0);
}
