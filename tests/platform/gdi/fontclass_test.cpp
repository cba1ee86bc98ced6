// SPDX-License-Identifier: MIT
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fontclass.h"
#include "platform/gdi/fontfacts.h"
#include "platform/gdi/fontfile.h"
#include "support/fontfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Checks how the family class and PANOSE digits of a font are read and turned into a design kind,
// and how a format name becomes a filter bit. The helpers prepare fonts in memory: bytes are
// loaded from a file, patched with put32 or joined by collectionOf, and classOf reads one face of
// the result. The tests first feed the decision hand-made values, then read whole fonts and
// collections, then damaged bytes. Damage must end in a result whose found is false.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Reading goes through memory, so a test can pass cut or patched bytes without writing a file. The
// index reaches the reader unchanged, including any bits above the low 16.
TFontClass classOf(const QByteArray &bytes, int index = 0)
{
    TMemoryBytes memory(bytes);
    return ReadFontClass(memory, index);
}

// Stores the highest byte first, the order font files use: 0x00010000 becomes 00 01 00 00. It
// overwrites in place, so the array must already hold four bytes from the given position.
void put32(QByteArray &b, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
}

// Each byte is made unsigned before it is merged. A plain char may be signed, and 0x80 or more
// would then set all the bits above it.
quint32 get32(const QByteArray &b, qsizetype at)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

// A collection of the fonts given, each table offset moved by where its
// font lands in the collection.
QByteArray collectionOf(const QList<QByteArray> &fonts)
{
    // Twelve fixed bytes, then a four-byte offset for each font: with two fonts the header takes
    // 20 bytes and the first font starts at 20.
    const qsizetype header = 12 + 4 * fonts.size();
    QByteArray out(header, '\0');
    out.replace(0, 4, "ttcf");
    put32(out, 4, 0x00010000);
    put32(out, 8, quint32(fonts.size()));
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        const qsizetype base = out.size();
        put32(out, 12 + 4 * i, quint32(base));
        QByteArray font = fonts[i];
        const int tables = (quint8(font[4]) << 8) | quint8(font[5]);
        // Directory entries are 16 bytes long from byte 12 on, with the table's offset at byte 8
        // of each. Offsets in a collection count from the start of the whole file, so with a base
        // of 20 an offset of 300 becomes 320.
        for (int t = 0; t < tables; ++t)
            put32(font, 12 + 16 * t + 8, get32(font, 12 + 16 * t + 8) + quint32(base));
        out += font;
    }
    return out;
}

} // namespace

TEST(FontClass, TheFamilyClassComesFirstThenPanoseThenTheSymbolMap)
{
    struct Case
    {
        // The high byte is the class and the low byte the subclass, so 0x0105 is class 1, subclass
        // 5.
        qint16 familyClass;
        // Digits left out of a case are zero: {2, 11} sets the first two, and {} leaves PANOSE
        // saying nothing.
        std::array<quint8, 10> panose;
        bool symbolEncoded;
        TDesignKind kind;
    };
    const Case cases[] = {
        {0x0105, {2, 11}, false, TDesignKind::Serif}, // oldstyle serifs outweigh a sans PANOSE
        {0x0300, {}, false, TDesignKind::Serif},      // modern
        {0x0501, {}, false, TDesignKind::Serif},      // slab
        {0x0700, {}, false, TDesignKind::Serif},      // freeform
        {0x0805, {2, 2}, false, TDesignKind::SansSerif},
        {0x0900, {}, false, TDesignKind::Decorative}, // ornamentals
        {0x0A05, {}, false, TDesignKind::Script},
        {0x0C00, {}, false, TDesignKind::Symbol},
        {0x0600, {2, 11}, false, TDesignKind::SansSerif}, // a reserved class: PANOSE decides
        {0, {2, 2}, false, TDesignKind::Serif},           // cove serifs
        {0, {2, 10}, false, TDesignKind::Serif},          // triangle serifs
        {0, {2, 11}, false, TDesignKind::SansSerif},      // normal sans
        {0, {2, 14}, false, TDesignKind::SansSerif},      // flared
        {0, {2, 15}, false, TDesignKind::SansSerif},      // rounded
        {0, {2, 0}, false, TDesignKind::Unknown},         // Latin text, serifs not said
        {0, {2, 1}, false, TDesignKind::Unknown},         // "no fit"
        {0, {3}, false, TDesignKind::Script},             // hand written
        {0, {4}, false, TDesignKind::Decorative},
        {0, {5}, false, TDesignKind::Symbol}, // pictorial
        {0, {}, false, TDesignKind::Unknown},
        {0, {}, true, TDesignKind::Symbol}, // only a symbol map says something
        {0x0805, {}, true, TDesignKind::SansSerif},
    };
    for (const Case &c : cases) {
        TFontClass fontClass;
        fontClass.found = true;
        fontClass.familyClass = c.familyClass;
        std::copy(c.panose.begin(), c.panose.end(), fontClass.panose);
        // The digits are cast to int because a quint8 would be printed as a character.
        EXPECT_EQ(DesignKindOf(fontClass, c.symbolEncoded), c.kind)
            << "class " << c.familyClass << " panose " << int(c.panose[0]) << "," << int(c.panose[1]);
    }
    // A font without the table says nothing.
    EXPECT_EQ(DesignKindOf(TFontClass{}, false), TDesignKind::Unknown);
}

TEST(FontClass, ReadsTheOs2TableOfAFontAndOfEachFaceOfACollection)
{
    const QByteArray serif =
        fileBytes(FontFixture::testFontPath(QStringLiteral("LiberationSerif-Regular.ttf")));
    const QByteArray runes = fileBytes(FontFixture::fixturePath(QStringLiteral("fonts/kolvex-runes.ttf")));
    const TFontClass a = classOf(serif);
    ASSERT_TRUE(a.found);
    EXPECT_EQ(a.familyClass, 0x0105);
    EXPECT_EQ(a.panose[0], 2);
    EXPECT_EQ(a.panose[1], 2);
    EXPECT_EQ(classOf(runes).familyClass, 0x0C00);

    // The two fonts have different classes, so reading the wrong face of the collection shows at
    // once.
    const QByteArray both = collectionOf({serif, runes});
    EXPECT_EQ(classOf(both, 0).familyClass, 0x0105);
    EXPECT_EQ(classOf(both, 1).familyClass, 0x0C00);
    // A named instance's index counts its face in the low 16 bits.
    EXPECT_EQ(classOf(both, 0x10001).familyClass, 0x0C00);
    EXPECT_FALSE(classOf(both, 2).found);

    // Through a file, read with pread, as the catalogue's kinds are.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("both.ttc")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(both);
    // Closing writes out what QFile still buffers, so the file is complete when it is opened again
    // below.
    file.close();
    const auto fontFile = TFontFile::open(QFile::encodeName(file.fileName()));
    ASSERT_TRUE(fontFile);
    EXPECT_EQ(ReadFontClass(*fontFile, 1).familyClass, 0x0C00);
}

TEST(FontClass, DamagedOrOtherFilesSayNothing)
{
    const QByteArray font = fileBytes(FontFixture::testFontPath(QStringLiteral("DejaVuSans.ttf")));
    // The undamaged font must be readable, or the cases below would pass without their damage
    // having any part in it.
    ASSERT_TRUE(classOf(font).found);
    QByteArray shortTable = font;
    const int tables = (quint8(font[4]) << 8) | quint8(font[5]);
    // The entry is looked up in the untouched font and patched at the same place in the copy. Its
    // length lies at byte 12, and PANOSE takes bytes 32 to 41 of the table, so a length of 40 cuts
    // off the last two digits.
    for (int t = 0; t < tables; ++t)
        if (font.mid(12 + 16 * t, 4) == "OS/2")
            put32(shortTable, 12 + 16 * t + 12, 40); // too short for the PANOSE digits
    // This offset lies 16 below the 32-bit limit. Adding a longer table's length in 32 bits would
    // wrap to a small number that seems to fit the file.
    QByteArray badOffset = font;
    for (int t = 0; t < tables; ++t)
        if (font.mid(12 + 16 * t, 4) == "OS/2")
            put32(badOffset, 12 + 16 * t + 8, 0xFFFFFFF0);
    // The header now announces 65535 tables, a directory of 1048560 bytes.
    QByteArray hugeCount = font;
    hugeCount[4] = char(0xFF);
    hugeCount[5] = char(0xFF);
    // The first cuts fall at telling places: 11 bytes end one short of the header, and 200 bytes
    // hold 11 whole directory entries and part of the twelfth. The last case passes its length
    // because the literal contains zero bytes.
    const QByteArray cases[] = {
        QByteArray(),
        font.left(11),
        font.left(200), // the directory cut off
        shortTable,
        badOffset,
        hugeCount,
        fileBytes(FontFixture::testFontPath(QStringLiteral("kolvex-bitmap.bdf"))),
        QByteArray("ttcf\0\1\0\0\0\0\0\1\xFF\xFF\xFF\xF0", 16), // a face beyond the file
    };
    int n = 0;
    for (const QByteArray &bytes : cases)
        EXPECT_FALSE(classOf(bytes).found) << "case " << n++;
}

// The format name alone does not decide: TrueType gives its own bit when scalable and the bitmap
// bit when not. Both kinds of Type 1 share a bit, and a scalable format that is unknown or empty
// counts as ffOtherFormat.
TEST(FontClass, FormatsAsTheFilterOffersThem)
{
    const struct
    {
        const char *format;
        bool scalable;
        quint8 bit;
    } cases[] = {
        {"TrueType", true, ffTrueType},   {"CFF", true, ffOpenTypeCff},  {"Type 1", true, ffType1},
        {"CID Type 1", true, ffType1},    {"PCF", false, ffBitmap},      {"BDF", false, ffBitmap},
        {"Windows FNT", false, ffBitmap}, {"TrueType", false, ffBitmap}, // bitmap strikes only
        {"PFR", true, ffOtherFormat},     {"", true, ffOtherFormat},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FontFormatOf(QString::fromLatin1(c.format), c.scalable), c.bit) << c.format;
}
