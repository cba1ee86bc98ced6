// SPDX-License-Identifier: MIT
#include "platform/gdi/sfntdirectory.h"

#include "platform/gdi/fontfile.h"

#include <algorithm>
#include <cstring>

namespace kv {

namespace {

// Parses the table directory of one sfnt face and presents that face as a compact file of its own.
// TSfntView::open() takes the records ReadSfntDirectory() accepted, gives each a new place behind
// a newly built directory, and notes which stretch of the real file stands there. Reads of the
// view are then answered from the built directory, from the real file, or with zeros for padding.
// Table bytes are fetched only on demand, so the view shares ownership of the file. Both lists
// must stay sorted, because lookups use binary search.
constexpr quint32 tagOf(const char (&t)[5])
{
    // Through quint8 first: a plain char may be signed, and a negative one would spread its sign
    // bits over the higher bytes.
    return quint32(quint8(t[0])) << 24 | quint32(quint8(t[1])) << 16 | quint32(quint8(t[2])) << 8 |
           quint32(quint8(t[3]));
}

quint16 be16(const uchar *p)
{
    return quint16((p[0] << 8) | p[1]);
}
quint32 be32(const uchar *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}
void put16(QByteArray &out, qsizetype at, quint32 v)
{
    out[at] = char((v >> 8) & 0xFF);
    out[at + 1] = char(v & 0xFF);
}
// Big-endian, high half first: 0x00010000 is written as 00 01 00 00. The array must already reach
// to at + 4.
void put32(QByteArray &out, qsizetype at, quint32 v)
{
    put16(out, at, v >> 16);
    put16(out, at + 2, v & 0xFFFF);
}

constexpr qint64 kMiB = 1 << 20;

} // namespace

qint64 LargestSfntTable(quint32 tag)
{
    switch (tag) {
    case tagOf("glyf"):
    case tagOf("CFF "):
    case tagOf("CFF2"):
        return 64 * kMiB;
    case tagOf("CBDT"):
    case tagOf("EBDT"):
    case tagOf("bdat"):
    case tagOf("sbix"):
    case tagOf("SVG "):
        return 512 * kMiB;
    default:
        return 16 * kMiB;
    }
}

bool ReadSfntDirectory(TFontFile &file, int index, const QByteArray &first, quint32 &version,
                       std::vector<TSfntRecord> &records)
{
    records.clear();
    // Bytes at an offset: from the first read where it holds them.
    QByteArray scratch;
    // The pointer may lead into scratch, which the next call overwrites, so everything needed from
    // one result must be read before asking for another.
    const auto bytes = [&](qint64 offset, qint64 length) -> const uchar * {
        if (offset >= 0 && length >= 0 && offset + length <= first.size())
            return reinterpret_cast<const uchar *>(first.constData()) + offset;
        scratch = file.readExactly(offset, length);
        return scratch.size() == length && length > 0 ? reinterpret_cast<const uchar *>(scratch.constData())
                                                      : nullptr;
    };
    const uchar *h = bytes(0, 12);
    if (!h)
        return false;
    qint64 start = 0;
    // In a collection, byte 8 holds the number of faces and a list of four-byte offsets starts at
    // byte 12, so face 2 has its offset at byte 20. Table offsets still count from the start of
    // the file, not from the face.
    if (be32(h) == 0x74746366u) { // ttcf
        const quint32 count = be32(h + 8);
        if (index < 0 || quint32(index) >= count)
            return false;
        const uchar *entry = bytes(12 + qint64(index) * 4, 4);
        if (!entry)
            return false;
        start = be32(entry);
        h = bytes(start, 12);
        if (!h)
            return false;
    } else if (index != 0) {
        return false;
    }
    // Both header fields are taken now, since fetching the records may replace the bytes h points
    // to.
    version = be32(h);
    const int count = be16(h + 4);
    if (count == 0)
        return false;
    const uchar *r = bytes(start + 12, qint64(count) * 16);
    if (!r)
        return false;
    for (int i = 0; i < count; ++i, r += 16) {
        TSfntRecord record;
        record.tag = be32(r);
        record.offset = be32(r + 8);
        record.length = be32(r + 12);
        // The sum cannot wrap: both values come from 32 bits and are added in 64. A record refused
        // here also cannot displace an earlier valid one of the same tag below.
        if (record.offset + record.length <= file.size() && record.length <= LargestSfntTable(record.tag))
            records.push_back(record);
    }
    // By tag; of a tag listed twice the last counts.
    std::stable_sort(records.begin(), records.end(),
                     [](const TSfntRecord &a, const TSfntRecord &b) { return a.tag < b.tag; });
    // Compacts in place. The stable sort left equal tags in file order, so each later one
    // overwrites the one kept: glyf(1), glyf(2), head becomes glyf(2), head.
    size_t kept = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (kept > 0 && records[kept - 1].tag == records[i].tag)
            records[kept - 1] = records[i];
        else
            records[kept++] = records[i];
    }
    records.resize(kept);
    return !records.empty();
}

std::shared_ptr<TSfntView> TSfntView::open(std::shared_ptr<TFontFile> file, int index)
{
    if (!file)
        return nullptr;
    const QByteArray first = file->readExactly(0, std::min<qint64>(4096, file->size()));
    quint32 version = 0;
    std::vector<TSfntRecord> records;
    if (!ReadSfntDirectory(*file, index, first, version, records))
        return nullptr;
    auto view = std::shared_ptr<TSfntView>(new TSfntView);
    view->m_file = std::move(file);
    // Each table after the directory, on a four-byte boundary, as far as a
    // directory's offsets reach.
    qint64 at = 12 + 16 * qint64(records.size());
    std::vector<qint64> places;
    for (const TSfntRecord &record : records) {
        // With two tables the directory ends at 44; a first table of 5 bytes takes 44 to 48 and
        // the second starts at 52.
        at = (at + 3) & ~qint64(3);
        // Directory offsets have 32 bits. The tables from here on are dropped, and the room
        // reserved for their entries stays zero behind the counted ones.
        if (at + record.length > 0xFFFFFFFFll)
            break;
        places.push_back(at);
        view->m_tables.push_back({record.tag, at, record.length});
        // An empty table gets a directory entry but no piece, which keeps the places in m_pieces
        // strictly increasing.
        if (record.length > 0)
            view->m_pieces.push_back({at, record.offset, record.length});
        at += record.length;
    }
    const qsizetype count = qsizetype(places.size());
    QByteArray &dir = view->m_directory;
    dir = QByteArray(12 + 16 * qsizetype(records.size()), '\0');
    put32(dir, 0, version);
    put16(dir, 4, quint32(count));
    // Finds the largest power of two within count for the header's binary search fields. For 10
    // tables log ends at 3, giving 128, 3 and 160 - 128 = 32.
    int log = 0;
    while ((2 << log) <= count)
        ++log;
    put16(dir, 6, quint32(16 << log));
    put16(dir, 8, quint32(log));
    put16(dir, 10, quint32(16 * count - (16 << log)));
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = 12 + 16 * i;
        put32(dir, entry, records[size_t(i)].tag);
        put32(dir, entry + 8, quint32(places[size_t(i)]));
        put32(dir, entry + 12, quint32(records[size_t(i)].length));
    }
    view->m_size = at;
    return view;
}

QByteArray TSfntView::readExactly(qint64 offset, qint64 length)
{
    // Comparing with m_size - length, once length is known to fit, avoids a sum that could
    // overflow.
    if (offset < 0 || length <= 0 || length > m_size || offset > m_size - length)
        return {};
    QByteArray out(qsizetype(length), Qt::Uninitialized);
    if (read(offset, out.data(), length) != length)
        return {};
    return out;
}

bool TSfntView::table(quint32 tag, qint64 &offset, qint64 &length) const
{
    const auto it = std::lower_bound(m_tables.begin(), m_tables.end(), tag,
                                     [](const TSfntRecord &r, quint32 t) { return r.tag < t; });
    if (it == m_tables.end() || it->tag != tag)
        return false;
    // A place in the view, to be used with the view's own reads and not with the file's. An empty
    // table is found too, with length 0.
    offset = it->offset;
    length = it->length;
    return true;
}

qint64 TSfntView::read(qint64 offset, void *buffer, qint64 length)
{
    if (offset < 0 || length <= 0 || offset >= m_size)
        return 0;
    length = std::min(length, m_size - offset);
    auto *out = static_cast<uchar *>(buffer);
    qint64 done = 0;
    // Each turn serves one stretch from one source. With the 44-byte directory above, 20 bytes
    // from 40 are 4 of the directory, 5 of the first table, 3 zeros and 8 of the second table.
    while (done < length) {
        const qint64 at = offset + done;
        const qint64 left = length - done;
        if (at < m_directory.size()) {
            const qint64 n = std::min(left, qint64(m_directory.size()) - at);
            std::memcpy(out + done, m_directory.constData() + at, size_t(n));
            done += n;
            continue;
        }
        // The piece that holds at, or the padding before the next one.
        auto next = std::upper_bound(m_pieces.begin(), m_pieces.end(), at,
                                     [](qint64 a, const Piece &p) { return a < p.at; });
        if (next != m_pieces.begin()) {
            const Piece &piece = *(next - 1);
            if (at < piece.at + piece.length) {
                const qint64 n = std::min(left, piece.at + piece.length - at);
                const qint64 got = m_file->read(piece.offset + (at - piece.at), out + done, n);
                // An error after some bytes were copied is reported as a short count; -1 means
                // that nothing was delivered.
                if (got < 0)
                    return done > 0 ? done : -1;
                done += got;
                if (got < n)
                    return done;
                continue;
            }
        }
        // After the last piece zeros run to the end of the view, as m_size may include alignment
        // behind it.
        const qint64 gapEnd = next != m_pieces.end() ? next->at : m_size;
        const qint64 n = std::min(left, gapEnd - at);
        std::memset(out + done, 0, size_t(n));
        done += n;
    }
    return done;
}

} // namespace kv
