// SPDX-License-Identifier: MIT
#include "platform/system/versionblock.h"

#include <QList>
#include <QString>
#include <QtEndian>
#include <optional>

namespace kv {

namespace {

// Bounded little-endian reads; nullopt when the range leaves the image.
std::optional<quint64> readLe(const uchar *data, qsizetype size, quint64 offset, int bytes)
{
    // Offsets come from the file and may be huge. Testing the offset first and then subtracting
    // avoids a sum that could wrap around.
    if (offset > quint64(size) || quint64(size) - offset < quint64(bytes))
        return std::nullopt;
    quint64 value = 0;
    // Goes from the highest byte down: the bytes 34 12 give 0x12 first, then 0x1234.
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | data[offset + quint64(i)];
    return value;
}

bool rangeFits(qsizetype size, quint64 offset, quint64 length)
{
    return offset <= quint64(size) && quint64(size) - offset >= length;
}

// Rounds up to a multiple of four: 38 becomes 40, and 40 stays. Inside a block the offsets count
// from its start, not from the file's.
constexpr quint64 align4(quint64 v)
{
    return (v + 3) & ~quint64(3);
}

const char kSectionName[] = ".kvversion";

bool placeBlock(const uchar *image, qsizetype size, quint64 offset, quint64 available,
                TVersionBlockPlace *place)
{
    if (!rangeFits(size, offset, available))
        return false;
    // The section or resource may be larger than the block, so the place gets the root node's own
    // length instead of the available size.
    const quint32 length = VersionBlockLength(image + offset, qsizetype(available));
    if (length == 0)
        return false;
    place->offset = qsizetype(offset);
    place->length = qsizetype(length);
    return true;
}

// One node of the block: header, key, value and the span of its children.
struct Node
{
    // Positions are byte offsets from the start of the block, and end is exclusive. keyChars
    // counts UTF-16 units without the terminating zero.
    quint64 start = 0;
    quint64 end = 0;
    quint16 valueLength = 0;
    quint16 type = 0;
    quint64 keyStart = 0;
    quint64 keyChars = 0;
    quint64 valueStart = 0;
    quint64 valueBytes = 0;
    quint64 childrenStart = 0;
};

// Parses the node at offset inside [0, limit) of the block.
std::optional<Node> parseNode(const uchar *block, quint64 limit, quint64 offset)
{
    const qsizetype size = qsizetype(limit);
    const auto length = readLe(block, size, offset, 2);
    const auto valueLength = readLe(block, size, offset + 2, 2);
    const auto type = readLe(block, size, offset + 4, 2);
    if (!length || !valueLength || !type)
        return std::nullopt;
    Node node;
    node.start = offset;
    // Six bytes are the three header words. Refusing less also guarantees that findChild moves
    // forward from one sibling to the next.
    if (*length < 6 || !rangeFits(size, offset, *length))
        return std::nullopt;
    node.end = offset + *length;
    node.valueLength = quint16(*valueLength);
    node.type = quint16(*type);
    node.keyStart = offset + 6;
    quint64 p = node.keyStart;
    for (;;) {
        // The key is read against the node's own end, so a missing zero cannot run on into a
        // sibling.
        const auto ch = readLe(block, qsizetype(node.end), p, 2);
        if (!ch)
            return std::nullopt; // key without its terminating zero
        p += 2;
        if (*ch == 0)
            break;
        ++node.keyChars;
    }
    // The value starts on a four-byte boundary after the key. For the root, 15 characters and a
    // zero end at 6 + 32 = 38, so the value starts at 40. A node that ends unpadded after its key
    // would put the start past its end; the clamp below keeps the later subtraction from wrapping.
    node.valueStart = align4(p);
    if (node.valueStart > node.end)
        node.valueStart = node.end;
    // Type 1 marks text, whose length counts UTF-16 units: 5 means 10 bytes. Other values are
    // counted in bytes.
    quint64 bytes = node.type == 1 ? quint64(node.valueLength) * 2 : node.valueLength;
    // Some writers count a text value in bytes; never reach past the node.
    if (bytes > node.end - node.valueStart)
        bytes = node.end - node.valueStart;
    node.valueBytes = bytes;
    // With a 52-byte value at 40 the children start at 92. Alignment may carry this past the end,
    // which findChild takes as having no children.
    node.childrenStart = align4(node.valueStart + bytes);
    return node;
}

bool keyEquals(const uchar *block, const Node &node, QStringView part)
{
    if (node.keyChars != quint64(part.size()))
        return false;
    QString key;
    key.reserve(qsizetype(node.keyChars));
    // Units are assembled from little-endian bytes, as the block may lie at an odd address.
    // parseNode has already checked that the whole key is inside the node.
    for (quint64 i = 0; i < node.keyChars; ++i)
        key.append(QChar(qFromLittleEndian<quint16>(block + node.keyStart + 2 * i)));
    return QStringView(key).compare(part, Qt::CaseInsensitive) == 0;
}

std::optional<Node> findChild(const uchar *block, const Node &parent, QStringView part)
{
    quint64 offset = parent.childrenStart;
    while (offset < parent.end && parent.end - offset >= 6) {
        // The parent's end is the limit, so a child that claims to reach beyond its parent is
        // malformed. That ends the search, since the position of the next sibling is then unknown.
        const auto child = parseNode(block, parent.end, offset);
        if (!child)
            return std::nullopt;
        if (keyEquals(block, *child, part))
            return child;
        offset = align4(child->end); // a node is at least 6 bytes: always moves on
    }
    return std::nullopt;
}

} // namespace

quint32 VersionBlockLength(const uchar *data, qsizetype size)
{
    if (!data || size < 6)
        return 0;
    const auto root = parseNode(data, quint64(size), 0);
    if (!root)
        return 0;
    static const QString rootKey = QStringLiteral("VS_VERSION_INFO");
    if (!keyEquals(data, *root, rootKey))
        return 0;
    // The root starts at 0, so its end is its length. It comes from a 16-bit word and is at most
    // 65535.
    return quint32(root->end);
}

bool FindElfVersionBlock(const uchar *image, qsizetype size, TVersionBlockPlace *place)
{
    if (!image || size < 16 || image[0] != 0x7F || image[1] != 'E' || image[2] != 'L' || image[3] != 'F')
        return false;
    const int elfClass = image[4];
    if (image[5] != 1 || (elfClass != 1 && elfClass != 2))
        return false; // little-endian only
    const bool is64 = elfClass == 2;
    // Field positions and widths depend on the class. A section table offset of 0 means that the
    // file has no section table.
    const auto shoff = readLe(image, size, is64 ? 0x28 : 0x20, is64 ? 8 : 4);
    const auto shentsize = readLe(image, size, is64 ? 0x3A : 0x2E, 2);
    auto shnum = readLe(image, size, is64 ? 0x3C : 0x30, 2);
    auto shstrndx = readLe(image, size, is64 ? 0x3E : 0x32, 2);
    if (!shoff || !shentsize || !shnum || !shstrndx || *shoff == 0)
        return false;
    const quint64 entSize = *shentsize;
    // Entries may be larger than the standard header, and the table is stepped by the stated size;
    // smaller ones could not hold the fields read below.
    if (entSize < (is64 ? 64u : 40u))
        return false;

    struct Section
    {
        quint64 name, type, offset, size, link;
    };
    auto section = [&](quint64 index) -> std::optional<Section> {
        const quint64 base = *shoff + index * entSize;
        // The whole entry must lie in the image before the fields at base are read.
        if (index > quint64(size) || !rangeFits(size, *shoff, (index + 1) * entSize))
            return std::nullopt;
        const auto name = readLe(image, size, base, 4);
        const auto type = readLe(image, size, base + 4, 4);
        const auto off = readLe(image, size, base + (is64 ? 0x18 : 0x10), is64 ? 8 : 4);
        const auto sz = readLe(image, size, base + (is64 ? 0x20 : 0x14), is64 ? 8 : 4);
        const auto link = readLe(image, size, base + (is64 ? 0x28 : 0x18), 4);
        if (!name || !type || !off || !sz || !link)
            return std::nullopt;
        return Section{*name, *type, *off, *sz, *link};
    };

    // Extended numbering: the real counts live in section 0.
    if (*shnum == 0 || *shstrndx == 0xFFFF) {
        const auto first = section(0);
        if (!first)
            return false;
        if (*shnum == 0)
            shnum = first->size;
        if (*shstrndx == 0xFFFF)
            shstrndx = first->link;
    }
    const quint64 count = *shnum;
    // A count that could not fit into the file is refused before the loop relies on it.
    if (count == 0 || count > quint64(size) / entSize)
        return false;
    const auto strtab = section(*shstrndx);
    if (!strtab || *shstrndx >= count || !rangeFits(size, strtab->offset, strtab->size))
        return false;

    // Comparing 11 bytes, zero included, makes the match exact: a name that merely begins with
    // ".kvversion" does not count.
    const quint64 nameLength = sizeof(kSectionName); // with the zero
    for (quint64 i = 0; i < count; ++i) {
        const auto s = section(i);
        if (!s)
            return false;
        // A NOBITS section has no bytes in the file. The two name checks keep the comparison below
        // inside the string table.
        if (s->type == 8 /* SHT_NOBITS */ || s->name >= strtab->size || strtab->size - s->name < nameLength)
            continue;
        if (memcmp(image + strtab->offset + s->name, kSectionName, nameLength) != 0)
            continue;
        // The first section of that name decides; when it holds no valid block, the search does
        // not go on.
        return placeBlock(image, size, s->offset, s->size, place);
    }
    return false;
}

bool FindPeVersionBlock(const uchar *image, qsizetype size, TVersionBlockPlace *place)
{
    if (!image || size < 0x40 || image[0] != 'M' || image[1] != 'Z')
        return false;
    const auto lfanew = readLe(image, size, 0x3C, 4);
    // The 24 bytes are the four-byte signature and the 20-byte COFF header that follows it.
    if (!lfanew || !rangeFits(size, *lfanew, 24) || memcmp(image + *lfanew, "PE\0\0", 4) != 0)
        return false;
    const quint64 coff = *lfanew + 4;
    const auto sectionCount = readLe(image, size, coff + 2, 2);
    const auto optionalSize = readLe(image, size, coff + 16, 2);
    if (!sectionCount || !optionalSize)
        return false;
    const quint64 optional = coff + 20;
    const auto magic = readLe(image, size, optional, 2);
    if (!magic || (*magic != 0x10B && *magic != 0x20B))
        return false;
    const bool plus = *magic == 0x20B;
    const quint64 dirCountAt = plus ? 108 : 92;
    const auto dirCount = readLe(image, size, optional + dirCountAt, 4);
    // The resource directory is the third entry, so three entries of 8 bytes must be present: the
    // optional header needs at least 120 bytes for PE32 and 136 for PE32+.
    if (!dirCount || *dirCount < 3 || *optionalSize < dirCountAt + 4 + 3 * 8)
        return false;
    const auto resourceRva = readLe(image, size, optional + dirCountAt + 4 + 2 * 8, 4);
    if (!resourceRva || *resourceRva == 0)
        return false;

    const quint64 sections = optional + *optionalSize;
    // Checking the whole section table here is what lets fileOffset dereference its reads without
    // testing them.
    if (!rangeFits(size, sections, *sectionCount * 40))
        return false;
    // File offset of an address range that lies in one section's raw data.
    auto fileOffset = [&](quint64 rva, quint64 length) -> std::optional<quint64> {
        for (quint64 i = 0; i < *sectionCount; ++i) {
            const quint64 s = sections + i * 40;
            const quint64 va = *readLe(image, size, s + 12, 4);
            const quint64 rawSize = *readLe(image, size, s + 16, 4);
            const quint64 rawPointer = *readLe(image, size, s + 20, 4);
            // The raw size is compared, not the virtual one, because a zero-filled tail has no
            // bytes in the file. With va 0x3000 and raw pointer 0x1200, address 0x3050 maps to
            // 0x1250.
            if (rva < va || rva - va >= rawSize || rawSize - (rva - va) < length)
                continue;
            const quint64 offset = rawPointer + (rva - va);
            if (!rangeFits(size, offset, length))
                return std::nullopt;
            return offset;
        }
        return std::nullopt;
    };

    // Three directory levels: type, name, language. Offsets inside the tree
    // count from the tree's start.
    const quint64 root = *resourceRva;
    // Returns the target word of the entry with the wanted id, or of the first entry when no id is
    // given. A set high bit in the target marks a further directory, a clear one a data entry.
    auto entryFor = [&](quint64 dirOffset, std::optional<quint32> wantedId) -> std::optional<quint32> {
        const auto dir = fileOffset(root + dirOffset, 16);
        if (!dir)
            return std::nullopt;
        const quint64 named = *readLe(image, size, *dir + 12, 2);
        const quint64 ids = *readLe(image, size, *dir + 14, 2);
        const quint64 total = named + ids;
        const auto entries = fileOffset(root + dirOffset + 16, total * 8);
        if (!entries)
            return std::nullopt;
        for (quint64 i = 0; i < total; ++i) {
            const quint32 name = quint32(*readLe(image, size, *entries + i * 8, 4));
            const quint32 target = quint32(*readLe(image, size, *entries + i * 8 + 4, 4));
            // A set high bit in the name word means a string name, which must not be compared as
            // an id.
            if (!wantedId || (!(name & 0x80000000u) && name == *wantedId))
                return target;
        }
        return std::nullopt;
    };

    const auto types = entryFor(0, 16u /* RT_VERSION */);
    if (!types || !(*types & 0x80000000u))
        return false;
    const auto names = entryFor(*types & 0x7FFFFFFFu, std::nullopt);
    if (!names || !(*names & 0x80000000u))
        return false;
    const auto language = entryFor(*names & 0x7FFFFFFFu, std::nullopt);
    // The third level has to lead to a data entry; another directory here is refused.
    if (!language || (*language & 0x80000000u))
        return false;
    const auto data = fileOffset(root + *language, 16);
    if (!data)
        return false;
    // Unlike the offsets within the tree, the data entry holds an address relative to the image,
    // so root is not added.
    const quint64 dataRva = *readLe(image, size, *data, 4);
    const quint64 dataSize = *readLe(image, size, *data + 4, 4);
    const auto block = fileOffset(dataRva, dataSize);
    if (!block)
        return false;
    return placeBlock(image, size, *block, dataSize, place);
}

bool FindVersionBlock(const uchar *image, qsizetype size, TVersionBlockPlace *place)
{
    // The two signatures exclude each other, so at most one search gets past its first check.
    return FindElfVersionBlock(image, size, place) || FindPeVersionBlock(image, size, place);
}

bool QueryVersionBlock(const uchar *block, qsizetype size, QStringView path, const uchar **value,
                       quint32 *length)
{
    if (!block || !value || !length)
        return false;
    // From here on the root's own length is the limit, even when the caller's size is larger.
    const quint32 blockLength = VersionBlockLength(block, size);
    if (blockLength == 0)
        return false;
    auto node = parseNode(block, blockLength, 0);
    if (!node)
        return false;
    int depth = 0;
    // Text lies three levels down, as in StringFileInfo, table, key. Only there is the length
    // halved, so 10 bytes are reported as 5 units.
    bool underStrings = false;
    // Empty parts are skipped, so "\" runs no step and leaves the root as the result.
    for (QStringView part : path.split(u'\\', Qt::SkipEmptyParts)) {
        if (depth == 0)
            underStrings = part.compare(u"StringFileInfo", Qt::CaseInsensitive) == 0;
        // Each part is looked up among the children of the node found before it; one missing part
        // fails the whole path with the outputs unwritten.
        node = findChild(block, *node, part);
        if (!node)
            return false;
        ++depth;
    }
    *value = block + node->valueStart;
    *length = quint32(underStrings && depth == 3 ? node->valueBytes / 2 : node->valueBytes);
    return true;
}

} // namespace kv
