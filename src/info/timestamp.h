// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QString>

namespace kv {

enum TTimeStampDisplayType
{
    dtString,
    dtNumber
};

// Packed DOS date and time (bits 31-25 year-1980, 24-21 month, 20-16 day,
// 15-11 hour, 10-5 minute, 4-0 seconds/2); -1 for a date outside 1980..2107.
qint32 PackDosDateTime(const QDateTime &dateTime);
// The moment a packed value stands for; invalid for -1 or a broken value.
QDateTime UnpackDosDateTime(qint32 packed);
// Short date format, then " " and long time format unless midnight; empty
// when the value is no valid date.
QString FormatDosTimeStamp(qint32 packed, const QLocale &locale);
// The packed modification time (local time) of a file; -1 when unreadable.
qint32 FileDosTimeStamp(const QString &fileName);
// The locale's long time format without its time-zone field (hours,
// minutes and seconds, as the long time format of the old system was).
QString LongTimeFormat(const QLocale &locale);
// The locale's own short date format. The C (POSIX) locale's is %m/%d/%y,
// "MM/dd/yy", where Qt would write the month's name.
QString ShortDateFormat(const QLocale &locale);

// A label showing the running executable's date and time.
class TTimeStamp final : public QLabel
{
    Q_OBJECT

public:
    explicit TTimeStamp(QWidget *owner = nullptr);

    TTimeStampDisplayType Display() const { return m_display; }
    // Stores the kind and computes the caption.
    void SetDisplay(TTimeStampDisplayType value);

    // Stands for the component state's designing flag; takes effect at the
    // next SetDisplay.
    void SetDesigning(bool designing) { m_designing = designing; }
    bool Designing() const { return m_designing; }

    // The file whose time is shown; the running executable unless set.
    // Takes effect at the next SetDisplay.
    void SetFileName(const QString &fileName) { m_fileName = fileName; }

private:
    TTimeStampDisplayType m_display = dtString;
    bool m_designing = false;
    QString m_fileName;
};

} // namespace kv
