// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kv {

class TFontFile;

// Where the reader of a font's facts takes its bytes from: a font file read
// with pread (TFontFile, never mapped), or bytes in memory for tests and the
// fuzz target.
class TFontBytes
{
public:
    virtual ~TFontBytes() = default;
    virtual qint64 size() const = 0;
    // Exactly length bytes at offset, or an empty array: beyond the end, a
    // failed read, a file changed since it was opened.
    virtual QByteArray read(qint64 offset, qint64 length) = 0;
    // A read found the file changed or gone since it was opened.
    virtual bool changed() const { return false; }
};

class TFontFileBytes final : public TFontBytes
{
public:
    explicit TFontFileBytes(std::shared_ptr<TFontFile> file);
    qint64 size() const override;
    QByteArray read(qint64 offset, qint64 length) override;
    bool changed() const override;

private:
    std::shared_ptr<TFontFile> m_file;
};

class TMemoryBytes final : public TFontBytes
{
public:
    explicit TMemoryBytes(QByteArray data) : m_data(std::move(data)) {}
    qint64 size() const override { return m_data.size(); }
    QByteArray read(qint64 offset, qint64 length) override;

private:
    QByteArray m_data;
};

// What keeps a font file from being read whole, as far as its facts show.
enum class TFontProblem
{
    None,
    Missing,        // no file at the path (removed or moved since it was listed)
    NotRegularFile, // a folder, a pipe, a device
    NotReadable,    // no permission to read it
    Empty,          // no bytes at all
    Changed,        // changed or shrunk while it was read
    Truncated,      // a table reaches beyond the end of the file (problemTable)
    BadDirectory,   // the table directory itself is damaged
    NoSuchFace,     // a collection without the face of that number
    NoGlyphs,       // no glyphs, or no units per em
    UnknownFormat   // no font format FreeType knows
};

// A variation axis of a variable font (fvar).
struct TFontAxis
{
    QString tag;  // "wght"
    QString name; // "Weight" (the name table's), empty when there is none
    double minimum = 0;
    double defaultValue = 0;
    double maximum = 0;
    bool hidden = false; // the font asks not to show it
};

// A named instance of a variable font (fvar).
struct TFontInstance
{
    QString name; // "Bold"
    QString postScriptName;
    std::vector<double> coordinates; // one per axis, in the axes' order
};

// The name table's texts, each in the record a reader of a Latin script
// takes first (Windows English, then any Windows, Unicode, Macintosh).
struct TFontNames
{
    QString copyright;   // 0
    QString family;      // 1, or the typographic family (16) where given
    QString style;       // 2, or the typographic style (17)
    QString uniqueId;    // 3
    QString fullName;    // 4
    QString version;     // 5
    QString postScript;  // 6
    QString trademark;   // 7
    QString vendor;      // 8, the manufacturer
    QString designer;    // 9
    QString description; // 10
    QString vendorUrl;   // 11
    QString designerUrl; // 12
    QString licence;     // 13
    QString licenceUrl;  // 14
};

// Colour glyph formats a face carries.
struct TColourFormats
{
    int colr = -1; // COLR version (0 layers, 1 gradients), -1 without COLR
    bool cpal = false;
    bool cbdt = false; // colour bitmaps (CBDT/CBLC)
    bool sbix = false; // Apple's bitmap images
    bool svg = false;  // SVG documents
    bool any() const { return colr >= 0 || cbdt || sbix || svg; }
};

// What a font file says of one of its faces, beyond fontconfig's listing.
struct TFontFacts
{
    TFontProblem problem = TFontProblem::None;
    QString problemTable; // Truncated: the table's tag
    qint64 fileSize = -1;
    QDateTime modified; // the file's modification time, local

    bool sfnt = false;       // TrueType or OpenType tables (or WOFF, read through FreeType)
    bool collection = false; // a TrueType/OpenType collection
    int facesInFile = 1;
    QStringList tables; // the sfnt's table tags, in directory order

    TFontNames names;
    QString vendorId;   // OS/2 achVendID, trimmed
    int embedding = -1; // OS/2 fsType, -1 without OS/2
    int glyphCount = 0;
    int unitsPerEm = 0;
    double fontRevision = 0; // head.fontRevision

    QStringList scripts;      // GSUB and GPOS script tags, sorted, each once
    QStringList gsubFeatures; // feature tags, sorted, each once
    QStringList gposFeatures;
    TColourFormats colour;
    std::vector<TFontAxis> axes;
    std::vector<TFontInstance> instances;
};

// Reads the facts of the face of this fontconfig index (the face number in
// its low 16 bits) from the file at this path. Never blocks on a file that
// is not a regular one, never maps the file; a damaged or changed file gives
// its problem and whatever could be read before it.
TFontFacts ReadFontFacts(const QByteArray &path, int index);
TFontFacts ReadFontFacts(TFontBytes &bytes, int index);

// Readers of single tables, for the reader above and its tests: each takes
// the table's bytes, refuses what is out of bounds, never throws.
// The name table's best text for every name ID it holds.
QHash<int, QString> ReadNameRecords(const QByteArray &table);
// GSUB or GPOS: its script and feature tags, sorted, each once.
void ReadLayoutTags(const QByteArray &table, QStringList &scripts, QStringList &features);
// fvar, with the names of its axes and instances from the name table's records.
void ReadVariations(const QByteArray &table, const QHash<int, QString> &names, std::vector<TFontAxis> &axes,
                    std::vector<TFontInstance> &instances);

} // namespace kv
