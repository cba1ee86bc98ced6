// SPDX-License-Identifier: MIT
#include "platform/gdi/fontclass.h"

#include "platform/gdi/fontfacts.h"
#include "platform/gdi/fontfile.h"

#include <algorithm>

namespace kv {

namespace {

// Reads the class fields and sample text of a face straight from an sfnt file and sorts fonts into
// broad design kinds. findTable locates a table through the file's directory, and the TFontBytes
// readers fetch just what they need from it. The TFontFile overloads wrap the file in StartOfFile
// first, so that most small reads near the start share one read. DesignKindOf then works on the
// fetched fields alone. The big-endian helpers check no bounds: callers compare the size read with
// the size asked for first.
quint32 be32(const QByteArray &b, qsizetype at)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + at;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

quint16 be16(const QByteArray &b, qsizetype at)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + at;
    return quint16((p[0] << 8) | p[1]);
}

// Takes four letters and the closing null, and packs them as be32 reads them from a file: "OS/2"
// becomes 0x4F532F32.
constexpr quint32 tag(const char (&t)[5])
{
    return (quint32(uchar(t[0])) << 24) | (quint32(uchar(t[1])) << 16) | (quint32(uchar(t[2])) << 8) |
           quint32(uchar(t[3]));
}

bool isSfntVersion(quint32 version)
{
    return version == 0x00010000 || version == tag("OTTO") || version == tag("true");
}

// The OS/2 fields up to the last PANOSE digit.
constexpr qint64 kClassEnd = 42;

} // namespace

namespace {

// Where a table of face index lies in an sfnt file; false when the file or
// the face has no such table, or its directory is damaged.
bool findTable(TFontBytes &bytes, int index, quint32 wanted, quint32 &offset, quint32 &length)
{
    QByteArray head = bytes.read(0, 12);
    if (head.size() != 12)
        return false;
    qint64 directory = 0;
    // A collection starts with a list of offsets, one per face, each leading to that face's own
    // header.
    if (be32(head, 0) == tag("ttcf")) {
        const quint32 count = be32(head, 8);
        // Only the low 16 bits number the face, so index 0x00020001 means face 1.
        const quint32 face = quint32(index) & 0xFFFF;
        if (face >= count)
            return false;
        // The offsets follow the 12-byte header, 4 bytes each: face 2 has its own at byte 20.
        const QByteArray at = bytes.read(12 + qint64(face) * 4, 4);
        if (at.size() != 4)
            return false;
        directory = be32(at, 0);
        head = bytes.read(directory, 12);
        if (head.size() != 12)
            return false;
    }
    // Checked after the collection step, so it covers the face's own header in both cases.
    if (!isSfntVersion(be32(head, 0)))
        return false;
    const quint16 tables = be16(head, 4);
    const QByteArray records = bytes.read(directory + 12, qint64(tables) * 16);
    // A short read means a cut-off directory; giving up here keeps the loop below within the
    // records.
    if (records.size() != qsizetype(tables) * 16)
        return false;
    for (quint16 i = 0; i < tables; ++i) {
        const qsizetype at = qsizetype(i) * 16;
        if (be32(records, at) != wanted)
            continue;
        // Counted from the start of the file, not from the directory, so it needs no adjusting for
        // a collection.
        offset = be32(records, at + 8);
        length = be32(records, at + 12);
        return true;
    }
    return false;
}

// A name table over 1 MiB is passed over, which bounds what a damaged length can make the reader
// fetch.
constexpr quint32 kLargestNameTable = 1 << 20;

// The file's first 4 KiB, which hold the header, the table directory and
// often the OS/2 table itself, read once; anything beyond read as asked.
class StartOfFile final : public TFontBytes
{
public:
    explicit StartOfFile(TFontFile &file)
        : m_file(file), m_start(file.readExactly(0, std::min<qint64>(file.size(), 4096)))
    {
    }
    qint64 size() const override { return m_file.size(); }
    QByteArray read(qint64 offset, qint64 length) override
    {
        // Subtracting the length instead of adding it to the offset avoids overflow. With 4096
        // bytes held, 42 bytes at 4054 come from memory; at 4055 they would run past the end, so
        // the whole read goes to the file.
        if (offset >= 0 && length >= 0 && offset <= m_start.size() - length)
            return m_start.mid(offset, length);
        return m_file.readExactly(offset, length);
    }
    bool changed() const override { return m_file.changed(); }

private:
    // Held by reference: the file must outlive this object.
    TFontFile &m_file;
    QByteArray m_start;
};

} // namespace

TFontClass ReadFontClass(TFontBytes &bytes, int index)
{
    TFontClass out;
    quint32 offset = 0, length = 0;
    // The table's stated length is tested as well, or bytes of whatever follows a short table
    // would pass for its fields.
    if (!findTable(bytes, index, tag("OS/2"), offset, length) || length < kClassEnd)
        return out;
    const QByteArray os2 = bytes.read(offset, kClassEnd);
    if (os2.size() != kClassEnd)
        return out;
    out.found = true;
    out.familyClass = qint16(be16(os2, 30));
    // The ten PANOSE digits are bytes 32 to 41, one each, which is why 42 bytes are read.
    for (int d = 0; d < 10; ++d)
        out.panose[d] = quint8(os2[32 + d]);
    return out;
}

QString ReadSampleText(TFontBytes &bytes, int index)
{
    quint32 offset = 0, length = 0;
    if (!findTable(bytes, index, tag("name"), offset, length) || length == 0 || length > kLargestNameTable)
        return {};
    // Name ID 19 is the OpenType sample text.
    return ReadNameRecords(bytes.read(offset, length)).value(19).trimmed();
}

QString ReadSampleText(TFontFile &file, int index)
{
    StartOfFile bytes(file);
    return ReadSampleText(bytes, index);
}

TFontClass ReadFontClass(TFontFile &file, int index)
{
    StartOfFile bytes(file);
    return ReadFontClass(bytes, index);
}

TDesignKind DesignKindOf(const TFontClass &c, bool symbolEncoded)
{
    if (c.found) {
        // The class is the high byte, the subclass the low one: 0x0805 gives 8, sans serif. The
        // cast to unsigned keeps a negative value from shifting in sign bits.
        switch (quint16(c.familyClass) >> 8) {
        case 1: // oldstyle
        case 2: // transitional
        case 3: // modern
        case 4: // clarendon
        case 5: // slab
        case 7: // freeform
            return TDesignKind::Serif;
        case 8:
            return TDesignKind::SansSerif;
        case 9: // ornamentals
            return TDesignKind::Decorative;
        case 10:
            return TDesignKind::Script;
        case 12:
            return TDesignKind::Symbol;
        default:
            break;
        }
        // Asked only when the family class settled nothing. Digits 2, 11 give sans serif, while 2,
        // 0 name no serif style and fall through to the symbol flag.
        switch (c.panose[0]) {
        case 2: // Latin text: its serif style
            if (c.panose[1] >= 2 && c.panose[1] <= 10)
                return TDesignKind::Serif;
            if (c.panose[1] >= 11 && c.panose[1] <= 15) // normal, obtuse, perpendicular sans; flared; rounded
                return TDesignKind::SansSerif;
            break;
        case 3:
            return TDesignKind::Script;
        case 4:
            return TDesignKind::Decorative;
        case 5:
            return TDesignKind::Symbol;
        default:
            break;
        }
    }
    return symbolEncoded ? TDesignKind::Symbol : TDesignKind::Unknown;
}

} // namespace kv
