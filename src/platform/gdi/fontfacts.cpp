// SPDX-License-Identifier: MIT
#include "platform/gdi/fontfacts.h"

#include "platform/gdi/fontfile.h"

#include <algorithm>
#include <cerrno>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include FT_TRUETYPE_TABLES_H
#include FT_TYPE1_TABLES_H
#include FT_WINFONTS_H
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

// Gathers what a font file says of itself: names, glyph count, units per em, layout tags, colour
// tables, variations and the first problem met. ReadFontFacts checks a path, wraps the open file
// as TFontBytes and looks at the first four bytes. A plain sfnt or collection goes through
// readDirectory and DirectoryTables, anything else through a FreeType stream over the same bytes;
// both sfnt routes end in readSfntFacts, which works on the abstract Tables. The parsers take
// plain byte arrays and check sizes themselves, so damaged data gives fewer facts. Problems found
// early are kept by the later steps, except that a file changed during the reading overrides them.
TFontFileBytes::TFontFileBytes(std::shared_ptr<TFontFile> file) : m_file(std::move(file)) {}

qint64 TFontFileBytes::size() const
{
    return m_file->size();
}

QByteArray TFontFileBytes::read(qint64 offset, qint64 length)
{
    return m_file->readExactly(offset, length);
}

bool TFontFileBytes::changed() const
{
    return m_file->changed();
}

QByteArray TMemoryBytes::read(qint64 offset, qint64 length)
{
    // A read is all or nothing. The end is tested by subtraction, after length is known to fit, so
    // that offset + length cannot overflow: with 10 bytes, offset 8 and length 4 are refused
    // because 8 > 10 - 4.
    if (offset < 0 || length <= 0 || length > m_data.size() || offset > m_data.size() - length)
        return {};
    return m_data.mid(offset, length);
}

namespace {

// What a real font never exceeds; a larger table is refused, not read.
constexpr qint64 kMaxNameTable = 4 << 20;
constexpr qint64 kMaxVariationTable = 4 << 20;
// Face numbers are masked to 16 bits before they reach readDirectory, so 65535 is the highest that
// can be asked for and a larger count could not be addressed.
constexpr quint32 kMaxFacesInCollection = 65536;

// Packs four characters into the big-endian number that be32 gives for the same bytes: "head"
// becomes 0x68656164. The array type takes exactly four characters and the terminator, so a
// shorter tag needs its space, as in "SVG ". The casts to quint8 keep a negative char from
// spreading its sign over the higher bytes.
constexpr quint32 tag(const char (&t)[5])
{
    return quint32(quint8(t[0])) << 24 | quint32(quint8(t[1])) << 16 | quint32(quint8(t[2])) << 8 |
           quint32(quint8(t[3]));
}

// Big-endian numbers of a byte array; zero beyond its end, so that a
// reader that checked the size first and one that did not read the same.
quint32 be16(const QByteArray &d, qsizetype at)
{
    if (at < 0 || at + 2 > d.size())
        return 0;
    return quint32(quint8(d[at])) << 8 | quint8(d[at + 1]);
}

quint32 be32(const QByteArray &d, qsizetype at)
{
    if (at < 0 || at + 4 > d.size())
        return 0;
    return be16(d, at) << 16 | be16(d, at + 2);
}

// A signed 16.16 number: 0x00018000 gives 98304 / 65536 = 1.5, and 0xFFFF0000 gives -1.0 because
// of the cast to qint32.
double fixed(const QByteArray &d, qsizetype at)
{
    return double(qint32(be32(d, at))) / 65536.0;
}

// The four characters of a tag, trailing spaces included. One byte outside printable ASCII makes
// the whole result empty, which callers take as the sign of a malformed tag.
QString tagText(quint32 t)
{
    QString out;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = char((t >> shift) & 0xFF);
        if (c < 0x20 || c > 0x7E)
            return {};
        out += QLatin1Char(c);
    }
    return out;
}

// Mac OS Roman, 0x80..0xFF.
constexpr char16_t kMacRoman[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

// A name record's text, or a null string for an encoding not read.
QString recordText(quint32 platform, quint32 encoding, const QByteArray &bytes)
{
    // Unicode platform records and the Windows symbol (0), BMP (1) and full Unicode (10) encodings
    // hold UTF-16BE. The other Windows encodings are legacy code pages and end in the null string
    // below.
    const bool utf16 = platform == 0 || (platform == 3 && (encoding == 0 || encoding == 1 || encoding == 10));
    QString out;
    if (utf16) {
        out.reserve(bytes.size() / 2);
        // Steps over whole code units, so an odd last byte is dropped.
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            out += QChar(char16_t(be16(bytes, i)));
    } else if (platform == 1 && encoding == 0) {
        out.reserve(bytes.size());
        for (char c : bytes)
            out += QChar(quint8(c) < 0x80 ? char16_t(quint8(c)) : kMacRoman[quint8(c) - 0x80]);
    } else {
        return {};
    }
    // Goes before the surrogate check, since a removed NUL can bring two halves of a pair
    // together.
    out.remove(QChar(0));
    // A lone surrogate stays out of what the dialog shows.
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        // A half counts as paired only next to its counterpart: in high, high, low the first is
        // replaced and the other two stay. The replacement is one unit for one unit, so the
        // indexes hold while the loop runs.
        const bool paired = (c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate()) ||
                            (c.isLowSurrogate() && i > 0 && out.at(i - 1).isHighSurrogate());
        if (c.isSurrogate() && !paired)
            out[i] = QChar(QChar::ReplacementCharacter);
    }
    return out.trimmed();
}

// Which record of a name a reader of Latin scripts takes first.
int recordRank(quint32 platform, quint32 language)
{
    if (platform == 3)
        return language == 0x0409 ? 6 : ((language & 0xFF) == 0x09 ? 5 : 3);
    if (platform == 0)
        return 4;
    if (platform == 1)
        return language == 0 ? 2 : 1;
    return 0;
}

// The tables of one face, read from where they lie.
class Tables
{
public:
    virtual ~Tables() = default;
    virtual qint64 length(quint32 t) const = 0; // -1 when the face has no such table
    // Exactly length bytes at offset of the table, or an empty array.
    virtual QByteArray read(quint32 t, qint64 offset, qint64 length) = 0;

    bool has(quint32 t) const { return length(t) >= 0; }
    // The whole table when it is no longer than limit, else nothing.
    QByteArray whole(quint32 t, qint64 limit)
    {
        // A missing table has length -1 and an empty one 0; both fail n > 0 and give an empty
        // array, so callers need only look at the size of what they get.
        const qint64 n = length(t);
        return n > 0 && n <= limit ? read(t, 0, n) : QByteArray();
    }
    // As much of the table's start as it has, up to limit.
    QByteArray prefix(quint32 t, qint64 limit)
    {
        const qint64 n = std::min(length(t), limit);
        return n > 0 ? read(t, 0, n) : QByteArray();
    }
};

// One directory entry. The offset counts from the start of the file, also within a collection.
// Both numbers are 32 bits wide in the file and kept in 64, so their sum cannot wrap.
struct Record
{
    quint32 tag = 0;
    qint64 offset = 0;
    qint64 length = 0;
};

// An sfnt's tables through its directory, with pread.
class DirectoryTables final : public Tables
{
public:
    // Keeps a reference to the bytes, which must outlive this object, and takes over the records,
    // which readDirectory has already checked against the file's size.
    DirectoryTables(TFontBytes &bytes, std::vector<Record> records)
        : m_bytes(bytes), m_records(std::move(records))
    {
    }
    qint64 length(quint32 t) const override
    {
        for (const Record &r : m_records)
            if (r.tag == t)
                return r.length;
        return -1;
    }
    QByteArray read(quint32 t, qint64 offset, qint64 length) override
    {
        // The first record of a tag decides, as in length(), so a directory that lists a tag twice
        // gives one consistent table.
        for (const Record &r : m_records) {
            if (r.tag == t) {
                // The request is checked against the table and not just the file, so a bad offset
                // inside one table cannot return bytes of its neighbour.
                if (offset < 0 || length <= 0 || offset > r.length || length > r.length - offset)
                    return {};
                return m_bytes.read(r.offset + offset, length);
            }
        }
        return {};
    }

private:
    TFontBytes &m_bytes;
    std::vector<Record> m_records;
};

// The tables of a face FreeType opened (WOFF, where FreeType unpacks them).
class FreeTypeTables final : public Tables
{
public:
    // Borrows the face: it must stay open for as long as the tables are read.
    explicit FreeTypeTables(FT_Face face) : m_face(face) {}
    qint64 length(quint32 t) const override
    {
        FT_ULong n = 0;
        // With no buffer and a length of zero FreeType only reports the table's size in n; an
        // error means the face has no such table.
        return FT_Load_Sfnt_Table(m_face, t, 0, nullptr, &n) == 0 ? qint64(n) : -1;
    }
    QByteArray read(quint32 t, qint64 offset, qint64 length) override
    {
        const qint64 n = this->length(t);
        if (offset < 0 || length <= 0 || offset > n || length > n - offset)
            return {};
        QByteArray out(length, Qt::Uninitialized);
        // FreeType takes the wanted length in size and may write back another, so the result
        // counts only when both agree.
        FT_ULong size = FT_ULong(length);
        if (FT_Load_Sfnt_Table(m_face, t, FT_Long(offset), reinterpret_cast<FT_Byte *>(out.data()), &size) !=
                0 ||
            qint64(size) != length)
            return {};
        return out;
    }

private:
    FT_Face m_face;
};

// GSUB or GPOS: the header and its script and feature lists, which lie in
// the first 64 KiB plus at most 65,535 records of 6 bytes each.
QByteArray layoutLists(Tables &tables, quint32 t)
{
    const QByteArray header = tables.prefix(t, 10);
    if (header.size() < 10)
        return {};
    qint64 end = 10;
    // The header's offsets to the script list (at 4) and the feature list (at 6). Each list is a
    // 16-bit count and 6-byte records, so a list at 200 with 20 records ends at 200 + 2 + 120 =
    // 322. A count that cannot be read leaves the end as it was.
    for (qsizetype at : {4, 6}) {
        const qint64 list = be16(header, at);
        const QByteArray count = tables.read(t, list, 2);
        if (count.size() == 2)
            end = std::max(end, list + 2 + 6 * qint64(be16(count, 0)));
    }
    // Read from the table's start so that the offsets in the header still hold in the shortened
    // array. prefix() cuts at the table's end, and ReadLayoutTags stops at the first record that
    // is not whole.
    return tables.prefix(t, end);
}

// Fills in what the tables give, each fact behind its own size check, so a missing or short table
// leaves its fields as they were. It sets no problem itself; ReadFontFacts judges the glyph count
// and units per em afterwards.
void readSfntFacts(Tables &tables, TFontFacts &facts)
{
    const QByteArray head = tables.prefix(tag("head"), 54);
    if (head.size() >= 20) {
        facts.fontRevision = fixed(head, 4);
        facts.unitsPerEm = int(be16(head, 18));
    }
    const QByteArray maxp = tables.prefix(tag("maxp"), 6);
    if (maxp.size() >= 6)
        facts.glyphCount = int(be16(maxp, 4));
    const QByteArray os2 = tables.prefix(tag("OS/2"), 62);
    if (os2.size() >= 10)
        facts.embedding = int(be16(os2, 8));
    if (os2.size() >= 62) {
        // The four-character vendor tag at bytes 58 to 61; unprintable bytes are skipped and
        // padding is trimmed.
        for (qsizetype i = 58; i < 62; ++i)
            if (os2[i] >= 0x20 && os2[i] <= 0x7E)
                facts.vendorId += QLatin1Char(os2[i]);
        facts.vendorId = facts.vendorId.trimmed();
    }

    const QHash<int, QString> names = ReadNameRecords(tables.whole(tag("name"), kMaxNameTable));
    TFontNames &n = facts.names;
    const auto name = [&names](int id) { return names.value(id); };
    n.copyright = name(0);
    // Names 16 and 17 are the typographic family and style. Fonts carry them when the real family
    // does not fit the four-style scheme of names 1 and 2, so they go first and the older pair is
    // the fallback.
    n.family = name(16).isEmpty() ? name(1) : name(16);
    n.style = name(17).isEmpty() ? name(2) : name(17);
    n.uniqueId = name(3);
    n.fullName = name(4);
    n.version = name(5);
    n.postScript = name(6);
    n.trademark = name(7);
    n.vendor = name(8);
    n.designer = name(9);
    n.description = name(10);
    n.vendorUrl = name(11);
    n.designerUrl = name(12);
    n.licence = name(13);
    n.licenceUrl = name(14);

    QStringList scripts, more;
    ReadLayoutTags(layoutLists(tables, tag("GSUB")), scripts, facts.gsubFeatures);
    ReadLayoutTags(layoutLists(tables, tag("GPOS")), more, facts.gposFeatures);
    // A script may appear in GSUB, GPOS or both; the merged list is sorted and names each once.
    scripts += more;
    scripts.sort();
    scripts.removeDuplicates();
    facts.scripts = scripts;

    const QByteArray colr = tables.prefix(tag("COLR"), 2);
    if (colr.size() == 2)
        facts.colour.colr = int(be16(colr, 0));
    facts.colour.cpal = tables.has(tag("CPAL"));
    // CBDT holds the bitmaps and CBLC says where each lies, so one without the other does not
    // count.
    facts.colour.cbdt = tables.has(tag("CBDT")) && tables.has(tag("CBLC"));
    facts.colour.sbix = tables.has(tag("sbix"));
    facts.colour.svg = tables.has(tag("SVG "));

    // Axes and instances refer to their names by id, so the name table has to be read before this.
    ReadVariations(tables.whole(tag("fvar"), kMaxVariationTable), names, facts.axes, facts.instances);
}

// The directory of the face of this number in an sfnt or collection.
// Tables whose bytes the file does not hold are left out; the first of
// them is the problem.
bool readDirectory(TFontBytes &bytes, int faceNumber, TFontFacts &facts, std::vector<Record> &records)
{
    const QByteArray start = bytes.read(0, 12);
    qint64 faceOffset = 0;
    // A file shorter than 12 bytes gives an empty array here and so is no collection; reading its
    // header below fails in turn.
    if (be32(start, 0) == tag("ttcf")) {
        facts.collection = true;
        const quint32 count = be32(start, 8);
        if (count == 0 || count > kMaxFacesInCollection) {
            facts.problem = TFontProblem::BadDirectory;
            return false;
        }
        facts.facesInFile = int(count);
        if (quint32(faceNumber) >= count) {
            facts.problem = TFontProblem::NoSuchFace;
            return false;
        }
        // The face offsets are 4 bytes each after the 12-byte collection header: face 2 has its
        // offset at byte 20.
        const QByteArray offset = bytes.read(12 + 4 * qint64(faceNumber), 4);
        if (offset.size() != 4) {
            facts.problem = TFontProblem::BadDirectory;
            return false;
        }
        faceOffset = be32(offset, 0);
    } else if (faceNumber != 0) {
        facts.problem = TFontProblem::NoSuchFace;
        return false;
    }
    const QByteArray header = bytes.read(faceOffset, 12);
    // The table count is zero when the header could not be read, so no directory is asked for and
    // the check below reports both cases.
    const qint64 count = be16(header, 4);
    const QByteArray directory = count > 0 ? bytes.read(faceOffset + 12, 16 * count) : QByteArray();
    if (header.size() != 12 || directory.isEmpty()) {
        facts.problem = TFontProblem::BadDirectory;
        return false;
    }
    for (qint64 i = 0; i < count; ++i) {
        Record r;
        // An entry is 16 bytes: tag, checksum, offset, length. The checksum at 4 is not read.
        r.tag = be32(directory, 16 * i);
        r.offset = be32(directory, 16 * i + 8);
        r.length = be32(directory, 16 * i + 12);
        const QString text = tagText(r.tag);
        if (text.isEmpty()) {
            // No table has such a name: the directory itself is damaged.
            if (facts.problem == TFontProblem::None)
                facts.problem = TFontProblem::BadDirectory;
            continue;
        }
        // The name is listed before the bounds check, so a cut-off table appears in facts.tables
        // although it has no record to read.
        facts.tables << text;
        if (r.offset + r.length > bytes.size()) {
            // Only the first problem is kept, and problemTable belongs to it.
            if (facts.problem == TFontProblem::None) {
                facts.problem = TFontProblem::Truncated;
                facts.problemTable = text;
            }
            continue;
        }
        records.push_back(r);
    }
    return true;
}

// FreeType reads through the same bytes; a failed read is a read of nothing.
unsigned long streamRead(FT_Stream stream, unsigned long offset, unsigned char *buffer, unsigned long count)
{
    auto *bytes = static_cast<TFontBytes *>(stream->descriptor.pointer);
    // FreeType reads the result in two ways: for a seek (count 0) nonzero means failure, for a
    // read it is the number of bytes delivered.
    if (count == 0) // a seek
        return offset <= stream->size ? 0 : 1;
    // The source gives all of a request or nothing, so the count is first cut to what is left: at
    // offset 90 of 100 bytes a request for 64 becomes 10. An offset past the end makes n negative
    // and reads nothing.
    const qint64 n = std::min<qint64>(qint64(count), bytes->size() - qint64(offset));
    const QByteArray data = n > 0 ? bytes->read(qint64(offset), n) : QByteArray();
    std::copy(data.begin(), data.end(), buffer);
    return static_cast<unsigned long>(data.size());
}

// Nothing to release: the bytes belong to the caller of readThroughFreeType.
void streamClose(FT_Stream) {}

FT_Library library()
{
    // Made on first use and kept until the program ends. A failed start is remembered as null,
    // which readThroughFreeType reports as an unknown format.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return lib;
}

QString bdfProperty(FT_Face face, const char *name)
{
    BDF_PropertyRec property{};
    // Only text properties (atoms) are taken; a numeric one, or a face that is not BDF or PCF,
    // gives an empty string.
    if (FT_Get_BDF_Property(face, name, &property) != 0 || property.type != BDF_PROPERTY_TYPE_ATOM ||
        !property.u.atom)
        return {};
    return QString::fromLatin1(property.u.atom).trimmed();
}

// What FreeType reads of a file that is not a plain sfnt (Type 1, bitmap
// formats, WOFF): names, glyph count, units per em, and for sfnt-based
// ones every table fact.
void readThroughFreeType(TFontBytes &bytes, int index, TFontFacts &facts)
{
    // The stream record lives on this stack frame while the face reads through it, so the face
    // must be closed before the function returns.
    FT_StreamRec stream{};
    stream.size = static_cast<unsigned long>(bytes.size());
    stream.descriptor.pointer = &bytes;
    stream.read = streamRead;
    stream.close = streamClose;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &stream;
    FT_Face face = nullptr;
    // The high 16 bits of an index select a named instance in FreeType; the mask drops them, so
    // 0x20001 opens face 1 in its default design.
    if (!library() || FT_Open_Face(library(), &args, FT_Long(index & 0xFFFF), &face) != 0) {
        if (facts.problem == TFontProblem::None)
            facts.problem = TFontProblem::UnknownFormat;
        return;
    }
    facts.facesInFile = int(std::max<FT_Long>(1, face->num_faces));
    facts.glyphCount = int(face->num_glyphs);
    facts.unitsPerEm = int(face->units_per_EM);
    if (FT_IS_SFNT(face)) {
        facts.sfnt = true;
        FreeTypeTables tables(face);
        readSfntFacts(tables, facts);
    } else {
        PS_FontInfoRec info{};
        // The sources from here on run in order: Type 1 information, the Windows FNT header, BDF
        // properties. A later one overrides an earlier one only where it has something, and
        // FreeType's own family and style names fill what is still empty.
        if (FT_Get_PS_Font_Info(face, &info) == 0) {
            const auto text = [](const FT_String *s) {
                return s ? QString::fromLatin1(s).trimmed() : QString();
            };
            facts.names.version = text(info.version);
            facts.names.copyright = text(info.notice);
            facts.names.fullName = text(info.full_name);
            facts.names.family = text(info.family_name);
        }
        FT_WinFNT_HeaderRec fnt{};
        if (FT_Get_WinFNT_Header(face, &fnt) == 0)
            facts.names.copyright =
                QString::fromLatin1(
                    reinterpret_cast<const char *>(fnt.copyright),
                    qsizetype(std::find(fnt.copyright, fnt.copyright + 60, 0) - fnt.copyright))
                    .trimmed();
        const QString copyright = bdfProperty(face, "COPYRIGHT");
        if (!copyright.isEmpty())
            facts.names.copyright = copyright;
        const QString notice = bdfProperty(face, "NOTICE");
        if (!notice.isEmpty())
            facts.names.description = notice;
        const QString foundry = bdfProperty(face, "FOUNDRY");
        if (!foundry.isEmpty())
            facts.names.vendor = foundry;
        if (facts.names.family.isEmpty() && face->family_name)
            facts.names.family = QString::fromLatin1(face->family_name);
        if (facts.names.style.isEmpty() && face->style_name)
            facts.names.style = QString::fromLatin1(face->style_name);
        if (const char *ps = FT_Get_Postscript_Name(face))
            facts.names.postScript = QString::fromLatin1(ps);
    }
    FT_Done_Face(face);
}

} // namespace

// Keeps for each name id the text of its best-ranked record. A damaged record is passed over, and
// a table that ends early gives the names read until then.
QHash<int, QString> ReadNameRecords(const QByteArray &table)
{
    QHash<int, QString> out;
    QHash<int, int> ranks;
    if (table.size() < 6)
        return out;
    const qsizetype count = be16(table, 2);
    const qsizetype storage = be16(table, 4);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = 6 + 12 * i;
        if (at + 12 > table.size())
            break;
        const quint32 platform = be16(table, at);
        const quint32 encoding = be16(table, at + 2);
        const quint32 language = be16(table, at + 4);
        const int id = int(be16(table, at + 6));
        const qsizetype length = be16(table, at + 8);
        const qsizetype offset = storage + qsizetype(be16(table, at + 10));
        const int rank = recordRank(platform, language);
        // A record must beat the rank already held, so the first of equals stays. Text that would
        // run past the table's end is refused, not cut.
        if (rank == 0 || rank <= ranks.value(id, 0) || offset + length > table.size())
            continue;
        const QString text = recordText(platform, encoding, table.mid(offset, length));
        // Empty or undecodable text does not take the rank, so a lower-ranked record with real
        // text can still supply the name.
        if (text.isEmpty())
            continue;
        out.insert(id, text);
        ranks.insert(id, rank);
    }
    return out;
}

// Clears both outputs first, so a missing table or a major version other than 1 gives empty lists.
void ReadLayoutTags(const QByteArray &table, QStringList &scripts, QStringList &features)
{
    scripts.clear();
    features.clear();
    if (table.size() < 10 || be16(table, 0) != 1)
        return;
    const auto tagsOf = [&table](qsizetype list, QStringList &out) {
        const qsizetype count = be16(table, list);
        for (qsizetype i = 0; i < count; ++i) {
            const qsizetype at = list + 2 + 6 * i;
            if (at + 6 > table.size())
                break;
            const QString text = tagText(be32(table, at));
            if (!text.isEmpty())
                out << text;
        }
        out.sort();
        // One feature tag commonly stands in the list several times, once for each script or
        // language with its own lookups.
        out.removeDuplicates();
    };
    const qsizetype scriptList = be16(table, 4);
    const qsizetype featureList = be16(table, 6);
    // An offset of zero means the list is absent; reading there would take the table's header for
    // records.
    if (scriptList > 0)
        tagsOf(scriptList, scripts);
    if (featureList > 0)
        tagsOf(featureList, features);
}

void ReadVariations(const QByteArray &table, const QHash<int, QString> &names, std::vector<TFontAxis> &axes,
                    std::vector<TFontInstance> &instances)
{
    axes.clear();
    instances.clear();
    if (table.size() < 16 || be16(table, 0) != 1)
        return;
    const qsizetype axesAt = be16(table, 4);
    const qsizetype axisCount = be16(table, 8);
    const qsizetype axisSize = be16(table, 10);
    const qsizetype instanceCount = be16(table, 12);
    const qsizetype instanceSize = be16(table, 14);
    // The 20 bytes read from each axis must fit its stated size, and all the axes must fit the
    // table; otherwise neither axes nor instances are given. A larger stated size is accepted,
    // since the steps follow axisSize.
    if (axisSize < 20 || axesAt + axisCount * axisSize > table.size())
        return;
    for (qsizetype i = 0; i < axisCount; ++i) {
        const qsizetype at = axesAt + i * axisSize;
        TFontAxis axis;
        axis.tag = tagText(be32(table, at));
        axis.minimum = fixed(table, at + 4);
        axis.defaultValue = fixed(table, at + 8);
        axis.maximum = fixed(table, at + 12);
        axis.hidden = (be16(table, at + 16) & 0x0001) != 0;
        axis.name = names.value(int(be16(table, at + 18)));
        axes.push_back(std::move(axis));
    }
    // An instance is a name id, flags and one 4-byte coordinate for each axis, with an optional
    // PostScript name id behind them: for two axes 12 bytes without it and 14 with it. If the size
    // cannot hold the coordinates, the axes already read are still returned.
    if (instanceSize < 4 + 4 * axisCount)
        return;
    const bool withPostScript = instanceSize >= 6 + 4 * axisCount;
    const qsizetype instancesAt = axesAt + axisCount * axisSize;
    for (qsizetype i = 0; i < instanceCount; ++i) {
        const qsizetype at = instancesAt + i * instanceSize;
        if (at + instanceSize > table.size())
            break;
        TFontInstance instance;
        instance.name = names.value(int(be16(table, at)));
        for (qsizetype a = 0; a < axisCount; ++a)
            instance.coordinates.push_back(fixed(table, at + 4 + 4 * a));
        if (withPostScript) {
            const int id = int(be16(table, at + 4 + 4 * axisCount));
            // The id 0xFFFF says that the instance has no PostScript name.
            if (id != 0xFFFF)
                instance.postScriptName = names.value(id);
        }
        instances.push_back(std::move(instance));
    }
}

TFontFacts ReadFontFacts(TFontBytes &bytes, int index)
{
    TFontFacts facts;
    facts.fileSize = bytes.size();
    if (bytes.size() == 0) {
        facts.problem = TFontProblem::Empty;
        return facts;
    }
    // Fewer than four bytes read as zero, which matches no sfnt signature, so such a file goes to
    // FreeType and is refused there.
    const quint32 magic = be32(bytes.read(0, 4), 0);
    const bool plainSfnt =
        magic == 0x00010000u || magic == tag("OTTO") || magic == tag("true") || magic == tag("ttcf");
    if (plainSfnt) {
        facts.sfnt = true;
        std::vector<Record> records;
        if (readDirectory(bytes, index & 0xFFFF, facts, records)) {
            DirectoryTables tables(bytes, std::move(records));
            readSfntFacts(tables, facts);
            // Asked only when nothing else was found, so a cut-off maxp or head table stays
            // reported as the more exact Truncated.
            if (facts.problem == TFontProblem::None && (facts.glyphCount == 0 || facts.unitsPerEm == 0))
                facts.problem = TFontProblem::NoGlyphs;
        }
    } else {
        readThroughFreeType(bytes, index, facts);
        // Units per em are not tested here, because bitmap formats have none and are still usable
        // fonts.
        if (facts.problem == TFontProblem::None && facts.glyphCount == 0)
            facts.problem = TFontProblem::NoGlyphs;
    }
    // Comes last and replaces any other problem: facts read while the file changed may mix two
    // states of it, so an apparent fault may not be the font's own.
    if (bytes.changed())
        facts.problem = TFontProblem::Changed;
    return facts;
}

TFontFacts ReadFontFacts(const QByteArray &path, int index)
{
    TFontFacts facts;
    // A pipe or a device would block open() or never end a read: the path
    // is looked at before it is opened.
    struct stat st
    {
    };
    if (::stat(path.constData(), &st) != 0) {
        facts.problem = errno == EACCES ? TFontProblem::NotReadable : TFontProblem::Missing;
        return facts;
    }
    if (!S_ISREG(st.st_mode)) {
        facts.problem = TFontProblem::NotRegularFile;
        return facts;
    }
    // Whole milliseconds: 12 s and 345,678,901 ns become 12345.
    facts.modified =
        QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
    facts.fileSize = qint64(st.st_size);
    const std::shared_ptr<TFontFile> file = TFontFile::open(path);
    if (!file) {
        // The path may have changed since stat, so access() is asked why the open failed. It has
        // to run before errno is read, which the order of the && ensures.
        facts.problem = ::access(path.constData(), R_OK) != 0 && errno == EACCES ? TFontProblem::NotReadable
                                                                                 : TFontProblem::Missing;
        return facts;
    }
    TFontFileBytes bytes(file);
    // The call below returns a fresh record that replaces facts whole, so the time is set aside
    // and put back. The size then comes from the opened file instead of from stat.
    const QDateTime modified = facts.modified;
    facts = ReadFontFacts(bytes, index);
    facts.modified = modified;
    return facts;
}

} // namespace kv
