// SPDX-License-Identifier: MIT
#include "info/timestamp.h"

#include "platform/system/modulepath.h"

#include <QFileInfo>

namespace kv {

// Turns dates into one packed 32-bit number and back, and shows a file's modification time in a
// label. SetDisplay drives the path: FileDosTimeStamp reads and packs the file's time, then
// FormatDosTimeStamp unpacks it and builds the text with the locale formats. A packed value of -1
// means "no time" on the whole path and ends as an empty caption in string mode.
qint32 PackDosDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return -1;
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    // The year has seven bits, so 1980 + 127 = 2107 is the last one that fits.
    if (d.year() < 1980 || d.year() > 2107)
        return -1;
    // Seconds are halved to fit five bits, so 59 is stored as 29 and reads back as 58. Years from
    // 2044 on set the top bit and make the result negative; only -1 itself means failure.
    const quint32 packed = quint32(d.year() - 1980) << 25 | quint32(d.month()) << 21 |
                           quint32(d.day()) << 16 | quint32(t.hour()) << 11 | quint32(t.minute()) << 5 |
                           quint32(t.second() / 2);
    return qint32(packed);
}

QDateTime UnpackDosDateTime(qint32 packed)
{
    if (packed == -1)
        return {};
    // Unsigned, so that shifting a negative value right does not smear the sign into the year.
    const quint32 v = quint32(packed);
    const QDate date(int(v >> 25) + 1980, int((v >> 21) & 0x0F), int((v >> 16) & 0x1F));
    const QTime time(int((v >> 11) & 0x1F), int((v >> 5) & 0x3F), int(v & 0x1F) * 2);
    // The bit fields can hold impossible values: 0 gives month 0 and day 0, and a seconds field of
    // 30 gives 60.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

QString LongTimeFormat(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // A doubled quote toggles twice and leaves the state as it was. A "t" inside quoted text
        // is literal and stays.
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't') {
            out.append(c);
            continue;
        }
        // A run such as "tttt" is one zone field, so it is dropped whole: "h:mm:ss AP t" becomes
        // "h:mm:ss AP".
        while (i + 1 < format.size() && format.at(i + 1) == u't')
            ++i;
        // Drop the blank that separated the zone from the rest.
        while (out.endsWith(u' '))
            out.chop(1);
        while (out.isEmpty() && i + 1 < format.size() && format.at(i + 1) == u' ')
            ++i;
    }
    return out.trimmed();
}

QString ShortDateFormat(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QStringLiteral("MM/dd/yy");
    return locale.dateFormat(QLocale::ShortFormat);
}

QString FormatDosTimeStamp(qint32 packed, const QLocale &locale)
{
    const QDateTime moment = UnpackDosDateTime(packed);
    if (!moment.isValid())
        return {};
    QString text = locale.toString(moment.date(), ShortDateFormat(locale));
    if (moment.time() != QTime(0, 0))
        text += u' ' + locale.toString(moment.time(), LongTimeFormat(locale));
    return text;
}

qint32 FileDosTimeStamp(const QString &fileName)
{
    if (fileName.isEmpty())
        return -1;
    const QFileInfo info(fileName);
    if (!info.exists())
        return -1;
    return PackDosDateTime(info.lastModified());
}

TTimeStamp::TTimeStamp(QWidget *owner) : QLabel(owner)
{
    // The file name is still empty here, so the first caption is for the running executable.
    SetDisplay(dtString);
}

void TTimeStamp::SetDisplay(TTimeStampDisplayType value)
{
    m_display = value;
    if (m_designing) {
        setText(value == dtString ? QStringLiteral("12/31/99 12:59:58 PM") : QStringLiteral("664758141"));
        return;
    }
    const qint32 packed = FileDosTimeStamp(m_fileName.isEmpty() ? ModuleFileName() : m_fileName);
    if (value == dtString)
        setText(FormatDosTimeStamp(packed, QLocale()));
    else
        setText(QString::number(packed));
}

} // namespace kv
