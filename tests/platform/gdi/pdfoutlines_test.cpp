// SPDX-License-Identifier: MIT
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/fontmapper.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Samples drawn as a printed grid draws them: a mapping of 96 logical
// units to the inch onto the printer's dots, text at a cell's corner.
void printSamples(const QString &file, int dpi, const TLogFont &font, const QString &text)
{
    QPdfWriter writer(file);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(dpi);
    QPainter painter(&writer);
    painter.setWindow(0, 0, 96, 96);
    painter.setViewport(0, 0, dpi, dpi);
    TCanvas canvas(&painter);
    canvas.setOpaqueText(false);
    canvas.selectFont(CreateFontIndirect(font));
    for (int row = 0; row < 4; ++row) {
        QRect rect(12, 20 + row * 60, 0, 0);
        DrawText(canvas, text, rect, DT_NOCLIP);
    }
}

QImage rendered(const QString &file, const QTemporaryDir &dir)
{
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                       QStringLiteral("-singlefile"), file, prefix});
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

// At 300 dots per inch and more a line's outlines are written on whole
// device dots; the page looks as with exact outlines (a PDF of 150 dpi
// keeps them exact): the same ink in the same places, upright, turned,
// slanted and for a bitmap face.
TEST(PdfOutlines, OnDeviceDotsTheInkIsWhereTheExactOutlinesPutIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char *name;
        const char *face;
        qint16 height;
        qint16 escapement;
        quint8 italic;
    } cases[] = {
        {"upright", "DejaVu Serif", -18, 0, 0},
        {"turned", "DejaVu Sans", -18, 300, 0},
        {"slanted by the mapper", "DejaVu Sans", -16, 0, 1},
        {"bitmap", "Kolvex Bitmap", -13, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TLogFont lf;
        lf.height = c.height;
        lf.escapement = lf.orientation = c.escapement;
        lf.italic = c.italic;
        lf.faceName = QString::fromUtf8(c.face);
        const QString text = QStringLiteral("Zwei Boxkämpfer jagen Eva");
        const QString exactFile = dir.filePath(QStringLiteral("exact.pdf"));
        const QString dotsFile = dir.filePath(QStringLiteral("dots.pdf"));
        printSamples(exactFile, 150, lf, text);
        printSamples(dotsFile, 1200, lf, text);
        const QImage exact = rendered(exactFile, dir);
        const QImage dots = rendered(dotsFile, dir);
        ASSERT_FALSE(exact.isNull());
        ASSERT_EQ(exact.size(), dots.size());
        int ink = 0, different = 0;
        for (int y = 0; y < exact.height(); ++y) {
            const uchar *a = exact.constScanLine(y);
            const uchar *b = dots.constScanLine(y);
            for (int x = 0; x < exact.width(); ++x) {
                ink += a[x] < 128 ? 1 : 0;
                different += std::abs(int(a[x]) - int(b[x])) > 96 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 400);
        EXPECT_LT(different, ink / 50) << different << " of " << ink;
    }
}
