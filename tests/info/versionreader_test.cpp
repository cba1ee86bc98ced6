// SPDX-License-Identifier: MIT
// The version reader on this executable's own resource and on PE and ELF
// files written by the test.
#include "info/versionreader.h"
#include "platform/vcl/qtprint.h"
#include "support/versionimages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;

namespace vi = versionimages;

namespace {

const QString kCopyright = QStringLiteral("Copyright \u00A9 2001 Kolvex Software, Bremen");

class VersionFile : public ::testing::Test
{
protected:
    // The QFile closes when it goes out of scope, which flushes the bytes, so the returned path
    // can be read at once.
    QString write(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("file%1").arg(++m_count));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir m_dir;
    int m_count = 0;
};

} // namespace

// Each 32-bit value gives two numbers, high half first: 0x03E82710 splits into 0x03E8 and 0x2710,
// printed as 1000.10000. A half of 0xFFFF must read 65535, not -1.
TEST(FormatVersionNumber, HalvesAreUnsignedDecimals)
{
    const struct
    {
        quint32 high, low;
        const char *text;
    } cases[] = {
        {0x00010002, 0x00020000, "1.2.2.0"},
        {0xFFFF0000, 0x0000FFFF, "65535.0.0.65535"},
        {0, 0, "0.0.0.0"},
        {0xFFFFFFFF, 0xFFFFFFFF, "65535.65535.65535.65535"},
        {0x000A0064, 0x03E82710, "10.100.1000.10000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatVersionNumber(c.high, c.low), QLatin1String(c.text));
}

TEST(OwnVersion, NumbersAndStringsOfTheRunningExecutable)
{
    EXPECT_EQ(OwnProductVersion(), QStringLiteral("1.2.2.0"));
    EXPECT_EQ(OwnVersionNumber(1), QStringLiteral("1.2.2.0"));
    EXPECT_EQ(OwnVersionNumber(2), QStringLiteral("1.2.2.0"));
    // Only kinds 1 and 2 name a version number; other values give an empty string instead of
    // falling back to one of them.
    for (int kind : {0, 3, -1, 65536})
        EXPECT_EQ(OwnVersionNumber(kind), QString()) << kind;

    // An empty translation selects the default table 040704E4, so this lookup and the next one
    // reach the same string. The third shows that letter case matters neither in the table name
    // nor in the key.
    EXPECT_EQ(OwnVersionString(QString(), QStringLiteral("LegalCopyright")), kCopyright);
    EXPECT_EQ(OwnVersionString(QStringLiteral("040704E4"), QStringLiteral("LegalCopyright")), kCopyright);
    EXPECT_EQ(OwnVersionString(QStringLiteral("040704e4"), QStringLiteral("legalcopyright")), kCopyright);
    EXPECT_EQ(OwnVersionString(QString(), QStringLiteral("CompanyName")), QStringLiteral("Kolvex Software"));
    EXPECT_EQ(OwnVersionString(QString(), QStringLiteral("FileDescription")),
              QStringLiteral("Programmdatei, 16-Bit-Version"));
    EXPECT_EQ(OwnVersionString(QString(), QStringLiteral("OriginalFilename")),
              QStringLiteral("KvFont16.exe"));
    EXPECT_EQ(OwnVersionString(QString(), QStringLiteral("Comments")),
              QStringLiteral("zeigt alle installierten Fonts an"));

    // Empty, unknown and other-translation lookups.
    EXPECT_EQ(OwnVersionString(QString(), QStringLiteral("LegalTrademarks")), QString());
    EXPECT_EQ(OwnVersionString(QString(), QStringLiteral("NoSuchKey")), QString());
    // A translation that is given but not present is not replaced by the default table, and the
    // next line shows that the first half of a table name does not match either.
    EXPECT_EQ(OwnVersionString(QStringLiteral("040904B0"), QStringLiteral("LegalCopyright")), QString());
    EXPECT_EQ(OwnVersionString(QStringLiteral("0407"), QStringLiteral("LegalCopyright")), QString());

    VS_FIXEDFILEINFO info{};
    // Asserted, because the fields checked below are filled only when the read succeeds.
    ASSERT_TRUE(ReadFixedVersionInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), info));
    EXPECT_EQ(info.dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(info.dwFileOS, 1u);
}

TEST_F(VersionFile, PeResourceWrittenByTheTest)
{
    vi::BlockContents c;
    c.fileMS = 0xFFFF0000;
    c.fileLS = 0x0000FFFF;
    c.productMS = 0x00020001;
    c.productLS = 0x00000007;
    c.table = QStringLiteral("040904B0");
    c.strings = {{QStringLiteral("LegalCopyright"), QStringLiteral("(c) Example Tools")},
                 {QStringLiteral("LegalTrademarks"), QString()},
                 {QStringLiteral("Long"), QString(300, u'x')}};
    // The optional header of PE32+ is laid out differently from that of PE32, so the way to the
    // resource section is tested for both.
    for (bool plus : {false, true}) {
        SCOPED_TRACE(plus ? "PE32+" : "PE32");
        const QString path = write(vi::pe(vi::versionBlock(c), plus));
        VS_FIXEDFILEINFO info{};
        ASSERT_TRUE(ReadFixedVersionInfo(path, info));
        EXPECT_EQ(FormatVersionNumber(info.dwFileVersionMS, info.dwFileVersionLS),
                  QStringLiteral("65535.0.0.65535"));
        EXPECT_EQ(FormatVersionNumber(info.dwProductVersionMS, info.dwProductVersionLS),
                  QStringLiteral("2.1.0.7"));
        EXPECT_EQ(ReadVersionString(path, QStringLiteral("040904B0"), QStringLiteral("LegalCopyright")),
                  QStringLiteral("(c) Example Tools"));
        // The default table is not the one this file holds.
        EXPECT_EQ(ReadVersionString(path, QString(), QStringLiteral("LegalCopyright")), QString());
        // A string that is present but empty reads the same as a missing one; callers cannot tell
        // them apart.
        EXPECT_EQ(ReadVersionString(path, QStringLiteral("040904B0"), QStringLiteral("LegalTrademarks")),
                  QString());
        // The stored value has 300 characters and the result stops at 255, so longer strings are
        // cut, not refused.
        EXPECT_EQ(ReadVersionString(path, QStringLiteral("040904B0"), QStringLiteral("Long")),
                  QString(255, u'x'));
    }
}

// The counterpart to the PE test: here the file does hold 040704E4, so the empty translation finds
// it. The umlaut and sharp s show that the text is not narrowed to ASCII on the way.
TEST_F(VersionFile, DefaultTableOfAnElfFile)
{
    vi::BlockContents c;
    c.table = QStringLiteral("040704E4");
    c.strings = {{QStringLiteral("Comments"), QStringLiteral("Gr\u00FC\u00DFe")}};
    const QString path = write(vi::elf(false, vi::versionBlock(c)));
    EXPECT_EQ(ReadVersionString(path, QString(), QStringLiteral("Comments")),
              QStringLiteral("Gr\u00FC\u00DFe"));
}

TEST_F(VersionFile, NoResourceOrBrokenResource)
{
    vi::BlockContents shortFixed;
    shortFixed.fixedLength = 20; // a fixed part shorter than the record
    // The order matters, as the loop picks out paths[3] by index. Put new entries after it or
    // adapt that comparison.
    const QString paths[] = {
        m_dir.filePath(QStringLiteral("missing")),
        write(QByteArray("plain text")),
        write(vi::elf(true, QByteArray(64, '\0'))),
        write(vi::pe(vi::versionBlock(shortFixed))),
    };
    for (const QString &path : paths) {
        VS_FIXEDFILEINFO info{};
        // A fixed part of 20 bytes is below the 52 of the full record, so this read fails for the
        // last file too. Its strings are still found, since the string lookup does not depend on
        // the fixed part.
        EXPECT_FALSE(ReadFixedVersionInfo(path, info)) << path.toStdString();
        EXPECT_EQ(ReadVersionString(path, QStringLiteral("040904B0"), QStringLiteral("CompanyName")),
                  path == paths[3] ? QStringLiteral("Example Tools") : QString());
    }
}

TEST_F(VersionFile, AKeyMustNameOneStringAndNoReadLeavesTheBlock)
{
    // A string table whose own value claims far more than the block holds, as
    // the last node of the block: a query that stops at the table reaches it.
    QByteArray tableValue;
    for (int i = 0; i < 40; ++i)
        vi::put16(tableValue, u'T');
    // The node claims a value length of 65535 while only 40 characters follow. Trusting that
    // number would carry a read far past the end of the block.
    const QByteArray table = vi::node(QStringLiteral("040904B0"), 1, 0xFFFF, tableValue);
    QByteArray fixed;
    // Thirteen words of four bytes make the 52 passed as the value length below; the two have to
    // change together.
    for (quint32 w : {0xFEEF04BDu, 0x00010000u, 1u, 2u, 3u, 4u, 0x3Fu, 0u, 0x40004u, 1u, 0u, 0u, 0u})
        vi::put32(fixed, w);
    const QByteArray greedy = vi::node(QStringLiteral("VS_VERSION_INFO"), 0, 52, fixed,
                                       {vi::node(QStringLiteral("StringFileInfo"), 1, 0, {}, {table})});

    vi::BlockContents plain;
    plain.strings = {{QStringLiteral("CompanyName"), QStringLiteral("Example Tools")}};
    const QString plainFile = write(vi::elf(true, vi::versionBlock(plain)));
    const QString greedyFile = write(vi::elf(true, greedy));

    const struct
    {
        // A reference, so the two file name strings must outlive the table; both are locals
        // declared above it.
        const QString &file;
        QString translation, key, expected;
    } rows[] = {
        {plainFile, QStringLiteral("040904B0"), QStringLiteral("CompanyName"),
         QStringLiteral("Example Tools")},
        {plainFile, QStringLiteral("040904B0"), QString(), QString()},
        {plainFile, QStringLiteral("040904B0"), QStringLiteral("CompanyName\\"), QString()},
        {plainFile, QStringLiteral("040904B0"), QStringLiteral("\\CompanyName"), QString()},
        {plainFile, QString(), QStringLiteral("040904B0\\CompanyName"), QString()},
        {greedyFile, QStringLiteral("040904B0"), QString(), QString()},
        {greedyFile, QStringLiteral("040904B0"), QStringLiteral("\\"), QString()},
        {greedyFile, QStringLiteral("040904B0"), QStringLiteral("x\\y"), QString()},
        {greedyFile, QStringLiteral("040904B0\\"), QString(), QString()},
    };
    // Backslash separates the steps of a version query path. An empty key or a stray separator
    // could make the path stop at the table or go below it, so such keys must give an empty
    // string. With the greedy file, a query that did stop at the table would return its run of T
    // characters or read beyond them. The key that brings its own table name must not get round
    // the default translation either.
    for (const auto &row : rows)
        EXPECT_EQ(ReadVersionString(row.file, row.translation, row.key), row.expected)
            << row.translation.toStdString() << " / " << row.key.toStdString();

    // In memory, a table node's value is bounded by the block, not by the
    // length it claims.
    const QByteArray block = vi::versionBlock(plain);
    // The same lookup with the full size succeeds, which shows that the next one fails because of
    // the size alone.
    EXPECT_EQ(VersionStringFromBlock(reinterpret_cast<const uchar *>(block.constData()), block.size(),
                                     QStringLiteral("040904B0"), QStringLiteral("CompanyName")),
              QStringLiteral("Example Tools"));
    // Twenty bytes end inside the root node's key: three 16-bit header fields take 6 bytes and
    // VS_VERSION_INFO with its terminator 32. The lengths stored in the block still describe the
    // whole of it, so the reader has to go by the size it is given.
    EXPECT_EQ(VersionStringFromBlock(reinterpret_cast<const uchar *>(block.constData()), 20,
                                     QStringLiteral("040904B0"), QStringLiteral("CompanyName")),
              QString());
}
