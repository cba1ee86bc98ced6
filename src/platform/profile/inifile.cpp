// SPDX-License-Identifier: MIT
#include "platform/profile/inifile.h"

#include "platform/profile/inifileexception.h"
#include "platform/profile/privateprofile.h"

namespace kv {

namespace {

// Files up to this size are read key by key from their bytes.
constexpr qsizetype kIndexedReadBytes = 64 * 1024;

} // namespace

// Opens nothing: a bad name or unreadable file shows only at the first read or write.
TIniFile::TIniFile(const QString &fileName, TUpdateMode mode) : m_fileName(fileName), m_mode(mode) {}

// Makes the in-memory state on first use and returns the same one afterwards. It is const because
// reads need it too, hence the mutable m_buffer. A file that cannot be read, or an empty name,
// leaves readable false: reads then search an empty text and give their defaults, while write()
// throws.
IniFileBuffer &TIniFile::buffer() const
{
    if (!m_buffer) {
        IniFileBuffer &b = m_buffer.emplace();
        if (m_mode == TUpdateMode::Recording) {
            // Nothing is stored, but write() refuses an unreadable buffer, so a recording has to
            // count as readable.
            b.readable = true;
        } else if (!m_fileName.isEmpty()) {
            if (std::optional<QByteArray> bytes = ReadProfileFile(m_fileName)) {
                b.readable = true;
                b.stored = std::move(*bytes);
                const ProfileEncoding encoding = ProfileDetectEncoding(b.stored);
                b.text = ProfileEightBitText(b.stored, encoding);
                // The text of a UTF-16 file is searched as UTF-8, so this can differ from the
                // encoding of the stored bytes.
                b.textEncoding = IsUtf16(encoding) ? ProfileEncoding::Utf8 : encoding;
            }
        }
    }
    return *m_buffer;
}

QString TIniFile::ReadString(const QString &section, const QString &ident, const QString &defaultValue) const
{
    // In the Windows call of this name a null key asks for the list of keys, so a null ident is
    // passed as an empty one.
    const QString key = ident.isNull() ? QStringLiteral("") : ident;
    if (m_mode == TUpdateMode::Immediate)
        return GetPrivateProfileString(section, key, defaultValue, m_fileName);
    IniFileBuffer &b = buffer();
    // A large file is read through its lines' index, as a written one is: a
    // key then costs a look-up, not a scan of its section (a list of
    // thousands of marked families read key by key).
    if (!b.document && b.readable && b.stored.size() > kIndexedReadBytes) {
        b.document.emplace(b.stored);
        b.text.clear();
    }
    if (b.document)
        return b.document->read(section, key, defaultValue);
    // The offset stays valid because text does not change until a document takes over; reading
    // many keys of one section in a row finds the section once.
    if (!b.sectionKnown || b.section != section) {
        b.section = section;
        b.sectionOffset = ProfileFindSection(b.text, b.textEncoding, section);
        b.sectionKnown = true;
    }
    return ProfileReadStringAt(b.text, b.textEncoding, b.sectionOffset, key, defaultValue);
}

void TIniFile::write(const QString &section, const QString &key, const QString &value)
{
    if (m_mode == TUpdateMode::Immediate) {
        if (!WritePrivateProfileString(section, key, value, m_fileName))
            throw EIniFileException::CannotWrite(m_fileName);
        return;
    }
    IniFileBuffer &b = buffer();
    if (!b.readable)
        throw EIniFileException::CannotWrite(m_fileName); // never replace what could not be read
    // The document starts from the stored bytes, so the first write keeps what the file held. The
    // text is dropped because reads go to the document from here on.
    if (!b.document) {
        b.document.emplace(b.stored);
        b.text.clear();
    }
    b.document->write(section, key, value);
    // Logged only after the document has taken the write, erasures included: they are entries with
    // a null key or value.
    m_writes.push_back({section, key, value});
}

void TIniFile::WriteString(const QString &section, const QString &ident, const QString &value)
{
    // A null key or value would erase; here both are always written.
    write(section, ident.isNull() ? QStringLiteral("") : ident, value.isNull() ? QStringLiteral("") : value);
}

qint32 TIniFile::ReadInteger(const QString &section, const QString &ident, qint32 defaultValue) const
{
    // An absent key comes back as a null string, which does not convert, so it ends in
    // defaultValue just as malformed text does.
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
    // A null key stands for the whole section.
    write(section, QString(), QString());
}

void TIniFile::DeleteKey(const QString &section, const QString &ident)
{
    // A null ident must become an empty one here: passed on as null, together with the null value,
    // it would erase the whole section.
    write(section, ident.isNull() ? QStringLiteral("") : ident, QString());
}

QByteArray TIniFile::StoredBytes() const
{
    // In the buffered mode this reads the file if no call has done so yet.
    return m_mode == TUpdateMode::Immediate ? QByteArray() : buffer().stored;
}

void TIniFile::UpdateFile()
{
    // Without a document there has been no write, so there is nothing to store.
    if (m_mode != TUpdateMode::Buffered || !m_buffer || !m_buffer->readable || !m_buffer->document)
        return;
    IniFileBuffer &b = *m_buffer;
    QByteArray bytes = b.document->bytes();
    // A document may also exist because a large file was only read, so its presence alone does not
    // mean a change.
    if (bytes == b.stored)
        return; // nothing changes, nothing to write
    if (!WriteProfileFile(m_fileName, bytes, b.stored))
        throw EIniFileException::CannotWrite(m_fileName);
    // Updated only after the file was written: after a failure the changes stay in the document,
    // and a later call compares and tries again.
    b.stored = std::move(bytes);
}

} // namespace kv
