// SPDX-License-Identifier: MIT
#include "platform/profile/inifile.h"

#include "platform/profile/inifileexception.h"
#include "platform/profile/privateprofile.h"
#include "platform/profile/profileformat.h"

namespace kv {

TIniFile::TIniFile(const QString &fileName) : m_fileName(fileName) {}

QString TIniFile::ReadString(const QString &section, const QString &ident, const QString &defaultValue) const
{
    return GetPrivateProfileString(section, ident.isNull() ? QStringLiteral("") : ident, defaultValue,
                                   m_fileName);
}

void TIniFile::WriteString(const QString &section, const QString &ident, const QString &value)
{
    // A null key or value would erase; here both are always written.
    const QString key = ident.isNull() ? QStringLiteral("") : ident;
    const QString text = value.isNull() ? QStringLiteral("") : value;
    if (!WritePrivateProfileString(section, key, text, m_fileName))
        throw EIniFileException::CannotWrite(m_fileName);
}

qint32 TIniFile::ReadInteger(const QString &section, const QString &ident, qint32 defaultValue) const
{
    QString text = ReadString(section, ident, QString());
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text.replace(0, 2, QLatin1Char('$'));
    return ProfileStrToInt(text).value_or(defaultValue);
}

void TIniFile::WriteInteger(const QString &section, const QString &ident, qint32 value)
{
    WriteString(section, ident, QString::number(value));
}

bool TIniFile::ReadBool(const QString &section, const QString &ident, bool defaultValue) const
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteBool(const QString &section, const QString &ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::EraseSection(const QString &section)
{
    if (!WritePrivateProfileString(section, QString(), QString(), m_fileName))
        throw EIniFileException::CannotWrite(m_fileName);
}

} // namespace kv
