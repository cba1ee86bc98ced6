// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/facemetrics.h"
#include "platform/gdi/fontfile.h"
#include "platform/gdi/variations.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kv {

// What tells one face of one version of a file from another: the path and
// face index, what the catalogue asks of the face (an outline or a bitmap
// strike of this many pixels), and the file's identity with its change
// time (which moves when the file is written, linked or renamed, even where
// a tool puts its modification time back).
struct TFaceMetricsKey
{
    QByteArray path;
    int index = 0;
    bool scalable = true;
    int strikePixels = 0;
    TFileIdentity identity;
    qint64 ctime = 0; // nanoseconds
    friend bool operator==(const TFaceMetricsKey &, const TFaceMetricsKey &) = default;
};

// What opening a face reads of it for good: whether it can be drawn at all,
// whether it is shaped from its sfnt tables, the FreeType strike it chose,
// its metrics (TFaceMetrics, the lines' metrics as read at opening) and a
// variable font's axes.
struct TFaceOpening
{
    bool valid = false;
    bool sfnt = false;
    int strike = -1;
    TFaceMetrics metrics;
    std::vector<TVariationAxis> axes;
    friend bool operator==(const TFaceOpening &, const TFaceOpening &) = default;
};

struct TFaceMetricsRecord
{
    TFaceMetricsKey key;
    TFaceOpening opening;
    friend bool operator==(const TFaceMetricsRecord &, const TFaceMetricsRecord &) = default;
};

// The cache file, in bytes: a header (what it is, its format, a stamp of
// the program's and libraries' ways of reading faces, the number of
// records), the records, and a checksum of all before it. Reading refuses
// the whole file for anything amiss: another stamp, a count beyond
// kMostFaceMetricsRecords or beyond what the bytes can hold, a record cut
// short, a path that is not absolute or holds a zero byte, numbers that are
// not finite or not sane for a face, more than kMostFaceMetricsAxes axes,
// or a checksum that does not match.
QByteArray FaceMetricsCacheBytes(const std::vector<TFaceMetricsRecord> &records, quint64 stamp);
std::optional<std::vector<TFaceMetricsRecord>> ReadFaceMetricsCache(QByteArrayView bytes, quint64 stamp);
// The checksum the file ends in, of the bytes before it.
quint64 FaceMetricsCacheChecksum(QByteArrayView bytes);
// The stamp of this program's way of reading a face's metrics and of the
// FreeType and HarfBuzz it runs with: a cache of another is not read.
quint64 FaceMetricsCacheStamp();
// Bounds: a file larger than kMostFaceMetricsBytes is not read, and no
// more than kMostFaceMetricsRecords records are kept (about 150 bytes each).
constexpr int kMostFaceMetricsRecords = 250000;
// No font has more axes (OpenType fonts have a handful).
constexpr int kMostFaceMetricsAxes = 64;
constexpr qint64 kMostFaceMetricsBytes = 64 << 20;

// The metrics of the faces opened before, kept between starts in the user's
// cache folder (kvfont16/face-metrics), so that a start measures every row
// of a large catalogue without opening every face's file: a face found here
// under its file's identity takes what it read last time and opens its file
// only when it is first shaped or drawn. A changed file (another size,
// modification or change time, inode) is not found and is read afresh.
//
// The file is read once, at the first lookup, with plain reads (never
// mapped; bounded in size); a cache that cannot be read, is damaged or comes
// from another version is ignored and written again at the next save. save()
// writes a temporary file and renames it over the old one, so another
// instance of the program reads the old file or the new one, never a part.
// What is saved: the records found or added in this run, then those of the
// file read that are still the files they name, up to the bound.
class TFaceMetricsCache final
{
public:
    static TFaceMetricsCache &instance();

    // Starts reading the file on a thread of its own, which also checks
    // every file it names against its record (one stat each), while the
    // program lists and sorts its catalogue; the first lookup waits for it.
    // Without it, the first lookup reads the file.
    void startReading();

    // The key of a face of the file at path, from one stat; false when
    // there is no regular file there.
    static bool keyOf(const QByteArray &path, int index, bool scalable, int strikePixels,
                      TFaceMetricsKey &key);

    // The face as it was opened before, when its file was found to be the
    // same version when the cache was read and it has not been asked for
    // since (a later opening, after a change of the fonts, checks the file
    // again); with its key. Nothing otherwise: the caller opens the face,
    // takes its key (keyOf) and remembers it.
    std::optional<TFaceOpening> findChecked(const QByteArray &path, int index, bool scalable,
                                            int strikePixels, TFaceMetricsKey &key);
    // The face as it was opened before under this very key.
    std::optional<TFaceOpening> find(const TFaceMetricsKey &key);
    void remember(const TFaceMetricsKey &key, const TFaceOpening &opening);
    // Writes the file when anything was added since it was read or written
    // (or it was refused); true when it is up to date.
    bool save();

    // The cache file: $XDG_CACHE_HOME/kvfont16/face-metrics (empty when the
    // system names no cache folder).
    static QString defaultPath();

    // Lookups answered from the cache and not, since the file was read.
    struct Counts
    {
        int found = 0;
        int missed = 0;
    };
    Counts counts() const;

    // Starts afresh from the file at path (empty: from defaultPath() again),
    // as a new start of the program does: what is held is dropped unsaved.
    void reopen(const QString &path = {});

    TFaceMetricsCache(const TFaceMetricsCache &) = delete;
    TFaceMetricsCache &operator=(const TFaceMetricsCache &) = delete;

private:
    TFaceMetricsCache() = default;
    ~TFaceMetricsCache();
    void loadLocked();

    struct Entry
    {
        TFaceMetricsRecord record;
        bool used = false;    // found or added in this run
        bool checked = false; // its file was this version when the cache was read
    };
    // By path and the rest of what the catalogue asks (index, strike).
    using Slot = std::pair<QByteArray, quint64>;
    static Slot slotOf(const QByteArray &path, int index, bool scalable, int strikePixels);
    static Slot slotOf(const TFaceMetricsKey &key);
    struct SlotHash
    {
        size_t operator()(const Slot &slot) const;
    };
    using Entries = std::unordered_map<Slot, Entry, SlotHash>;
    struct Read
    {
        Entries entries;
        bool refused = false;
    };
    static Read readAndCheck(const QString &path);

    mutable std::mutex m_mutex;
    bool m_loaded = false;
    bool m_dirty = false;
    QString m_path;
    bool m_pathSet = false;
    std::future<Read> m_reading;
    Entries m_entries;
    Counts m_counts;
};

} // namespace kv
