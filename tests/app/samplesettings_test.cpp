// SPDX-License-Identifier: MIT
#include "app/samplesettings.h"
#include "fakewindow.h"
#include "platform/profile/inifile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Checks how the sample text and the list choices are written to a profile file and read back. The
// plain tests call the line count and the list lookup directly. The fixture tests go through a
// TIniFile in a temporary folder and compare both the restored text and the raw bytes on disk. A
// text is split into lines first and handed over together with its first 255 characters, and it
// comes back joined by CR LF. Tests that look at exact bytes delete the file first, so that
// nothing from an earlier save remains in it.
QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList MemoLines(const QString &text)
{
    // CR LF becomes LF before the split; otherwise a CR would stay at the end of a line.
    // "a\r\nb\r\n" gives "a", "b" and an empty last line.
    QString t = text;
    t.replace(S("\r\n"), S("\n"));
    return t.split(QLatin1Char('\n'));
}

TEST(SampleMemoSaveCount, EmptyLastLineCountsOnlyAfterALineFeed)
{
    const struct
    {
        const char *text;
        int count;
    } cases[] = {{"", 0},        {"abc", 1}, {"abc\n", 2},     {"a\n\nb", 3},
                 {"abc\n\n", 3}, {"\n", 2},  {"a\r\nb\r\n", 3}};
    for (const auto &c : cases) {
        const QString text = S(c.text);
        EXPECT_EQ(SampleMemoSaveCount(MemoLines(text), text.left(255)), c.count) << c.text;
    }
    // Only the first 255 characters decide about the line feed.
    const QString longText = QString(300, QLatin1Char('x')) + QLatin1Char('\n');
    // The split gives two lines here, but the line feed is character 301, so the cut text does not
    // end in one and the empty last line is not counted.
    EXPECT_EQ(SampleMemoSaveCount(MemoLines(longText), longText.left(255)), 1);
}

TEST(ListChoiceIndex, FirstMatchIgnoringCaseElseDefault)
{
    const QStringList charsets = {S("ANSI_CHARSET"),     S("DEFAULT_CHARSET"), S("SYMBOL_CHARSET"),
                                  S("SHIFTJIS_CHARSET"), S("HANGEUL_CHARSET"), S("CHINESEBIG5_CHARSET"),
                                  S("OEM_CHARSET")};
    EXPECT_EQ(ListChoiceIndex(charsets, S("oem_charset"), 1), 6);
    EXPECT_EQ(ListChoiceIndex(charsets, S("255"), 1), 1);
    EXPECT_EQ(ListChoiceIndex(charsets, S(""), 1), 1);
    // Both items match when case is ignored, and the lower index wins over the exact spelling.
    EXPECT_EQ(ListChoiceIndex({S("A"), S("a")}, S("a"), 5), 0);
}

class SampleTextTest : public ::testing::Test
{
protected:
    QString fileName() const { return m_dir.filePath(QStringLiteral("kvfont16.ini")); }
    void writeFile(const QByteArray &contents) const
    {
        QFile file(fileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }
    QByteArray bytes() const
    {
        QFile file(fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Saves `text` as the main window does and reads it back.
    QString roundTrip(const QString &text)
    {
        // Saving and restoring share one TIniFile object; the tests look at the file itself
        // through bytes().
        TIniFile ini(fileName());
        SaveSampleText(ini, MemoLines(text), text.left(255));
        return RestoreSampleText(ini);
    }

    QTemporaryDir m_dir;
};

TEST_F(SampleTextTest, SavedLinesAndWhatComesBack)
{
    // Count=0 restores the default text, not an empty one. Blanks and quotes go into the file as
    // typed, and the outer ones are lost on reading.
    const struct
    {
        const char *text;
        QByteArray section;
        const char *restored;
    } cases[] = {
        {"", "[SampleMemo_Lines]\r\nCount=0\r\n", "Dies ist ein Beispiel-Text!"},
        {"abc\n", "[SampleMemo_Lines]\r\nCount=2\r\nItem0=abc\r\nItem1=\r\n", "abc\r\n"},
        {"a\n\nb", "[SampleMemo_Lines]\r\nCount=3\r\nItem0=a\r\nItem1=\r\nItem2=b\r\n", "a\r\n\r\nb"},
        {"  a  \n\"b\"\n'c'", "[SampleMemo_Lines]\r\nCount=3\r\nItem0=  a  \r\nItem1=\"b\"\r\nItem2='c'\r\n",
         "a\r\nb\r\nc"},
    };
    for (const auto &c : cases) {
        QFile::remove(fileName());
        EXPECT_EQ(roundTrip(S(c.text)), S(c.restored)) << c.text;
        EXPECT_EQ(bytes(), c.section) << c.text;
    }
}

TEST_F(SampleTextTest, LongTextIsCutAt255WithLineBreaksCountingTwo)
{
    const QString line(100, QLatin1Char('x'));
    const QString text = line + QLatin1Char('\n') + line + QLatin1Char('\n') + line;
    const QString back = roundTrip(text);
    // The three lines with two CR LF pairs make 304 characters, so the third line keeps 255 - 204
    // = 51 of its 100.
    EXPECT_EQ(back.size(), 255);
    EXPECT_EQ(back, QString(line + S("\r\n") + line + S("\r\n") + line).left(255));
    // A single line longer than 255 is saved cut.
    QFile::remove(fileName());
    EXPECT_EQ(roundTrip(QString(300, QLatin1Char('y'))), QString(255, QLatin1Char('y')));
}

TEST_F(SampleTextTest, CountDecidesTheNumberOfLines)
{
    // Item0 is read even when the count is zero, negative or no number. A count beyond the items
    // adds empty lines, and 65538 acts as 65538 - 65536 = 2.
    const struct
    {
        const char *count;
        const char *restored;
    } cases[] = {{"5", "eins\r\nzwei\r\n\r\n\r\n"},
                 {"0", "eins"},
                 {"-3", "eins"},
                 {"", "eins\r\nzwei"},
                 {"abc", "eins"},
                 {"65538", "eins\r\nzwei"},
                 {"0x2", "eins\r\nzwei"}};
    for (const auto &c : cases) {
        QByteArray file = "[SampleMemo_Lines]\r\nItem0=eins\r\nItem1=zwei\r\n";
        // The empty entry stands for a plain Count=2, the case the odd spellings are compared
        // with.
        if (*c.count)
            file += QByteArray("Count=") + c.count + "\r\n";
        else
            file += "Count=2\r\n";
        writeFile(file);
        EXPECT_EQ(RestoreSampleText(TIniFile(fileName())), S(c.restored)) << c.count;
    }
    // The largest count costs no more than a full text.
    writeFile("[SampleMemo_Lines]\r\nCount=32767\r\n");
    const QString full = RestoreSampleText(TIniFile(fileName()));
    // The missing Item0 gives the default text of 27 characters, and 114 line breaks of two
    // characters fill it up to 255.
    EXPECT_EQ(full.size(), 255);
    EXPECT_TRUE(full.startsWith(S("Dies ist ein Beispiel-Text!\r\n\r\n")));
}

TEST_F(SampleTextTest, TextOutside1252SurvivesTheFile)
{
    const QString text =
        S("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x98\x80\n"
          "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC \xE2\x82\xAC\xC3\xA4\n"
          "\xE4\xB8\xAD\xE6\x96\x87 \xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA");
    TIniFile ini(fileName());
    ini.WriteString(S("TMainForm"), S("SizeEdit_Value"), S("12"));
    SaveListChoice(ini, S("CharSet"), S("DEFAULT_CHARSET"));
    SaveSampleText(ini, MemoLines(text), text.left(255));
    QString expected = text;
    expected.replace(S("\n"), S("\r\n"));
    EXPECT_EQ(RestoreSampleText(ini), expected);
    EXPECT_EQ(ini.ReadInteger(S("TMainForm"), S("SizeEdit_Value"), 0), 12);
    // The fallback index is 0, so 1 proves that the stored name was found.
    EXPECT_EQ(RestoreListChoice(ini, S("CharSet"), {S("ANSI_CHARSET"), S("DEFAULT_CHARSET")}, S("x"), 0), 1);
    // A 1252 text keeps the file in 1252.
    QFile::remove(fileName());
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows it.
    roundTrip(S("Gr\xC3\xBC\xC3\x9F"
                "e \xE2\x82\xAC"));
    EXPECT_EQ(bytes(), QByteArray("[SampleMemo_Lines]\r\nCount=1\r\nItem0=Gr\xFC\xDF"
                                  "e \x80\r\n"));
}

} // namespace
