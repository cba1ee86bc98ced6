// SPDX-License-Identifier: MIT
#include "platform/profile/profiledocument.h"

#include "platform/profile/profiledetail.h"

namespace kv {

using namespace profiledetail;

namespace {

// A name no cleaned name can equal: cleaning turns every line feed into a
// blank. Names too long to match (nameMatches) get it.
const QString kNoName = QStringLiteral("\n");

// Goes on every line the document adds or rewrites; untouched lines keep the end they were read
// with, so a file with bare LF ends can become mixed.
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

} // namespace

ProfileDocument::ProfileDocument(const QByteArray &fileBytes) : m_encoding(ProfileDetectEncoding(fileBytes))
{
    // UTF-16 files are held as UTF-8 lines while m_encoding keeps the original form, so that
    // bytes() can convert back. For the others the mark is cut off here and put back only by
    // bytes().
    if (IsUtf16(m_encoding))
        parseLines(ProfileEightBitText(fileBytes, m_encoding));
    else
        parseLines(fileBytes.sliced(contentStartOf(fileBytes, m_encoding)));
}

bool ProfileDocument::eightBitUtf8() const
{
    return m_encoding != ProfileEncoding::Cp1252;
}

// `text` must come without its line end. It is parsed as a line of its own, so the offsets count
// from 0 and not from the start of the file.
ProfileDocument::Line ProfileDocument::makeLine(const QByteArray &text, const QByteArray &end) const
{
    Line line;
    line.text = text;
    line.end = end;
    const ParsedLine parsed = parse(text, {0, text.size(), text.size()});
    if (parsed.kind == LineKind::Key) {
        line.key = true;
        const bool utf8 = eightBitUtf8();
        // An overlong name still makes a key line, so it counts for lastKey and is written back,
        // but no lookup can find it.
        line.name = parsed.nameEnd - parsed.nameBegin > maxNameBytes(utf8)
                        ? kNoName
                        : folded(decode(text, utf8, parsed.nameBegin, parsed.nameEnd));
    }
    return line;
}

void ProfileDocument::parseLines(const QByteArray &text)
{
    m_blocks.clear();
    m_firstBlock.clear();
    m_blocks.emplace_back(); // the lines before the first header
    const bool utf8 = eightBitUtf8();
    LineScanner scanner(text, 0);
    profiledetail::Line line;
    while (scanner.next(line)) {
        const QByteArray content = text.mid(line.begin, line.end - line.begin);
        const QByteArray end = text.mid(line.end, line.next - line.end);
        const ParsedLine parsed = parse(text, line);
        if (parsed.kind == LineKind::Section) {
            Block block;
            block.named = true;
            block.name = parsed.nameEnd - parsed.nameBegin > maxNameBytes(utf8)
                             ? kNoName
                             : folded(decode(text, utf8, parsed.nameBegin, parsed.nameEnd));
            Line header;
            header.text = content;
            header.end = end;
            block.lines.push_back(std::move(header));
            // Of several sections with one name only the first is looked up. The later ones stay
            // in m_blocks and are written back unchanged.
            if (!m_firstBlock.contains(block.name))
                m_firstBlock.insert(block.name, int(m_blocks.size()));
            m_blocks.push_back(std::move(block));
            continue;
        }
        m_blocks.back().lines.push_back(makeLine(content, end));
    }
    for (Block &block : m_blocks)
        indexBlock(block);
}

// Has to run again whenever lines change position, since `keys` stores line indexes. Of duplicate
// keys the first wins. Without any key lastKey stays 0, which in a named block is the header, so a
// new key goes right below it.
void ProfileDocument::indexBlock(Block &block) const
{
    block.keys.clear();
    block.lastKey = 0;
    for (int i = 0; i < int(block.lines.size()); ++i) {
        const Line &line = block.lines[std::size_t(i)];
        if (!line.key)
            continue;
        block.lastKey = i;
        if (!block.keys.contains(line.name))
            block.keys.insert(line.name, i);
    }
}

int ProfileDocument::findBlock(const QString &cleanSection) const
{
    return m_firstBlock.value(folded(cleanSection), -1);
}

QString ProfileDocument::read(const QString &section, const QString &key, const QString &defaultValue) const
{
    const int index = findBlock(cleanName(section));
    if (index >= 0) {
        const Block &block = m_blocks[std::size_t(index)];
        const int lineIndex = block.keys.value(folded(cleanName(key)), -1);
        if (lineIndex > 0) {
            const QByteArray &text = block.lines[std::size_t(lineIndex)].text;
            return readValue(text, eightBitUtf8(), parse(text, {0, text.size(), text.size()}));
        }
    }
    return ProfileCutText(defaultValue, kProfileValueLength);
}

bool ProfileDocument::hasKey(const QString &section, const QString &key) const
{
    const int index = findBlock(cleanName(section));
    return index >= 0 && m_blocks[std::size_t(index)].keys.contains(folded(cleanName(key)));
}

// Call it only while the lines are still in 1252; a second call would encode the UTF-8 bytes once
// more. Block names are decoded text already, so they and m_firstBlock stay valid.
void ProfileDocument::toUtf8WithMark()
{
    // Once for the whole file: 1252 decodes losslessly, so nothing is altered.
    for (Block &block : m_blocks) {
        for (Line &line : block.lines)
            line.text = Cp1252ToString(line.text.constData(), line.text.size()).toUtf8();
    }
    // Must stand between the two loops: makeLine decodes by m_encoding, and the texts are UTF-8
    // from here on.
    m_encoding = ProfileEncoding::Utf8WithMark;
    // The longest name that can match grows with the bytes a character takes.
    for (Block &block : m_blocks) {
        for (std::size_t i = block.named ? 1 : 0; i < block.lines.size(); ++i)
            block.lines[i] = makeLine(block.lines[i].text, block.lines[i].end);
        indexBlock(block);
    }
}

void ProfileDocument::erase(const QString &cleanSection)
{
    const QString name = folded(cleanSection);
    if (!m_firstBlock.contains(name))
        return;
    // Duplicates go too; otherwise the next one would turn up as the section when the file is read
    // again.
    for (Block &block : m_blocks) {
        if (!block.removed && block.named && block.name == name) {
            // The emptied block keeps its place, because m_firstBlock holds indexes into m_blocks.
            // Without lines it adds nothing to the output.
            block.removed = true;
            block.lines.clear();
            block.keys.clear();
        }
    }
    m_firstBlock.remove(name);
}

// Only for a section that findBlock does not find. The new block is the last one, which the
// callers rely on for its index.
void ProfileDocument::appendBlock(const QString &cleanSection)
{
    // The last line of the file gets its line end first.
    for (auto it = m_blocks.rbegin(); it != m_blocks.rend(); ++it) {
        if (it->removed || it->lines.empty())
            continue;
        // Without this, "x=1" at the end of the file and a new [B] would join into "x=1[B]".
        if (it->lines.back().end.isEmpty())
            it->lines.back().end = kLineEnd;
        break;
    }
    Block block;
    block.named = true;
    block.name = folded(cleanSection);
    Line header;
    header.text = encode(QLatin1Char('[') + cleanSection + QLatin1Char(']'), eightBitUtf8());
    header.end = kLineEnd;
    block.lines.push_back(std::move(header));
    m_firstBlock.insert(block.name, int(m_blocks.size()));
    m_blocks.push_back(std::move(block));
}

void ProfileDocument::write(const QString &section, const QString &key, const QString &value)
{
    const QString sectionName = cleanName(section);
    // Null and empty differ: a null value removes the key, an empty one writes "key=".
    if (key.isNull()) {
        erase(sectionName);
        return;
    }
    const QString keyName = cleanName(key);
    const QString lineText = value.isNull() ? QString() : keyName + QLatin1Char('=') + cleanValue(value);
    // Comes before any line is encoded, so that old and new lines share one encoding. A value with
    // a Greek omega, which 1252 lacks, converts the whole file; a removal never does.
    if (m_encoding == ProfileEncoding::Cp1252 && !value.isNull() &&
        !(Cp1252CanEncode(sectionName) && Cp1252CanEncode(lineText)))
        toUtf8WithMark();

    int index = findBlock(sectionName);
    if (index >= 0) {
        Block &block = m_blocks[std::size_t(index)];
        const int lineIndex = block.keys.value(folded(keyName), -1);
        if (lineIndex > 0) {
            if (value.isNull()) {
                // Only the first of duplicate keys goes. With a=1 and a=2, the new index then
                // finds a=2.
                block.lines.erase(block.lines.begin() + lineIndex);
                indexBlock(block);
            } else {
                // The position stays the same, so the index needs no rebuild. The key takes the
                // caller's spelling.
                block.lines[std::size_t(lineIndex)] = makeLine(encode(lineText, eightBitUtf8()), kLineEnd);
            }
            return;
        }
    }
    if (value.isNull())
        return; // nothing to remove
    if (index < 0) {
        appendBlock(sectionName);
        index = int(m_blocks.size()) - 1;
    }
    Block &block = m_blocks[std::size_t(index)];
    Line &after = block.lines[std::size_t(block.lastKey)];
    if (after.end.isEmpty())
        after.end = kLineEnd; // it was the last line of the file
    Line line = makeLine(encode(lineText, eightBitUtf8()), kLineEnd);
    const QString name = line.name;
    // Inserted behind the last key, above any trailing blank or comment lines. Every indexed line
    // lies before this point, so no stored index shifts.
    block.lines.insert(block.lines.begin() + block.lastKey + 1, std::move(line));
    ++block.lastKey;
    if (!block.keys.contains(name))
        block.keys.insert(name, block.lastKey);
}

std::vector<QByteArray> ProfileDocument::keyLines(const QString &section) const
{
    std::vector<QByteArray> out;
    const int index = findBlock(cleanName(section));
    if (index < 0)
        return out;
    for (const Line &line : m_blocks[std::size_t(index)].lines) {
        if (line.key)
            out.push_back(line.text);
    }
    return out;
}

// The lines are taken as raw bytes, so they must be in this document's eight-bit encoding.
// Existing keys are not replaced, and on a shared name the earlier line is the one read.
void ProfileDocument::appendKeyLines(const QString &section, const std::vector<QByteArray> &lines)
{
    const QString sectionName = cleanName(section);
    int index = findBlock(sectionName);
    if (index < 0) {
        appendBlock(sectionName);
        index = int(m_blocks.size()) - 1;
    }
    Block &block = m_blocks[std::size_t(index)];
    for (const QByteArray &text : lines) {
        Line &after = block.lines[std::size_t(block.lastKey)];
        if (after.end.isEmpty())
            after.end = kLineEnd;
        block.lines.insert(block.lines.begin() + block.lastKey + 1, makeLine(text, kLineEnd));
        ++block.lastKey;
    }
    indexBlock(block);
}

QByteArray ProfileDocument::joined() const
{
    qsizetype size = 0;
    for (const Block &block : m_blocks) {
        for (const Line &line : block.lines)
            size += line.text.size() + line.end.size();
    }
    QByteArray out;
    out.reserve(size);
    for (const Block &block : m_blocks) {
        for (const Line &line : block.lines) {
            out += line.text;
            out += line.end;
        }
    }
    return out;
}

// Not const, since storing may change the encoding for good.
QByteArray ProfileDocument::bytes()
{
    const QByteArray mark(kBom, kBomSize);
    QByteArray body = joined();
    switch (m_encoding) {
    case ProfileEncoding::Cp1252:
        // An edit can remove the bytes that told the file from UTF-8. The 1252 bytes C3 A9 are two
        // characters but also one valid UTF-8 character; converted they become C3 83 C2 A9.
        if (ProfileDetectEncoding(body) == ProfileEncoding::Cp1252)
            return body;
        // These 1252 bytes would read as UTF-8: store them as UTF-8 with the mark.
        toUtf8WithMark();
        // Joined again, because `body` still holds the 1252 bytes.
        return mark + joined();
    case ProfileEncoding::Utf8:
        if (!hasMark(body))
            return body;
        // Its first line starts with U+FEFF, which a reader would take for the mark.
        m_encoding = ProfileEncoding::Utf8WithMark;
        return mark + body;
    case ProfileEncoding::Utf8WithMark:
        return mark + body;
    case ProfileEncoding::Utf16Le:
    case ProfileEncoding::Utf16Be:
        break;
    }
    return ProfileUtf16Bytes(body, m_encoding);
}

} // namespace kv
