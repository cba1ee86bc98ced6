// SPDX-License-Identifier: MIT
// What one face may read of its file: a directory that claims tables of
// gigabytes (a sparse file of a few kilobytes on disk) costs no more than a
// real font. Every such file is made here from DejaVu Sans.
#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fontfile.h"
#include "platform/gdi/freetypeface.h"
#include "platform/gdi/sfntdirectory.h"
#include "platform/gdi/sfnttables.h"
#include "support/fontfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <hb.h>
#include <sys/resource.h>

using namespace kv;

namespace {

constexpr qint64 kMiB = 1 << 20;
constexpr qint64 kTwoGiB = qint64(2) << 30;

quint32 tagOf(const char *t)
{
    return quint32(quint8(t[0])) << 24 | quint32(quint8(t[1])) << 16 | quint32(quint8(t[2])) << 8 |
           quint32(quint8(t[3]));
}

quint32 be32(const QByteArray &bytes, qsizetype at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(bytes.at(at + i));
    return v;
}

void put32(QByteArray &bytes, qsizetype at, quint64 v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
}

QByteArray dejaVu()
{
    QFile in(FontFixture::testFontPath(QStringLiteral("DejaVuSans.ttf")));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return in.readAll();
}

// The directory entry of a table, or -1.
qsizetype entryOf(const QByteArray &font, const char *tag)
{
    const int count = int(be32(font, 4) >> 16);
    for (int i = 0; i < count; ++i) {
        if (font.mid(12 + 16 * i, 4) == tag)
            return 12 + 16 * qsizetype(i);
    }
    return -1;
}

// Writes the bytes and makes the file size bytes long: what lies beyond
// them is a hole, which takes no room on the disk.
QString writeSparse(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(out.write(bytes), bytes.size());
    EXPECT_TRUE(out.resize(std::max<qint64>(size, bytes.size())));
    return path;
}

std::vector<TSfntRecord> directoryOf(const QString &path)
{
    std::vector<TSfntRecord> records;
    const auto file = TFontFile::open(QFile::encodeName(path));
    EXPECT_TRUE(file);
    if (!file)
        return records;
    quint32 version = 0;
    ReadSfntDirectory(*file, 0, file->readExactly(0, 4096), version, records);
    return records;
}

bool has(const std::vector<TSfntRecord> &records, const char *tag)
{
    return std::any_of(records.begin(), records.end(),
                       [&](const TSfntRecord &r) { return r.tag == tagOf(tag); });
}

qint64 peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace

// Each case moves a table to the end of the real font and gives it a
// length (a tag DejaVu lacks takes the place of its FFTM); the file
// reaches as far.
// Glyph tables may be larger than the others, bitmap and image tables
// larger still; one byte more than its tag's bound and a table is left
// out, and every other table of the face stays.
TEST(TableBounds, ATableLargerThanItsTagsBoundIsLeftOutAndTheOthersStay)
{
    struct Case
    {
        const char *tag;
        qint64 length;
        qint64 fileSize; // 0: where the table ends
        bool kept;
    };
    const Case cases[] = {
        {"GSUB", 16 * kMiB, 0, true},       {"GSUB", 16 * kMiB + 1, 0, false},
        {"kern", 16 * kMiB + 1, 0, false},  {"glyf", 64 * kMiB, 0, true},
        {"CFF ", 64 * kMiB + 1, 0, false},  {"sbix", 512 * kMiB, 0, true},
        {"sbix", 512 * kMiB + 1, 0, false}, {"GPOS", 1000, 999, false}, // beyond the file's end
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray font = dejaVu();
    ASSERT_GT(entryOf(font, "FFTM"), 0);
    const int tables = int(be32(font, 4) >> 16);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.length));
        QByteArray bytes = font;
        qsizetype entry = entryOf(font, c.tag);
        if (entry < 0) {
            entry = entryOf(font, "FFTM");
            bytes.replace(entry, 4, c.tag);
        }
        put32(bytes, entry + 8, quint64(font.size()));
        put32(bytes, entry + 12, quint64(c.length));
        const qint64 size = font.size() + (c.fileSize > 0 ? c.fileSize : c.length);
        const auto records = directoryOf(writeSparse(dir, QStringLiteral("case.ttf"), bytes, size));
        EXPECT_EQ(has(records, c.tag), c.kept);
        EXPECT_EQ(int(records.size()), c.kept ? tables : tables - 1);
        for (const char *other : {"GPOS", "cmap", "glyf", "head", "hmtx", "loca", "maxp"}) {
            if (qstrcmp(other, c.tag) != 0) {
                EXPECT_TRUE(has(records, other)) << other;
            }
        }
    }
}

// A GSUB that claims the rest of a file of 2 GiB (16 KB on disk) made the
// face read all of it for HarfBuzz and FreeType. The table is left out:
// the face reads no more than the real font's bytes, and shapes and draws
// with its other tables.
TEST(TableBounds, AGsubSpanningASparseFileOfTwoGibibytesCostsNothingAndTheFaceStillDraws)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes = dejaVu();
    const qint64 realSize = bytes.size();
    const qsizetype gsub = entryOf(bytes, "GSUB");
    ASSERT_GT(gsub, 0);
    put32(bytes, gsub + 12, quint64(kTwoGiB - be32(bytes, gsub + 8)));
    const QString path = writeSparse(dir, QStringLiteral("sparse.ttf"), bytes, kTwoGiB);
    const QByteArray encoded = QFile::encodeName(path);
    const qint64 peakBefore = peakResidentBytes();

    // The tables: GSUB is not there, GPOS is, and what was read is less
    // than the real font.
    {
        const auto tables = TSfntTables::read(TFontFile::open(encoded), 0);
        ASSERT_TRUE(tables);
        EXPECT_EQ(tables->reference(tagOf("GSUB")), nullptr);
        hb_blob_t *gpos = tables->reference(tagOf("GPOS"));
        EXPECT_NE(gpos, nullptr);
        EXPECT_GT(hb_blob_get_length(gpos), 0u);
        hb_blob_destroy(gpos);
        for (const char *tag : {"cmap", "hmtx", "kern", "GDEF", "OS/2", "hhea", "maxp", "head"})
            hb_blob_destroy(tables->reference(tagOf(tag)));
        EXPECT_GT(tables->bytesRead(), 0);
        EXPECT_LE(tables->bytesRead(), realSize);
    }
    // FreeType: a stream no longer than the real font, with outlines.
    {
        TFreeTypeFace::Options options;
        options.sfnt = true;
        options.unitsPerEm = 2048;
        const auto ft = TFreeTypeFace::open(TFontFile::open(encoded), 0, options);
        ASSERT_TRUE(ft);
        EXPECT_LE(ft->streamSize(), realSize);
        const quint32 a = ft->glyphForChar(U'A');
        EXPECT_NE(a, 0u);
        EXPECT_FALSE(ft->outline(a, false, 0).isEmpty());
        EXPECT_GT(ft->advance(a), 0);
    }
    // The face as the grid draws it.
    {
        TFaceInfo info;
        info.file = encoded;
        info.scalable = true;
        const TFaceHandle handle = TFaceRegistry::instance().open(info);
        TFace *face = handle.get();
        ASSERT_TRUE(face && face->isValid());
        std::vector<TShapedGlyph> glyphs;
        EXPECT_GT(face->shape(QStringLiteral("Dies ist ein Beispiel-Text!"), glyphs), 0);
        ASSERT_EQ(glyphs.size(), 27u);
        for (const TShapedGlyph &g : glyphs)
            EXPECT_NE(g.glyph, 0u);
        EXPECT_FALSE(face->glyphPath(glyphs.front().glyph, false).isEmpty());
    }
    TFaceRegistry::instance().forget(TForget::ChangedFiles);
    EXPECT_LT(peakResidentBytes() - peakBefore, 64 * kMiB);
}

// Tables each within their bound, but together more than any real face:
// five layout tables of 16 MiB, apart in a sparse file. The face reads
// what its budget allows, the small tables first, and refuses the rest.
TEST(TableBounds, AllItsTablesTogetherAFaceReadsNoMoreThanItsBudget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes = dejaVu();
    const qint64 table = 16 * kMiB;
    const qint64 apart = table + 65536;
    const char *const big[] = {"GSUB", "GPOS", "GDEF", "kern", "morx"};
    bytes.replace(entryOf(bytes, "FFTM"), 4, "morx");
    qint64 at = (bytes.size() + 3) & ~qint64(3);
    for (const char *tag : big) {
        const qsizetype entry = entryOf(bytes, tag);
        ASSERT_GT(entry, 0) << tag;
        put32(bytes, entry + 8, quint64(at));
        put32(bytes, entry + 12, quint64(table));
        at += apart;
    }
    const QString path = writeSparse(dir, QStringLiteral("budget.ttf"), bytes, at);
    const auto tables = TSfntTables::read(TFontFile::open(QFile::encodeName(path)), 0);
    ASSERT_TRUE(tables);
    for (const char *tag : {"cmap", "hmtx", "hhea", "maxp"}) {
        hb_blob_t *blob = tables->reference(tagOf(tag));
        EXPECT_NE(blob, nullptr) << tag;
        hb_blob_destroy(blob);
    }
    int given = 0;
    for (const char *tag : big) {
        hb_blob_t *blob = tables->reference(tagOf(tag));
        if (blob && hb_blob_get_length(blob) == table)
            ++given;
        hb_blob_destroy(blob);
    }
    EXPECT_EQ(given, 3);
    EXPECT_LE(tables->bytesRead(), TSfntTables::kMostRead);
}

// A table placed at the end of a file of 2 GiB: FreeType reads a face of
// the size of its tables, not of the file, so no offset inside a table can
// send it through the gigabytes between.
TEST(TableBounds, FreeTypeReadsTheKeptTablesAloneWhereverTheyLie)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes = dejaVu();
    const qint64 realSize = bytes.size();
    const qsizetype fftm = entryOf(bytes, "FFTM");
    ASSERT_GT(fftm, 0);
    const quint32 length = be32(bytes, fftm + 12);
    const QByteArray table = bytes.mid(be32(bytes, fftm + 8), length);
    const qint64 end = kTwoGiB - 64;
    put32(bytes, fftm + 8, quint64(end));
    const QString path = writeSparse(dir, QStringLiteral("far.ttf"), bytes, kTwoGiB);
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::ReadWrite));
        ASSERT_TRUE(out.seek(end));
        ASSERT_EQ(out.write(table), table.size());
    }
    const auto file = TFontFile::open(QFile::encodeName(path));
    const auto view = TSfntView::open(file, 0);
    ASSERT_TRUE(view);
    EXPECT_LE(view->size(), realSize + 64);
    // The far table reads as it stands at the end of the file.
    const qint64 dirCount = be32(bytes, 4) >> 16;
    QByteArray head(int(12 + 16 * dirCount), '\0');
    ASSERT_EQ(view->read(0, head.data(), head.size()), head.size());
    const qsizetype inView = entryOf(head, "FFTM");
    ASSERT_GT(inView, 0);
    EXPECT_EQ(be32(head, inView + 12), length);
    QByteArray read(int(length), '\0');
    ASSERT_EQ(view->read(be32(head, inView + 8), read.data(), length), qint64(length));
    EXPECT_EQ(read, table);

    TFreeTypeFace::Options options;
    options.sfnt = true;
    options.unitsPerEm = 2048;
    const auto ft = TFreeTypeFace::open(file, 0, options);
    ASSERT_TRUE(ft);
    EXPECT_LE(ft->streamSize(), realSize + 64);
    EXPECT_FALSE(ft->outline(ft->glyphForChar(U'g'), false, 0).isEmpty());
}
