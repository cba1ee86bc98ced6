// SPDX-License-Identifier: MIT
#include "platform/profile/profileformat.h"

#include "platform/profile/profiledetail.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kv {

namespace {

// Characters of bytes 0x80 to 0x9F; the unassigned bytes keep their number.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Gives the byte for `c`, or -1 when 1252 has none. Bytes 0x80 to 0x9F are found by their place in
// the table: U+20AC stands at index 0 and gives 0x80, U+0178 at index 31 gives 0x9F. U+0080 is not
// in the table, so it gives -1.
int cp1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

// Whether `data` is well-formed UTF-8; `high` tells whether a byte above
// 0x7F was seen.
bool scanUtf8(QByteArrayView data, bool &high)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.data());
    const qsizetype n = data.size();
    high = false;
    qsizetype i = 0;
    while (i < n) {
        // Plain ASCII, the bulk of any settings file, eight bytes at a time.
        if (i + 8 <= n) {
            std::uint64_t word;
            // Copied rather than read through a cast pointer, since p + i need not be aligned for
            // a 64-bit read. The mask picks the top bit of each byte, so byte order does not
            // matter.
            std::memcpy(&word, p + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Set before the sequence is checked, so after a false result `high` says only that such a
        // byte was met.
        high = true;
        int length;
        std::uint32_t code;
        // C0 and C1 are left out because they could only start overlong two-byte forms. The second
        // byte therefore needs no further range check for length 2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // Must come before the loop below, which reads up to p[i + length - 1].
        if (n - i < length)
            return false;
        for (int k = 1; k < length; ++k) {
            const unsigned next = p[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates pass the bit pattern checks and show only in the decoded
        // number: ED A0 80 gives 0xD800 and is refused here.
        if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
            return false;
        // F4 90 80 80 has a permitted lead byte but decodes to 0x110000, one past the last code
        // point.
        if (length == 4 && (code < 0x10000 || code > 0x10FFFF))
            return false;
        i += length;
    }
    return true;
}

// Whether `data` (even in size) is UTF-16 in that byte order without a
// lone surrogate.
bool isValidUtf16(QByteArrayView data, bool bigEndian)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.data());
    const qsizetype units = data.size() / 2;
    bool wantLow = false;
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned unit = bigEndian ? (p[2 * i] << 8 | p[2 * i + 1]) : (p[2 * i + 1] << 8 | p[2 * i]);
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // One comparison covers both faults: a high surrogate not followed by a low one, and a low
        // one with no high one before it.
        if (wantLow != low)
            return false;
        wantLow = high;
    }
    // A high surrogate as the last unit still waits for its partner, so the data is refused.
    return !wantLow;
}

} // namespace

namespace profiledetail {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool hasMark(QByteArrayView data)
{
    return data.startsWith(QByteArrayView(kBom, kBomSize));
}

bool isUtf8(ProfileEncoding encoding)
{
    return encoding != ProfileEncoding::Cp1252;
}

// Where line scanning starts. Both tests count: the same three bytes in a 1252 buffer are text,
// and a buffer in the marked form may be empty, with no mark to skip.
qsizetype contentStartOf(QByteArrayView data, ProfileEncoding encoding)
{
    return encoding == ProfileEncoding::Utf8WithMark && hasMark(data) ? kBomSize : 0;
}

// A cheap test that lets ProfileFindSection pass over other lines without parsing them. It must
// agree with the section case in parse, or headers would be missed.
bool isHeader(const char *d, const Line &line)
{
    qsizetype i = line.begin;
    while (i < line.end && isBlank(d[i]))
        ++i;
    return i < line.end && d[i] == '[';
}

void trim(const char *d, qsizetype &begin, qsizetype &end)
{
    while (begin < end && isBlank(d[begin]))
        ++begin;
    while (end > begin && isBlank(d[end - 1]))
        --end;
}

// Classifies one line and gives offsets into `data`, not copies, so the result holds only while
// `data` is unchanged. Blank lines, comments and lines without "=" come back with the kind a new
// ParsedLine has.
ParsedLine parse(const QByteArray &data, const Line &line)
{
    const char *d = data.constData();
    ParsedLine parsed;
    qsizetype first = line.begin;
    while (first < line.end && isBlank(d[first]))
        ++first;
    if (first == line.end || d[first] == ';')
        return parsed;
    if (d[first] == '[') {
        // The name runs to the last "]"; a header without one runs to the end.
        qsizetype close = line.end;
        // Scanning backwards makes "[a]b] x" the name "a]b". The bound keeps the scan behind the
        // opening bracket, so a lone "[" gives an empty name.
        for (qsizetype i = line.end; i > first + 1; --i) {
            if (d[i - 1] == ']') {
                close = i - 1;
                break;
            }
        }
        parsed.kind = LineKind::Section;
        parsed.nameBegin = first + 1;
        parsed.nameEnd = close;
        trim(d, parsed.nameBegin, parsed.nameEnd);
        return parsed;
    }
    // The first "=" divides the line: "a=b=c" is key "a" with value "b=c". A line that starts with
    // "=" is still a key line, with an empty name.
    qsizetype eq = first;
    while (eq < line.end && d[eq] != '=')
        ++eq;
    if (eq == line.end)
        return parsed;
    parsed.kind = LineKind::Key;
    parsed.nameBegin = first;
    parsed.nameEnd = eq;
    trim(d, parsed.nameBegin, parsed.nameEnd);
    parsed.valueBegin = eq + 1;
    parsed.valueEnd = line.end;
    trim(d, parsed.valueBegin, parsed.valueEnd);
    return parsed;
}

QString decode(const QByteArray &data, bool utf8, qsizetype begin, qsizetype end)
{
    if (utf8)
        return QString::fromUtf8(data.constData() + begin, end - begin);
    return Cp1252ToString(data.constData() + begin, end - begin);
}

// Compares the bytes of a name in the file with `name`, without regard to case. The file's side is
// only trimmed by parse, so `name` has to come through cleanName first for the two to be
// comparable.
bool nameMatches(const QByteArray &data, bool utf8, qsizetype begin, qsizetype end, const QString &name)
{
    // A longer name cannot equal one cut to kProfileNameLength, so it is refused without decoding.
    if (end - begin > maxNameBytes(utf8))
        return false;
    // Plain ASCII on both sides, the usual case, needs no decoding.
    const char *d = data.constData();
    bool ascii = true;
    for (qsizetype i = begin; i < end && ascii; ++i)
        ascii = static_cast<unsigned char>(d[i]) < 0x80;
    for (qsizetype i = 0; i < name.size() && ascii; ++i)
        ascii = name.at(i).unicode() < 0x80;
    // Both sides must be ASCII for this path: a character outside ASCII can fold to an ASCII
    // letter, as U+212A does to "k", so differing lengths in bytes prove nothing otherwise.
    if (ascii) {
        if (end - begin != name.size())
            return false;
        for (qsizetype i = 0; i < name.size(); ++i) {
            if (QChar::toLower(char16_t(static_cast<unsigned char>(d[begin + i]))) !=
                QChar::toLower(name.at(i).unicode()))
                return false;
        }
        return true;
    }
    return decode(data, utf8, begin, end).compare(name, Qt::CaseInsensitive) == 0;
}

// Puts a caller's name into the form used for matching and writing. The cut comes before the trim,
// so leading blanks use up length: 3 blanks and 127 letters leave 124 letters. CR and LF at the
// ends go with the trim; those inside become blanks.
QString cleanName(const QString &name)
{
    QString cleaned = ProfileCutText(name, kProfileNameLength).trimmed();
    cleaned.replace(QLatin1Char('\r'), QLatin1Char(' '));
    cleaned.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cleaned;
}

// Neither trims nor cuts: a value longer than 255 characters is written whole, and the limit
// applies when it is read.
QString cleanValue(const QString &value)
{
    QString cleaned = value;
    cleaned.replace(QLatin1Char('\r'), QLatin1Char(' '));
    cleaned.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cleaned;
}

QByteArray encode(const QString &text, bool utf8)
{
    return utf8 ? text.toUtf8() : StringToCp1252(text);
}

// A UTF-16 unit takes at most 3 bytes in UTF-8, as a 4-byte character fills two units. That gives
// 381 bytes for 127 units, against 127 in 1252.
qsizetype maxNameBytes(bool utf8)
{
    return utf8 ? qsizetype(kProfileNameLength) * 3 : kProfileNameLength;
}

QString readValue(const QByteArray &data, bool utf8, const ParsedLine &parsed)
{
    const char *d = data.constData();
    qsizetype begin = parsed.valueBegin;
    qsizetype end = parsed.valueEnd;
    // The size test keeps a lone quotation mark from being taken as both ends of a pair. Blanks
    // inside the pair survive, since trimming was done before, in parse.
    if (end - begin >= 2 && (d[begin] == '"' || d[begin] == '\'') && d[end - 1] == d[begin]) {
        ++begin;
        --end;
    }
    // Decode no more than 255 characters can take (3 bytes per UTF-16 unit).
    const qsizetype maxBytes = utf8 ? qsizetype(kProfileValueLength) * 3 + 3 : kProfileValueLength;
    // The cut may split a character, leaving up to 3 of its bytes at the end. The 3 spare bytes
    // put that remainder behind the first 765 bytes, which already fill 255 units, so
    // ProfileCutText drops whatever it decodes to.
    if (end - begin > maxBytes)
        end = begin + maxBytes;
    return ProfileCutText(decode(data, utf8, begin, end), kProfileValueLength);
}

// Gives names that differ only in case the same string, so that they can serve as hash keys.
// Folding goes by code point: a surrogate pair is joined, folded and split again, while a lone
// surrogate is folded as it stands.
QString folded(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), name.at(i + 1).unicode());
            ++i;
        }
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(f)) {
            out += QChar(QChar::highSurrogate(f));
            out += QChar(QChar::lowSurrogate(f));
        } else {
            out += QChar(char16_t(f));
        }
    }
    return out;
}

} // namespace profiledetail

using namespace profiledetail;

namespace {

// Copies the lines outside the matching sections, each with its own line end. `section` must
// already be cleaned. The state is decided anew at each header, so erasing "a" from [a] [b] [A]
// leaves [b], and lines before the first header stay.
QByteArray eraseSections(const QByteArray &data, ProfileEncoding encoding, const QString &section)
{
    const bool utf8 = isUtf8(encoding);
    QByteArray out;
    out.reserve(data.size());
    // The scanner starts behind the mark, so no line carries it and it has to be copied on its
    // own.
    if (encoding == ProfileEncoding::Utf8WithMark && hasMark(data))
        out.append(kBom, kBomSize);
    LineScanner scanner(data, contentStartOf(data, encoding));
    Line line;
    bool erasing = false;
    while (scanner.next(line)) {
        const ParsedLine parsed = parse(data, line);
        if (parsed.kind == LineKind::Section)
            erasing = nameMatches(data, utf8, parsed.nameBegin, parsed.nameEnd, section);
        if (!erasing)
            out.append(data.constData() + line.begin, line.next - line.begin);
    }
    return out;
}

} // namespace

bool IsValidUtf8(QByteArrayView data)
{
    bool high = false;
    return scanUtf8(data, high);
}

// The order of the tests decides: the UTF-8 mark wins without a look at the rest, then a UTF-16
// mark with well-formed text behind it. Data that fails the UTF-16 check falls through, and as FF
// and FE never occur in UTF-8 it ends as 1252.
ProfileEncoding ProfileDetectEncoding(QByteArrayView data)
{
    if (hasMark(data))
        return ProfileEncoding::Utf8WithMark;
    if (data.size() >= 2 && data.size() % 2 == 0) {
        const auto first = static_cast<unsigned char>(data[0]);
        const auto second = static_cast<unsigned char>(data[1]);
        if (first == 0xFF && second == 0xFE && isValidUtf16(data, false))
            return ProfileEncoding::Utf16Le;
        if (first == 0xFE && second == 0xFF && isValidUtf16(data, true))
            return ProfileEncoding::Utf16Be;
    }
    bool high = false;
    // Plain ASCII, and an empty file, hold no high byte and so count as 1252.
    if (scanUtf8(data, high) && high)
        return ProfileEncoding::Utf8;
    return ProfileEncoding::Cp1252;
}

bool IsUtf16(ProfileEncoding encoding)
{
    return encoding == ProfileEncoding::Utf16Le || encoding == ProfileEncoding::Utf16Be;
}

QByteArray ProfileEightBitText(const QByteArray &data, ProfileEncoding encoding)
{
    if (!IsUtf16(encoding))
        return data;
    QStringDecoder decoder(encoding == ProfileEncoding::Utf16Le ? QStringConverter::Utf16LE
                                                                : QStringConverter::Utf16BE,
                           QStringConverter::Flag::Stateless);
    // Skips the two bytes of the mark, which is not part of the text. The minimum keeps the slice
    // in range for data shorter than that.
    const QString text = decoder.decode(QByteArrayView(data).sliced(std::min<qsizetype>(2, data.size())));
    return text.toUtf8();
}

// Writes the mark that ProfileEightBitText skips, so the two undo each other. Any form other than
// Utf16Be is written as little-endian.
QByteArray ProfileUtf16Bytes(QByteArrayView utf8, ProfileEncoding encoding)
{
    QStringEncoder encoder(encoding == ProfileEncoding::Utf16Be ? QStringConverter::Utf16BE
                                                                : QStringConverter::Utf16LE,
                           QStringConverter::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(utf8));
}

QString Cp1252ToString(const char *data, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        // Through unsigned char, because a plain char may be signed and would make a negative
        // table index.
        const auto byte = static_cast<unsigned char>(data[i]);
        out[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(kCp1252High[byte - 0x80]) : QChar(char16_t(byte));
    }
    return text;
}

bool Cp1252CanEncode(QStringView text)
{
    for (const QChar c : text) {
        if (cp1252Byte(c.unicode()) < 0)
            return false;
    }
    return true;
}

// A character without a 1252 byte becomes "?", and a surrogate pair becomes two.
// ProfileWriteString avoids this loss by asking Cp1252CanEncode first and changing the form.
QByteArray StringToCp1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int byte = cp1252Byte(c.unicode());
        bytes.append(byte < 0 ? '?' : char(byte));
    }
    return bytes;
}

QString ProfileCutText(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    qsizetype cut = length;
    // With length 255 and a high surrogate at index 254, the result has 254 units.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

qsizetype ProfileFindSection(const QByteArray &data, const QString &section)
{
    return ProfileFindSection(data, ProfileDetectEncoding(data), section);
}

// The offset counts from the start of `data`, mark included, and is meant for ProfileReadStringAt
// with the same bytes and form. Any change to the bytes before it makes it stale.
qsizetype ProfileFindSection(const QByteArray &data, ProfileEncoding encoding, const QString &section)
{
    const QString sectionName = cleanName(section);
    const bool utf8 = isUtf8(encoding);
    const char *d = data.constData();
    LineScanner scanner(data, contentStartOf(data, encoding));
    Line line;
    while (scanner.next(line)) {
        if (!isHeader(d, line))
            continue;
        const ParsedLine parsed = parse(data, line);
        if (nameMatches(data, utf8, parsed.nameBegin, parsed.nameEnd, sectionName))
            return line.begin;
    }
    return -1;
}

QString ProfileReadStringAt(const QByteArray &data, qsizetype sectionOffset, const QString &key,
                            const QString &defaultValue)
{
    return ProfileReadStringAt(data, ProfileDetectEncoding(data), sectionOffset, key, defaultValue);
}

QString ProfileReadStringAt(const QByteArray &data, ProfileEncoding encoding, qsizetype sectionOffset,
                            const QString &key, const QString &defaultValue)
{
    // Takes the -1 of ProfileFindSection as a missing section, so callers can pass its result
    // straight on.
    if (sectionOffset < 0 || sectionOffset >= data.size())
        return ProfileCutText(defaultValue, kProfileValueLength);
    const QString keyName = cleanName(key);
    const bool utf8 = isUtf8(encoding);
    LineScanner scanner(data, sectionOffset);
    Line line;
    // Without this step the loop would meet the section's own header and stop at once.
    scanner.next(line); // the header
    while (scanner.next(line)) {
        const ParsedLine parsed = parse(data, line);
        if (parsed.kind == LineKind::Section)
            break; // only the first matching section counts
        if (parsed.kind != LineKind::Key ||
            !nameMatches(data, utf8, parsed.nameBegin, parsed.nameEnd, keyName))
            continue;
        // The first match ends the search, so a later line with the same key is never read.
        return readValue(data, utf8, parsed);
    }
    return ProfileCutText(defaultValue, kProfileValueLength);
}

QString ProfileReadString(const QByteArray &data, const QString &section, const QString &key,
                          const QString &defaultValue)
{
    ProfileEncoding encoding = ProfileDetectEncoding(data);
    if (IsUtf16(encoding)) {
        // The offset found must belong to the buffer that is read, so both calls work on this
        // converted text.
        const QByteArray text = ProfileEightBitText(data, encoding);
        return ProfileReadStringAt(text, ProfileEncoding::Utf8,
                                   ProfileFindSection(text, ProfileEncoding::Utf8, section), key,
                                   defaultValue);
    }
    return ProfileReadStringAt(data, encoding, ProfileFindSection(data, encoding, section), key,
                               defaultValue);
}

QByteArray ProfileWriteString(const QByteArray &data, const QString &section, const QString &key,
                              const QString &value)
{
    ProfileEncoding encoding = ProfileDetectEncoding(data);
    // `encoding` goes by reference to both calls. The inner one is complete before the outer one
    // starts, so the finishing step sees the form the write left.
    return ProfileFinishWrites(ProfileWriteString(data, encoding, section, key, value), encoding);
}

// Call it once, after the last write of a series: it may change the form and put a mark in front.
QByteArray ProfileFinishWrites(const QByteArray &data, ProfileEncoding &encoding)
{
    if (IsUtf16(encoding))
        return data;
    if (encoding == ProfileEncoding::Cp1252 && ProfileDetectEncoding(data) != ProfileEncoding::Cp1252) {
        // These 1252 bytes would read as UTF-8: store them as UTF-8 with the mark.
        encoding = ProfileEncoding::Utf8WithMark;
        // For example, the 1252 bytes C3 A9 stand for two characters but are also valid UTF-8 for
        // a single one. They are stored as the mark followed by C3 83 C2 A9.
        return QByteArray(kBom, kBomSize) + Cp1252ToString(data.constData(), data.size()).toUtf8();
    }
    if (encoding == ProfileEncoding::Utf8 && hasMark(data)) {
        // Its first line now starts with U+FEFF, which a reader would take for the mark.
        encoding = ProfileEncoding::Utf8WithMark;
        // The result starts with the same three bytes twice: the first is the mark, the second
        // stays text.
        return QByteArray(kBom, kBomSize) + data;
    }
    return data;
}

// Settles the form first, then makes a single pass over the lines, which ends in one of three
// ways: the key is found and replaced or removed, the section is found without the key, or the
// section is missing.
QByteArray ProfileWriteString(const QByteArray &data, ProfileEncoding &encoding, const QString &section,
                              const QString &key, const QString &value)
{
    if (IsUtf16(encoding)) {
        // The text in UTF-8, which holds any character, back into UTF-16.
        ProfileEncoding text = ProfileEncoding::Utf8;
        // The inner call can update only the local `text`, so the caller's `encoding` keeps its
        // UTF-16 form and byte order.
        return ProfileUtf16Bytes(
            ProfileWriteString(ProfileEightBitText(data, encoding), text, section, key, value), encoding);
    }
    const QString sectionName = cleanName(section);
    // Null and empty differ here: an empty key goes on to write a line that starts with "=", and
    // an empty value writes "key=", where a null one removes the line.
    if (key.isNull())
        return eraseSections(data, encoding, sectionName);
    const QString keyName = cleanName(key);

    QByteArray source = data;
    const QString lineText = value.isNull() ? QString() : keyName + QLatin1Char('=') + cleanValue(value);
    // The section name is tested too, as it may have to be written in a new header. Removing a key
    // writes no text and so never changes the form.
    if (encoding == ProfileEncoding::Cp1252 && !value.isNull() &&
        !(Cp1252CanEncode(sectionName) && Cp1252CanEncode(lineText))) {
        // Once for the whole file: 1252 decodes losslessly, so nothing is altered.
        source = QByteArray(kBom, kBomSize) + Cp1252ToString(data.constData(), data.size()).toUtf8();
        encoding = ProfileEncoding::Utf8WithMark;
    }
    // Worked out after the possible change of form, because the start offset, the new line's bytes
    // and the name matching must all fit `source`, not `data`.
    const bool utf8 = isUtf8(encoding);
    const qsizetype contentStart = contentStartOf(source, encoding);
    const QByteArray newLine = encode(lineText, utf8) + kCrLf;

    LineScanner scanner(source, contentStart);
    Line line;
    bool inSection = false;
    bool found = false;
    // The header of the matched section or the last key line seen in it. Comments and blank lines
    // do not move it, so a new key lands before the blank lines that part this section from the
    // next.
    Line insertAfter;
    while (scanner.next(line)) {
        const ParsedLine parsed = parse(source, line);
        if (parsed.kind == LineKind::Section) {
            // The next header ends the first matching section, even when it bears the same name.
            // Later sections of that name are not searched.
            if (inSection)
                break;
            if (!found && nameMatches(source, utf8, parsed.nameBegin, parsed.nameEnd, sectionName)) {
                inSection = true;
                found = true;
                insertAfter = line;
            }
            continue;
        }
        if (!inSection || parsed.kind != LineKind::Key)
            continue;
        if (nameMatches(source, utf8, parsed.nameBegin, parsed.nameEnd, keyName)) {
            // The old line goes together with its line end, so a replaced line ends in CR LF
            // whatever it had before. Only the first match is touched: with "k=1" and "k=2" in one
            // section, removing k leaves "k=2", which the next read then finds.
            QByteArray out = source.left(line.begin);
            if (!value.isNull())
                out += newLine;
            out += QByteArrayView(source).sliced(line.next);
            return out;
        }
        insertAfter = line;
    }
    if (value.isNull())
        return source; // nothing to remove

    if (found) {
        QByteArray out = source.left(insertAfter.next);
        // Equal offsets mean that nothing stands between the line's text and the next line.
        if (insertAfter.next == insertAfter.end)
            out += kCrLf; // the last line of the file had no line end
        out += newLine;
        out += QByteArrayView(source).sliced(insertAfter.next);
        return out;
    }
    QByteArray out = source;
    // A buffer held in the marked form may be empty, without its mark. It is added before any
    // text, or the bytes would no longer show their form.
    if (encoding == ProfileEncoding::Utf8WithMark && out.isEmpty())
        out.append(kBom, kBomSize);
    const qsizetype start = contentStartOf(out, encoding);
    // Counting from `start` keeps a buffer that holds only the mark from getting an empty first
    // line, and keeps back() from being called on an empty one.
    if (out.size() > start && out.back() != '\n' && out.back() != '\r')
        out += kCrLf;
    out += encode(QLatin1Char('[') + sectionName + QLatin1Char(']'), utf8) + kCrLf;
    out += newLine;
    return out;
}

// The sign comes before the "$", so "-$10" gives -16. Only spaces are skipped, and only in front:
// a tab or a trailing blank makes the text malformed.
std::optional<qint32> ProfileStrToInt(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    }
    // Reached with no digits left, as for an empty text, "-" or "$".
    if (i == n)
        return std::nullopt;
    // The magnitude may reach 2^31 for the most negative value.
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 magnitude = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so the product cannot overflow: a magnitude of at most 2^31
        // times 16 plus 15 is far within 64 bits. "$FFFFFFFF" stops here and gives nothing, not
        // -1.
        if (magnitude > limit)
            return std::nullopt;
    }
    const qint64 result = negative ? -magnitude : magnitude;
    // The limit above lets 2147483648 through for both signs; only the negative one fits 32 bits.
    if (result > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(result);
}

} // namespace kv
