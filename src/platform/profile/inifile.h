// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kv {

// An initialisation file, read and written key by key through the profile
// operations (privateprofile.h): every call opens the file afresh, and every
// write replaces it atomically. A write that cannot be made throws
// EIniFileException; reads never fail and give the default instead.
class TIniFile final
{
public:
    explicit TIniFile(const QString &fileName);

    const QString &FileName() const { return m_fileName; }

    QString ReadString(const QString &section, const QString &ident, const QString &defaultValue) const;
    void WriteString(const QString &section, const QString &ident, const QString &value);

    // The text of the key with a leading "0x" or "0X" taken as "$", converted
    // by ProfileStrToInt; empty, malformed or out of range gives the default.
    qint32 ReadInteger(const QString &section, const QString &ident, qint32 defaultValue) const;
    // Decimal, with a minus sign when negative and no blanks.
    void WriteInteger(const QString &section, const QString &ident, qint32 value);

    // An integer key, non-zero for true; written as "1" or "0".
    bool ReadBool(const QString &section, const QString &ident, bool defaultValue) const;
    void WriteBool(const QString &section, const QString &ident, bool value);

    // Removes the section's header line and all its keys.
    void EraseSection(const QString &section);

private:
    QString m_fileName;
};

} // namespace kv
