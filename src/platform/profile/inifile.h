// SPDX-License-Identifier: MIT
#pragma once

#include "platform/profile/profiledocument.h"
#include "platform/profile/profileformat.h"
#include "platform/profile/profilemerge.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace kv {

// What a buffered TIniFile works on.
struct IniFileBuffer
{
    bool readable = false;
    QByteArray stored; // the file's bytes as read or last stored
    // The file as lines, made at the first write; reads go to it from then on.
    std::optional<ProfileDocument> document;
    // Before the first write, reads look in the stored bytes (the text of a
    // UTF-16 file), the last section looked up found once.
    QByteArray text;
    ProfileEncoding textEncoding = ProfileEncoding::Cp1252;
    QString section;
    qsizetype sectionOffset = -1;
    bool sectionKnown = false;
};

// An initialisation file, read and written through the profile operations
// (privateprofile.h). Reads never fail and give the default instead; a write
// that cannot be made throws EIniFileException.
//
// Immediate (the default): every call opens the file afresh, and every write
// replaces the file at once. Buffered: the file is read once, at the first
// call; reads and writes work on it in memory (a ProfileDocument, so each
// costs only what it touches), with the same result as the same calls made
// one by one on the file; UpdateFile() then stores all of it with one
// replacement, so a save is never seen half done, and costs what it writes.
class TIniFile final
{
public:
    enum class TUpdateMode
    {
        Immediate,
        Buffered,
        // Buffered over an empty file that is never read nor stored: what a
        // save would write, kept as Writes() (the form storage's merge).
        Recording
    };

    explicit TIniFile(const QString &fileName, TUpdateMode mode = TUpdateMode::Immediate);

    const QString &FileName() const { return m_fileName; }
    TUpdateMode UpdateMode() const { return m_mode; }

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
    // Removes the key's line; nothing when there is none.
    void DeleteKey(const QString &section, const QString &ident);

    // Buffered: stores the writes made since the file was read (or last
    // stored), in one replacement; nothing when they changed nothing. Throws
    // EIniFileException when the file cannot be written; the file then stays
    // as it was. Immediate: nothing to do.
    void UpdateFile();

    // Buffered and Recording: every write made, in order.
    const std::vector<IniWrite> &Writes() const { return m_writes; }
    // Buffered: the file's bytes as read (or last stored).
    QByteArray StoredBytes() const;

private:
    IniFileBuffer &buffer() const;
    void write(const QString &section, const QString &key, const QString &value);

    QString m_fileName;
    TUpdateMode m_mode;
    mutable std::optional<IniFileBuffer> m_buffer;
    std::vector<IniWrite> m_writes;
};

} // namespace kv
