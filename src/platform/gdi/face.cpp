// SPDX-License-Identifier: MIT
#include "platform/gdi/face.h"

#include "platform/gdi/bidi.h"
#include "platform/gdi/codepoint.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fontfile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BITMAP_H
#include FT_LCD_FILTER_H
#include FT_SIZES_H
#include <algorithm>
#include <cmath>
#include <fribidi.h>
#include <hb-ot.h>
#include <hb.h>
#include <memory>
#include <unordered_map>

namespace kv {

namespace {

FT_Library freeType()
{
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0)
            lib = nullptr;
        return lib;
    }();
    return library;
}

hb_buffer_t *sharedBuffer()
{
    static hb_buffer_t *buffer = hb_buffer_create();
    return buffer;
}

quint16 be16(const uchar *p)
{
    return quint16((p[0] << 8) | p[1]);
}
qint16 sbe16(const uchar *p)
{
    return qint16(be16(p));
}
quint32 be32(const uchar *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// The byte of a character in code page 1252, or -1 for a character it lacks.
int cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    static const char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    for (int i = 0; i < 32; ++i) {
        if (high[i] != 0 && char32_t(high[i]) == c)
            return 0x80 + i;
    }
    return -1;
}

// The characters of code page 1252, in the order of their code points.
const std::vector<char32_t> &cp1252Characters()
{
    static const std::vector<char32_t> characters = [] {
        std::vector<char32_t> out;
        for (char32_t c = 0; c <= 0x2122; ++c) {
            if (cp1252Byte(c) >= 0)
                out.push_back(c);
        }
        return out;
    }();
    return characters;
}

// A table of an HarfBuzz face, as bytes read from the file.
struct Table
{
    hb_blob_t *blob = nullptr;
    const uchar *data = nullptr;
    unsigned size = 0;
    Table(hb_face_t *face, hb_tag_t tag) : blob(hb_face_reference_table(face, tag))
    {
        data = reinterpret_cast<const uchar *>(hb_blob_get_data(blob, &size));
    }
    ~Table() { hb_blob_destroy(blob); }
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;
    bool has(unsigned offset, unsigned length) const { return data && offset + length <= size; }
};

// The tables of one face of an sfnt file: where each lies, and the bytes of
// those read so far. Opening a face reads the file's first bytes once: the
// directory, and the small tables that usually lie beside it, which are
// kept as they are; the few other tables its metrics need follow in as few
// reads as their places allow. The first time HarfBuzz asks for a table of
// shaping (the layout and metrics tables), every such table is read the
// same way, the character map with them unless it was asked for alone
// before; tables nobody asks for (outlines, names,
// bitmaps) are never read. So a face that is opened and measured costs one
// or two reads, and one that is shaped a few more, instead of one per table.
struct TableSource
{
    struct Record
    {
        quint32 tag = 0;
        qint64 offset = 0;
        qint64 length = 0;
        hb_blob_t *blob = nullptr; // read (a reference of ours)
    };
    std::shared_ptr<TFontFile> file;
    std::vector<Record> tables; // by tag
    bool shapingRead = false;   // the tables of shaping were read ahead

    // How much of the file's start the first read takes.
    static constexpr qint64 kFirstRead = 4096;
    // Tables this close to each other are read in one.
    static constexpr qint64 kGap = 2048;

    TableSource() = default;
    TableSource(const TableSource &) = delete;
    TableSource &operator=(const TableSource &) = delete;
    ~TableSource()
    {
        for (Record &r : tables)
            hb_blob_destroy(r.blob);
    }

    Record *find(quint32 tag)
    {
        const auto it = std::lower_bound(tables.begin(), tables.end(), tag,
                                         [](const Record &r, quint32 t) { return r.tag < t; });
        return it != tables.end() && it->tag == tag ? &*it : nullptr;
    }

    // The tables the face's metrics need when it is opened.
    static bool forMetrics(quint32 tag)
    {
        return tag == HB_TAG('h', 'e', 'a', 'd') || tag == HB_TAG('m', 'a', 'x', 'p') ||
               tag == HB_TAG('O', 'S', '/', '2') || tag == HB_TAG('h', 'h', 'e', 'a');
    }
    // The tables HarfBuzz reads to shape text: the character map, metrics
    // and the layout tables (OpenType, AAT, kern, variations).
    static bool forShaping(quint32 tag)
    {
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

    // The directory of face index; first holds the file's first bytes
    // when they have been read already.
    bool read(int index, const QByteArray &firstBytes)
    {
        // The file's first bytes, as one blob the tables inside it share.
        const QByteArray first =
            firstBytes.isEmpty() ? file->readExactly(0, std::min(kFirstRead, file->size())) : firstBytes;
        if (!readDirectory(index, first))
            return false;
        if (!first.isEmpty()) {
            auto *owned = new QByteArray(first); // the same bytes, shared
            hb_blob_t *window =
                hb_blob_create(owned->constData(), unsigned(owned->size()), HB_MEMORY_MODE_READONLY, owned,
                               [](void *b) { delete static_cast<QByteArray *>(b); });
            for (Record &r : tables) {
                if (r.length > 0 && r.offset + r.length <= first.size())
                    r.blob = hb_blob_create_sub_blob(window, unsigned(r.offset), unsigned(r.length));
            }
            hb_blob_destroy(window);
        }
        readAhead(forMetrics);
        return true;
    }

    bool readDirectory(int index, const QByteArray &first)
    {
        // Bytes at an offset: from the first read where it holds them.
        QByteArray scratch;
        const auto bytes = [&](qint64 offset, qint64 length) -> const uchar * {
            if (offset >= 0 && length >= 0 && offset + length <= first.size())
                return reinterpret_cast<const uchar *>(first.constData()) + offset;
            scratch = file->readExactly(offset, length);
            return scratch.size() == length && length > 0
                       ? reinterpret_cast<const uchar *>(scratch.constData())
                       : nullptr;
        };
        const uchar *h = bytes(0, 12);
        if (!h)
            return false;
        qint64 start = 0;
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
        const int count = be16(h + 4);
        if (count == 0)
            return false;
        const uchar *r = bytes(start + 12, qint64(count) * 16);
        if (!r)
            return false;
        for (int i = 0; i < count; ++i, r += 16) {
            Record record;
            record.tag = be32(r);
            record.offset = be32(r + 8);
            record.length = be32(r + 12);
            if (record.offset + record.length <= file->size())
                tables.push_back(record);
        }
        // By tag; of a tag listed twice the last counts.
        std::stable_sort(tables.begin(), tables.end(),
                         [](const Record &a, const Record &b) { return a.tag < b.tag; });
        size_t kept = 0;
        for (size_t i = 0; i < tables.size(); ++i) {
            if (kept > 0 && tables[kept - 1].tag == tables[i].tag)
                tables[kept - 1] = tables[i];
            else
                tables[kept++] = tables[i];
        }
        tables.resize(kept);
        return !tables.empty();
    }

    // Reads the wanted tables not read yet, neighbours in one read each.
    void readAhead(bool (*wanted)(quint32))
    {
        std::vector<Record *> missing;
        for (Record &r : tables) {
            if (!r.blob && r.length > 0 && wanted(r.tag))
                missing.push_back(&r);
        }
        std::sort(missing.begin(), missing.end(),
                  [](const Record *a, const Record *b) { return a->offset < b->offset; });
        for (size_t first = 0; first < missing.size();) {
            const qint64 from = missing[first]->offset;
            qint64 to = from + missing[first]->length;
            size_t last = first + 1;
            while (last < missing.size() && missing[last]->offset <= to + kGap) {
                to = std::max(to, missing[last]->offset + missing[last]->length);
                ++last;
            }
            auto *span = new QByteArray(file->readExactly(from, to - from));
            if (span->isEmpty()) {
                delete span; // each is read when asked for, and fails then
            } else {
                hb_blob_t *whole =
                    hb_blob_create(span->constData(), unsigned(span->size()), HB_MEMORY_MODE_READONLY, span,
                                   [](void *b) { delete static_cast<QByteArray *>(b); });
                for (size_t i = first; i < last; ++i)
                    missing[i]->blob = hb_blob_create_sub_blob(whole, unsigned(missing[i]->offset - from),
                                                               unsigned(missing[i]->length));
                hb_blob_destroy(whole);
            }
            first = last;
        }
    }

    // A table's bytes as HarfBuzz takes them (a new reference), or null.
    hb_blob_t *reference(quint32 tag)
    {
        Record *record = find(tag);
        if (!record || record->length <= 0)
            return nullptr;
        // The character map alone serves lookups of glyphs (which
        // characters a face draws); the rest of shaping follows when
        // HarfBuzz asks for a table of its own.
        if (!record->blob && !shapingRead && forShaping(tag) && tag != HB_TAG('c', 'm', 'a', 'p')) {
            shapingRead = true;
            readAhead(forShaping);
        }
        if (record->blob)
            return hb_blob_reference(record->blob);
        auto *bytes = new QByteArray(file->readExactly(record->offset, record->length));
        if (bytes->isEmpty()) {
            delete bytes;
            return nullptr;
        }
        return hb_blob_create(bytes->constData(), unsigned(bytes->size()), HB_MEMORY_MODE_READONLY, bytes,
                              [](void *b) { delete static_cast<QByteArray *>(b); });
    }

    // The first bytes of a table (fewer when it is shorter), without
    // reading the rest of it.
    QByteArray prefix(quint32 tag, qint64 length)
    {
        const Record *r = find(tag);
        if (!r || r->length <= 0)
            return {};
        if (r->blob) {
            unsigned size = 0;
            const char *data = hb_blob_get_data(r->blob, &size);
            return QByteArray(data, qsizetype(std::min<qint64>(size, length)));
        }
        return file->readExactly(r->offset, std::min(length, r->length));
    }
};

// HarfBuzz asks for each table once and keeps it; a table the file no
// longer holds in full is an empty one.
hb_blob_t *referenceTable(hb_face_t *, hb_tag_t tag, void *user)
{
    return static_cast<TableSource *>(user)->reference(tag);
}

// FreeType reads through this stream; a failed read is a read of nothing.
unsigned long streamRead(FT_Stream stream, unsigned long offset, unsigned char *buffer, unsigned long count)
{
    auto *file = static_cast<TFontFile *>(stream->descriptor.pointer);
    if (count == 0) // a seek
        return offset <= stream->size ? 0 : 1;
    const qint64 n = file->read(qint64(offset), buffer, qint64(count));
    return n > 0 ? static_cast<unsigned long>(n) : 0;
}

void streamClose(FT_Stream) {}

// Faces by path and index. A face is never deleted, as font handles hold it;
// one whose file changed is closed and kept here until the process ends.
struct OpenFaces
{
    struct KeyHash
    {
        size_t operator()(const std::pair<QByteArray, int> &key) const
        {
            return size_t(qHashMulti(0, key.first, key.second));
        }
    };
    std::unordered_map<std::pair<QByteArray, int>, std::unique_ptr<TFace>, KeyHash> byFile;
    std::vector<std::unique_ptr<TFace>> closed;
};

OpenFaces &openFaces()
{
    static OpenFaces faces;
    return faces;
}

// Sets FreeType's filter across sub-pixels (fontconfig's numbering, -1 for
// FreeType's default) before a sub-pixel glyph is rendered.
void useLcdFilter(int filter)
{
    static int current = -2;
    if (filter == current)
        return;
    current = filter;
    const FT_LcdFilter ft = filter == 0   ? FT_LCD_FILTER_NONE
                            : filter == 2 ? FT_LCD_FILTER_LIGHT
                            : filter == 3 ? FT_LCD_FILTER_LEGACY
                                          : FT_LCD_FILTER_DEFAULT;
    // A FreeType built without its own filters renders sub-pixels its own
    // way and refuses any filter; the glyphs are still sub-pixel ones.
    FT_Library_SetLcdFilter(freeType(), ft);
}

// A sub-pixel bitmap (three samples across, or down, per pixel) as an image
// of each pixel's red, green and blue coverage; bgr orders take the samples
// the other way round.
QImage lcdImage(const FT_Bitmap &bitmap, int order)
{
    const bool vertical = bitmap.pixel_mode == FT_PIXEL_MODE_LCD_V;
    const int width = int(vertical ? bitmap.width : bitmap.width / 3);
    const int height = int(vertical ? bitmap.rows / 3 : bitmap.rows);
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const qptrdiff pitch = std::abs(bitmap.pitch);
    const bool reversed = order == 2 || order == 4;
    const qptrdiff step = vertical ? pitch : 1; // from one sample of a pixel to the next
    for (int row = 0; row < height; ++row) {
        const uchar *in = bitmap.buffer + qptrdiff(vertical ? row * 3 : row) * pitch;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int col = 0; col < width; ++col) {
            const uchar *p = in + (vertical ? col : col * 3);
            const int first = p[0];
            const int middle = p[step];
            const int last = p[2 * step];
            line[col] = reversed ? qRgb(last, middle, first) : qRgb(first, middle, last);
        }
    }
    return image;
}

// The faces that hold their loaded state, from the one used last. Trivially
// destructible, so faces destroyed at exit may still unlink themselves.
struct LoadedFaces
{
    TFace *newest = nullptr;
    TFace *oldest = nullptr;
    int count = 0;
};

LoadedFaces &loadedFaces()
{
    static LoadedFaces faces;
    return faces;
}

// A BGRA bitmap (premultiplied) as an image.
QImage bgraImage(const FT_Bitmap &bitmap)
{
    QImage image(int(bitmap.width), int(bitmap.rows), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const uchar *in = bitmap.buffer + qptrdiff(row) * std::abs(bitmap.pitch);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(int(row)));
        for (unsigned col = 0; col < bitmap.width; ++col) {
            const uchar *p = in + col * 4;
            line[col] = qRgba(p[2], p[1], p[0], p[3]);
        }
    }
    return image;
}

struct PathSink
{
    QPainterPath *path;
    double scale;
    QPointF at(const FT_Vector *v) const { return {double(v->x) * scale, double(v->y) * scale}; }
};

int moveTo(const FT_Vector *to, void *user)
{
    auto *sink = static_cast<PathSink *>(user);
    sink->path->closeSubpath();
    sink->path->moveTo(sink->at(to));
    return 0;
}

int lineTo(const FT_Vector *to, void *user)
{
    auto *sink = static_cast<PathSink *>(user);
    sink->path->lineTo(sink->at(to));
    return 0;
}

int conicTo(const FT_Vector *control, const FT_Vector *to, void *user)
{
    auto *sink = static_cast<PathSink *>(user);
    sink->path->quadTo(sink->at(control), sink->at(to));
    return 0;
}

int cubicTo(const FT_Vector *c1, const FT_Vector *c2, const FT_Vector *to, void *user)
{
    auto *sink = static_cast<PathSink *>(user);
    sink->path->cubicTo(sink->at(c1), sink->at(c2), sink->at(to));
    return 0;
}

// A script whose characters join the run of their neighbours.
bool isNeutralScript(hb_script_t script)
{
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

} // namespace

TFace *TFace::open(const TFaceInfo &info)
{
    OpenFaces &faces = openFaces();
    const auto key = std::make_pair(info.file, info.index);
    auto it = faces.byFile.find(key);
    if (it != faces.byFile.end()) {
        // The same version of the file: the face opened before.
        TFace *face = it->second.get();
        TFileIdentity now;
        const bool exists = TFontFile::identityOf(info.file, now);
        if (!face->m_closed && exists == face->m_hadFile && (!exists || now == face->m_identity))
            return face;
        face->close();
        faces.closed.push_back(std::move(it->second));
        faces.byFile.erase(it);
    }
    std::unique_ptr<TFace> face(new TFace);
    face->openFile(info);
    if (face->m_valid) {
        face->m_loaded = true;
        face->touch();
    } else {
        face->unload();
    }
    TFace *out = face.get();
    faces.byFile.emplace(key, std::move(face));
    return out;
}

int TFace::forgetChangedFaces()
{
    OpenFaces &faces = openFaces();
    int count = 0;
    for (auto it = faces.byFile.begin(); it != faces.byFile.end();) {
        TFace *face = it->second.get();
        TFileIdentity now;
        const bool exists = TFontFile::identityOf(it->first.first, now);
        if (exists == face->m_hadFile && (!exists || now == face->m_identity) &&
            !(face->m_file && face->m_file->changed())) {
            ++it;
            continue;
        }
        face->close();
        faces.closed.push_back(std::move(it->second));
        it = faces.byFile.erase(it);
        ++count;
    }
    if (count > 0)
        ClearGlyphCache();
    return count;
}

TFace::~TFace()
{
    close();
}

int TFace::loadedFaceCount()
{
    return loadedFaces().count;
}

void TFace::touch()
{
    LoadedFaces &list = loadedFaces();
    if (list.newest == this)
        return;
    const bool listed = m_older || m_newer || list.oldest == this;
    if (listed) {
        // Out of its place...
        if (m_older)
            m_older->m_newer = m_newer;
        else
            list.oldest = m_newer;
        m_newer->m_older = m_older; // not the newest, so it has a newer one
    } else {
        ++list.count;
    }
    // ... to the front.
    m_older = list.newest;
    m_newer = nullptr;
    if (list.newest)
        list.newest->m_newer = this;
    list.newest = this;
    if (!list.oldest)
        list.oldest = this;
    while (list.count > kLoadedFaces && list.oldest != this)
        list.oldest->unload();
}

bool TFace::load()
{
    if (m_loaded) {
        touch();
        return true;
    }
    if (!m_valid || m_loadFailed || !m_file)
        return false;
    if (!(m_sfnt ? openSfnt(m_index) : openFreeType())) {
        unload();
        m_loadFailed = true;
        return false;
    }
    m_loaded = true;
    touch();
    return true;
}

void TFace::unload()
{
    LoadedFaces &list = loadedFaces();
    if (m_older || m_newer || list.oldest == this) {
        if (m_older)
            m_older->m_newer = m_newer;
        else
            list.oldest = m_newer;
        if (m_newer)
            m_newer->m_older = m_older;
        else
            list.newest = m_older;
        m_older = nullptr;
        m_newer = nullptr;
        --list.count;
    }
    if (m_hbFont)
        hb_font_destroy(static_cast<hb_font_t *>(m_hbFont));
    if (m_hbFace)
        hb_face_destroy(static_cast<hb_face_t *>(m_hbFace));
    if (m_ftFace)
        FT_Done_Face(static_cast<FT_Face>(m_ftFace));
    m_hbFont = nullptr;
    m_hbFace = nullptr;
    m_tables = nullptr;
    m_ftFace = nullptr;
    m_builtinCharmap = nullptr;
    m_unitSize = nullptr;
    m_renderSize = nullptr;
    m_renderEm = -1;
    m_ftStream.reset();
    m_ftTried = false;
    m_paths.clear();
    m_paths.squeeze();
    m_advances.clear();
    m_advances.squeeze();
    m_loaded = false;
}

void TFace::close()
{
    unload();
    m_ftTried = true;
    m_file.reset();
    m_valid = false;
    m_closed = true;
}

void TFace::openFile(const TFaceInfo &info)
{
    m_index = info.index;
    m_strikePixels = int(std::lround(info.pixelSize));
    m_file = TFontFile::open(info.file);
    if (!m_file)
        return;
    m_hadFile = true;
    m_identity = m_file->identity();
    // The file's first bytes: its kind, and for an sfnt its directory and
    // the tables beside it.
    const QByteArray first = m_file->readExactly(0, std::min(TableSource::kFirstRead, m_file->size()));
    if (first.size() < 12)
        return;
    const quint32 magic = be32(reinterpret_cast<const uchar *>(first.constData()));
    const bool sfnt = magic == 0x00010000u || magic == 0x4F54544Fu /* OTTO */ ||
                      magic == 0x74727565u /* true */ || magic == 0x74746366u /* ttcf */;
    if (sfnt && info.scalable && openSfnt(m_index, first)) {
        readSfntMetrics();
        m_valid = true;
        return;
    }
    if (!openFreeType())
        return;
    readFreeTypeMetrics();
    m_valid = true;
}

bool TFace::openSfnt(int index, const QByteArray &first)
{
    auto source = std::make_unique<TableSource>();
    source->file = m_file;
    if (!source->read(index & 0xFFFF, first))
        return false;
    m_tables = source.get();
    auto *face = hb_face_create_for_tables(referenceTable, source.release(),
                                           [](void *d) { delete static_cast<TableSource *>(d); });
    auto *font = hb_font_create(face);
    if (index >> 16)
        hb_font_set_var_named_instance(font, unsigned((index >> 16) - 1));
    m_hbFace = face;
    m_hbFont = font;
    const unsigned upem = hb_face_get_upem(face);
    if (hb_face_get_glyph_count(face) == 0 || upem == 0)
        return false;
    m_sfnt = true;
    {
        // Only the Microsoft symbol map (3, 0): the face's symbols stand at
        // 0xF000 plus a byte of code page 1252. The map's list of encodings
        // alone, not its maps.
        auto *tables = static_cast<TableSource *>(m_tables);
        constexpr qint64 kUsual = 4 + 16 * 8; // a header and up to 16 encodings
        QByteArray list = tables->prefix(HB_TAG('c', 'm', 'a', 'p'), kUsual);
        if (list.size() >= 4) {
            const qint64 records = be16(reinterpret_cast<const uchar *>(list.constData()) + 2);
            if (4 + records * 8 > kUsual)
                list = tables->prefix(HB_TAG('c', 'm', 'a', 'p'), 4 + records * 8);
        }
        const auto *data = reinterpret_cast<const uchar *>(list.constData());
        const auto has = [&](unsigned offset, unsigned length) {
            return offset + length <= unsigned(list.size());
        };
        bool symbol = false;
        bool unicode = false;
        if (has(0, 4)) {
            const unsigned count = be16(data + 2);
            for (unsigned i = 0; i < count && has(4 + i * 8, 8); ++i) {
                const unsigned platform = be16(data + 4 + i * 8);
                const unsigned encoding = be16(data + 6 + i * 8);
                symbol = symbol || (platform == 3 && encoding == 0);
                unicode = unicode || platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
            }
        }
        m_msSymbol = symbol && !unicode;
    }
    m_unitsPerEm = upem;
    const int scale = int(upem);
    hb_font_set_scale(font, scale, scale);
    m_outlineScale = 1.0 / 64.0;
    return true;
}

bool TFace::openFreeType()
{
    if (m_ftTried)
        return m_ftFace != nullptr;
    m_ftTried = true;
    FT_Library library = freeType();
    if (!library || !m_file)
        return false;
    m_ftStream = std::make_unique<char[]>(sizeof(FT_StreamRec));
    auto *stream = reinterpret_cast<FT_Stream>(m_ftStream.get());
    *stream = FT_StreamRec{};
    stream->size = static_cast<unsigned long>(m_file->size());
    stream->descriptor.pointer = m_file.get();
    stream->read = streamRead;
    stream->close = streamClose;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = stream;
    FT_Face face = nullptr;
    if (FT_Open_Face(library, &args, FT_Long(m_index), &face) != 0) {
        m_ftStream.reset();
        return false;
    }
    if (m_sfnt && !FT_IS_SCALABLE(face) && FT_HAS_COLOR(face) && face->num_fixed_sizes > 0) {
        // Colour bitmaps only (CBDT, sbix): the largest strike, scaled.
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i) {
            if (face->available_sizes[i].y_ppem > face->available_sizes[best].y_ppem)
                best = i;
        }
        if (FT_Select_Size(face, best) != 0) {
            FT_Done_Face(face);
            return false;
        }
        m_colourStrike = std::max(1, int((face->available_sizes[best].y_ppem + 32) >> 6));
    } else if (m_sfnt) {
        // One fixed size at which 26.6 coordinates are design units times 64.
        if (FT_Set_Pixel_Sizes(face, FT_UInt(m_unitsPerEm), FT_UInt(m_unitsPerEm)) != 0) {
            FT_Done_Face(face);
            return false;
        }
    } else if (FT_IS_SCALABLE(face)) {
        if (face->units_per_EM == 0 ||
            FT_Set_Pixel_Sizes(face, face->units_per_EM, face->units_per_EM) != 0) {
            FT_Done_Face(face);
            return false;
        }
    } else {
        if (face->num_fixed_sizes <= 0) {
            FT_Done_Face(face);
            return false;
        }
        // The strike closest to the size fontconfig listed (the first strike
        // when it listed none); the same one when the face is loaded again.
        int best = 0;
        if (m_strike >= 0 && m_strike < face->num_fixed_sizes) {
            best = m_strike;
        } else if (m_strikePixels > 0) {
            FT_Pos bestDistance = -1;
            for (int i = 0; i < face->num_fixed_sizes; ++i) {
                const FT_Pos d = std::abs(face->available_sizes[i].y_ppem - FT_Pos(m_strikePixels) * 64);
                if (bestDistance < 0 || d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
        }
        if (FT_Select_Size(face, best) != 0) {
            FT_Done_Face(face);
            return false;
        }
        m_strike = best;
    }
    // A font-specific encoding of its own (a Type 1 font's built-in
    // encoding, a symbol map, a bitmap font of another registry) for the
    // characters its Unicode map lacks.
    for (int i = 0; i < face->num_charmaps; ++i) {
        const FT_Encoding encoding = face->charmaps[i]->encoding;
        if (encoding == FT_ENCODING_ADOBE_CUSTOM || encoding == FT_ENCODING_MS_SYMBOL ||
            encoding == FT_ENCODING_NONE) {
            m_builtinCharmap = face->charmaps[i];
            break;
        }
    }
    if (face->charmap && face->charmap->encoding != FT_ENCODING_UNICODE)
        face->charmap = nullptr; // characters go through the encoding by their byte
    m_unitSize = face->size;
    m_ftFace = face;
    return true;
}

quint32 TFace::freeTypeGlyph(char32_t c)
{
    auto *face = static_cast<FT_Face>(m_ftFace);
    quint32 glyph = face->charmap ? FT_Get_Char_Index(face, FT_ULong(c)) : 0;
    const int byte = cp1252Byte(c);
    if (glyph != 0 || !m_builtinCharmap || byte < 0)
        return glyph;
    FT_CharMap unicode = face->charmap;
    auto *builtin = static_cast<FT_CharMap>(m_builtinCharmap);
    if (FT_Set_Charmap(face, builtin) == 0) {
        glyph = FT_Get_Char_Index(face, FT_ULong(byte));
        if (glyph == 0 && builtin->encoding == FT_ENCODING_MS_SYMBOL)
            glyph = FT_Get_Char_Index(face, FT_ULong(0xF000 + byte));
    }
    face->charmap = unicode; // FT_Set_Charmap takes no null
    return glyph;
}

void TFace::readSfntMetrics()
{
    auto *face = static_cast<hb_face_t *>(m_hbFace);
    const double em = m_unitsPerEm;
    double winAscent = 0;
    double winDescent = 0;
    {
        const Table os2(face, HB_TAG('O', 'S', '/', '2'));
        if (os2.has(0, 78)) {
            m_avgCharWidth = sbe16(os2.data + 2);
            m_strikeSize = sbe16(os2.data + 26);
            m_strikePos = sbe16(os2.data + 28);
            winAscent = be16(os2.data + 74);
            winDescent = be16(os2.data + 76);
        }
    }
    if (winAscent == 0 && winDescent == 0) {
        const Table hhea(face, HB_TAG('h', 'h', 'e', 'a'));
        if (hhea.has(0, 8)) {
            winAscent = sbe16(hhea.data + 4);
            winDescent = -sbe16(hhea.data + 6);
        }
    }
    if (winAscent + winDescent <= 0) {
        winAscent = em * 0.8;
        winDescent = em * 0.2;
    }
    m_ascent = winAscent;
    m_descent = winDescent;
    if (m_avgCharWidth <= 0)
        m_avgCharWidth = em / 2;
    // The underline (and the strike-out where OS/2 has none) when drawing
    // first asks for it.
}

void TFace::readLineMetrics()
{
    if (m_lineMetrics || !m_valid)
        return;
    m_lineMetrics = true;
    const double em = m_unitsPerEm;
    if (m_sfnt && load()) {
        // The header of the table only: the glyph names after it can be long.
        const QByteArray post = static_cast<TableSource *>(m_tables)->prefix(HB_TAG('p', 'o', 's', 't'), 12);
        if (post.size() >= 12) {
            const auto *data = reinterpret_cast<const uchar *>(post.constData());
            const double top = sbe16(data + 8);
            m_underlineSize = sbe16(data + 10);
            m_underlinePos = top - m_underlineSize / 2;
        }
    }
    if (m_underlineSize <= 0) {
        m_underlineSize = em / 14;
        m_underlinePos = -em / 10;
    }
    if (m_strikeSize <= 0) {
        m_strikeSize = m_underlineSize;
        m_strikePos = em * 0.28;
    }
}

double TFace::underlinePosition()
{
    readLineMetrics();
    return m_underlinePos;
}

double TFace::underlineThickness()
{
    readLineMetrics();
    return m_underlineSize;
}

double TFace::strikeOutPosition()
{
    readLineMetrics();
    return m_strikePos;
}

double TFace::strikeOutThickness()
{
    readLineMetrics();
    return m_strikeSize;
}

void TFace::readFreeTypeMetrics()
{
    auto *face = static_cast<FT_Face>(m_ftFace);
    if (FT_IS_SCALABLE(face)) {
        // Units are 26.6 pixels at a size of one pixel per design unit.
        m_unitsPerEm = double(face->units_per_EM) * 64;
        m_ascent = double(face->ascender) * 64;
        m_descent = -double(face->descender) * 64;
        if (m_ascent + m_descent <= 0) {
            m_ascent = m_unitsPerEm * 0.8;
            m_descent = m_unitsPerEm * 0.2;
        }
        m_underlineSize = double(face->underline_thickness) * 64;
        m_underlinePos = double(face->underline_position) * 64;
        if (m_underlineSize <= 0) {
            m_underlineSize = m_unitsPerEm / 14;
            m_underlinePos = -m_unitsPerEm / 10;
        }
        m_strikeSize = m_underlineSize;
        m_strikePos = m_unitsPerEm * 0.28;
        m_avgCharWidth = m_unitsPerEm / 2;
        m_lineMetrics = true;
        return;
    }
    // Bitmap strikes: units are 26.6 pixels of the strike; lines one pixel
    // thick on whole pixels, the underline on the first row below the
    // baseline, the strike-out at about half the height of small letters.
    m_bitmap = true;
    const FT_Size_Metrics &metrics = face->size->metrics;
    m_strikePixels = std::max(1, int((metrics.y_ppem)));
    m_unitsPerEm = double(m_strikePixels) * 64;
    const int ascent = int((metrics.ascender + 32) >> 6);
    const int descent = int((-metrics.descender + 32) >> 6);
    m_ascent = double(ascent) * 64;
    m_descent = double(descent) * 64;
    m_strikeCell = std::max(1, ascent + descent);
    m_underlineSize = 64;
    m_underlinePos = descent >= 2 ? -96 : -32;
    m_strikeSize = 64;
    m_strikePos = double(std::max(1, (ascent * 2 + 3) / 6 + 1)) * 64;
    m_avgCharWidth = m_unitsPerEm / 2;
    m_lineMetrics = true;
}

quint32 TFace::glyphForChar(char32_t c)
{
    if (!m_valid || !load())
        return 0;
    if (m_sfnt) {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(static_cast<hb_font_t *>(m_hbFont), symbolChar(c), &glyph) ? glyph
                                                                                                    : 0;
    }
    return freeTypeGlyph(c);
}

char32_t TFace::symbolChar(char32_t c) const
{
    if (!m_msSymbol)
        return c;
    auto *font = static_cast<hb_font_t *>(m_hbFont);
    hb_codepoint_t glyph = 0;
    const int byte = cp1252Byte(c);
    if (byte < 0 || hb_font_get_nominal_glyph(font, c, &glyph))
        return c;
    return hb_font_get_nominal_glyph(font, hb_codepoint_t(0xF000 + byte), &glyph) ? char32_t(0xF000 + byte)
                                                                                  : c;
}

bool TFace::drawsEveryCharacter(const QString &text)
{
    if (!m_valid)
        return false;
    // The answer for the text asked last is kept: a filter asks every
    // family the same text, refill after refill, and most faces would have
    // to be loaded again for it.
    if (m_coverageKnown && m_coverageText == text)
        return m_covers;
    m_covers = lookUpEveryCharacter(text);
    m_coverageText = text;
    m_coverageKnown = true;
    return m_covers;
}

bool TFace::lookUpEveryCharacter(const QString &text)
{
    const auto *utf16 = text.utf16();
    const int length = int(text.size());
    bool ready = false;
    for (int i = 0; i < length;) {
        const char32_t c = CodePointAt(utf16, length, i);
        // Line breaks and characters that are never drawn need no glyph.
        if (c == U'\r' || c == U'\n' || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
            (c >= 0x2060 && c <= 0x2064) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF)
            continue;
        if (!ready) {
            if (!charactersReady())
                return false;
            ready = true;
        }
        if (!hasCharacter(c))
            return false;
    }
    return true;
}

bool TFace::charactersReady()
{
    if (m_charactersRead && !m_loaded) {
        // Kept from before the face let go of its tables: they hold for the
        // version of the file they were read from only.
        return m_file && m_file->unchangedOnDisk();
    }
    if (!load())
        return false;
    if (!m_charactersRead)
        readCharacters();
    return true;
}

void TFace::readCharacters()
{
    // Every character a map of the face names, and those of code page 1252
    // (which symbol and built-in encodings take by their bytes); each is
    // kept if the face gives it a glyph, by the same lookup as drawing.
    std::vector<char32_t> candidates;
    if (m_sfnt) {
        hb_set_t *set = hb_set_create();
        hb_face_collect_unicodes(static_cast<hb_face_t *>(m_hbFace), set);
        for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(set, &c);)
            candidates.push_back(char32_t(c));
        hb_set_destroy(set);
    } else if (auto *face = static_cast<FT_Face>(m_ftFace); face->charmap) {
        FT_UInt glyph = 0;
        for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0; c = FT_Get_Next_Char(face, c, &glyph))
            candidates.push_back(char32_t(c));
    }
    const std::vector<char32_t> &cp1252 = cp1252Characters();
    candidates.insert(candidates.end(), cp1252.begin(), cp1252.end());
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    m_characters.clear();
    for (char32_t c : candidates) {
        if (glyphForChar(c) == 0)
            continue;
        if (!m_characters.empty() && m_characters.back().second + 1 == c)
            m_characters.back().second = c;
        else
            m_characters.emplace_back(c, c);
    }
    m_characters.shrink_to_fit();
    m_charactersRead = true;
}

bool TFace::hasCharacter(char32_t c) const
{
    const auto after =
        std::upper_bound(m_characters.begin(), m_characters.end(), c,
                         [](char32_t value, const auto &range) { return value < range.first; });
    return after != m_characters.begin() && c <= std::prev(after)->second;
}

double TFace::shape(const QString &line, std::vector<TShapedGlyph> &glyphs)
{
    glyphs.clear();
    if (!m_valid || line.isEmpty() || !load())
        return 0;
    double x = 0;
    for (const TBidiRun &run : BidiRuns(line)) {
        if (m_sfnt)
            shapeRun(line, run, glyphs, x);
        else
            simpleShapeRun(line, run, glyphs, x);
    }
    return x;
}

void TFace::shapeRun(const QString &line, const TBidiRun &bidi, std::vector<TShapedGlyph> &glyphs, double &x)
{
    // Split the run into pieces of one script each (characters common to
    // all scripts join their neighbours), each shaped in the run's
    // direction; a right-to-left run lays its pieces out from the right.
    struct Piece
    {
        int start;
        int end;
        hb_script_t script;
    };
    std::vector<Piece> pieces;
    hb_unicode_funcs_t *unicode = hb_unicode_funcs_get_default();
    const auto *utf16 = reinterpret_cast<const uint16_t *>(line.utf16());
    const int length = int(line.size());
    for (int i = bidi.start; i < bidi.end;) {
        int next = i;
        const char32_t c = CodePointAt(utf16, bidi.end, next);
        const hb_script_t script = hb_unicode_script(unicode, c);
        if (pieces.empty()) {
            pieces.push_back({i, next, script});
        } else if (isNeutralScript(script) || pieces.back().script == script) {
            pieces.back().end = next;
        } else if (isNeutralScript(pieces.back().script)) {
            pieces.back().script = script;
            pieces.back().end = next;
        } else {
            pieces.push_back({i, next, script});
        }
        i = next;
    }
    if (bidi.rightToLeft)
        std::reverse(pieces.begin(), pieces.end());

    // A symbol face shapes the codes its map has for the characters; every
    // code stays one UTF-16 unit, so clusters still index the line.
    QString symbols;
    if (m_msSymbol) {
        symbols = line;
        for (int i = bidi.start; i < bidi.end; ++i) {
            if (!QChar::isSurrogate(symbols.at(i).unicode()))
                symbols[i] = QChar(char16_t(symbolChar(symbols.at(i).unicode())));
        }
        utf16 = reinterpret_cast<const uint16_t *>(symbols.utf16());
    }
    auto *font = static_cast<hb_font_t *>(m_hbFont);
    hb_buffer_t *buffer = sharedBuffer();
    for (const Piece &piece : pieces) {
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf16(buffer, utf16, length, unsigned(piece.start), piece.end - piece.start);
        hb_buffer_set_direction(buffer, bidi.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, piece.script);
        hb_buffer_set_language(buffer, hb_language_get_default());
        hb_shape(font, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned i = 0; i < count; ++i) {
            TShapedGlyph g;
            g.glyph = infos[i].codepoint;
            g.cluster = int(infos[i].cluster);
            g.x = x + positions[i].x_offset;
            g.y = positions[i].y_offset;
            g.advance = positions[i].x_advance;
            x += positions[i].x_advance;
            glyphs.push_back(g);
        }
    }
}

void TFace::simpleShapeRun(const QString &line, const TBidiRun &bidi, std::vector<TShapedGlyph> &glyphs,
                           double &x)
{
    // One glyph per character; a right-to-left run from its last character
    // on, with mirrored brackets.
    auto *face = static_cast<FT_Face>(m_ftFace);
    const FT_Int32 flags = m_bitmap ? FT_LOAD_DEFAULT : FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    const auto *utf16 = line.utf16();
    const size_t first = glyphs.size();
    for (int i = bidi.start; i < bidi.end;) {
        int next = i;
        char32_t c = CodePointAt(utf16, bidi.end, next);
        FriBidiChar mirrored = 0;
        if (bidi.rightToLeft && fribidi_get_mirror_char(FriBidiChar(c), &mirrored))
            c = char32_t(mirrored);
        const quint32 glyph = freeTypeGlyph(c);
        auto it = m_advances.constFind(glyph);
        double advance = 0;
        if (it != m_advances.constEnd()) {
            advance = it.value();
        } else {
            if (FT_Load_Glyph(face, glyph, flags) == 0)
                advance = double(face->glyph->advance.x);
            m_advances.insert(glyph, advance);
        }
        TShapedGlyph g;
        g.glyph = glyph;
        g.cluster = i;
        g.advance = advance;
        glyphs.push_back(g);
        i = next;
    }
    if (bidi.rightToLeft)
        std::reverse(glyphs.begin() + qptrdiff(first), glyphs.end());
    for (size_t i = first; i < glyphs.size(); ++i) {
        glyphs[i].x = x;
        x += glyphs[i].advance;
    }
}

bool TFace::hasColourGlyphs()
{
    if (!m_valid || m_bitmap || !load())
        return false;
    return m_colourStrike > 0 || (openFreeType() && FT_HAS_COLOR(static_cast<FT_Face>(m_ftFace)));
}

bool TFace::rasterize(quint32 glyph, const TRasterRequest &r, TGlyphRaster &out)
{
    out = TGlyphRaster();
    if (!m_valid || m_bitmap || !load() || !openFreeType() || r.emPixels <= 0 || r.emPixels > 4000)
        return false;
    auto *face = static_cast<FT_Face>(m_ftFace);
    if (m_colourStrike > 0)
        return rasterizeStrike(glyph, r, out);
    if (!FT_IS_SCALABLE(face))
        return false;
    if (!m_renderSize) {
        FT_Size size = nullptr;
        if (FT_New_Size(face, &size) != 0)
            return false;
        m_renderSize = size;
    }
    FT_Activate_Size(static_cast<FT_Size>(m_renderSize));
    // Back to the size of outlines in units whatever happens below.
    struct Restore
    {
        FT_Face face;
        void *size;
        ~Restore() { FT_Activate_Size(static_cast<FT_Size>(size)); }
    } restore{face, m_unitSize};
    const qint64 em = std::max<qint64>(1, std::llround(r.emPixels * 64));
    if (em != m_renderEm) {
        if (FT_Set_Char_Size(face, FT_F26Dot6(em), FT_F26Dot6(em), 72, 72) != 0) {
            m_renderEm = -1;
            return false;
        }
        m_renderEm = em;
    }
    // Colour layers (COLR) come from FreeType when it is asked for colour;
    // it loads each layer itself, so the transform goes to the face.
    const bool layers = FT_HAS_COLOR(face) && r.antialias;
    const bool lcd = r.antialias && !layers && r.subpixel >= 1 && r.subpixel <= 4;
    const bool vertical = r.subpixel >= 3;
    FT_Int32 flags = FT_LOAD_NO_BITMAP;
    if (!r.hinting || r.hintStyle == 0)
        flags |= FT_LOAD_NO_HINTING;
    else if (!r.antialias)
        flags |= FT_LOAD_TARGET_MONO;
    else if (r.hintStyle == 1)
        flags |= FT_LOAD_TARGET_LIGHT;
    else if (lcd && r.hintStyle == 3)
        flags |= vertical ? FT_LOAD_TARGET_LCD_V : FT_LOAD_TARGET_LCD;
    else
        flags |= FT_LOAD_TARGET_NORMAL;
    if (r.hinting && r.autohint)
        flags |= FT_LOAD_FORCE_AUTOHINT;
    const auto fixed = [](double v) {
        return FT_Fixed(std::lround(std::clamp(v, -32000.0, 32000.0) * 65536));
    };
    FT_Matrix matrix{fixed(r.xx), fixed(r.xy), fixed(r.yx), fixed(r.yy)};
    FT_Vector delta{FT_Pos(std::lround(r.dx * 64)), FT_Pos(std::lround(r.dy * 64))};
    if (layers) {
        flags |= FT_LOAD_COLOR;
        FT_Set_Transform(face, &matrix, &delta);
    }
    struct Untransform
    {
        FT_Face face;
        bool on;
        ~Untransform()
        {
            if (on)
                FT_Set_Transform(face, nullptr, nullptr);
        }
    } untransform{face, layers};
    if (FT_Load_Glyph(face, glyph, flags) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    if (!layers) {
        if (r.bold)
            FT_Outline_EmboldenXY(&slot->outline, FT_Pos(std::lround(r.emPixels / 24.0 * 64)), 0);
        FT_Outline_Transform(&slot->outline, &matrix);
        FT_Outline_Translate(&slot->outline, delta.x, delta.y);
    }
    FT_Render_Mode mode = r.antialias ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    QRect pixels; // sub-pixel glyphs: the pixels the outline touches, y up
    if (lcd) {
        FT_BBox box{};
        FT_Outline_Get_CBox(&slot->outline, &box);
        const int left = int(std::floor(double(box.xMin) / 64));
        const int bottom = int(std::floor(double(box.yMin) / 64));
        pixels = QRect(left, bottom, int(std::ceil(double(box.xMax) / 64)) - left,
                       int(std::ceil(double(box.yMax) / 64)) - bottom);
        useLcdFilter(r.lcdFilter);
        mode = vertical ? FT_RENDER_MODE_LCD_V : FT_RENDER_MODE_LCD;
    }
    if (FT_Render_Glyph(slot, mode) != 0)
        return false;
    const FT_Bitmap &source = slot->bitmap;
    if (!source.buffer || source.rows == 0 || source.width == 0 || source.rows > 8192 || source.width > 8192)
        return false;
    if (source.pixel_mode == FT_PIXEL_MODE_LCD || source.pixel_mode == FT_PIXEL_MODE_LCD_V) {
        // The filter spreads ink by a pixel beyond the pixels the outline
        // touches; that spill is cut, so that a sub-pixel glyph covers the
        // pixels its grayscale rendering covers and no others.
        const QImage image = lcdImage(source, r.subpixel);
        const QRect own(pixels.left() - slot->bitmap_left,
                        slot->bitmap_top - (pixels.top() + pixels.height()), pixels.width(), pixels.height());
        const QRect kept = own & image.rect();
        if (kept.isEmpty())
            return false;
        out.image = image.copy(kept);
        out.offset = QPoint(slot->bitmap_left + kept.left(), -slot->bitmap_top + kept.top());
        out.subpixel = true;
        return !out.image.isNull();
    }
    if (source.pixel_mode == FT_PIXEL_MODE_BGRA) {
        out.image = bgraImage(source);
        out.offset = QPoint(slot->bitmap_left, -slot->bitmap_top);
        out.colour = true;
        return !out.image.isNull();
    }
    FT_Bitmap bitmap;
    FT_Bitmap_Init(&bitmap);
    if (FT_Bitmap_Convert(freeType(), &source, &bitmap, 1) != 0 || !bitmap.buffer) {
        FT_Bitmap_Done(freeType(), &bitmap);
        return false;
    }
    const int levels = std::max(2, int(bitmap.num_grays));
    QImage image(int(bitmap.width), int(bitmap.rows), QImage::Format_Alpha8);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const uchar *in = bitmap.buffer + qptrdiff(row) * std::abs(bitmap.pitch);
        uchar *line = image.scanLine(int(row));
        for (unsigned col = 0; col < bitmap.width; ++col)
            line[col] = uchar(std::min(255, int(in[col]) * 255 / (levels - 1)));
    }
    FT_Bitmap_Done(freeType(), &bitmap);
    out.image = std::move(image);
    out.offset = QPoint(slot->bitmap_left, -slot->bitmap_top);
    return true;
}

bool TFace::rasterizeStrike(quint32 glyph, const TRasterRequest &r, TGlyphRaster &out)
{
    auto *face = static_cast<FT_Face>(m_ftFace);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return false;
    const FT_Bitmap &source = slot->bitmap;
    if (!source.buffer || source.rows == 0 || source.width == 0 || source.rows > 4096 || source.width > 4096)
        return false;
    const QImage strike = bgraImage(source);
    // The strike scaled to the em and turned as asked, in device pixels
    // (y down) from the pen.
    const double f = r.emPixels / m_colourStrike;
    const QTransform t(r.xx * f, -r.yx * f, -r.xy * f, r.yy * f, 0, 0);
    const QRectF from(slot->bitmap_left, -slot->bitmap_top, source.width, source.rows);
    const QRectF to = t.mapRect(from);
    if (to.width() < 0.5 || to.height() < 0.5 || to.width() > 4096 || to.height() > 4096)
        return false;
    out.image = strike.transformed(t, Qt::SmoothTransformation);
    out.offset = QPoint(int(std::lround(to.left())), int(std::lround(to.top())));
    out.colour = true;
    return !out.image.isNull();
}

const QPainterPath &TFace::glyphPath(quint32 glyph, bool bold)
{
    const quint64 key = quint64(glyph) | (bold ? (quint64(1) << 32) : 0);
    load(); // used last; an outline cached before stays one
    auto it = m_paths.find(key);
    if (it == m_paths.end())
        it = m_paths.insert(key, buildPath(glyph, bold));
    return it.value();
}

QPainterPath TFace::buildPath(quint32 glyph, bool bold)
{
    QPainterPath path;
    if (!m_valid || !m_loaded || !openFreeType())
        return path;
    auto *face = static_cast<FT_Face>(m_ftFace);
    if (m_bitmap) {
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            return path;
        const FT_GlyphSlot slot = face->glyph;
        // Any depth (1, 2, 4 or 8 bits, colour) as one byte per pixel,
        // rows of the converted pitch; a glyph without bitmap lines has
        // rows but no buffer and draws nothing.
        if (!slot->bitmap.buffer || slot->bitmap.rows == 0 || slot->bitmap.width == 0)
            return path;
        FT_Bitmap bitmap;
        FT_Bitmap_Init(&bitmap);
        if (FT_Bitmap_Convert(freeType(), &slot->bitmap, &bitmap, 1) != 0 || !bitmap.buffer) {
            FT_Bitmap_Done(freeType(), &bitmap);
            return path;
        }
        // Mono converts to 0 and 1, 2 and 4 bits to 0..3 and 0..15.
        const unsigned levels = bitmap.num_grays > 0 ? unsigned(bitmap.num_grays) : 256;
        const int shifts = bold ? 2 : 1;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const uchar *bits = bitmap.buffer + qptrdiff(row) * std::abs(bitmap.pitch);
            const auto set = [&](unsigned col) { return unsigned(bits[col]) * 2 >= levels; };
            const double top = double(slot->bitmap_top - int(row)) * 64;
            for (unsigned col = 0; col < bitmap.width;) {
                if (!set(col)) {
                    ++col;
                    continue;
                }
                unsigned end = col;
                while (end < bitmap.width && set(end))
                    ++end;
                const double left = double(slot->bitmap_left + int(col)) * 64;
                for (int s = 0; s < shifts; ++s)
                    path.addRect(QRectF(left + s * 64, top - 64, double(end - col) * 64, 64));
                col = end;
            }
        }
        FT_Bitmap_Done(freeType(), &bitmap);
        path.setFillRule(Qt::WindingFill);
        return path;
    }
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT) != 0)
        return path;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return path;
    if (bold)
        FT_Outline_EmboldenXY(&slot->outline, FT_Pos(std::lround(boldStrength() / m_outlineScale)), 0);
    FT_Outline_Funcs funcs{};
    funcs.move_to = moveTo;
    funcs.line_to = lineTo;
    funcs.conic_to = conicTo;
    funcs.cubic_to = cubicTo;
    PathSink sink{&path, m_outlineScale};
    FT_Outline_Decompose(&slot->outline, &funcs, &sink);
    path.closeSubpath();
    path.setFillRule((slot->outline.flags & FT_OUTLINE_EVEN_ODD_FILL) ? Qt::OddEvenFill : Qt::WindingFill);
    return path;
}

} // namespace kv
