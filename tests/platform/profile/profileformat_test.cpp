// SPDX-License-Identifier: MIT
#include "platform/profile/profileformat.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <optional>

using namespace kv;

namespace {

// Turns the UTF-8 escapes of the case tables into text; the files in those tables stay raw bytes,
// since their encoding is what is tested.
QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// One file given as raw bytes, one lookup in it and the answer. The name becomes part of the gtest
// name, so it must be unique and hold only letters and digits.
struct ReadCase
{
    const char *name;
    QByteArray file;
    const char *section;
    const char *key;
    const char *expected; // nullptr: the default
};

class ProfileRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ProfileRead, FindsValueOrDefault)
{
    const ReadCase &c = GetParam();
    // This text occurs in no case's file, so an empty value can be told from a missing key, for
    // which the default comes back.
    const QString def = QStringLiteral("<default>");
    const QString value = ProfileReadString(c.file, S(c.section), S(c.key), def);
    EXPECT_EQ(value, c.expected ? S(c.expected) : def);
}

// The UTF-8 byte order mark. A file that starts with it is read as UTF-8; without it, the bytes
// must be valid UTF-8 throughout, or the whole file is read as 1252.
const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

// A section name runs to the last bracket of its line and is trimmed: "[ a]b ] junk" is "a]b". The
// encoding is one decision for the whole file: a lone FC in another key makes the bytes C3 BC of
// "Gr\xC3\xBC" read as two 1252 characters instead of one. Overlong forms, encoded surrogates and
// a sequence cut off by the end of the file count as invalid too.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileRead,
    ::testing::Values(
        ReadCase{"CrLf", "[S]\r\nk=v\r\n", "S", "k", "v"}, ReadCase{"LfOnly", "[S]\nk=v\n", "S", "k", "v"},
        ReadCase{"CrOnly", "[S]\rk=v\r", "S", "k", "v"},
        ReadCase{"MixedEnds", "[A]\rx=1\n[S]\r\nk=v", "S", "k", "v"},
        ReadCase{"NamesIgnoreCase", "[sEcT]\nKEY=v\n", "Sect", "key", "v"},
        ReadCase{"SectionToLastBracketTrimmed", "[ a]b ] junk\nk=v\n", "a]b", "k", "v"},
        ReadCase{"SectionWithoutBracket", "[S\nk=v\n", "S", "k", "v"},
        ReadCase{"IndentedHeader", "  \t[S]\nk=v\n", "S", "k", "v"},
        ReadCase{"FirstKeyWins", "[S]\nk=1\nk=2\n", "S", "k", "1"},
        ReadCase{"OnlyFirstSectionCounts", "[S]\nx=1\n[T]\n[s]\nk=2\n", "S", "k", nullptr},
        ReadCase{"KeyWithoutEquals", "[S]\nk\n", "S", "k", nullptr},
        ReadCase{"Comment", "[S]\n;k=v\n", "S", "k", nullptr},
        ReadCase{"IndentedComment", "[S]\n  ;k=v\n", "S", "k", nullptr},
        ReadCase{"BlanksAroundDropped", "[S]\n  k \t=  v w \t\n", "S", "k", "v w"},
        ReadCase{"DoubleQuotes", "[S]\nk=\"v\"\n", "S", "k", "v"},
        ReadCase{"SingleQuotes", "[S]\nk= 'v' \n", "S", "k", "v"},
        ReadCase{"BlanksInsideQuotesKept", "[S]\nk=\" v \"\n", "S", "k", " v "},
        ReadCase{"UnmatchedQuotesKept", "[S]\nk=\"v'\n", "S", "k", "\"v'"},
        ReadCase{"LoneQuoteKept", "[S]\nk=\"\n", "S", "k", "\""},
        ReadCase{"OnlyOnePairStripped", "[S]\nk=\"\"v\"\"\n", "S", "k", "\"v\""},
        ReadCase{"EmptyValueIsNotMissing", "[S]\nk=\n", "S", "k", ""},
        ReadCase{"EqualsInValue", "[S]\nk=a=b\n", "S", "k", "a=b"},
        ReadCase{"KeyBeforeAnySection", "k=v\n[S]\n", "S", "k", nullptr},
        ReadCase{"MissingSection", "[T]\nk=v\n", "S", "k", nullptr},
        ReadCase{"EmptyFile", "", "S", "k", nullptr},
        ReadCase{"BlankLinesBetween", "\n\n[S]\n\n\nk=v\n\n", "S", "k", "v"},
        ReadCase{"Cp1252", "[S]\nk=\x80\xE4\x9F\n", "S", "k", "\xE2\x82\xAC\xC3\xA4\xC5\xB8"},
        ReadCase{"Cp1252Names", "[\xC4]\n\xE4=v\n", "\xC3\x84", "\xC3\xA4", "v"},
        ReadCase{"Utf8WithMark", kBom + "[S]\nk=\xD0\x96\xF0\x9F\x98\x80\n", "S", "k",
                 "\xD0\x96\xF0\x9F\x98\x80"},
        ReadCase{"MarkAloneIsEmpty", kBom, "S", "k", nullptr},
        ReadCase{"Utf8WithoutMark",
                 "[S]\nk=Gr\xC3\xBC\xC3\x9F"
                 "e\n",
                 "S", "k",
                 "Gr\xC3\xBC\xC3\x9F"
                 "e"},
        ReadCase{"Utf8WithoutMarkNames", "[\xC3\x84]\n\xC3\xA4=v\n", "\xC3\x84", "\xC3\xA4", "v"},
        ReadCase{"OneInvalidSequenceMakesIt1252", "[S]\nk=Gr\xC3\xBC\nx=\xFC\n", "S", "k",
                 "Gr\xC3\x83\xC2\xBC"},
        ReadCase{"OverlongFormIs1252", "[S]\nk=\xC0\xAF\n", "S", "k", "\xC3\x80\xC2\xAF"},
        ReadCase{"SurrogateInUtf8Is1252", "[S]\nk=\xED\xA0\x80\n", "S", "k", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        ReadCase{"TruncatedSequenceAtTheEndIs1252", "[S]\nk=\xC3", "S", "k", "\xC3\x83"},
        ReadCase{"NoBreakSpaceIn1252",
                 "[S]\nk=a\xA0"
                 "b\n",
                 "S", "k",
                 "a\xC2\xA0"
                 "b"},
        ReadCase{"NoBreakSpaceInUtf8",
                 "[S]\nk=a\xC2\xA0"
                 "b\n",
                 "S", "k",
                 "a\xC2\xA0"
                 "b"}),
    [](const ::testing::TestParamInfo<ReadCase> &p) { return std::string(p.param.name); });

TEST(ProfileRead, ValuesAndDefaultsAreCutAt255)
{
    // The quotes are stripped before the cut. In the other order the result would begin with a
    // quote and hold only 254 x.
    const QByteArray file = "[S]\nk=\"" + QByteArray(300, 'x') + "\"\n";
    EXPECT_EQ(ProfileReadString(file, S("S"), S("k"), QString()), QString(255, QLatin1Char('x')));
    // The caller's default is held to the same limit as a value from the file.
    EXPECT_EQ(ProfileReadString(file, S("S"), S("missing"), QString(300, QLatin1Char('d'))),
              QString(255, QLatin1Char('d')));
    // UTF-8 counts characters, not bytes.
    QString cyrillic;
    // U+0416 takes two bytes in UTF-8, so the 300 characters are 600 bytes. A cut at 255 bytes
    // would leave 127 characters and half of another.
    for (int i = 0; i < 300; ++i)
        cyrillic += QChar(0x0416);
    const QByteArray utf8File = kBom + "[S]\nk=" + cyrillic.toUtf8() + "\n";
    EXPECT_EQ(ProfileReadString(utf8File, S("S"), S("k"), QString()), cyrillic.left(255));
}

TEST(ProfileRead, NamesAreCutAt127)
{
    const QString longKey(130, QLatin1Char('k'));
    // The key of 130 characters is cut to 127 when it is written, and the lookup below cuts its
    // key in the same way, so a program that uses a long name still finds its value.
    const QByteArray written = ProfileWriteString(QByteArray(), S("S"), longKey, S("v"));
    EXPECT_EQ(written, "[S]\r\n" + QByteArray(127, 'k') + "=v\r\n");
    EXPECT_EQ(ProfileReadString(written, S("S"), longKey, QString()), S("v"));
    // A name in the file longer than 127 can never match.
    const QByteArray handEdited = "[S]\n" + QByteArray(130, 'k') + "=v\n";
    // The asked name is cut to 127 but the one in the file keeps its 130 characters, so the two
    // differ.
    EXPECT_EQ(ProfileReadString(handEdited, S("S"), longKey, S("d")), S("d"));
}

// One write with the complete file before and after it, so any byte changed beside the target
// shows up.
struct WriteCase
{
    const char *name;
    QByteArray before;
    const char *section;
    const char *key;   // nullptr: erase the section
    const char *value; // nullptr: remove the key
    QByteArray after;
};

class ProfileWrite : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(ProfileWrite, ChangesOnlyWhatItWrites)
{
    const WriteCase &c = GetParam();
    // ProfileWriteString tells null from empty: a null key erases the section and a null value
    // removes the key. S("") would be empty but not null and would store an empty value.
    const QString key = c.key ? S(c.key) : QString();
    const QString value = c.value ? S(c.value) : QString();
    EXPECT_EQ(ProfileWriteString(c.before, S(c.section), key, value), c.after);
}

// A new key goes after the section's last key, before blank lines and comments that follow. A bare
// "k" is no key, so there the new line goes right after the header. A replaced line is written
// anew, "K = 1" becoming "k=2". New lines end in CR LF whatever the others use. In "a\r\n[T]" each
// of CR and LF becomes a blank, or the value would start a section of its own. Erasing takes
// everything up to the next header, comments included, and does so for each section of that name.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileWrite,
    ::testing::Values(
        WriteCase{"NewFile", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        WriteCase{"ReplaceInPlace", "[S]\r\na=1\r\nk=old\r\nb=2\r\n", "S", "k", "new",
                  "[S]\r\na=1\r\nk=new\r\nb=2\r\n"},
        WriteCase{"ReplaceIgnoresCase", "[s]\r\nK = 1\r\n", "S", "k", "2", "[s]\r\nk=2\r\n"},
        WriteCase{"NewKeyAfterLastKey", "[S]\r\na=1\r\n\r\n;c\r\n[T]\r\nx=1\r\n", "S", "b", "2",
                  "[S]\r\na=1\r\nb=2\r\n\r\n;c\r\n[T]\r\nx=1\r\n"},
        WriteCase{"NewKeyInEmptySection", "[S]\r\n[T]\r\n", "S", "k", "v", "[S]\r\nk=v\r\n[T]\r\n"},
        WriteCase{"NewKeyAfterUnterminatedLine", "[S]\r\na=1", "S", "b", "2", "[S]\r\na=1\r\nb=2\r\n"},
        WriteCase{"NewSectionAtEnd", "[T]\r\nx=1\r\n", "S", "k", "v", "[T]\r\nx=1\r\n[S]\r\nk=v\r\n"},
        WriteCase{"NewSectionAfterUnterminatedLine", "[T]\r\nx=1", "S", "k", "v",
                  "[T]\r\nx=1\r\n[S]\r\nk=v\r\n"},
        WriteCase{"OtherLineEndsKept", "[S]\na=1\rc=3\n", "S", "b", "2", "[S]\na=1\rc=3\nb=2\r\n"},
        WriteCase{"CommentsAndBlanksKept", ";top\r\n\r\n[S]\r\n;x\r\nk=1\r\n", "S", "k", "2",
                  ";top\r\n\r\n[S]\r\n;x\r\nk=2\r\n"},
        WriteCase{"FirstSectionTakesTheKey", "[S]\r\na=1\r\n[S]\r\nk=2\r\n", "S", "k", "3",
                  "[S]\r\na=1\r\nk=3\r\n[S]\r\nk=2\r\n"},
        WriteCase{"LineWithoutEqualsIsNoKey", "[S]\r\nk\r\n", "S", "k", "v", "[S]\r\nk=v\r\nk\r\n"},
        WriteCase{"LineBreaksInValueBecomeBlanks", "", "S", "k", "a\r\n[T]", "[S]\r\nk=a  [T]\r\n"},
        WriteCase{"EraseSection", "[A]\r\nx=1\r\n[S]\r\nk=v\r\n;c\r\n\r\n[B]\r\ny=2\r\n", "s", nullptr,
                  nullptr, "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        WriteCase{"EraseEveryCopy", "[S]\r\na=1\r\n[A]\r\n[S]\r\nb=2\r\n", "S", nullptr, nullptr, "[A]\r\n"},
        WriteCase{"EraseMissingSection", "[A]\r\nx=1\r\n", "S", nullptr, nullptr, "[A]\r\nx=1\r\n"},
        WriteCase{"RemoveKey", "[S]\r\na=1\r\nk=2\r\nb=3\r\n", "S", "k", nullptr, "[S]\r\na=1\r\nb=3\r\n"}),
    [](const ::testing::TestParamInfo<WriteCase> &p) { return std::string(p.param.name); });

// One write of key k in section S and the bytes expected from it; the bytes show which form the
// file ended up in.
struct FormCase
{
    const char *name;
    QByteArray before;
    const char *value; // written as S/k
    QByteArray after;
};

// Each write keeps the file's form, unless the bytes would then read in
// another form than they were written in.
TEST(ProfileEncoding, WritesKeepTheFormOrChangeItOnlyToStayReadable)
{
    const FormCase cases[] = {
        {"NoBreakSpaceStays1252", "[S]\r\nk=1\r\n",
         "a\xC2\xA0"
         "b",
         "[S]\r\nk=a\xA0"
         "b\r\n"},
        {"Utf8WithoutMarkStaysWithoutMark", "[A]\r\nx=\xC3\xA4\r\n", "\xD0\x96",
         "[A]\r\nx=\xC3\xA4\r\n[S]\r\nk=\xD0\x96\r\n"},
        {"Utf8WithoutMarkWrites1252TextAsUtf8", "[A]\r\nx=\xC3\xA4\r\n", "\xC3\xBC",
         "[A]\r\nx=\xC3\xA4\r\n[S]\r\nk=\xC3\xBC\r\n"},
        // 1252 text whose bytes happen to be UTF-8 would read back changed.
        {"1252BytesThatLookLikeUtf8GetTheMark", "[S]\r\nk=1\r\n", "\xC3\x83\xC2\xA9",
         kBom + "[S]\r\nk=\xC3\x83\xC2\xA9\r\n"},
        {"ReplacingTheOnlyInvalidByteGetsTheMark", "[A]\r\nx=\xC3\xA9\r\n[S]\r\nk=\xFC\r\n", "1",
         kBom + "[A]\r\nx=\xC3\x83\xC2\xA9\r\n[S]\r\nk=1\r\n"},
    };
    for (const FormCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray after = ProfileWriteString(c.before, S("S"), S("k"), S(c.value));
        EXPECT_EQ(after, c.after);
        // Whatever form was chosen, the value must read back as it was given.
        EXPECT_EQ(ProfileReadString(after, S("S"), S("k"), QString()), S(c.value));
    }
}

// A series of writes on one buffer decides the form once, at the end: an
// erased section may take the byte that made the rest read as 1252.
TEST(ProfileEncoding, ASeriesOfWritesKeepsTheFormItStartedIn)
{
    // FC is the only byte that makes this file 1252; without the section [S] the rest is valid
    // UTF-8.
    const QByteArray file = "[A]\r\nx=\xC3\xA9\r\n[S]\r\nk=\xFC\r\n";
    // The form is detected once and then handed to each call. Detecting it anew after the erase
    // would give UTF-8, and the next write would use the wrong form.
    ProfileEncoding encoding = ProfileDetectEncoding(file);
    ASSERT_EQ(encoding, ProfileEncoding::Cp1252);
    QByteArray bytes = ProfileWriteString(file, encoding, S("S"), QString(), QString());
    // This puts FC back, so at the end the bytes are recognised as 1252 again and
    // ProfileFinishWrites leaves them as they are.
    bytes = ProfileWriteString(bytes, encoding, S("S"), S("k"), S("\xC3\xBC"));
    EXPECT_EQ(encoding, ProfileEncoding::Cp1252);
    EXPECT_EQ(bytes, "[A]\r\nx=\xC3\xA9\r\n[S]\r\nk=\xFC\r\n");
    const QByteArray stored = ProfileFinishWrites(bytes, encoding);
    EXPECT_EQ(stored, bytes);
    EXPECT_EQ(ProfileReadString(stored, S("A"), S("x"), QString()), S("\xC3\x83\xC2\xA9"));

    // Here nothing brings an invalid byte back. ProfileFinishWrites converts the file to UTF-8
    // with the mark and updates the caller's encoding, so that x still reads as the same two
    // characters.
    QByteArray erased = ProfileWriteString(file, encoding, S("S"), QString(), QString());
    const QByteArray finished = ProfileFinishWrites(erased, encoding);
    EXPECT_EQ(encoding, ProfileEncoding::Utf8WithMark);
    EXPECT_EQ(ProfileReadString(finished, S("A"), S("x"), QString()), S("\xC3\x83\xC2\xA9"));
}

// The euro sign and the a with diaeresis become the single bytes 80 and E4. A sequence cannot
// start with 80 in UTF-8, so the file needs no mark to be read as 1252.
TEST(ProfileEncoding, TextIn1252StaysIn1252)
{
    const QByteArray file = ProfileWriteString(QByteArray(), S("S"), S("k"), S("\xE2\x82\xAC\xC3\xA4"));
    EXPECT_EQ(file, QByteArray("[S]\r\nk=\x80\xE4\r\n"));
}

TEST(ProfileEncoding, TextOutside1252TurnsTheFileIntoUtf8Once)
{
    // E4 opens a three-byte sequence in UTF-8, but 80 is followed by CR, so the file is 1252.
    const QByteArray before = "[A]\r\nx=\xE4\x80\r\n";
    const QString russian = S("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x98\x80");
    const QByteArray after = ProfileWriteString(before, S("S"), S("k"), russian);
    // The form holds for the whole file, so the old value in [A] is re-encoded too: E4 becomes C3
    // A4 and 80 becomes E2 82 AC.
    EXPECT_EQ(after, kBom + "[A]\r\nx=\xC3\xA4\xE2\x82\xAC\r\n[S]\r\nk=" + russian.toUtf8() + "\r\n");
    EXPECT_EQ(ProfileReadString(after, S("S"), S("k"), QString()), russian);
    EXPECT_EQ(ProfileReadString(after, S("A"), S("x"), QString()), S("\xC3\xA4\xE2\x82\xAC"));
    // Later writes keep the form, also of text that 1252 could hold.
    const QByteArray again = ProfileWriteString(after, S("A"), S("x"), S("\xC3\xA4"));
    // The mark stays although each later text is chosen freely; going back to 1252 would lose the
    // Russian value.
    EXPECT_TRUE(again.startsWith(kBom));
    EXPECT_EQ(ProfileReadString(again, S("A"), S("x"), QString()), S("\xC3\xA4"));
    EXPECT_EQ(ProfileReadString(again, S("S"), S("k"), QString()), russian);
}

TEST(ProfileEncoding, Every1252ByteSurvives)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // The size is passed along because the first byte is 0 and would end a C string at once.
    const QString text = Cp1252ToString(all.constData(), all.size());
    EXPECT_TRUE(Cp1252CanEncode(text));
    // The mapping must work both ways for all 256 bytes, also for the few to which code page 1252
    // assigns no character.
    EXPECT_EQ(StringToCp1252(text), all);
    // A hand-edited value with every byte outlives a write of another key,
    // also when that write turns the file into UTF-8.
    QByteArray value;
    // Bytes below 0x20 are left out because CR and LF among them would end the line.
    for (int b = 0x20; b < 256; ++b)
        value.append(char(b));
    // The angle brackets keep the blank at the start of the value from being trimmed. With them
    // the value has 226 characters and stays under the limit of 255.
    const QByteArray file = "[S]\r\nk=<" + value + ">\r\n";
    const QString expected = S("<") + Cp1252ToString(value.constData(), value.size()) + S(">");
    const QByteArray plain = ProfileWriteString(file, S("S"), S("o"), S("1"));
    // The file must be kept byte for byte, with the new key added behind it.
    EXPECT_TRUE(plain.startsWith(file));
    // U+0416 has no byte in 1252, so this write converts the whole file, and the untouched value
    // must still read the same.
    const QByteArray utf8 = ProfileWriteString(file, S("S"), S("o"), S("\xD0\x96"));
    EXPECT_EQ(ProfileReadString(utf8, S("S"), S("k"), QString()), expected);
}

TEST(ProfileEncoding, C1ControlsWithoutA1252ByteNeedUtf8)
{
    // Byte 80 is the euro sign in 1252, which leaves U+0080 without a byte. Byte 81 has no
    // character assigned and stands for U+0081 itself.
    EXPECT_FALSE(Cp1252CanEncode(QString(QChar(0x0080))));
    EXPECT_TRUE(Cp1252CanEncode(QString(QChar(0x0081))));
    const QString text(QChar(0x0080));
    // Storing the text as byte 80 would read back as a euro sign, so the file has to become UTF-8.
    const QByteArray file = ProfileWriteString(QByteArray(), S("S"), S("k"), text);
    EXPECT_TRUE(file.startsWith(kBom));
    EXPECT_EQ(ProfileReadString(file, S("S"), S("k"), QString()), text);
}

struct IntCase
{
    const char *text;
    // Empty when the text is not accepted as a number, which differs from a valid 0.
    std::optional<qint32> expected;
};

TEST(ProfileStrToInt, DecimalAndDollarHex)
{
    // Leading blanks are allowed, but not tabs or trailing blanks, and a sign comes before the
    // dollar. The range is checked with the sign: $80000000 is too large, -$80000000 is the
    // smallest qint32. That value is written as -2147483647 - 1 because 2147483648 does not fit an
    // int. The form 0x10 is refused here, though TIniFile::ReadInteger reads it as 16.
    const IntCase cases[] = {{"0", 0},
                             {"12", 12},
                             {"-5", -5},
                             {"+7", 7},
                             {"   42", 42},
                             {"007", 7},
                             {"$10", 16},
                             {"$ff", 255},
                             {"$FF", 255},
                             {"-$10", -16},
                             {"2147483647", 2147483647},
                             {"-2147483648", -2147483647 - 1},
                             {"$7FFFFFFF", 2147483647},
                             {"-$80000000", -2147483647 - 1},
                             {"2147483648", std::nullopt},
                             {"-2147483649", std::nullopt},
                             {"$80000000", std::nullopt},
                             {"$FFFFFFFF", std::nullopt},
                             {"99999999999999999999999", std::nullopt},
                             {"", std::nullopt},
                             {"   ", std::nullopt},
                             {"abc", std::nullopt},
                             {"12a", std::nullopt},
                             {"$", std::nullopt},
                             {"-", std::nullopt},
                             {"0x10", std::nullopt},
                             {"1 ", std::nullopt},
                             {"- 1", std::nullopt},
                             {"$-1", std::nullopt},
                             {"1.5", std::nullopt},
                             {"\t1", std::nullopt}};
    for (const IntCase &c : cases)
        EXPECT_EQ(ProfileStrToInt(S(c.text)), c.expected) << c.text;
}

TEST(ProfileMalformed, JunkGivesDefaultsWithoutCrashing)
{
    QByteArray junk(64 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator rng(4711);
    for (char &c : junk)
        c = char(rng.bounded(256));
    // Makes sure that at least one NUL is among the bytes, near the start.
    junk[100] = '\0';
    // The junk is read both without and with the mark, which announces UTF-8 that the bytes do not
    // hold. The other two files are a single line of a megabyte: a header without a closing
    // bracket, and a line of equals signs.
    for (const QByteArray &file :
         {junk, QByteArray(kBom + junk), QByteArray(1 << 20, '['), QByteArray(1 << 20, '=')}) {
        // Whatever the bytes, a read gives a value no longer than 255 or the default.
        const QString value = ProfileReadString(file, S("S"), S("k"), S("d"));
        EXPECT_LE(value.size(), 255);
        // After a write the key must be found even in such a file, so the new lines have to stand
        // where the reader looks for them.
        const QByteArray written = ProfileWriteString(file, S("S"), S("k"), S("v"));
        EXPECT_EQ(ProfileReadString(written, S("S"), S("k"), S("d")), S("v"));
    }
}

TEST(ProfileMalformed, LongLinesAndNoSections)
{
    // One line of this length is tried in turn as a line without a key, as a key, as a value and
    // as a section name.
    const QByteArray megabyte(1 << 20, 'a');
    EXPECT_EQ(ProfileReadString("k=v\nx=y\n", S("S"), S("k"), S("d")), S("d"));
    EXPECT_EQ(ProfileReadString("[S]\n" + megabyte + "\nk=v\n", S("S"), S("k"), S("d")), S("v"));
    // A name of a megabyte matches nothing, and the search goes on to the next line.
    EXPECT_EQ(ProfileReadString("[S]\n" + megabyte + "=v\nk=w\n", S("S"), S("k"), S("d")), S("w"));
    EXPECT_EQ(ProfileReadString("[S]\nk=" + megabyte + "\n", S("S"), S("k"), S("d")),
              QString(255, QLatin1Char('a')));
    // The key under the long section name must not be taken for that of [S].
    EXPECT_EQ(ProfileReadString("[" + megabyte + "]\nk=v\n[S]\nk=w", S("S"), S("k"), S("d")), S("w"));
    // NUL bytes are characters like any other.
    EXPECT_EQ(ProfileReadString(QByteArray("[S]\nk=a\0b\n", 10), S("S"), S("k"), S("d")),
              QString::fromLatin1("a\0b", 3));
}

} // namespace
