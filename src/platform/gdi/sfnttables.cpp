// SPDX-License-Identifier: MIT
#include "platform/gdi/sfnttables.h"

#include "platform/gdi/facemetrics.h"
#include "platform/gdi/fontfile.h"
#include "platform/gdi/sfntdirectory.h"

#include <algorithm>
#include <hb.h>

namespace kv {

namespace {

// Serves the tables of one sfnt face as reference-counted HarfBuzz blobs and takes the face's
// metrics from them. read() loads the directory, shares out the file's first bytes among the
// tables inside them, then fetches the metrics tables still lacking. Later requests go through
// reference(), which hands out a held blob or reads the table, the first shaping request bringing
// in its whole group; prefix() copies only a table's start. The blobs in m_tables and the byte
// count in m_read are the shared state, and m_tables must stay sorted by tag for find().
quint16 be16(const uchar *p)
{
    return quint16((p[0] << 8) | p[1]);
}
// Reinterprets the same 16 bits as signed: 0xFF38 gives -200.
qint16 sbe16(const uchar *p)
{
    return qint16(be16(p));
}
quint32 be32(const uchar *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// Bytes held by a blob: the blob owns them and frees them with itself.
hb_blob_t *blobOf(QByteArray *bytes)
{
    // The array must come from new and belongs to the blob from here on. HarfBuzz runs the
    // callback when the last reference goes, and sub-blobs count as references to their parent.
    return hb_blob_create(bytes->constData(), unsigned(bytes->size()), HB_MEMORY_MODE_READONLY, bytes,
                          [](void *b) { delete static_cast<QByteArray *>(b); });
}

// A table's bytes, held for as long as the reader looks at them.
struct Table
{
    hb_blob_t *blob = nullptr;
    const uchar *data = nullptr;
    unsigned size = 0;
    // Takes over the caller's reference. A null blob is allowed: data stays null and has() answers
    // false.
    explicit Table(hb_blob_t *b) : blob(b)
    {
        if (blob)
            data = reinterpret_cast<const uchar *>(hb_blob_get_data(blob, &size));
    }
    ~Table() { hb_blob_destroy(blob); }
    // A copy would give back the same reference twice.
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;
    bool has(unsigned offset, unsigned length) const { return data && offset + length <= size; }
};

// The tables the face's metrics need when it is opened.
bool forMetrics(quint32 tag)
{
    return tag == HB_TAG('h', 'e', 'a', 'd') || tag == HB_TAG('m', 'a', 'x', 'p') ||
           tag == HB_TAG('O', 'S', '/', '2') || tag == HB_TAG('h', 'h', 'e', 'a');
}

// The tables HarfBuzz reads to shape text: the character map, metrics and
// the layout tables (OpenType, AAT, kern, variations).
bool forShaping(quint32 tag)
{
    // Several of these are usually held already from the metrics, and readAhead() skips those.
    static const quint32 tags[] = {
        HB_TAG('h', 'e', 'a', 'd'), HB_TAG('h', 'h', 'e', 'a'), HB_TAG('m', 'a', 'x', 'p'),
        HB_TAG('O', 'S', '/', '2'), HB_TAG('h', 'm', 't', 'x'), HB_TAG('c', 'm', 'a', 'p'),
        HB_TAG('G', 'D', 'E', 'F'), HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'),
        HB_TAG('k', 'e', 'r', 'n'), HB_TAG('m', 'o', 'r', 'x'), HB_TAG('k', 'e', 'r', 'x'),
        HB_TAG('t', 'r', 'a', 'k'), HB_TAG('a', 'n', 'k', 'r'), HB_TAG('f', 'v', 'a', 'r'),
        HB_TAG('a', 'v', 'a', 'r'), HB_TAG('H', 'V', 'A', 'R'), HB_TAG('M', 'V', 'A', 'R'),
    };
    return std::find(std::begin(tags), std::end(tags), tag) != std::end(tags);
}

} // namespace

bool IsSfnt(const QByteArray &firstBytes)
{
    if (firstBytes.size() < 4)
        return false;
    const quint32 magic = be32(reinterpret_cast<const uchar *>(firstBytes.constData()));
    return magic == 0x00010000u || magic == 0x4F54544Fu /* OTTO */ || magic == 0x74727565u /* true */ ||
           magic == 0x74746366u /* ttcf */;
}

TSfntTables::TSfntTables(std::shared_ptr<TFontFile> file) : m_file(std::move(file)) {}

TSfntTables::~TSfntTables()
{
    // Gives back only the references held here; a blob handed out by reference() has its own and
    // outlives this object.
    for (Record &r : m_tables)
        hb_blob_destroy(r.blob);
}

std::unique_ptr<TSfntTables> TSfntTables::read(std::shared_ptr<TFontFile> file, int index,
                                               const QByteArray &firstBytes)
{
    if (!file)
        return nullptr;
    std::unique_ptr<TSfntTables> tables(new TSfntTables(std::move(file)));
    const QByteArray first =
        firstBytes.isEmpty() ? tables->m_file->readExactly(0, std::min(kFirstRead, tables->m_file->size()))
                             : firstBytes;
    // The order matters: the directory creates the records, the first bytes fill those they cover,
    // and only then does the read-ahead know what is still lacking.
    if (!tables->readDirectory(index, first))
        return nullptr;
    tables->keepFirstBytes(first);
    tables->readAhead(forMetrics);
    return tables;
}

// The pointer leads into m_tables, which no longer grows once readDirectory() has filled it.
TSfntTables::Record *TSfntTables::find(quint32 tag)
{
    const auto it = std::lower_bound(m_tables.begin(), m_tables.end(), tag,
                                     [](const Record &r, quint32 t) { return r.tag < t; });
    return it != m_tables.end() && it->tag == tag ? &*it : nullptr;
}

bool TSfntTables::readDirectory(int index, const QByteArray &first)
{
    std::vector<TSfntRecord> records;
    quint32 version = 0;
    if (!ReadSfntDirectory(*m_file, index, first, version, records))
        return false;
    m_tables.reserve(records.size());
    for (const TSfntRecord &r : records) {
        Record record;
        record.tag = r.tag;
        record.offset = r.offset;
        record.length = r.length;
        m_tables.push_back(record);
    }
    return true;
}

bool TSfntTables::mayRead(qint64 length)
{
    // Written as a subtraction so that no sum can overflow. After a first read of 4096 bytes,
    // 67104768 are left of the 67108864. The length is charged before the read, so a read that
    // fails counts as well.
    if (length > kMostRead - m_read)
        return false;
    m_read += length;
    return true;
}

void TSfntTables::keepFirstBytes(const QByteArray &first)
{
    if (first.isEmpty())
        return;
    // The file's first bytes, as one blob the tables inside it share.
    m_read += first.size();
    hb_blob_t *window = blobOf(new QByteArray(first));
    for (Record &r : m_tables) {
        // A table that only begins inside the window is left without a blob and read in full
        // later.
        if (r.length > 0 && r.offset + r.length <= first.size())
            r.blob = hb_blob_create_sub_blob(window, unsigned(r.offset), unsigned(r.length));
    }
    // Drops the creating reference. The sub-blobs keep the window alive, and if no table lay
    // inside it, it is freed here.
    hb_blob_destroy(window);
}

// Reads the wanted tables not read yet, neighbours in one read each.
void TSfntTables::readAhead(bool (*wanted)(quint32))
{
    std::vector<Record *> missing;
    for (Record &r : m_tables) {
        if (!r.blob && r.length > 0 && wanted(r.tag))
            missing.push_back(&r);
    }
    // The records come by tag, but neighbours can only be joined in file order.
    std::sort(missing.begin(), missing.end(),
              [](const Record *a, const Record *b) { return a->offset < b->offset; });
    for (size_t first = 0; first < missing.size();) {
        const qint64 from = missing[first]->offset;
        qint64 to = from + missing[first]->length;
        size_t last = first + 1;
        // Tables of 500 bytes at 10000 and 300 at 11000 join, since 11000 is within 10500 + 2048,
        // and one read covers 10000 to 11300. A third at 20000 starts a new span. The gaps are
        // read and charged too.
        while (last < missing.size() && missing[last]->offset <= to + kGap) {
            // The maximum, because a table may lie wholly inside the one before it and must not
            // shorten the span.
            to = std::max(to, missing[last]->offset + missing[last]->length);
            ++last;
        }
        if (!mayRead(to - from)) {
            first = last; // each is asked for alone, and refused then
            continue;
        }
        auto *span = new QByteArray(m_file->readExactly(from, to - from));
        if (span->isEmpty()) {
            delete span; // each is read when asked for, and fails then
        } else {
            hb_blob_t *whole = blobOf(span);
            // Sub-blob offsets count from the span's start, not from the file's.
            for (size_t i = first; i < last; ++i)
                missing[i]->blob = hb_blob_create_sub_blob(whole, unsigned(missing[i]->offset - from),
                                                           unsigned(missing[i]->length));
            hb_blob_destroy(whole);
        }
        first = last;
    }
}

hb_blob_t *TSfntTables::reference(quint32 tag)
{
    Record *record = find(tag);
    // An empty table is treated like one the face does not have.
    if (!record || record->length <= 0)
        return nullptr;
    // The character map alone serves lookups of glyphs (which characters a
    // face draws); the rest of shaping follows when HarfBuzz asks for a
    // table of its own.
    if (!record->blob && !m_shapingRead && forShaping(tag) && tag != HB_TAG('c', 'm', 'a', 'p')) {
        // Set before reading, so the group is tried once even when some of it fails. Metrics
        // tables already held do not set this off, as their blob is there.
        m_shapingRead = true;
        readAhead(forShaping);
    }
    // The caller gets a reference of its own and must give it back.
    if (record->blob)
        return hb_blob_reference(record->blob);
    // Reached by tables outside the shaping group, by a character map asked for alone, and by
    // tables whose read-ahead failed. The blob goes to the caller without being noted in the
    // record, so another request reads and charges it again.
    if (!mayRead(record->length))
        return nullptr;
    auto *bytes = new QByteArray(m_file->readExactly(record->offset, record->length));
    if (bytes->isEmpty()) {
        delete bytes;
        return nullptr;
    }
    return blobOf(bytes);
}

QByteArray TSfntTables::prefix(quint32 tag, qint64 length)
{
    const Record *r = find(tag);
    if (!r || r->length <= 0)
        return {};
    // Copies from the held blob, so the result does not depend on the blob's life. Callers must
    // check the size: a short table gives fewer bytes and a failed read none.
    if (r->blob) {
        unsigned size = 0;
        const char *data = hb_blob_get_data(r->blob, &size);
        return QByteArray(data, qsizetype(std::min<qint64>(size, length)));
    }
    return m_file->readExactly(r->offset, std::min(length, r->length));
}

void TSfntTables::readMetrics(TFaceMetrics &m)
{
    const double em = m.unitsPerEm;
    double winAscent = 0;
    double winDescent = 0;
    {
        const Table os2(reference(HB_TAG('O', 'S', '/', '2')));
        // 78 bytes reach to the end of the last field used, the two bytes at 76. A shorter table
        // is passed over whole.
        if (os2.has(0, 78)) {
            m.averageCharWidth = sbe16(os2.data + 2);
            m.strikeOutThickness = sbe16(os2.data + 26);
            m.strikeOutPosition = sbe16(os2.data + 28);
            // The two window heights are unsigned, unlike the fields above.
            winAscent = be16(os2.data + 74);
            winDescent = be16(os2.data + 76);
        }
    }
    if (winAscent == 0 && winDescent == 0) {
        const Table hhea(reference(HB_TAG('h', 'h', 'e', 'a')));
        if (hhea.has(0, 8)) {
            winAscent = sbe16(hhea.data + 4);
            // hhea gives the descent as a negative height below the baseline, so -200 becomes a
            // descent of 200.
            winDescent = -sbe16(hhea.data + 6);
        }
    }
    m.ascent = winAscent;
    m.descent = winDescent;
    KeepCellSane(m);
    // Covers both a missing OS/2 table and a useless width in it: an em of 1000 gives 500.
    if (m.averageCharWidth <= 0)
        m.averageCharWidth = em / 2;
}

bool TSfntTables::readUnderline(TFaceMetrics &m)
{
    const QByteArray post = prefix(HB_TAG('p', 'o', 's', 't'), 12);
    if (post.size() < 12)
        return false;
    const auto *data = reinterpret_cast<const uchar *>(post.constData());
    const double top = sbe16(data + 8);
    m.underlineThickness = sbe16(data + 10);
    // The table gives the line's top edge, and half the thickness below it is the middle: a top of
    // -100 and a thickness of 50 give -125.
    m.underlinePosition = top - m.underlineThickness / 2;
    return true;
}

bool TSfntTables::onlySymbolMap()
{
    constexpr qint64 kUsual = 4 + 16 * 8; // a header and up to 16 encodings
    QByteArray list = prefix(HB_TAG('c', 'm', 'a', 'p'), kUsual);
    if (list.size() >= 4) {
        const qint64 records = be16(reinterpret_cast<const uchar *>(list.constData()) + 2);
        // Only a longer list costs a second request: 20 encodings need 164 bytes, more than the
        // usual 132.
        if (4 + records * 8 > kUsual)
            list = prefix(HB_TAG('c', 'm', 'a', 'p'), 4 + records * 8);
    }
    const auto *data = reinterpret_cast<const uchar *>(list.constData());
    const auto has = [&](unsigned offset, unsigned length) {
        return offset + length <= unsigned(list.size());
    };
    bool symbol = false;
    bool unicode = false;
    if (has(0, 4)) {
        const unsigned count = be16(data + 2);
        // The declared count is not enough to go on: the loop also ends where the bytes in hand
        // do.
        for (unsigned i = 0; i < count && has(4 + i * 8, 8); ++i) {
            const unsigned platform = be16(data + 4 + i * 8);
            const unsigned encoding = be16(data + 6 + i * 8);
            // Other platforms count for neither side: (1, 0) with (3, 0) still gives true, while
            // (3, 0) with (3, 1) gives false.
            symbol = symbol || (platform == 3 && encoding == 0);
            unicode = unicode || platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        }
    }
    return symbol && !unicode;
}

} // namespace kv
