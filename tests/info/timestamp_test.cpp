// SPDX-License-Identifier: MIT
// The packed file time and the time stamp label.
#include "info/timestamp.h"
#include "platform/vcl/qtprint.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// The formatting functions get this locale as an argument and the label gets it as the default, so
// the expected texts do not depend on the settings of the machine that runs the tests.
const QLocale kGerman(QLocale::German, QLocale::Germany);

// Pins the default locale for the label, which formats with it.
class GermanLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A default-constructed QLocale is a copy of the current default, so it has to be taken
        // before the next line replaces that default. Taken afterwards, TearDown would restore
        // German and leave it in force for later tests.
        m_saved = QLocale();
        QLocale::setDefault(kGerman);
    }
    void TearDown() override { QLocale::setDefault(m_saved); }

    QString fileWrittenAt(const QDateTime &when)
    {
        // The counter gives each call a new name, so one test can hold several files with
        // different times.
        const QString path = m_dir.filePath(QStringLiteral("stamp%1").arg(++m_count));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // QFile sets times only while the file is open. Nothing has been written, so close() has
        // no buffered data to flush that would move the modification time again.
        EXPECT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
        f.close();
        return path;
    }

    QLocale m_saved;
    QTemporaryDir m_dir;
    int m_count = 0;
};

QDateTime local(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

} // namespace

// The date fills the high word and the time the low word. For the first case, 19 << 9 | 12 << 5 |
// 31 is 10143 and 12 << 11 | 59 << 5 | 29 is 26493; 10143 * 65536 + 26493 gives 664758141. Seven
// bits of years from 1980 end at 2107, so 1979 and 2108 give -1. Late dates set the sign bit, so a
// negative value can be a good stamp and failure has to be tested as -1, not as less than zero.
TEST(DosDateTime, PacksAndUnpacks)
{
    const struct
    {
        QDateTime when;
        qint32 packed;
        QDateTime back;
    } cases[] = {
        {local(1999, 12, 31, 12, 59, 58), 664758141, local(1999, 12, 31, 12, 59, 58)},
        {local(1999, 12, 31, 12, 59, 59), 664758141,
         local(1999, 12, 31, 12, 59, 58)}, // seconds in steps of two
        {local(1980, 1, 1, 0, 0, 0), 0x00210000, local(1980, 1, 1, 0, 0, 0)},
        {local(2107, 12, 31, 23, 59, 59), qint32(0xFF9FBF7Du), local(2107, 12, 31, 23, 59, 58)},
        {local(1979, 12, 31, 23, 59, 59), -1, QDateTime()},
        {local(2108, 1, 1, 0, 0, 0), -1, QDateTime()},
        {QDateTime(), -1, QDateTime()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.when.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(PackDosDateTime(c.when), c.packed);
        // The failing cases unpack -1, whose month field is 15, and get an invalid QDateTime,
        // which compares equal to a default-constructed one.
        EXPECT_EQ(UnpackDosDateTime(c.packed), c.back);
    }
    // Fields that name no date or time.
    EXPECT_FALSE(UnpackDosDateTime(0).isValid());                               // month 0, day 0
    // The hour field has five bits and can hold up to 31, so 24 fits and must be refused by its
    // value. The date half is a valid 1 January 1980, leaving the hour as the only cause.
    EXPECT_FALSE(UnpackDosDateTime(qint32(0x00210000 | (24 << 11))).isValid()); // hour 24
    // 0x5E is 2 << 5 | 30: month and day are each in range, and only the calendar rules the pair
    // out.
    EXPECT_FALSE(UnpackDosDateTime(qint32(0x005E0000)).isValid());              // 30 February 1980
}

TEST(DosDateTime, GermanTexts)
{
    // A precondition on Qt's locale data: with another short date format, the texts below could
    // not match.
    ASSERT_EQ(kGerman.dateFormat(QLocale::ShortFormat), QStringLiteral("dd.MM.yy"));
    EXPECT_EQ(LongTimeFormat(kGerman), QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(FormatDosTimeStamp(664758141, kGerman), QStringLiteral("31.12.99 12:59:58"));
    // A time of midnight is left out, and the label shows the date alone.
    EXPECT_EQ(FormatDosTimeStamp(PackDosDateTime(local(2001, 5, 7, 0, 0, 0)), kGerman),
              QStringLiteral("07.05.01"));
    // One second past midnight is stored as midnight.
    EXPECT_EQ(FormatDosTimeStamp(PackDosDateTime(local(2001, 5, 7, 0, 0, 1)), kGerman),
              QStringLiteral("07.05.01"));
    // Two seconds is the smallest step the packed form can hold, so this is the first time of day
    // that appears.
    EXPECT_EQ(FormatDosTimeStamp(PackDosDateTime(local(2001, 5, 7, 0, 0, 2)), kGerman),
              QStringLiteral("07.05.01 00:00:02"));
    EXPECT_EQ(FormatDosTimeStamp(PackDosDateTime(local(2001, 5, 7, 8, 3, 7)), kGerman),
              QStringLiteral("07.05.01 08:03:06"));
    EXPECT_EQ(FormatDosTimeStamp(-1, kGerman), QString());
}

TEST(DosDateTime, ShortDateOfEachLocalesOwnFormat)
{
    // Day 24 cannot pass for a month, so swapped fields would show. The hour 8 tells padded from
    // unpadded formats, and the even second survives packing.
    const qint32 christmasEve = PackDosDateTime(local(2026, 12, 24, 8, 38, 46));
    const struct
    {
        QLocale locale;
        const char *text;
    } rows[] = {
        {QLocale::c(), "12/24/26 08:38:46"},
        {QLocale(QLocale::C, QLocale::AnyTerritory), "12/24/26 08:38:46"},
        {kGerman, "24.12.26 08:38:46"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12/24/26 8:38:46 AM"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(FormatDosTimeStamp(christmasEve, row.locale), QLatin1String(row.text))
            << row.locale.name().toStdString();
    EXPECT_EQ(ShortDateFormat(QLocale::c()), QStringLiteral("MM/dd/yy"));
}

TEST(DosDateTime, LongTimeFormatLosesOnlyTheZone)
{
    EXPECT_EQ(LongTimeFormat(QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("h:mm:ss AP"));
    EXPECT_EQ(FormatDosTimeStamp(664758141, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("12/31/99 12:59:58 PM"));
}

using TimeStampLabel = GermanLocale;

TEST_F(TimeStampLabel, ShowsTheFilesTime)
{
    const QString file = fileWrittenAt(local(1999, 12, 31, 12, 59, 58));
    ASSERT_EQ(FileDosTimeStamp(file), 664758141);
    TTimeStamp stamp;
    EXPECT_EQ(stamp.Display(), dtString);
    // The tests call SetDisplay after each SetFileName and read the caption only then.
    stamp.SetFileName(file);
    stamp.SetDisplay(dtNumber);
    EXPECT_EQ(stamp.text(), QStringLiteral("664758141"));
    stamp.SetDisplay(dtString);
    EXPECT_EQ(stamp.Display(), dtString);
    EXPECT_EQ(stamp.text(), QStringLiteral("31.12.99 12:59:58"));

    stamp.SetFileName(fileWrittenAt(local(2001, 3, 4, 0, 0, 0)));
    // The mode is already dtString here, so the caption has to follow the new file although the
    // mode does not change.
    stamp.SetDisplay(dtString);
    EXPECT_EQ(stamp.text(), QStringLiteral("04.03.01"));
    stamp.SetFileName(fileWrittenAt(local(2001, 3, 4, 17, 45, 33)));
    stamp.SetDisplay(dtString);
    EXPECT_EQ(stamp.text(), QStringLiteral("04.03.01 17:45:32"));
}

TEST_F(TimeStampLabel, RunningExecutableByDefault)
{
    const TTimeStamp stamp; // the constructor fills the caption at once
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const qint32 packed = PackDosDateTime(QFileInfo(exe).lastModified());
    // With -1 the expected text would be empty, and an empty caption would pass the comparison
    // below.
    ASSERT_NE(packed, -1);
    EXPECT_EQ(stamp.text(), FormatDosTimeStamp(packed, kGerman));
    EXPECT_FALSE(stamp.text().isEmpty());
}

// A file without a time packs to -1, which the number mode shows as it is and the string mode
// turns into an empty caption.
TEST_F(TimeStampLabel, MissingFile)
{
    TTimeStamp stamp;
    stamp.SetFileName(m_dir.filePath(QStringLiteral("gone")));
    stamp.SetDisplay(dtNumber);
    EXPECT_EQ(stamp.text(), QStringLiteral("-1"));
    stamp.SetDisplay(dtString);
    EXPECT_EQ(stamp.text(), QString());
}

TEST_F(TimeStampLabel, DesignModeShowsTheSamples)
{
    TTimeStamp stamp;
    stamp.SetFileName(m_dir.filePath(QStringLiteral("gone")));
    stamp.SetDesigning(true);
    stamp.SetDisplay(dtString);
    // The sample keeps its month-first AM/PM form although the default locale is German, and it
    // appears although the file does not exist: neither is consulted in design mode.
    EXPECT_EQ(stamp.text(), QStringLiteral("12/31/99 12:59:58 PM"));
    stamp.SetDisplay(dtNumber);
    EXPECT_EQ(stamp.text(), QStringLiteral("664758141"));
    stamp.SetDesigning(false);
    stamp.SetDisplay(dtNumber);
    EXPECT_EQ(stamp.text(), QStringLiteral("-1"));
}
