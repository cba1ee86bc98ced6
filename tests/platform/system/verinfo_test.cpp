// SPDX-License-Identifier: MIT
// The version interface on real files: this test executable's own section,
// ELF and PE images written by the test, and broken or hostile images.
#include "platform/system/verinfo.h"
#include "platform/system/versionblock.h"
#include "platform/vcl/qtprint.h"
#include "support/versionimages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace kv;

namespace vi = versionimages;

namespace {

// Exercises the version interface from whole files down to single length words. Helpers write
// images, load a block through the usual pair of calls (size first, then data) and read strings
// out of it by path. The first tests check the section built into this very executable, the next
// ones ELF and PE files made from one sample block. The later ones call FindVersionBlock and
// QueryVersionBlock directly on truncated or altered bytes, and the last compares the same images
// with the stored fuzz seeds.
QString ownExe()
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

// Asks for the size, then fetches exactly that many bytes. The handle starts at 1 so that the
// check for 0 proves the call wrote it. Both a missing resource and a failed read give an empty
// vector, so callers must test for that before they pass data() on.
std::vector<uchar> loadBlock(const QString &fileName)
{
    quint32 handle = 1;
    const quint32 size = GetFileVersionInfoSize(fileName, &handle);
    EXPECT_EQ(handle, 0u);
    std::vector<uchar> buffer(size);
    if (size == 0 || !GetFileVersionInfo(fileName, handle, size, buffer.data()))
        buffer.clear();
    return buffer;
}

// Joins two bytes, low one first, into each UTF-16 unit, so 61 00 becomes 0x0061. Going by bytes
// means the value needs no particular alignment and the host's byte order does not matter. The
// length is in units, not bytes, and reading stops at the first zero or after that many units.
QString textAt(const void *value, quint32 units)
{
    QString s;
    const auto *p = static_cast<const uchar *>(value);
    for (quint32 i = 0; i < units; ++i) {
        const char16_t c = char16_t(p[2 * i] | (p[2 * i + 1] << 8));
        if (c == 0)
            break;
        s.append(QChar(c));
    }
    return s;
}

QString queryText(const std::vector<uchar> &block, const QString &path)
{
    const void *value = nullptr;
    quint32 len = 0;
    if (!VerQueryValue(block.data(), path, &value, &len))
        return QStringLiteral("<none>");
    return textAt(value, len);
}

// An executable image of every kind the reader knows, each carrying block.
struct NamedImage
{
    const char *name;
    QByteArray image;
};
// The names serve as file names, both for the temporary files and for the fuzz seeds, so renaming
// one also changes which seed file is read.
std::vector<NamedImage> imagesOfEveryWidth(const QByteArray &block)
{
    return {
        {"elf64", vi::elf(true, block)},
        {"elf32", vi::elf(false, block)},
        {"pe32", vi::pe(block, false)},
        {"pe32plus", vi::pe(block, true)},
    };
}

class TempFiles : public ::testing::Test
{
protected:
    // Truncating lets a test reuse one name for many contents. The file is closed, and so flushed,
    // when f goes out of scope, before the caller opens the returned path.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    QTemporaryDir m_dir;
};

// A heap copy of exactly n bytes, so that any read past its end is caught
// by AddressSanitizer.
bool findIn(const QByteArray &image, qsizetype n, TVersionBlockPlace *place)
{
    std::unique_ptr<uchar[]> copy(new uchar[size_t(n ? n : 1)]);
    std::memcpy(copy.get(), image.constData(), size_t(n));
    return FindVersionBlock(copy.get(), n, place);
}

} // namespace

TEST(OwnVersionSection, HoldsTheProgramsResource)
{
    const std::vector<uchar> block = loadBlock(ownExe());
    ASSERT_FALSE(block.empty());

    const void *value = nullptr;
    quint32 len = 0;
    // The path of a single backslash selects the root's fixed information. Its length is in bytes:
    // 13 fields of 4 bytes make 52.
    ASSERT_TRUE(VerQueryValue(block.data(), QStringLiteral("\\"), &value, &len));
    ASSERT_EQ(len, 52u);
    VS_FIXEDFILEINFO info;
    // Copied out rather than cast, since the byte buffer promises no alignment for the structure.
    std::memcpy(&info, value, sizeof(info));
    EXPECT_EQ(info.dwSignature, VS_FFI_SIGNATURE);
    // Each half holds two 16-bit numbers, the high one first: 0x00010002 and 0x00020000 read as 1,
    // 2, 2, 0, the same version as the FileVersion string below.
    EXPECT_EQ(info.dwFileVersionMS, 0x00010002u);
    EXPECT_EQ(info.dwFileVersionLS, 0x00020000u);
    EXPECT_EQ(info.dwProductVersionMS, 0x00010002u);
    EXPECT_EQ(info.dwProductVersionLS, 0x00020000u);
    EXPECT_EQ(info.dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(info.dwFileFlags, 0u);
    EXPECT_EQ(info.dwFileOS, 1u);
    EXPECT_EQ(info.dwFileType, 1u);
    EXPECT_EQ(info.dwFileSubtype, 0u);
    EXPECT_EQ(info.dwFileDateMS, 0u);
    EXPECT_EQ(info.dwFileDateLS, 0u);

    ASSERT_TRUE(VerQueryValue(block.data(), QStringLiteral("\\VarFileInfo\\Translation"), &value, &len));
    ASSERT_EQ(len, 4u);
    const auto *t = static_cast<const uchar *>(value);
    // The two words of the translation, written as hex digits one after the other, give 040704E4,
    // the name of the string table queried below.
    EXPECT_EQ(t[0] | (t[1] << 8), 0x0407);
    EXPECT_EQ(t[2] | (t[3] << 8), 0x04E4);

    const struct
    {
        const char16_t *key;
        const char16_t *value;
    } strings[] = {
        {u"CompanyName", u"Kolvex Software"},
        {u"FileDescription", u"Programmdatei, 16-Bit-Version"},
        {u"FileVersion", u"1.2.2.0"},
        {u"InternalName", u"Kolvex Font-Viewer"},
        {u"LegalCopyright", u"Copyright \u00A9 2001 Kolvex Software, Bremen"},
        {u"LegalTrademarks", u""},
        {u"OriginalFilename", u"KvFont16.exe"},
        {u"ProductName", u"Kolvex Font-Viewer"},
        {u"ProductVersion", u"1.2.2.0"},
        {u"Comments", u"zeigt alle installierten Fonts an"},
    };
    for (const auto &s : strings) {
        const QString key = QString::fromUtf16(s.key);
        EXPECT_EQ(queryText(block, QStringLiteral("\\StringFileInfo\\040704E4\\") + key),
                  QString::fromUtf16(s.value))
            << key.toStdString();
    }
}

TEST(OwnVersionSection, PathPartsMatchWholeWithoutRegardToCase)
{
    const std::vector<uchar> block = loadBlock(ownExe());
    ASSERT_FALSE(block.empty());
    const QString product = QStringLiteral("Kolvex Font-Viewer");
    // The leading backslash may be missing and case does not count, but a part that is merely a
    // beginning of the real key, or longer than it, must not match. ProductName is also not to be
    // found under VarFileInfo, though the rest of the path is right.
    const struct
    {
        const char16_t *path;
        bool found;
    } cases[] = {
        {u"\\StringFileInfo\\040704E4\\ProductName", true},
        {u"\\stringfileinfo\\040704e4\\productname", true},
        {u"\\STRINGFILEINFO\\040704E4\\PRODUCTNAME", true},
        {u"StringFileInfo\\040704E4\\ProductName", true},
        {u"\\StringFile\\040704E4\\ProductName", false},
        {u"\\StringFileInfo\\0407\\ProductName", false},
        {u"\\StringFileInfo\\040704E4\\Product", false},
        {u"\\StringFileInfo\\040704E4\\ProductNameX", false},
        {u"\\StringFileInfo\\040904B0\\ProductName", false},
        {u"\\VarFileInfo\\040704E4\\ProductName", false},
    };
    for (const auto &c : cases) {
        const QString path = QString::fromUtf16(c.path);
        EXPECT_EQ(queryText(block, path), c.found ? product : QStringLiteral("<none>")) << path.toStdString();
    }
    const void *value = nullptr;
    quint32 len = 0;
    EXPECT_TRUE(VerQueryValue(block.data(), QStringLiteral("\\varfileinfo\\TRANSLATION"), &value, &len));
    EXPECT_EQ(len, 4u);
}

TEST(OwnVersionSection, ShortBufferIsRefused)
{
    const QString exe = ownExe();
    quint32 handle = 0;
    const quint32 size = GetFileVersionInfoSize(exe, &handle);
    ASSERT_GT(size, 0u);
    std::vector<uchar> buffer(size);
    // One byte too few is refused outright instead of giving a cut block. The buffer itself has
    // the full size, so only the stated size differs between the two calls.
    EXPECT_FALSE(GetFileVersionInfo(exe, handle, size - 1, buffer.data()));
    EXPECT_TRUE(GetFileVersionInfo(exe, handle, size, buffer.data()));
}

using VersionFiles = TempFiles;

TEST_F(VersionFiles, ElfAndPeImagesOfEveryWidth)
{
    const QByteArray block = vi::versionBlock();
    for (const NamedImage &img : imagesOfEveryWidth(block)) {
        SCOPED_TRACE(img.name);
        const QString path = write(QString::fromLatin1(img.name), img.image);
        quint32 handle = 0;
        EXPECT_EQ(GetFileVersionInfoSize(path, &handle), quint32(block.size()));
        const std::vector<uchar> got = loadBlock(path);
        ASSERT_EQ(got.size(), size_t(block.size()));
        // The block has to come back byte for byte, whichever container carried it.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(got.data()), qsizetype(got.size())), block);
        EXPECT_EQ(queryText(got, QStringLiteral("\\StringFileInfo\\040904b0\\companyname")),
                  QStringLiteral("Example Tools"));
        const void *value = nullptr;
        // Starts at 7 so that the 0 expected below must have been written by the query. An empty
        // value counts as found, with length 0.
        quint32 len = 7;
        EXPECT_TRUE(
            VerQueryValue(got.data(), QStringLiteral("\\StringFileInfo\\040904B0\\Empty"), &value, &len));
        EXPECT_EQ(len, 0u);
    }
}

TEST_F(VersionFiles, FilesWithoutAResource)
{
    const QByteArray block = vi::versionBlock();
    QByteArray notRoot = block;
    // The root key follows three 16-bit words, so its first character sits at byte 6.
    notRoot[6] = 'X'; // root key no longer VS_VERSION_INFO
    // The section name has to match as a whole, so .kvversion2 is not accepted. A sound block
    // alone is not enough either: bare-block has no ELF or PE image around it.
    const struct
    {
        const char *name;
        QByteArray image;
    } images[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("just some text, no executable")},
        {"other-section", vi::elf(true, block, ".data")},
        {"longer-name", vi::elf(true, block, ".kvversion2")},
        {"empty-section", vi::elf(false, QByteArray())},
        {"not-a-block", vi::elf(true, notRoot)},
        {"pe-not-a-block", vi::pe(notRoot)},
        {"bare-block", block},
    };
    for (const auto &img : images) {
        SCOPED_TRACE(img.name);
        const QString path = write(QString::fromLatin1(img.name), img.image);
        quint32 handle = 0;
        EXPECT_EQ(GetFileVersionInfoSize(path, &handle), 0u);
        uchar buffer[1024];
        // The read must refuse by itself, even when the caller has skipped the size query and
        // offers a buffer of its own.
        EXPECT_FALSE(GetFileVersionInfo(path, 0, sizeof(buffer), buffer));
    }
    quint32 handle = 0;
    EXPECT_EQ(GetFileVersionInfoSize(m_dir.filePath(QStringLiteral("missing")), &handle), 0u);
    EXPECT_EQ(GetFileVersionInfoSize(QString(), &handle), 0u);
    EXPECT_EQ(GetFileVersionInfoSize(m_dir.path(), &handle), 0u); // a directory
}

TEST_F(VersionFiles, EveryTruncationGivesNoResource)
{
    const QByteArray block = vi::versionBlock();
    for (const auto &[name, image] : imagesOfEveryWidth(block)) {
        SCOPED_TRACE(name);
        TVersionBlockPlace place;
        // Without this check the loop below would also pass for an image in which nothing can be
        // found at all.
        ASSERT_TRUE(findIn(image, image.size(), &place));
        // Even an image short of just its last byte must fail. The sample images may therefore not
        // end in padding the reader can do without, or this loop breaks.
        for (qsizetype n = 0; n < image.size(); ++n)
            ASSERT_FALSE(findIn(image, n, &place)) << "length " << n << " of " << image.size();
    }
    // The same through files, for one of them.
    const QByteArray image = vi::pe(block);
    // Each round writes and reads a real file, so only every seventh length is tried.
    for (qsizetype n = 0; n < image.size(); n += 7) {
        quint32 handle = 0;
        ASSERT_EQ(GetFileVersionInfoSize(write(QStringLiteral("cut"), image.left(n)), &handle), 0u) << n;
    }
}

TEST(VersionBlock, TruncatedOrBrokenBlocksAnswerNothing)
{
    const QByteArray block = vi::versionBlock();
    for (qsizetype n = 0; n < block.size(); ++n) {
        std::unique_ptr<uchar[]> copy(new uchar[size_t(n ? n : 1)]);
        std::memcpy(copy.get(), block.constData(), size_t(n));
        // The root's length word still states the full size, so any shorter buffer contradicts it
        // and the answer is 0.
        EXPECT_EQ(VersionBlockLength(copy.get(), n), 0u) << n;
        const uchar *value = nullptr;
        quint32 len = 0;
        EXPECT_FALSE(QueryVersionBlock(copy.get(), n, u"\\", &value, &len)) << n;
    }
    // Hostile length words: each node's own length is bounded by its parent.
    const QString path = QStringLiteral("\\StringFileInfo\\040904B0\\ProductName");
    // The search text contains zero bytes, so its length of 13 has to be given: seven characters
    // of two bytes, less the last zero. Going back 6 bytes skips the three header words and lands
    // on the node's length word.
    const qsizetype stringFileInfo = block.indexOf(QByteArray("S\0t\0r\0i\0n\0g\0F", 13)) - 6;
    ASSERT_GT(stringFileInfo, 0);
    // Offset 0 is the root's length word and offset 2 its value length. The other edits hit the
    // length word of StringFileInfo, which the queried path has to pass through.
    const struct
    {
        qsizetype at;
        quint32 value;
    } edits[] = {
        {0, 0xFFFF},         {0, 5},      {0, 0}, {stringFileInfo, 0xFFFF}, {stringFileInfo, 0},
        {stringFileInfo, 3}, {2, 0xFFFF},
    };
    for (const auto &e : edits) {
        QByteArray broken = block;
        vi::set16(broken, e.at, e.value);
        const uchar *value = nullptr;
        quint32 len = 0;
        const bool found = QueryVersionBlock(reinterpret_cast<const uchar *>(broken.constData()),
                                             broken.size(), path, &value, &len);
        // After an edit of the root either answer is accepted, as long as the value stays inside
        // the block. The length counts 16-bit units, hence the factor 2.
        if (found) {
            // Whatever was found lies inside the block.
            const auto *start = reinterpret_cast<const uchar *>(broken.constData());
            EXPECT_GE(value, start);
            EXPECT_LE(value + 2 * len, start + broken.size());
        }
        if (e.at == stringFileInfo) {
            EXPECT_FALSE(found) << e.at << " " << e.value;
        }
    }
}

TEST(VersionBlock, TextLengthNeverReachesPastItsNode)
{
    // A value whose length word claims far more than the node holds.
    vi::BlockContents c;
    c.strings = {{QStringLiteral("Key"), QStringLiteral("abc")}};
    QByteArray block = vi::versionBlock(c);
    const qsizetype key = block.indexOf(QByteArray("K\0e\0y\0\0\0", 8));
    ASSERT_GT(key, 6);
    // The key begins 6 bytes into its node, so 4 bytes before it stands the value length. The
    // check above makes sure that this position lies inside the block.
    vi::set16(block, key - 4, 0x7FFF);
    const uchar *value = nullptr;
    quint32 len = 0;
    ASSERT_TRUE(QueryVersionBlock(reinterpret_cast<const uchar *>(block.constData()), block.size(),
                                  u"\\StringFileInfo\\040904B0\\Key", &value, &len));
    EXPECT_EQ(len, 4u); // "abc" and its zero: all the node has
    EXPECT_EQ(textAt(value, len), QStringLiteral("abc"));
}

TEST(VersionBlock, HostileImageHeaders)
{
    const QByteArray block = vi::versionBlock();
    const QByteArray elf64 = vi::elf(true, block);
    const QByteArray pe32 = vi::pe(block);
    // The PE header starts at 0x40 in these images; its 4-byte signature and the 20-byte file
    // header come before the optional header, which puts that at 0x58.
    const qsizetype optional = 0x40 + 4 + 20;
    // Each row overwrites one field of a sound image, so the refusal can be put down to that
    // field. In the ELF rows the last two section headers, 64 bytes each, end the file: first the
    // version section, then the name table. Within a header the offset is at 0x18 and the size at
    // 0x20.
    const struct
    {
        const char *name;
        QByteArray image;
        // In the PE rows the resource root lies at 0x200. A directory has a 16-byte header and
        // then 8-byte entries, so 16 + 12 is the target of the second entry. The top bit of a
        // target marks a subdirectory: 0x50 is therefore a leaf, and 0x80000000 leads back to the
        // root at offset 0.
        qsizetype at;
        int width;
        // Values near the top of the range make sums wrap: an offset of ~0 - 4 plus the block's
        // size comes out small and would pass a plain end check.
        quint64 value;
    } edits[] = {
        {"elf shoff huge", elf64, 0x28, 8, ~quint64(0)},
        {"elf shoff past end", elf64, 0x28, 8, quint64(elf64.size())},
        {"elf shnum huge", elf64, 0x3C, 2, 0xFFFE},
        {"elf shnum zero, section 0 size huge", elf64, 0x3C, 2, 0},
        {"elf shstrndx out of range", elf64, 0x3E, 2, 7},
        {"elf shentsize small", elf64, 0x3A, 2, 8},
        {"elf section offset huge", elf64, elf64.size() - 2 * 64 + 0x18, 8, ~quint64(0) - 4},
        {"elf section size huge", elf64, elf64.size() - 2 * 64 + 0x20, 8, ~quint64(0)},
        {"elf name offset huge", elf64, elf64.size() - 2 * 64, 4, 0xFFFFFFFF},
        {"elf strtab size huge", elf64, elf64.size() - 64 + 0x20, 8, quint64(1) << 62},
        {"pe lfanew huge", pe32, 0x3C, 4, 0xFFFFFFF0},
        {"pe sections huge", pe32, 0x40 + 6, 2, 0xFFFF},
        {"pe optional size huge", pe32, 0x40 + 20, 2, 0xFFFF},
        {"pe rva count small", pe32, optional + 92, 4, 2},
        {"pe resource rva outside", pe32, optional + 96 + 16, 4, 0x7FFFFFF0},
        {"pe raw pointer huge", pe32, optional + 224 + 20, 4, 0xFFFFFFF0},
        {"pe root entries huge", pe32, 0x200 + 14, 2, 0xFFFF},
        {"pe type subdirectory outside", pe32, 0x200 + 16 + 12, 4, 0xFFFFFFFF},
        {"pe type is a leaf", pe32, 0x200 + 16 + 12, 4, 0x50},
        {"pe name dir loops to root", pe32, 0x200 + 0x20 + 16 + 4, 4, 0x80000000u},
        {"pe data rva huge", pe32, 0x200 + 0x50, 4, 0xFFFFFFFF},
        {"pe data size huge", pe32, 0x200 + 0x54, 4, 0xFFFFFFFF},
        {"pe data size short", pe32, 0x200 + 0x54, 4, 20},
    };
    for (const auto &e : edits) {
        QByteArray image = e.image;
        // Writes the lowest byte first and only width bytes, so 0x7FFFFFF0 with width 4 becomes F0
        // FF FF 7F.
        for (int i = 0; i < e.width; ++i)
            image[e.at + i] = char((e.value >> (8 * i)) & 0xFF);
        TVersionBlockPlace place;
        EXPECT_FALSE(findIn(image, image.size(), &place)) << e.name;
    }
}

// The fuzz target's seeds are the images above; KV_UPDATE_FUZZ_SEEDS=1
// writes them anew.
TEST(FuzzSeeds, AreTheImagesOfTheseTests)
{
    const QDir dir(qEnvironmentVariable("KV_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/versionres_fuzz"));
    const QByteArray block = vi::versionBlock();
    std::vector<NamedImage> seeds = imagesOfEveryWidth(block);
    seeds.push_back({"block", block});
    // For the string reader: a length byte, "translation|key", the block.
    seeds.push_back({"string-key", QByteArray("\x14"
                                              "040904B0|CompanyName") +
                                       block});
    // The length byte counts the text after it: 9 for "040904B0|", and 0x14 or 20 with CompanyName
    // added. The literal is split because the digits that follow would otherwise be taken into the
    // hex escape.
    seeds.push_back({"string-emptykey", QByteArray("\x09"
                                                   "040904B0|") +
                                            block});
    const bool update = qEnvironmentVariableIntValue("KV_UPDATE_FUZZ_SEEDS") == 1;
    for (const auto &seed : seeds) {
        QFile f(dir.filePath(QString::fromLatin1(seed.name)));
        if (update) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(seed.image);
            f.close();
        }
        // Runs after an update as well, so freshly written seeds are read back and compared too.
        // Without the update a missing seed file stops the test here.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << seed.name;
        EXPECT_EQ(f.readAll(), seed.image) << seed.name;
    }
}
