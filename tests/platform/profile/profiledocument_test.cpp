// SPDX-License-Identifier: MIT
#include "platform/profile/profiledocument.h"
#include "platform/profile/profileformat.h"

#include <QStringEncoder>
#include <gtest/gtest.h>
#include <optional>
#include <random>

using namespace kv;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The byte-wise functions, the format's own definition, on one buffer.
class Reference
{
public:
    explicit Reference(const QByteArray &file) : m_data(file), m_encoding(ProfileDetectEncoding(file)) {}

    void write(const QString &section, const QString &key, const QString &value)
    {
        m_data = ProfileWriteString(m_data, m_encoding, section, key, value);
    }
    QString read(const QString &section, const QString &key, const QString &defaultValue) const
    {
        const ProfileEncoding form = IsUtf16(m_encoding) ? ProfileEncoding::Utf8 : m_encoding;
        const QByteArray text = ProfileEightBitText(m_data, m_encoding);
        return ProfileReadStringAt(text, form, ProfileFindSection(text, form, section), key, defaultValue);
    }
    QByteArray bytes() { return ProfileFinishWrites(m_data, m_encoding); }
    ProfileEncoding encoding() const { return m_encoding; }

private:
    QByteArray m_data;
    ProfileEncoding m_encoding;
};

// Pieces of hand-edited files: headers of every shape, keys that differ in
// case and blanks, comments, lines without "=", 1252 and UTF-8 bytes, long
// names, the three line ends and none at the end.
const char *const kLines[] = {
    "[S]",
    "[s]",
    " [ S ] ",
    "[T]",
    "[S",
    "[]",
    "[S]x]",
    ";k=comment",
    "",
    "k=v",
    " K = spaced ",
    "k2=\"quoted\"",
    "k2='single'",
    "x",
    "=empty name",
    "k=second",
    "\xE4=1252",
    "\xC3\xA4=utf8",
    "[\xC3\x84rger]",
    "[\xC4rger]",
    "\xE2\x84\xAA=kelvin",
    "\xCF\x83=sigma",
    "new=old",
    "Item0=a",
    "Count=3",
};
const char *const kEnds[] = {"\r\n", "\n", "\r", "\r\n", "\r\n"};
const char *const kSections[] = {"S", "s", "T", "U", "\xC3\x84rger", " S ", "Neu"};
const char *const kKeys[] = {"k",        "K",     "k2",   "new", "\xD0\x96", "", "\xC3\xA4", "\xE2\x84\xAA",
                             "\xCF\x82", "Item0", "Count"};
const char *const kValues[] = {"1",      "  blanks  ",   "\xC3\xA4", "\xD0\x96",
                               "a\r\nb", "\xE2\x82\xAC", "\"q\"",    ""};

QByteArray RandomFile(std::mt19937 &random)
{
    QByteArray file;
    const int form = int(random() % 8);
    if (form == 0)
        file += "\xEF\xBB\xBF";
    const int lines = int(random() % 12);
    for (int i = 0; i < lines; ++i) {
        file += kLines[random() % std::size(kLines)];
        if (i + 1 < lines || random() % 3)
            file += kEnds[random() % std::size(kEnds)];
    }
    if (random() % 10 == 0)
        file += QByteArray(200, 'n') + "=long name\r\n";
    if (form == 1 || form == 2) {
        // The text as a UTF-16 file, when it is valid UTF-8.
        if (!IsValidUtf8(file))
            return file;
        QStringEncoder encoder(form == 1 ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::WriteBom);
        return encoder.encode(QString::fromUtf8(file));
    }
    return file;
}

} // namespace

// Any series of writes, erases and reads on any file gives, read for read
// and byte for byte, what the byte-wise functions give: the document is only
// a faster way to the same file.
TEST(ProfileDocument, EverySeriesGivesWhatTheByteWiseFunctionsGive)
{
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        std::mt19937 random(seed);
        const QByteArray file = RandomFile(random);
        SCOPED_TRACE(testing::Message()
                     << "seed " << seed << " file " << file.toPercentEncoding().constData());
        Reference reference(file);
        ProfileDocument document(file);
        ASSERT_EQ(document.encoding(), reference.encoding());
        const int steps = 1 + int(random() % 10);
        for (int step = 0; step < steps; ++step) {
            const QString section = S(kSections[random() % std::size(kSections)]);
            const QString key = S(kKeys[random() % std::size(kKeys)]);
            switch (random() % 5) {
            case 0:
                reference.write(section, QString(), QString());
                document.write(section, QString(), QString());
                break;
            case 1:
                reference.write(section, key, QString());
                document.write(section, key, QString());
                break;
            case 2:
                ASSERT_EQ(document.read(section, key, S("<d>")), reference.read(section, key, S("<d>")))
                    << "step " << step;
                ASSERT_EQ(document.hasKey(section, key), reference.read(section, key, S("\n")) != S("\n"));
                break;
            default: {
                const QString value = S(kValues[random() % std::size(kValues)]);
                reference.write(section, key, value);
                document.write(section, key, value);
                break;
            }
            }
        }
        const QByteArray expected = reference.bytes();
        ASSERT_EQ(document.bytes().toPercentEncoding(), expected.toPercentEncoding());
        ASSERT_EQ(document.encoding(), reference.encoding());
        // What is stored reads back as the series left it.
        for (const char *section : kSections) {
            for (const char *key : kKeys)
                ASSERT_EQ(ProfileDocument(expected).read(S(section), S(key), S("<d>")),
                          document.read(S(section), S(key), S("<d>")));
        }
    }
}

// A UTF-16 file is read as its text and written back as UTF-16, its mark and
// byte order kept, whatever is written into it.
TEST(ProfileDocument, AUtf16FileStaysUtf16)
{
    for (const auto order : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        SCOPED_TRACE(int(order));
        QStringEncoder encoder(order, QStringConverter::Flag::WriteBom);
        const QByteArray file =
            encoder.encode(S("[TMainForm]\r\nSizeEdit_Value=12\r\n[Andere]\r\nx=\xC3\xA4\r\n"));
        ProfileDocument document(file);
        EXPECT_EQ(document.encoding(),
                  order == QStringConverter::Utf16LE ? ProfileEncoding::Utf16Le : ProfileEncoding::Utf16Be);
        EXPECT_EQ(document.read(S("tmainform"), S("sizeedit_value"), S("d")), S("12"));
        EXPECT_EQ(document.read(S("Andere"), S("x"), S("d")), S("\xC3\xA4"));
        document.write(S("TMainForm"), S("SizeEdit_Value"), S("14"));
        document.write(S("SampleMemo_Lines"), S("Item0"), S("\xD0\x96 \xF0\x9F\x98\x80"));
        QStringEncoder again(order, QStringConverter::Flag::WriteBom);
        EXPECT_EQ(document.bytes(),
                  again.encode(S("[TMainForm]\r\nSizeEdit_Value=14\r\n[Andere]\r\nx=\xC3\xA4\r\n"
                                 "[SampleMemo_Lines]\r\nItem0=\xD0\x96 \xF0\x9F\x98\x80\r\n")));
    }
}

// Only well-formed UTF-16 behind its mark is UTF-16; anything else keeps
// being read as before, so no file of another kind is turned into text it
// never held.
TEST(ProfileDocument, OnlyWellFormedUtf16IsUtf16)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        ProfileEncoding expected;
    } cases[] = {
        {"LittleEndian", QByteArray("\xFF\xFE[\0S\0]\0", 8), ProfileEncoding::Utf16Le},
        {"BigEndian", QByteArray("\xFE\xFF\0[\0S\0]", 8), ProfileEncoding::Utf16Be},
        {"OddSize", QByteArray("\xFF\xFE[\0S", 5), ProfileEncoding::Cp1252},
        {"LoneHighSurrogate", QByteArray("\xFF\xFE\x00\xD8[\0", 6), ProfileEncoding::Cp1252},
        {"LoneLowSurrogate", QByteArray("\xFF\xFE\x00\xDC", 4), ProfileEncoding::Cp1252},
        {"SurrogatePair", QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6), ProfileEncoding::Utf16Le},
        {"NoMark", QByteArray("[\0S\0]\0", 6), ProfileEncoding::Cp1252},
        {"MarkAlone", QByteArray("\xFF\xFE", 2), ProfileEncoding::Utf16Le},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProfileDetectEncoding(c.bytes), c.expected);
        EXPECT_EQ(ProfileDocument(c.bytes).bytes(), c.bytes); // nothing written, nothing changed
    }
}

// The merge of two writers moves a section's key lines as they stand.
TEST(ProfileDocument, KeyLinesMoveAsTheyStand)
{
    ProfileDocument from(QByteArray("[S]\r\n;note\r\nCount=2\r\nItem0= a \r\nItem1\r\n[T]\r\nk=1"));
    EXPECT_EQ(from.keyLines(S("s")), (std::vector<QByteArray>{"Count=2", "Item0= a "}));
    EXPECT_TRUE(from.keyLines(S("missing")).empty());
    ProfileDocument to(QByteArray("[T]\r\nk=1"));
    to.appendKeyLines(S("S"), from.keyLines(S("S")));
    to.appendKeyLines(S("T"), {"j=2"});
    EXPECT_EQ(to.bytes(), QByteArray("[T]\r\nk=1\r\nj=2\r\n[S]\r\nCount=2\r\nItem0= a \r\n"));
    EXPECT_EQ(to.read(S("S"), S("Item0"), S("d")), S("a"));
}
