// SPDX-License-Identifier: MIT
#include "platform/gdi/fontfacts.h"
#include "support/fontfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kv;

namespace {

// Checks the facts read from font files: names, features, axes, instances, colour tables and the
// problem reported for a file that cannot be read fully. Input comes from real fonts, from a
// collection joined in memory, from files damaged in a temporary directory and from name tables
// built byte by byte. ReadFontFacts takes a path or bytes together with a face index, while
// ReadNameRecords is tested on a bare table. A problem does not wipe the facts: those read from
// intact tables must still be there.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The directory is a macro that must expand to a string literal, since it is joined with the rest
// of the path at compile time.
QString variableFixture()
{
    return QStringLiteral(KV_TEST_FIXTURE_DIR "/fonts/kolvex-variable.ttf");
}

// Reads the highest byte first. The bytes pass through quint8 because a signed char would spread
// its top bit over the result. There is no range check, so four bytes must exist at the position.
quint32 be32(const QByteArray &d, qsizetype at)
{
    return quint32(quint8(d[at])) << 24 | quint32(quint8(d[at + 1])) << 16 | quint32(quint8(d[at + 2])) << 8 |
           quint32(quint8(d[at + 3]));
}

// The cast to char keeps the low 8 bits of each shifted value, so 0x00000114 is written as 00 00
// 01 14.
void put32(QByteArray &d, qsizetype at, quint32 v)
{
    for (int b = 0; b < 4; ++b)
        d[at + b] = char(v >> (24 - 8 * b));
}

// A collection of two fonts: a header naming both, then each font with its
// table offsets moved to where it lies.
QByteArray collectionOf(const QByteArray &first, const QByteArray &second)
{
    // The length is given because the literal contains zero bytes; without it the array would end
    // after the four letters.
    QByteArray out("ttcf\x00\x01\x00\x00\x00\x00\x00\x02", 12);
    // Room for the two offsets, which are filled in once both positions are known. The first font
    // therefore starts at byte 20.
    out += QByteArray(8, '\0');
    const qsizetype firstAt = out.size();
    // The second font starts at a multiple of four bytes after the first. A size of 1001 gets 3
    // bytes of padding, and a size of 1000 gets none, as the outer remainder turns 4 into 0.
    const qsizetype secondAt = firstAt + first.size() + (4 - first.size() % 4) % 4;
    put32(out, 12, quint32(firstAt));
    put32(out, 16, quint32(secondAt));
    for (const auto &[font, at] : {std::pair{first, firstAt}, std::pair{second, secondAt}}) {
        QByteArray moved = font;
        const int tables = (quint8(moved[4]) << 8) | quint8(moved[5]);
        // Table offsets count from the start of the collection, not of the font, so each one grows
        // by the font's position. The other fields of the 16-byte entries stay as they are.
        for (int i = 0; i < tables; ++i)
            put32(moved, 12 + 16 * i + 8, be32(moved, 12 + 16 * i + 8) + quint32(at));
        // Fills the gap before the second font with zeros. For the first font the array already
        // has this length.
        out.resize(at, '\0');
        out += moved;
    }
    return out;
}

// A name table of these records (platform, encoding, language, name ID,
// bytes), the strings one after the other.
QByteArray nameTable(const std::vector<std::tuple<int, int, int, int, QByteArray>> &records)
{
    QByteArray out;
    const auto put16 = [&out](int v) {
        out += char(v >> 8);
        out += char(v & 0xFF);
    };
    put16(0);
    put16(int(records.size()));
    // Where the strings begin: after 6 header bytes and 12 for each record, so at byte 18 for a
    // table with one record.
    put16(6 + 12 * int(records.size()));
    QByteArray strings;
    for (const auto &[platform, encoding, language, id, text] : records) {
        put16(platform);
        put16(encoding);
        put16(language);
        put16(id);
        // The length counts bytes, not characters: "Kolvex" in UTF-16 is 12.
        put16(int(text.size()));
        // A string's offset counts from the start of the string area, so it is the size gathered
        // so far and must be taken before the text is appended. After a first text of 12 bytes,
        // the second one gets 12.
        put16(int(strings.size()));
        strings += text;
    }
    return out + strings;
}

// Writes each 16-bit unit with its high byte first, as name tables store them: U+00E7 becomes 00
// E7. A character beyond U+FFFF goes out as its two surrogates.
QByteArray utf16(const QString &text)
{
    QByteArray out;
    for (QChar c : text) {
        out += char(c.unicode() >> 8);
        out += char(c.unicode() & 0xFF);
    }
    return out;
}

} // namespace

TEST(FontFacts, NamesFeaturesAxesAndInstancesOfTheVariableFixture)
{
    const TFontFacts facts = ReadFontFacts(QFile::encodeName(variableFixture()), 0);
    EXPECT_EQ(facts.problem, TFontProblem::None);
    EXPECT_TRUE(facts.sfnt);
    EXPECT_FALSE(facts.collection);
    EXPECT_EQ(facts.fileSize, QFile(variableFixture()).size());
    EXPECT_TRUE(facts.modified.isValid());
    EXPECT_EQ(facts.names.family, QStringLiteral("Kolvex Variable"));
    EXPECT_EQ(facts.names.style, QStringLiteral("Regular"));
    EXPECT_EQ(facts.names.designer, QStringLiteral("Erika Mustermann"));
    EXPECT_EQ(facts.names.vendor, QStringLiteral("Kolvex Software"));
    EXPECT_EQ(facts.names.copyright, QStringLiteral("Copyright 2027 Kolvex Software"));
    EXPECT_EQ(facts.names.licence, QStringLiteral("MIT License"));
    EXPECT_EQ(facts.names.licenceUrl, QStringLiteral("https://opensource.org/licenses/MIT"));
    EXPECT_EQ(facts.names.version, QStringLiteral("Version 1.200"));
    EXPECT_EQ(facts.names.postScript, QStringLiteral("KolvexVariable-Regular"));
    EXPECT_EQ(facts.names.vendorUrl, QStringLiteral("https://www.kolvex.example/"));
    EXPECT_EQ(facts.vendorId, QStringLiteral("KLVX"));
    EXPECT_EQ(facts.glyphCount, 8);
    EXPECT_EQ(facts.unitsPerEm, 1000);
    // The font stores the revision as a 16.16 fixed-point number, which cannot hold 1.2 exactly:
    // the nearest value is 78643 / 65536, about 1.199997.
    EXPECT_NEAR(facts.fontRevision, 1.2, 1e-4);
    // The lists are compared whole, so an extra tag, a repeated one or another order fails too.
    EXPECT_EQ(facts.gsubFeatures, (QStringList{QStringLiteral("liga"), QStringLiteral("smcp")}));
    EXPECT_EQ(facts.gposFeatures, QStringList{QStringLiteral("kern")});
    EXPECT_EQ(facts.scripts, (QStringList{QStringLiteral("DFLT"), QStringLiteral("latn")}));
    EXPECT_FALSE(facts.colour.any());
    EXPECT_TRUE(facts.tables.contains(QStringLiteral("fvar")));

    // Stops here on a wrong count, since the lines below index both axes.
    ASSERT_EQ(facts.axes.size(), 2u);
    EXPECT_EQ(facts.axes[0].tag, QStringLiteral("wght"));
    EXPECT_EQ(facts.axes[0].name, QStringLiteral("Weight"));
    EXPECT_EQ(facts.axes[0].minimum, 100);
    EXPECT_EQ(facts.axes[0].defaultValue, 400);
    EXPECT_EQ(facts.axes[0].maximum, 900);
    EXPECT_EQ(facts.axes[1].tag, QStringLiteral("wdth"));
    EXPECT_EQ(facts.axes[1].name, QStringLiteral("Width"));
    EXPECT_EQ(facts.axes[1].minimum, 75);
    EXPECT_EQ(facts.axes[1].maximum, 125);
    const struct
    {
        const char *name;
        double weight, width;
    } instances[] = {
        {"Thin", 100, 100}, {"Regular", 400, 100}, {"Bold", 700, 100}, {"Condensed Bold", 700, 75}};
    ASSERT_EQ(facts.instances.size(), std::size(instances));
    for (size_t i = 0; i < std::size(instances); ++i) {
        SCOPED_TRACE(instances[i].name);
        EXPECT_EQ(facts.instances[i].name, QString::fromLatin1(instances[i].name));
        // Coordinates follow the order of the axes, weight before width, so Condensed Bold is
        // {700, 75}.
        EXPECT_EQ(facts.instances[i].coordinates,
                  (std::vector<double>{instances[i].weight, instances[i].width}));
    }
}

// Real fonts of each kind the page shows: names and tables of sfnt files,
// colour formats, and the names FreeType reads of a Type 1 and a BDF font.
TEST(FontFacts, FactsOfFontsOfEveryKind)
{
    struct Case
    {
        QString path;
        const char *version;
        const char *copyrightStart;
        const char *vendor;
        const char *feature; // one GSUB or GPOS feature, or ""
        // -1 stands for a font without a COLR table. 0 is a real value, which is why presence is
        // tested with >= 0.
        int colr;
        bool cbdt;
        bool sfnt;
    };
    const Case cases[] = {
        {FontFixture::testFontPath(QStringLiteral("DejaVuSans.ttf")), "Version 2.37",
         "Copyright (c) 2003 by Bitstream", "DejaVu fonts team", "liga", -1, false, true},
        {FontFixture::testFontPath(QStringLiteral("LiberationSans-Regular.ttf")), "Version 2.1.5",
         "Digitized data copyright (c) 2010 Google", "Ascender Corporation", "kern", -1, false, true},
        {QStringLiteral(KV_TEST_FIXTURE_DIR "/colour/kolvex-colr.ttf"), "", "", "", "", 0, false, true},
        {QStringLiteral(KV_TEST_FIXTURE_DIR "/colour/emoji-grinning.ttf"), "Version 2.042",
         "Copyright 2022 Google", "Google, Inc.", "", -1, true, true},
        {QStringLiteral("/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1"), "1.00",
         "(URW)++,Copyright 2014 by (URW)++", "", "", -1, false, false},
        {FontFixture::testFontPath(QStringLiteral("kolvex-bitmap.bdf")), "", "", "Kolvex", "", -1, false,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const TFontFacts facts = ReadFontFacts(QFile::encodeName(c.path), 0);
        EXPECT_EQ(facts.problem, TFontProblem::None);
        EXPECT_EQ(facts.sfnt, c.sfnt);
        // An empty expectation means that the text itself must be empty. A plain startsWith would
        // accept any text there.
        const auto startsAs = [](const QString &text, const char *start) {
            return *start ? text.startsWith(QString::fromLatin1(start)) : text.isEmpty();
        };
        EXPECT_TRUE(startsAs(facts.names.version, c.version)) << facts.names.version.toStdString();
        EXPECT_TRUE(startsAs(facts.names.copyright, c.copyrightStart)) << facts.names.copyright.toStdString();
        EXPECT_EQ(facts.names.vendor, QString::fromLatin1(c.vendor));
        // Here an empty entry only leaves the check out; it does not claim that the font has no
        // features.
        if (*c.feature) {
            EXPECT_TRUE(facts.gsubFeatures.contains(QString::fromLatin1(c.feature)) ||
                        facts.gposFeatures.contains(QString::fromLatin1(c.feature)));
        }
        EXPECT_EQ(facts.colour.colr, c.colr);
        // COLR layers take their colours from the CPAL palette, so in these fonts the two tables
        // are expected together or not at all.
        EXPECT_EQ(facts.colour.cpal, c.colr >= 0);
        EXPECT_EQ(facts.colour.cbdt, c.cbdt);
        EXPECT_GT(facts.glyphCount, 0);
        // Bitmap fonts have no em of units.
        EXPECT_EQ(facts.unitsPerEm > 0, !c.path.endsWith(QLatin1String(".bdf")));
    }
}

TEST(FontFacts, TheFacesOfACollection)
{
    const QByteArray sans = fileBytes(FontFixture::testFontPath(QStringLiteral("DejaVuSans.ttf")));
    const QByteArray variable = fileBytes(variableFixture());
    // The fonts differ in family and in having axes, so facts taken from the wrong face, or
    // through offsets that were not moved, show up.
    TMemoryBytes bytes(collectionOf(sans, variable));
    const TFontFacts first = ReadFontFacts(bytes, 0);
    const TFontFacts second = ReadFontFacts(bytes, 1);
    // The index is 0x20001: the low 16 bits choose face 1 and the bits above them an instance. The
    // family name must still be that of the face.
    const TFontFacts secondInstance = ReadFontFacts(bytes, 1 | (2 << 16));
    // Faces count from 0, so index 2 is the first one past the end.
    const TFontFacts none = ReadFontFacts(bytes, 2);
    EXPECT_EQ(first.problem, TFontProblem::None);
    EXPECT_TRUE(first.collection);
    EXPECT_EQ(first.facesInFile, 2);
    EXPECT_EQ(first.names.family, QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(first.axes.empty());
    EXPECT_EQ(second.problem, TFontProblem::None);
    EXPECT_EQ(second.names.family, QStringLiteral("Kolvex Variable"));
    EXPECT_EQ(second.axes.size(), 2u);
    EXPECT_EQ(secondInstance.names.family, QStringLiteral("Kolvex Variable"));
    EXPECT_EQ(none.problem, TFontProblem::NoSuchFace);
}

// Each damage gives its problem, at once, whatever could be read before it.
TEST(FontFacts, DamagedAndUnusualFilesGiveTheirProblem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray whole = fileBytes(FontFixture::testFontPath(QStringLiteral("DejaVuSans.ttf")));
    const int tables = (quint8(whole[4]) << 8) | quint8(whole[5]);
    // The table that lies last in the file is the first one a cut reaches.
    QString lastTable;
    // Starting below zero lets the first entry win whatever its offset. 64 bits hold both -1 and
    // every unsigned 32-bit offset.
    qint64 lastOffset = -1;
    for (int i = 0; i < tables; ++i) {
        if (qint64(be32(whole, 12 + 16 * i + 8)) > lastOffset) {
            lastOffset = be32(whole, 12 + 16 * i + 8);
            lastTable = QString::fromLatin1(whole.mid(12 + 16 * i, 4));
        }
    }
    // The file is closed when the lambda returns, which writes out its buffer. The calls run while
    // the table of cases is built, so the files are complete before the first one is read.
    const auto write = [&](const QString &name, const QByteArray &data) {
        QFile file(dir.path() + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return QFile::encodeName(file.fileName());
    };
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here. A reader that did not recognise the pipe would hang the test instead of failing
    // it.
    const QByteArray fifo = QFile::encodeName(dir.path() + QStringLiteral("/pipe.ttf"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ttf")));

    struct Case
    {
        const char *what;
        QByteArray path;
        TFontProblem problem;
        QString table;
    };
    // The first cut keeps the directory and 4 bytes of the last table, so just that table is short
    // and can be named. The cut at 40 bytes leaves the 12-byte header, one whole entry and 12
    // bytes of the second. The overwritten directory keeps its header, so the table count still
    // stands while the entries are nonsense. The cut file is used again below as cases[1], so it
    // must stay second.
    const Case cases[] = {
        {"empty", write(QStringLiteral("empty.ttf"), QByteArray()), TFontProblem::Empty, QString()},
        {"cut after its directory", write(QStringLiteral("cut.ttf"), whole.left(lastOffset + 4)),
         TFontProblem::Truncated, lastTable},
        {"cut inside its directory", write(QStringLiteral("short.ttf"), whole.left(40)),
         TFontProblem::BadDirectory, QString()},
        {"directory overwritten",
         write(QStringLiteral("wiped.ttf"),
               QByteArray(whole).replace(12, 16 * tables, QByteArray(16 * tables, '\xff'))),
         TFontProblem::BadDirectory, QString()},
        {"no font at all", write(QStringLiteral("text.ttf"), QByteArray("Dies ist keine Schrift.\n")),
         TFontProblem::UnknownFormat, QString()},
        {"a second face it lacks", write(QStringLiteral("one.ttf"), whole), TFontProblem::NoSuchFace,
         QString()},
        {"missing", QFile::encodeName(dir.path() + QStringLiteral("/gone.ttf")), TFontProblem::Missing,
         QString()},
        {"a pipe", fifo, TFontProblem::NotRegularFile, QString()},
        {"a folder", QFile::encodeName(dir.path() + QStringLiteral("/folder.ttf")),
         TFontProblem::NotRegularFile, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The file for this case is intact, and only asking for face 1 makes the problem. The text
        // is wrapped in a QByteArray because comparing two char pointers would compare addresses.
        const TFontFacts facts =
            ReadFontFacts(c.path, QByteArray(c.what) == "a second face it lacks" ? 1 : 0);
        EXPECT_EQ(facts.problem, c.problem);
        // A table is named only for the cut that reaches into one. For the other problems the name
        // must be empty.
        EXPECT_EQ(facts.problemTable, c.table);
    }
    // Cut after the directory, the tables before the cut still give their facts.
    const TFontFacts cut = ReadFontFacts(cases[1].path, 0);
    // The version comes from the name table, which lies before the cut. The table list comes from
    // the directory, so it stays complete, with the cut table in it.
    EXPECT_EQ(cut.names.version, QStringLiteral("Version 2.37"));
    EXPECT_EQ(cut.tables.size(), tables);
}

TEST(FontFacts, NameRecordsPreferWindowsEnglishAndDecodeEveryEncoding)
{
    // Three records compete for name 1, each better than the one before, so keeping the first
    // match would give the Mac text and going by platform alone could stop at the German one.
    const QHash<int, QString> names = ReadNameRecords(nameTable({
        {1, 0, 0, 1, QByteArray("Caf\x8E Mac")},             // Mac Roman: é
        {3, 1, 0x0407, 1, utf16(QStringLiteral("Deutsch"))}, // Windows German beats Mac
        {3, 1, 0x0409, 1, utf16(QStringLiteral("English"))}, // Windows US English beats both
        {1, 0, 0, 2, QByteArray("Caf\x8E")},                 // only Mac
        {0, 3, 0, 3, utf16(QStringLiteral("Uni\u00e7ode"))}, // Unicode platform
        {3, 1, 0x0409, 4,
         QByteArray("\xD8\x00\x00"
                    "A",
                    4)},                                      // a lone surrogate
        {3, 1, 0x0409, 5, QByteArray("\x00\x00\x00\x00", 4)}, // only zeros: nothing
        {2, 0, 0, 6, QByteArray("ISO")},                      // an encoding not read
    }));
    EXPECT_EQ(names.value(1), QStringLiteral("English"));
    EXPECT_EQ(names.value(2), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(names.value(3), QStringLiteral("Uni\u00e7ode"));
    // The lone surrogate becomes U+FFFD and decoding goes on with the next unit, so the A behind
    // it survives.
    EXPECT_EQ(names.value(4), QStringLiteral("\ufffdA"));
    // contains is asked because value would give an empty string both for a missing name and for
    // one stored empty.
    EXPECT_FALSE(names.contains(5));
    EXPECT_FALSE(names.contains(6));

    // Records or strings beyond the table's end are skipped, never read.
    QByteArray table = nameTable({{3, 1, 0x0409, 1, utf16(QStringLiteral("Kolvex"))}});
    EXPECT_EQ(ReadNameRecords(table).value(1), QStringLiteral("Kolvex"));
    // The table has 30 bytes: 6 for the header, 12 for the record, 12 for the string. With one
    // byte less the string no longer fits, and the whole name is dropped instead of being
    // shortened.
    EXPECT_TRUE(ReadNameRecords(table.left(table.size() - 1)).isEmpty());
    table[3] = char(200); // 200 records announced, one there
    // The second announced record would start at byte 18, where the string lies. Read as a record,
    // the letters give a length of 101 and an offset of 120, far outside the table, so it adds no
    // name. The third would start at byte 30, the table's end.
    EXPECT_EQ(ReadNameRecords(table), (QHash<int, QString>{{1, QStringLiteral("Kolvex")}}));
    EXPECT_TRUE(ReadNameRecords(QByteArray()).isEmpty());
}
