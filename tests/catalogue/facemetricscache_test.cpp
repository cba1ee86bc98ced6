// SPDX-License-Identifier: MIT
// The face metrics kept between starts: rows measure the same from the
// cache as from their files, a changed file is read afresh, and a damaged
// or foreign cache is ignored and written again.
#include "catalogue/fontgrid.h"
#include "catalogue/fontlist.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/facemetricscache.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fontmapper.h"
#include "platform/vcl/drawgrid.h"
#include "support/fontfixture.h"
#include "support/rewrittenfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <sys/stat.h>

using namespace kv;

namespace {

// What a start measures of every family, and what drawing measures later.
struct Measures
{
    std::vector<int> rowHeights;  // the grid's rows, for a few samples
    std::vector<double> numbers;  // each family's mapped font at a few sizes
    std::vector<QRect> textBoxes; // the sample's box as DrawText measures it
    bool operator==(const Measures &) const = default;
};

void PrintTo(const Measures &m, std::ostream *out)
{
    *out << "rows";
    for (int h : m.rowHeights)
        *out << ' ' << h;
    *out << "; fonts";
    for (double n : m.numbers)
        *out << ' ' << n;
    *out << "; boxes";
    for (const QRect &r : m.textBoxes)
        *out << ' ' << r.width() << 'x' << r.height();
}

std::vector<QString> familyNames()
{
    std::vector<QString> names;
    for (const TFamilyInfo &family : TFaceCatalogue::current()->families())
        names.push_back(family.name);
    return names;
}

TLogFont logFont(const QString &name, int height, int weight = 400, int width = 0)
{
    TLogFont lf;
    lf.height = qint16(height);
    lf.width = qint16(width);
    lf.weight = qint16(weight);
    lf.faceName = name;
    return lf;
}

// The rows (samples of a cell's height and of an em's) and the mapped
// fonts alone: what a start at angle 0 needs.
Measures measureRows(bool *anyLoaded = nullptr)
{
    Measures out;
    const std::vector<QString> names = familyNames();
    TFontList fonts;
    for (const QString &name : names)
        fonts.AddObject(name, 1);
    for (const auto &[size, angle] : {std::pair{12, 0}, std::pair{48, 0}, std::pair{-48, 0}}) {
        TDrawGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(fonts.Count() + 1);
        grid.SetDefaultRowHeight(18);
        TFontGrid fontGrid(fonts);
        fontGrid.UpdateRowHeights(grid, GridSample{SampleFontSettingsFrom(size, angle, 0, 400, false, false,
                                                                          false, 1, 0, 0, 0, 0, 0),
                                                   QStringLiteral("Beispiel")});
        for (qint32 row = 1; row < grid.RowCount(); ++row)
            out.rowHeights.push_back(grid.RowHeights(row));
    }
    for (const QString &name : names) {
        for (const TLogFont &lf : {logFont(name, -13), logFont(name, -40, 700), logFont(name, 30, 400, 9),
                                   logFont(name, -20, 550)}) {
            const TMappedFont mapped = SizeFont(ChooseFont(lf), lf, TFontUse::Measuring);
            // A variable font's axes decide the instance drawn.
            const TFace *face = mapped.face.get();
            out.numbers.insert(out.numbers.end(),
                               {double(mapped.ascent), double(mapped.descent), mapped.pixelEm,
                                mapped.unitScale, mapped.xScale, mapped.boldStrength, double(mapped.bitmap),
                                double(mapped.syntheticBold), face ? double(face->axes().size()) : -1.0,
                                face ? double(face->variations().size()) : -1.0});
            // (An instance of a variable font, made for the size and weight,
            // reads its file.)
            if (anyLoaded && mapped.face.get() && mapped.face->isLoaded() &&
                mapped.face->variations().empty())
                *anyLoaded = true;
        }
    }
    return out;
}

// The rows, then the samples shaped and measured (which loads the faces).
Measures measureAll(bool *loadedBeforeDrawing = nullptr)
{
    Measures out = measureRows(loadedBeforeDrawing);
    for (const QString &name : familyNames()) {
        TCanvas canvas;
        for (const TLogFont &lf : {logFont(name, -24), logFont(name, -24, 550)}) {
            canvas.selectFont(CreateFontIndirect(lf));
            QRect box(0, 0, 0, 0);
            DrawText(canvas, QStringLiteral("Beispiel-Text fij Äquator"), box, DT_CALCRECT);
            out.textBoxes.push_back(box);
        }
    }
    return out;
}

// A cache file of a test's own, put back to the default at the end.
class CacheAt final
{
public:
    CacheAt() { TFaceMetricsCache::instance().reopen(path()); }
    ~CacheAt() { TFaceMetricsCache::instance().reopen(); }
    CacheAt(const CacheAt &) = delete;
    CacheAt &operator=(const CacheAt &) = delete;
    QString path() const { return m_dir.filePath(QStringLiteral("kvfont16/face-metrics")); }
    QByteArray bytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QByteArray &bytes) const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).path()));
        RewriteFile(QFile::encodeName(path()), bytes);
    }

private:
    QTemporaryDir m_dir;
};

// As at the program's next start: the registry holds none of the fixture's
// faces (their folder goes away for a moment, which leaves every file as it
// is, its change time too) and the cache reads its file again.
void nextStart(const FontFixture &fonts, const CacheAt &cache)
{
    const QString folder = fonts.directory();
    const QString away = folder + QStringLiteral("-away");
    ASSERT_EQ(::rename(QFile::encodeName(folder).constData(), QFile::encodeName(away).constData()), 0);
    TFaceRegistry::instance().forget(TForget::ChangedFiles);
    ASSERT_EQ(::rename(QFile::encodeName(away).constData(), QFile::encodeName(folder).constData()), 0);
    TFaceMetricsCache::instance().reopen(cache.path());
}

// Every kind of face the cache keeps: TrueType, bold, CFF, a symbol font,
// the named instances of a variable font, and bitmap fonts FreeType opens.
void addEveryKind(FontFixture &fonts)
{
    for (const char *file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "LiberationSerif-Regular.ttf",
                             "LiberationMono-Regular.ttf", "kolvex-bitmap.bdf"})
        fonts.addTestFont(QString::fromLatin1(file));
    for (const char *file : {"fonts/kolvex-cff.otf", "fonts/kolvex-symbol.ttf", "fonts/kolvex-variable.ttf"})
        fonts.addFile(FontFixture::fixturePath(QString::fromLatin1(file)));
    fonts.addBdf(QStringLiteral("Kolvex Cache Bitmap"));
}

QString fixtureFile(const FontFixture &fonts, const char *suffix)
{
    for (const QString &name : QDir(fonts.directory()).entryList(QDir::Files))
        if (name.endsWith(QLatin1String(suffix)))
            return fonts.directory() + QLatin1Char('/') + name;
    ADD_FAILURE() << "no " << suffix;
    return {};
}

// The font's bytes with its OS/2 cell (usWinAscent) made taller by a third
// of an em: the same size, other metrics.
QByteArray tallerCell(QByteArray font)
{
    const auto *data = reinterpret_cast<const uchar *>(font.constData());
    const int tables = qFromBigEndian<quint16>(data + 4);
    for (int i = 0; i < tables; ++i) {
        const uchar *record = data + 12 + 16 * i;
        if (std::memcmp(record, "OS/2", 4) != 0)
            continue;
        const quint32 offset = qFromBigEndian<quint32>(record + 8);
        uchar *ascent = reinterpret_cast<uchar *>(font.data()) + offset + 74;
        qToBigEndian<quint16>(quint16(qFromBigEndian<quint16>(ascent) + 700), ascent);
        return font;
    }
    ADD_FAILURE() << "no OS/2 table";
    return font;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

qint64 changeTime(const QString &path)
{
    struct stat st
    {
    };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
}

} // namespace

// A start with the cache opens no face's file for the rows and measures
// every row, font and sample as a start that reads every file; the first
// start writes what the next one reads.
TEST(FaceMetricsCache, RowsMeasureTheSameFromTheCacheAsFromTheirFiles)
{
    CacheAt cache;
    FontFixture fonts;
    addEveryKind(fonts);
    fonts.apply();

    const Measures fromFiles = measureAll();
    const auto first = TFaceMetricsCache::instance().counts();
    EXPECT_EQ(first.found, 0);
    EXPECT_GT(first.missed, 9); // every family's faces, and the variable font's instances
    ASSERT_TRUE(TFaceMetricsCache::instance().save());
    const auto written = ReadFaceMetricsCache(cache.bytes(), FaceMetricsCacheStamp());
    ASSERT_TRUE(written);
    EXPECT_EQ(int(written->size()), first.missed);

    nextStart(fonts, cache);
    bool loaded = false;
    const Measures fromCache = measureAll(&loaded);
    EXPECT_FALSE(loaded) << "a face read its file to measure a row";
    const auto next = TFaceMetricsCache::instance().counts();
    EXPECT_EQ(next.found, first.missed);
    EXPECT_EQ(next.missed, 0);
    EXPECT_EQ(fromCache, fromFiles);
    // Nothing new: the file stays as it is.
    const QByteArray before = cache.bytes();
    EXPECT_TRUE(TFaceMetricsCache::instance().save());
    EXPECT_EQ(cache.bytes(), before);
}

// A font file that is another version at the next start (rewritten in
// place, longer, replaced by a new file, or rewritten with its modification
// time put back) is read afresh and measures as its new bytes; the others
// still come from the cache.
TEST(FaceMetricsCache, AChangedFontIsReadAfresh)
{
    struct Change
    {
        const char *name;
        void (*apply)(const QString &path, const QByteArray &taller);
    };
    const Change changes[] = {
        {"rewritten in place, same size",
         [](const QString &path, const QByteArray &taller) { RewriteFile(QFile::encodeName(path), taller); }},
        {"one byte longer",
         [](const QString &path, const QByteArray &taller) {
             RewriteFile(QFile::encodeName(path), taller + '\0');
         }},
        {"a new file put in its place",
         [](const QString &path, const QByteArray &taller) {
             const QString fresh = path + QStringLiteral(".new");
             RewriteFile(QFile::encodeName(fresh), taller);
             ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()),
                       0);
         }},
        {"rewritten, modification time put back",
         [](const QString &path, const QByteArray &taller) {
             struct stat st
             {
             };
             ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
             const qint64 ctime = changeTime(path);
             // The clock that stamps change times moves in steps: write
             // until it has moved past the old one.
             int tries = 0;
             do {
                 RewriteFile(QFile::encodeName(path), taller);
                 const struct timespec times[2] = {st.st_atim, st.st_mtim};
                 ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
             } while (changeTime(path) == ctime && ++tries < 100000);
             struct stat now
             {
             };
             ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &now), 0);
             ASSERT_EQ(now.st_size, st.st_size);
             ASSERT_EQ(now.st_ino, st.st_ino);
             ASSERT_EQ(now.st_mtim.tv_nsec, st.st_mtim.tv_nsec);
             ASSERT_EQ(now.st_mtim.tv_sec, st.st_mtim.tv_sec);
         }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        CacheAt cache;
        FontFixture fonts;
        for (const char *file : {"DejaVuSans.ttf", "LiberationSerif-Regular.ttf", "kolvex-bitmap.bdf"})
            fonts.addTestFont(QString::fromLatin1(file));
        fonts.apply();
        const QString victim = fixtureFile(fonts, "LiberationSerif-Regular.ttf");
        const QByteArray taller = tallerCell(readFile(victim));

        const Measures before = measureAll();
        ASSERT_TRUE(TFaceMetricsCache::instance().save());
        const int faces = TFaceMetricsCache::instance().counts().missed;

        change.apply(victim, taller);
        nextStart(fonts, cache);
        const Measures fromCache = measureAll();
        const auto counts = TFaceMetricsCache::instance().counts();
        EXPECT_EQ(counts.found, faces - 1);
        EXPECT_EQ(counts.missed, 1);
        EXPECT_NE(fromCache.numbers, before.numbers) << "the taller cell changed no font";
        EXPECT_NE(fromCache.rowHeights, before.rowHeights) << "the taller cell changed no row";

        // The truth: the same files with nothing kept.
        TFaceMetricsCache::instance().reopen(cache.path() + QStringLiteral("-none"));
        nextStart(fonts, cache);
        TFaceMetricsCache::instance().reopen(cache.path() + QStringLiteral("-none"));
        EXPECT_EQ(fromCache, measureAll());
    }
}

namespace {

// The bytes with their checksum made to fit again, so that what is wrong
// inside is found by what reads it, not by the checksum.
QByteArray resealed(QByteArray bytes)
{
    const qsizetype body = bytes.size() - 8;
    const quint64 sum = FaceMetricsCacheChecksum(QByteArrayView(bytes).first(body));
    qToLittleEndian(sum, bytes.data() + body);
    return bytes;
}

QByteArray withNumber(QByteArray bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
    return resealed(bytes);
}

TFaceMetricsRecord sampleRecord()
{
    TFaceMetricsRecord r;
    r.key.path = "/usr/share/fonts/a.ttf";
    r.key.index = 0x10002;
    r.key.identity = TFileIdentity{5, 77, 12345, 1700000000123456789};
    r.key.ctime = 1700000000987654321;
    r.opening.valid = true;
    r.opening.sfnt = true;
    r.opening.metrics.unitsPerEm = 2048;
    r.opening.metrics.ascent = 1900;
    r.opening.metrics.descent = 480;
    r.opening.metrics.strikeOutPosition = 600;
    r.opening.metrics.strikeOutThickness = 100;
    r.opening.metrics.averageCharWidth = 1100;
    r.opening.axes = {TVariationAxis{VariationTag("wght"), 100, 400, 900, 700},
                      TVariationAxis{VariationTag("opsz"), 8, 12, 72, 12}};
    return r;
}

// Damage of every kind, each one refused as a whole.
struct Damage
{
    const char *name;
    QByteArray (*make)(const QByteArray &good);
};

const Damage kDamages[] = {
    {"empty", [](const QByteArray &) { return QByteArray(); }},
    {"cut in the header", [](const QByteArray &good) { return good.left(13); }},
    {"cut in a record", [](const QByteArray &good) { return good.left(good.size() / 2); }},
    {"cut in the checksum", [](const QByteArray &good) { return good.left(good.size() - 3); }},
    {"garbage",
     [](const QByteArray &good) {
         QByteArray out(good.size(), '\0');
         quint32 x = 2463534242u;
         for (char &c : out) {
             x ^= x << 13;
             x ^= x >> 17;
             x ^= x << 5;
             c = char(x);
         }
         return out;
     }},
    {"garbage after a good header",
     [](const QByteArray &good) {
         QByteArray out = good;
         for (qsizetype i = 24; i < out.size() - 8; ++i)
             out[i] = char(i * 7);
         return resealed(out);
     }},
    {"another file's magic",
     [](const QByteArray &good) {
         QByteArray out = good;
         out[0] = 'X';
         return resealed(out);
     }},
    {"another format", [](const QByteArray &good) { return withNumber(good, 8, 2); }},
    {"another stamp",
     [](const QByteArray &good) {
         QByteArray out = good;
         out[16] = char(out[16] ^ 1);
         return resealed(out);
     }},
    {"a huge count", [](const QByteArray &good) { return withNumber(good, 12, 0xFFFFFFFFu); }},
    {"a count beyond the records", [](const QByteArray &good) { return withNumber(good, 12, 7); }},
    {"a count short of the records", [](const QByteArray &good) { return withNumber(good, 12, 1); }},
    {"a huge path length", [](const QByteArray &good) { return withNumber(good, 24, 0x7FFFFFFFu); }},
    {"a flipped bit",
     [](const QByteArray &good) {
         QByteArray out = good;
         out[good.size() - 20] = char(out[good.size() - 20] ^ 0x10);
         return out;
     }},
    {"bytes after the records",
     [](const QByteArray &good) {
         return resealed(good.left(good.size() - 8) + "xxxxxxxx" + good.right(8));
     }},
    {"a number that is not one",
     [](const QByteArray &) {
         auto r = sampleRecord();
         r.opening.metrics.ascent = std::nan("");
         return FaceMetricsCacheBytes({sampleRecord(), r}, FaceMetricsCacheStamp());
     }},
    {"a cell of another's making",
     [](const QByteArray &) {
         auto r = sampleRecord();
         r.opening.metrics.descent = -300;
         return FaceMetricsCacheBytes({r}, FaceMetricsCacheStamp());
     }},
    {"a width beyond any font",
     [](const QByteArray &) {
         auto r = sampleRecord();
         r.opening.metrics.averageCharWidth = 1e300;
         return FaceMetricsCacheBytes({r}, FaceMetricsCacheStamp());
     }},
    {"a path that is not absolute",
     [](const QByteArray &) {
         auto r = sampleRecord();
         r.key.path = "fonts/a.ttf";
         return FaceMetricsCacheBytes({r}, FaceMetricsCacheStamp());
     }},
    {"more axes than any font",
     [](const QByteArray &) {
         auto r = sampleRecord();
         r.opening.axes.resize(kMostFaceMetricsAxes + 1);
         return FaceMetricsCacheBytes({r}, FaceMetricsCacheStamp());
     }},
    {"axes on a face not shaped from its tables",
     [](const QByteArray &) {
         auto r = sampleRecord();
         r.opening.sfnt = false;
         return FaceMetricsCacheBytes({r}, FaceMetricsCacheStamp());
     }},
    {"an axis that is not a number",
     [](const QByteArray &) {
         auto r = sampleRecord();
         r.opening.axes[1].maximum = std::numeric_limits<float>::infinity();
         return FaceMetricsCacheBytes({r}, FaceMetricsCacheStamp());
     }},
    {"a path with a zero byte",
     [](const QByteArray &) {
         auto r = sampleRecord();
         r.key.path = QByteArray("/a\0b.ttf", 8);
         return FaceMetricsCacheBytes({r}, FaceMetricsCacheStamp());
     }},
};

} // namespace

// What is written reads back the same; damage of every kind is refused.
TEST(FaceMetricsCache, TheFileReadsBackAndDamageIsRefused)
{
    auto bitmap = sampleRecord();
    bitmap.key.path = "/usr/share/fonts/b.bdf";
    bitmap.key.scalable = false;
    bitmap.key.strikePixels = 13;
    bitmap.opening.sfnt = false;
    bitmap.opening.strike = 0;
    bitmap.opening.metrics.bitmap = true;
    bitmap.opening.metrics.lines = true;
    bitmap.opening.axes.clear();
    bitmap.opening.metrics.unitsPerEm = 13 * 64;
    bitmap.opening.metrics.ascent = 11 * 64;
    bitmap.opening.metrics.descent = 2 * 64;
    bitmap.opening.metrics.strikePixels = 13;
    bitmap.opening.metrics.strikeCellHeight = 13;
    bitmap.opening.metrics.underlinePosition = -64;
    bitmap.opening.metrics.underlineThickness = 64;
    auto broken = sampleRecord();
    broken.key.path = "/usr/share/fonts/c.ttf";
    broken.opening = TFaceOpening();
    const std::vector<TFaceMetricsRecord> records{sampleRecord(), bitmap, broken};
    const QByteArray good = FaceMetricsCacheBytes(records, FaceMetricsCacheStamp());
    EXPECT_EQ(ReadFaceMetricsCache(good, FaceMetricsCacheStamp()), records);
    EXPECT_FALSE(ReadFaceMetricsCache(good, FaceMetricsCacheStamp() + 1)) << "another stamp";
    EXPECT_EQ(ReadFaceMetricsCache(FaceMetricsCacheBytes({}, 7), 7), std::vector<TFaceMetricsRecord>{});

    for (const Damage &damage : kDamages)
        EXPECT_FALSE(ReadFaceMetricsCache(damage.make(good), FaceMetricsCacheStamp())) << damage.name;

    // The fuzz target's seeds are files of the format as it is, read under
    // the stamp they carry.
    const QByteArray seed = readFile(
        FontFixture::fixturePath(QStringLiteral("../../fuzz/corpus/facemetricscache_fuzz/four-faces")));
    ASSERT_GE(seed.size(), 24);
    const auto seeded = ReadFaceMetricsCache(seed, qFromLittleEndian<quint64>(seed.constData() + 16));
    ASSERT_TRUE(seeded);
    EXPECT_EQ(seeded->size(), 4u);
}

// A damaged cache is ignored, never an error: the faces are read from their
// files and measure as they do with no cache, and the next save writes a
// good file in its place. A file beyond the bound is not read at all.
TEST(FaceMetricsCache, ADamagedCacheIsIgnoredAndWrittenAgain)
{
    FontFixture fonts;
    for (const char *file : {"DejaVuSans.ttf", "LiberationSerif-Regular.ttf", "kolvex-bitmap.bdf"})
        fonts.addTestFont(QString::fromLatin1(file));
    fonts.apply();
    QByteArray good;
    Measures truth;
    {
        CacheAt cache;
        truth = measureAll();
        ASSERT_TRUE(TFaceMetricsCache::instance().save());
        good = cache.bytes();
        ASSERT_TRUE(ReadFaceMetricsCache(good, FaceMetricsCacheStamp()));
    }
    std::vector<std::pair<QString, QByteArray>> cases;
    for (const Damage &damage : kDamages)
        cases.emplace_back(QString::fromLatin1(damage.name), damage.make(good));
    cases.emplace_back(QStringLiteral("beyond the bound"), QByteArray());
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name.toStdString());
        CacheAt cache;
        cache.write(bytes);
        if (name == QLatin1String("beyond the bound")) {
            // The good file, and a hole up to past the bound (no disk used).
            cache.write(good);
            ASSERT_EQ(::truncate(QFile::encodeName(cache.path()).constData(), kMostFaceMetricsBytes + 1), 0);
        }
        nextStart(fonts, cache);
        EXPECT_EQ(measureAll(), truth);
        EXPECT_EQ(TFaceMetricsCache::instance().counts().found, 0);
        ASSERT_TRUE(TFaceMetricsCache::instance().save());
        const auto again = ReadFaceMetricsCache(cache.bytes(), FaceMetricsCacheStamp());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->size(), ReadFaceMetricsCache(good, FaceMetricsCacheStamp())->size());
    }
}

// A cache that cannot be written (its folder is a file) costs the next start
// its time only.
TEST(FaceMetricsCache, ACacheThatCannotBeWrittenIsNoError)
{
    QTemporaryDir dir;
    RewriteFile(QFile::encodeName(dir.filePath(QStringLiteral("kvfont16"))), "not a folder");
    TFaceMetricsCache::instance().reopen(dir.filePath(QStringLiteral("kvfont16/face-metrics")));
    FontFixture fonts;
    fonts.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fonts.apply();
    const Measures measured = measureAll();
    EXPECT_FALSE(measured.rowHeights.empty());
    EXPECT_FALSE(TFaceMetricsCache::instance().save());
    TFaceMetricsCache::instance().reopen();
}

// A face the reader would refuse (a path longer than it reads, numbers no
// opening gives) is left out of the file rather than spoiling it for all.
TEST(FaceMetricsCache, WhatTheReaderWouldRefuseIsNotWritten)
{
    CacheAt cache;
    TFaceMetricsCache &metrics = TFaceMetricsCache::instance();
    auto good = sampleRecord();
    auto longPath = sampleRecord();
    longPath.key.path = '/' + QByteArray(5000, 'a');
    auto nan = sampleRecord();
    nan.key.path = "/usr/share/fonts/nan.ttf";
    nan.opening.metrics.averageCharWidth = std::nan("");
    for (const auto &r : {good, longPath, nan})
        metrics.remember(r.key, r.opening);
    ASSERT_TRUE(metrics.save());
    const auto written = ReadFaceMetricsCache(cache.bytes(), FaceMetricsCacheStamp());
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, std::vector<TFaceMetricsRecord>{good});
}
