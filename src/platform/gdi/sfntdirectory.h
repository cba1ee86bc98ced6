// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace kv {

class TFontFile;

// One table of a face's directory: where it lies in the file.
struct TSfntRecord
{
    quint32 tag = 0;
    qint64 offset = 0;
    qint64 length = 0;
};

// The largest table of this tag the engine reads or lets FreeType read.
// Real fonts stay far below: on a desktop with the Noto fonts (CJK ones
// included) the largest glyph table is a CJK face's CFF of 24.4 MB, the
// largest other table a GSUB of 360 KB. Bitmap and image tables, which
// FreeType only ever reads a glyph at a time, may be larger (a colour
// emoji font's images reach about 180 MB).
qint64 LargestSfntTable(quint32 tag);

// The directory of face index (of a collection; 0 otherwise), by tag, of a
// tag listed twice the last. A table that does not lie wholly in the file
// or is larger than LargestSfntTable() is left out, so that nothing a
// directory claims costs more than a real font's table. first holds the
// file's first bytes (more is read where the directory goes beyond them).
// False when the file has no such face or it has no tables left.
bool ReadSfntDirectory(TFontFile &file, int index, const QByteArray &first, quint32 &version,
                       std::vector<TSfntRecord> &records);

// What FreeType reads of an sfnt face: the face alone, as a file of its own
// that holds a directory of the tables ReadSfntDirectory() kept and those
// tables one after another. Whatever the real file's directory says, the
// view is no larger than the tables kept, so no offset FreeType follows
// reaches beyond them (a table that claims the rest of a huge file, a table
// at the end of one).
class TSfntView final
{
public:
    // Null when the file's face has no tables left.
    static std::shared_ptr<TSfntView> open(std::shared_ptr<TFontFile> file, int index);

    qint64 size() const { return m_size; }
    // Reads length bytes of the view at offset; how many were read, -1
    // once the file has changed.
    qint64 read(qint64 offset, void *buffer, qint64 length);
    // Exactly length bytes of the view at offset, or an empty array.
    QByteArray readExactly(qint64 offset, qint64 length);
    // Where a kept table lies in the view; false when it was not kept.
    bool table(quint32 tag, qint64 &offset, qint64 &length) const;

private:
    struct Piece
    {
        qint64 at = 0;     // in the view
        qint64 offset = 0; // in the file
        qint64 length = 0;
    };
    std::shared_ptr<TFontFile> m_file;
    QByteArray m_directory;            // the view's first bytes
    std::vector<Piece> m_pieces;       // by place in the view
    std::vector<TSfntRecord> m_tables; // by tag, with their places in the view
    qint64 m_size = 0;
};

} // namespace kv
