// SPDX-License-Identifier: MIT
// Damaged font files, and font files that change while the program runs.
// Every damaged file is made here from the fixtures (see
// tests/fixtures/fonts/README.md).
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/face.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "support/drawntext.h"
#include "support/fontfixture.h"
#include "support/rewrittenfile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace kv;

namespace {

std::unique_ptr<TFontHandle> font(const QString &name, qint16 height = -20)
{
    TLogFont lf;
    lf.height = height;
    lf.faceName = name;
    return CreateFontIndirect(lf);
}

int measureWidth(std::unique_ptr<TFontHandle> f, const QString &text)
{
    TCanvas canvas;
    canvas.selectFont(std::move(f));
    QRect rect(0, 0, 0, 0);
    DrawText(canvas, text, rect, DT_CALCRECT);
    return rect.width();
}

// Dark pixels of text drawn at (10, 10).
int inkPixels(std::unique_ptr<TFontHandle> f, const QString &text)
{
    const QImage image = DrawnText(std::move(f), text, QSize(400, 120), QPoint(10, 10));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return count;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A BDF font of one family: printable ASCII as the fixture writes it, with
// every occurrence of a line replaced and a comment of its own (so that the
// file differs in length too, not only in its modification time).
QByteArray bdfWith(const QString &family, const QByteArray &from, const QByteArray &to)
{
    QByteArray text = FontFixture::bdfText(family, QStringLiteral("Medium"), QStringLiteral("R"));
    EXPECT_GE(text.indexOf(from), 0) << from.constData();
    text.replace(from, to);
    text.replace("STARTFONT 2.1\n", "STARTFONT 2.1\nCOMMENT changed\n");
    return text;
}

const QString kSample = QStringLiteral("Dies ist ein Beispiel-Text!");

} // namespace

// A font that changes under the running program: truncated to nothing or to
// half, overwritten by another font as cp does, or removed. The next
// measurement and drawing (at another size, so that nothing drawn before
// can be reused) must not crash, and the other families keep drawing.
TEST(BrokenFont, FileChangedAfterItWasOpened)
{
    enum class Change
    {
        TruncateToZero,
        TruncateToHalf,
        OverwriteWithOther,
        Remove
    };
    struct Case
    {
        const char *name;
        const char *file;
        Change change;
    };
    const Case cases[] = {
        {"TrueType truncated to zero", "DejaVuSans.ttf", Change::TruncateToZero},
        {"TrueType truncated to half", "DejaVuSans.ttf", Change::TruncateToHalf},
        {"TrueType overwritten", "DejaVuSans.ttf", Change::OverwriteWithOther},
        {"TrueType removed", "DejaVuSans.ttf", Change::Remove},
        {"bitmap truncated to half", nullptr, Change::TruncateToHalf},
        {"bitmap overwritten", nullptr, Change::OverwriteWithOther},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FontFixture fixture;
        const QByteArray path = (fixture.directory() + QStringLiteral("/changing.font")).toLocal8Bit();
        const QString family = c.file ? QStringLiteral("DejaVu Sans") : QStringLiteral("Kolvex Changing");
        const QByteArray original =
            c.file ? readAll(FontFixture::testFontPath(QString::fromLatin1(c.file)))
                   : FontFixture::bdfText(family, QStringLiteral("Medium"), QStringLiteral("R"));
        RewriteFile(path, original);
        fixture.addTestFont(QStringLiteral("LiberationSerif-Regular.ttf"));
        fixture.apply();
        // Opened, measured and drawn once, as the first paint does.
        ASSERT_GT(measureWidth(font(family), kSample), 0);
        ASSERT_GT(inkPixels(font(family), kSample), 0);
        const int widthBefore = measureWidth(font(family), QStringLiteral("ABCD"));

        switch (c.change) {
        case Change::TruncateToZero:
            ASSERT_EQ(::truncate(path.constData(), 0), 0);
            break;
        case Change::TruncateToHalf:
            ASSERT_EQ(::truncate(path.constData(), original.size() / 2), 0);
            break;
        case Change::OverwriteWithOther:
            RewriteFile(path,
                        c.file
                            ? readAll(FontFixture::testFontPath(QStringLiteral("LiberationMono-Regular.ttf")))
                            : bdfWith(family, "DWIDTH 8 0", "DWIDTH 5 0"));
            break;
        case Change::Remove:
            ASSERT_EQ(::unlink(path.constData()), 0);
            break;
        }
        for (qint16 height : {-21, -33, 12, -20}) {
            measureWidth(font(family, height), kSample);
            inkPixels(font(family, height), kSample);
        }
        EXPECT_GT(inkPixels(font(QStringLiteral("Liberation Serif")), kSample), 0);

        // Told that fontconfig's view is up to date, the engine lets go of
        // the changed file; a file that is still there is read afresh.
        TFaceRegistry::instance().forget(TForget::ChangedFiles);
        const auto after = font(family);
        if (c.change == Change::OverwriteWithOther) {
            EXPECT_GT(inkPixels(font(family), kSample), 0);
            if (c.file) {
                // Now Liberation Mono's glyphs: every character as wide as the next.
                EXPECT_EQ(measureWidth(font(family), QStringLiteral("iiii")),
                          measureWidth(font(family), QStringLiteral("MMMM")));
            } else {
                // Advances of 5 pixels instead of 8, at the same scale.
                EXPECT_EQ(measureWidth(font(family), QStringLiteral("ABCD")) * 8, widthBefore * 5);
            }
        } else {
            EXPECT_EQ(inkPixels(font(family), kSample), 0);
        }
        EXPECT_GT(inkPixels(font(QStringLiteral("Liberation Serif")), kSample), 0);
    }
}

// BDF files that FreeType opens but whose bitmaps are unusual: a glyph
// without BITMAP lines (rows but no buffer), and 2 and 4 bits per pixel
// (BDF 2.2). Each draws its glyphs where it has any, and the rest of the
// font draws on.
TEST(BrokenFont, UnusualBdfBitmaps)
{
    // Glyph "A" as a 4 x 2 block of full ink at the given depth: BITMAP rows
    // of 8 pixels, the first four set.
    const auto deepBdf = [](int bpp) {
        QByteArray text = FontFixture::bdfText(QStringLiteral("Kolvex Deep"), QStringLiteral("Medium"),
                                               QStringLiteral("R"));
        text.replace("STARTFONT 2.1", "STARTFONT 2.2");
        text.replace("SIZE 12 75 75", QByteArray("SIZE 12 75 75 ").append(QByteArray::number(bpp)));
        // Every row of every glyph gets bpp times as many hex digits; a set
        // pixel is the highest value.
        QList<QByteArray> lines = text.split('\n');
        bool inBitmap = false;
        for (QByteArray &line : lines) {
            if (line == "BITMAP") {
                inBitmap = true;
                continue;
            }
            if (line == "ENDCHAR") {
                inBitmap = false;
                continue;
            }
            if (!inBitmap)
                continue;
            const int bits = line.toInt(nullptr, 16);
            quint64 wide = 0;
            for (int i = 7; i >= 0; --i)
                wide = (wide << bpp) | (((bits >> i) & 1) ? quint64((1 << bpp) - 1) : 0);
            line = QByteArray::number(wide, 16).rightJustified(2 * bpp, '0').toUpper();
        }
        return lines.join('\n');
    };
    // Glyph "A" without its BITMAP lines.
    const auto withoutBitmap = [] {
        QByteArray text = FontFixture::bdfText(QStringLiteral("Kolvex NoBitmap"), QStringLiteral("Medium"),
                                               QStringLiteral("R"));
        const qsizetype glyph = text.indexOf("ENCODING 65\n");
        const qsizetype from = text.indexOf("BITMAP\n", glyph);
        const qsizetype to = text.indexOf("ENDCHAR\n", from);
        EXPECT_TRUE(glyph > 0 && from > glyph && to > from);
        text.remove(from, to - from);
        return text;
    };
    struct Case
    {
        const char *name;
        QByteArray text;
        QString family;
        const char *sameInkAs; // the text that draws the same ink in the plain font
    };
    const Case cases[] = {
        {"glyph without BITMAP", withoutBitmap(), QStringLiteral("Kolvex NoBitmap"), " B C"},
        {"2 bits per pixel", deepBdf(2), QStringLiteral("Kolvex Deep"), "AB C"},
        {"4 bits per pixel", deepBdf(4), QStringLiteral("Kolvex Deep"), "AB C"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FontFixture fixture;
        RewriteFile((fixture.directory() + QStringLiteral("/odd.bdf")).toLocal8Bit(), c.text);
        fixture.apply();
        ASSERT_EQ(font(c.family)->mapped().family, c.family);
        const int ink = inkPixels(font(c.family, -13), QStringLiteral("AB C"));
        EXPECT_GT(ink, 0);
        // The same ink as the font at one bit per pixel with every bitmap.
        FontFixture plain;
        plain.addBdf(c.family);
        plain.apply();
        EXPECT_EQ(ink, inkPixels(font(c.family, -13), QString::fromLatin1(c.sameInkAs)));
    }
}

// Paths are bytes: a font file whose name is not valid UTF-8 is opened.
TEST(BrokenFont, PathThatIsNotUtf8)
{
    FontFixture fixture;
    const QByteArray path = fixture.directory().toLocal8Bit() + "/caf\xe9-\xff.bdf";
    RewriteFile(path, FontFixture::bdfText(QStringLiteral("Kolvex Latin1"), QStringLiteral("Medium"),
                                           QStringLiteral("R")));
    fixture.apply();
    const auto f = font(QStringLiteral("Kolvex Latin1"));
    ASSERT_EQ(f->mapped().family, QStringLiteral("Kolvex Latin1"));
    EXPECT_EQ(f->mapped().file, path);
    EXPECT_GT(inkPixels(font(QStringLiteral("Kolvex Latin1")), kSample), 0);
}

// A file longer than 4 GiB (sparse, so it takes no room): the font at its
// start is read in full, not as a file of its length modulo 4 GiB.
TEST(BrokenFont, FileLongerThanFourGiB)
{
    FontFixture reference;
    reference.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    reference.apply();
    const int width = measureWidth(font(QStringLiteral("DejaVu Sans")), kSample);
    const int ink = inkPixels(font(QStringLiteral("DejaVu Sans")), kSample);
    ASSERT_GT(width, 0);

    FontFixture fixture;
    const QByteArray path = (fixture.directory() + QStringLiteral("/long.ttf")).toLocal8Bit();
    RewriteFile(path, readAll(FontFixture::testFontPath(QStringLiteral("DejaVuSans.ttf"))));
    ASSERT_EQ(::truncate(path.constData(), (qint64(1) << 32) + 100), 0);
    fixture.apply();
    EXPECT_EQ(measureWidth(font(QStringLiteral("DejaVu Sans")), kSample), width);
    EXPECT_EQ(inkPixels(font(QStringLiteral("DejaVu Sans")), kSample), ink);
}

// Faces hold neither a mapping nor an open file each: hundreds of open
// faces fit under a limit of 64 open files and add no mappings.
TEST(BrokenFont, ManyFacesNeedNoMappingOrFileEach)
{
    const auto openFiles = [] {
        return int(
            QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
    };
    const auto mappings = [] { return int(readAll(QStringLiteral("/proc/self/maps")).count('\n')); };
    FontFixture fixture;
    constexpr int kFamilies = 300;
    for (int i = 0; i < kFamilies; ++i)
        fixture.addBdf(QStringLiteral("Kolvex Many %1").arg(i));
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.apply();
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    const int filesBefore = openFiles();
    rlimit low = old;
    low.rlim_cur = rlim_t(filesBefore + 40);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    const int mapsBefore = mappings();
    for (int i = 0; i < kFamilies; ++i)
        ASSERT_GT(inkPixels(font(QStringLiteral("Kolvex Many %1").arg(i)), QStringLiteral("AB")), 0) << i;
    EXPECT_GT(inkPixels(font(QStringLiteral("DejaVu Sans")), kSample), 0);
    EXPECT_LT(mappings() - mapsBefore, 20);
    EXPECT_LE(openFiles() - filesBefore, 32);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &old), 0);
}

// Faces beyond the ones used last let go of their tables and objects, and
// load them again when they are used again: from the same version of their
// file, drawing as before; from a file changed or removed meanwhile,
// nothing, without a crash, until the engine is told to read it afresh.
TEST(BrokenFont, AFaceLetGoOfLoadsAgainOnlyFromTheVersionItWasOpenedFrom)
{
    enum class Change
    {
        None,
        TruncateToHalf,
        OverwriteWithOther,
        Remove
    };
    struct Case
    {
        const char *name;
        Change change;
    };
    const Case cases[] = {
        {"unchanged", Change::None},
        {"truncated to half", Change::TruncateToHalf},
        {"overwritten", Change::OverwriteWithOther},
        {"removed", Change::Remove},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FontFixture fixture;
        const QByteArray path = (fixture.directory() + QStringLiteral("/changing.font")).toLocal8Bit();
        const QByteArray original = readAll(FontFixture::testFontPath(QStringLiteral("DejaVuSans.ttf")));
        RewriteFile(path, original);
        fixture.addTestFont(QStringLiteral("LiberationSerif-Regular.ttf"));
        const QStringList others = fixture.addSynthFamilies(TFaceRegistry::kLoadedFaces + 20);
        fixture.apply();
        const QString family = QStringLiteral("DejaVu Sans");
        const int width = measureWidth(font(family), kSample);
        const int ink = inkPixels(font(family), kSample);
        ASSERT_GT(ink, 0);
        const TFaceHandle face = font(family)->mapped().face;
        ASSERT_TRUE(face);
        EXPECT_TRUE(face->isLoaded());
        EXPECT_TRUE(face->drawsEveryCharacter(kSample));

        // Every other family drawn once: this face is the one used longest ago.
        for (const QString &other : others)
            ASSERT_GT(measureWidth(font(other), QStringLiteral("AB")), 0) << other.toStdString();
        EXPECT_FALSE(face->isLoaded());
        EXPECT_LE(TFaceRegistry::instance().loadedFaceCount(), TFaceRegistry::kLoadedFaces);

        switch (c.change) {
        case Change::None:
            break;
        case Change::TruncateToHalf:
            ASSERT_EQ(::truncate(path.constData(), original.size() / 2), 0);
            break;
        case Change::OverwriteWithOther:
            RewriteFile(path,
                        readAll(FontFixture::testFontPath(QStringLiteral("LiberationMono-Regular.ttf"))));
            break;
        case Change::Remove:
            ASSERT_EQ(::unlink(path.constData()), 0);
            break;
        }
        const auto again = font(family);
        EXPECT_EQ(again->mapped().face, face);
        // The text asked last is answered as before, without loading.
        EXPECT_TRUE(face->drawsEveryCharacter(kSample));
        EXPECT_FALSE(face->isLoaded());
        // Another one is looked up in the characters kept from the first
        // load, which hold for the unchanged file only; neither loads.
        EXPECT_EQ(face->drawsEveryCharacter(QStringLiteral("\u0398\u03a9")), c.change == Change::None);
        EXPECT_FALSE(face->drawsEveryCharacter(QStringLiteral("\u0398\u4E2D")));
        EXPECT_FALSE(face->isLoaded());
        if (c.change == Change::None) {
            EXPECT_EQ(inkPixels(font(family), kSample), ink);
            EXPECT_EQ(measureWidth(font(family), kSample), width);
            EXPECT_TRUE(face->isLoaded());
        } else {
            for (qint16 height : {-20, -33, 12}) {
                measureWidth(font(family, height), QStringLiteral("Wasser"));
                EXPECT_EQ(inkPixels(font(family, height), kSample), 0) << height;
            }
            EXPECT_FALSE(face->isLoaded());
        }
        EXPECT_GT(inkPixels(font(QStringLiteral("Liberation Serif")), kSample), 0);

        TFaceRegistry::instance().forget(TForget::ChangedFiles);
        if (c.change == Change::OverwriteWithOther) {
            EXPECT_EQ(measureWidth(font(family), QStringLiteral("iiii")),
                      measureWidth(font(family), QStringLiteral("MMMM")));
            EXPECT_GT(inkPixels(font(family), kSample), 0);
        } else if (c.change == Change::None) {
            EXPECT_EQ(font(family)->mapped().face, face);
            EXPECT_EQ(inkPixels(font(family), kSample), ink);
        } else {
            EXPECT_EQ(inkPixels(font(family), kSample), 0);
        }
    }
}
