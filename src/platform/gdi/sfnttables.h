// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <memory>
#include <vector>

// HarfBuzz's blob, as its own headers declare it: opaque here.
typedef struct hb_blob_t hb_blob_t;

namespace kv {

class TFontFile;
struct TFaceMetrics;

// Whether a file's first bytes are those of an sfnt: TrueType, OpenType
// (CFF outlines), Apple's "true" or a collection of them.
bool IsSfnt(const QByteArray &firstBytes);

// The tables of one face of an sfnt file, read through TFontFile: where
// each lies, and the bytes of those read so far. Reading the directory
// takes the file's first bytes once (the directory, and the small tables
// that usually lie beside it, kept as they are); the few other tables the
// metrics need follow in as few reads as their places allow. The first
// time HarfBuzz asks for a table of shaping (the layout and metrics
// tables), every such table is read the same way, the character map with
// them unless it was asked for alone before; tables nobody asks for
// (outlines, names, bitmaps) are never read. So a face that is opened and
// measured costs one or two reads, and one that is shaped a few more,
// instead of one per table.
//
// Every read of the file goes through here (reference(), prefix() and the
// metrics below), so a bound on what a table may cost is written once.
class TSfntTables final
{
public:
    // How much of the file's start the first read takes.
    static constexpr qint64 kFirstRead = 4096;
    // Tables this close to each other are read in one.
    static constexpr qint64 kGap = 2048;
    // What one face reads of its tables at most, all together: a table
    // larger than a real font's is left out of the directory (see
    // LargestSfntTable()), and once a face has read this much, it reads no
    // more tables. A CJK face that is shaped, and whose glyph extents
    // HarfBuzz reads, takes about 26 MB.
    static constexpr qint64 kMostRead = qint64(64) << 20;

    // The directory of face index (of a collection; 0 otherwise) and the
    // tables of the metrics; firstBytes holds the file's first bytes when
    // they have been read already. Null when the file has no such face or
    // no tables.
    static std::unique_ptr<TSfntTables> read(std::shared_ptr<TFontFile> file, int index,
                                             const QByteArray &firstBytes = {});
    ~TSfntTables();
    TSfntTables(const TSfntTables &) = delete;
    TSfntTables &operator=(const TSfntTables &) = delete;

    // A table's bytes as HarfBuzz takes them (a new reference), or null when
    // the face has no such table or the file no longer holds it in full.
    hb_blob_t *reference(quint32 tag);
    // The first bytes of a table (fewer when it is shorter), without
    // reading the rest of it.
    QByteArray prefix(quint32 tag, qint64 length);

    // The cell, average width and strike-out of the OS/2 table (the cell
    // from hhea where OS/2 gives none, else a cell of 0.8 and 0.2 em), for
    // metrics whose unitsPerEm is set.
    void readMetrics(TFaceMetrics &metrics);
    // The underline of the post table (its header only: the glyph names
    // after it can be long); false when there is none.
    bool readUnderline(TFaceMetrics &metrics);
    // The bytes of the file this face has read into tables (HarfBuzz keeps
    // every table it was given), at most kMostRead.
    qint64 bytesRead() const { return m_read; }
    // Whether the character map's only encoding is the Microsoft symbol map
    // (3, 0): the face's symbols stand at 0xF000 plus a byte of code page
    // 1252. Reads the map's list of encodings alone, not its maps.
    bool onlySymbolMap();

private:
    struct Record
    {
        quint32 tag = 0;
        qint64 offset = 0;
        qint64 length = 0;
        hb_blob_t *blob = nullptr; // read (a reference of ours)
    };
    explicit TSfntTables(std::shared_ptr<TFontFile> file);
    bool readDirectory(int index, const QByteArray &first);
    void keepFirstBytes(const QByteArray &first);
    void readAhead(bool (*wanted)(quint32));
    bool mayRead(qint64 length);
    Record *find(quint32 tag);

    std::shared_ptr<TFontFile> m_file;
    std::vector<Record> m_tables; // by tag
    bool m_shapingRead = false;   // the tables of shaping were read ahead
    qint64 m_read = 0;            // bytes read into tables so far
};

} // namespace kv
