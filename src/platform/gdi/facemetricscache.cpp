// SPDX-License-Identifier: MIT
#include "platform/gdi/facemetricscache.h"

#include "platform/gdi/freetypeface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <sys/stat.h>

namespace kv {

namespace {

// Keeps what opening a face gave from one run to the next, as a checksummed byte image on disk and
// a map in memory. A lookup loads the image first, waiting for the background read if one was
// started, and then searches by slot: findChecked relies on the stat made while loading, find
// compares the caller's fresh key. What remember puts in the map reaches the disk only through
// save. The map, the path and the pending read are shared under one mutex. Writing and reading
// must agree field by field, since one bad record refuses the whole image.
constexpr char kMagic[8] = {'K', 'V', 'F', 'M', 'E', 'T', 'R', 'C'};
// Compared for equality on reading: a change to the fields or their order in writeRecord and
// readRecord needs another number here, or old bytes would be taken for the new layout.
constexpr quint32 kFormat = 1;
// What opening a face reads (TFace::openFile, the tables' and FreeType's
// readMetrics, KeepCellSane): a change there that gives other numbers for
// some font moves this, and every cache written before is read no more.
constexpr quint32 kReading = 1;
// Magic, format, record count and stamp: 24 bytes, in the order FaceMetricsCacheBytes writes them.
constexpr qsizetype kHeaderBytes = 8 + 4 + 4 + 8;
constexpr qsizetype kChecksumBytes = 8;
// Held on both sides: a longer path is left out when saving and refused when reading.
constexpr int kMostPathBytes = 4096;
// No number a face's opening gives goes beyond 16 bits of design units in
// 26.6 pixels.
constexpr double kMostNumber = 65536.0 * 64;

// These bits are stored in the file, so their values are part of the format. A new one must also
// join the mask in readRecord, which refuses bits it does not know.
enum Flags : quint8
{
    Scalable = 1,
    Valid = 2,
    Sfnt = 4,
    Bitmap = 8,
    Lines = 16,
};

// Little-endian numbers, whatever the machine.
class Writer
{
public:
    explicit Writer(QByteArray &out) : m_out(out) {}
    void u8(quint8 v) { m_out.append(char(v)); }
    void u32(quint32 v)
    {
        // Low byte first: 0x01020304 is stored as 04 03 02 01.
        for (int i = 0; i < 4; ++i)
            m_out.append(char((v >> (8 * i)) & 0xFF));
    }
    void u64(quint64 v)
    {
        for (int i = 0; i < 8; ++i)
            m_out.append(char((v >> (8 * i)) & 0xFF));
    }
    void i32(qint32 v) { u32(quint32(v)); }
    void i64(qint64 v) { u64(quint64(v)); }
    void f64(double v)
    {
        quint64 bits = 0;
        // The bit pattern is kept, not a rounded text, so a number comes back exactly; saneRecord
        // compares the cell with == and relies on it.
        std::memcpy(&bits, &v, sizeof bits);
        u64(bits);
    }
    void f32(float v)
    {
        quint32 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        u32(bits);
    }

private:
    QByteArray &m_out;
};

// Reads from bytes it does not own, which must outlive it. A failure sticks: once a read goes past
// the end, every later one gives 0 or an empty array, so a caller can read a run of fields and ask
// ok() once.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}
    bool ok() const { return m_ok; }
    qsizetype left() const { return m_bytes.size() - m_at; }
    // Only checks that n bytes are left; the caller moves m_at itself.
    bool take(qsizetype n)
    {
        if (!m_ok || n < 0 || n > left()) {
            m_ok = false;
            return false;
        }
        return true;
    }
    quint8 u8()
    {
        if (!take(1))
            return 0;
        return quint8(m_bytes[m_at++]);
    }
    quint32 u32() { return quint32(uint(little(4))); }
    quint64 u64() { return little(8); }
    qint32 i32() { return qint32(u32()); }
    qint64 i64() { return qint64(u64()); }
    double f64()
    {
        const quint64 bits = u64();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    float f32()
    {
        const quint32 bits = u32();
        float v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    QByteArray bytes(qsizetype n)
    {
        if (!take(n))
            return {};
        // A copy, so that a record's path outlives the buffer the file was read into.
        QByteArray out(m_bytes.data() + m_at, n);
        m_at += n;
        return out;
    }

private:
    quint64 little(int n)
    {
        if (!take(n))
            return 0;
        // Must start as 0: a 4-byte read fills only half of it, and the conversion below works on
        // all 8 bytes.
        quint64 v = 0;
        std::memcpy(&v, m_bytes.data() + m_at, size_t(n)); // the low bytes first on a little-endian machine
        m_at += n;
        return qFromLittleEndian(v);
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

// The least a record takes besides its path.
constexpr qsizetype kLeastRecordBytes = 4 + 4 + 4 + 1 + 4 + 8 * 5 + 4 + 4 + 8 * 8 + 4;
// A tag and four floats, 20 bytes.
constexpr qsizetype kAxisBytes = 4 + 4 * 4;

// The order of the calls is the file's layout, and readRecord repeats it. Only the path and the
// axes vary in length, each with its count before it: a path of 6 bytes and no axes makes 133 + 6
// = 139 bytes.
void writeRecord(Writer &w, const TFaceMetricsRecord &r)
{
    const TFaceMetricsKey &k = r.key;
    const TFaceOpening &o = r.opening;
    const TFaceMetrics &m = o.metrics;
    w.u32(quint32(k.path.size()));
    for (char c : k.path)
        w.u8(quint8(c));
    w.i32(k.index);
    w.i32(k.strikePixels);
    // Five yes-or-no values in one byte: a scalable, valid sfnt face whose line metrics are known
    // gives 1 + 2 + 4 + 16 = 23.
    w.u8(quint8((k.scalable ? Scalable : 0) | (o.valid ? Valid : 0) | (o.sfnt ? Sfnt : 0) |
                (m.bitmap ? Bitmap : 0) | (m.lines ? Lines : 0)));
    w.i32(o.strike);
    w.u64(k.identity.device);
    w.u64(k.identity.inode);
    w.i64(k.identity.size);
    w.i64(k.identity.mtime);
    w.i64(k.ctime);
    w.i32(m.strikePixels);
    w.i32(m.strikeCellHeight);
    for (double v : {m.unitsPerEm, m.ascent, m.descent, m.underlinePosition, m.underlineThickness,
                     m.strikeOutPosition, m.strikeOutThickness, m.averageCharWidth})
        w.f64(v);
    w.u32(quint32(o.axes.size()));
    for (const TVariationAxis &axis : o.axes) {
        w.u32(axis.tag);
        for (float v : {axis.minimum, axis.defaultValue, axis.maximum, axis.value})
            w.f32(v);
    }
}

// NaN and the infinities are refused along with numbers beyond kMostNumber (4194304) either way.
bool saneNumber(double v)
{
    return std::isfinite(v) && std::abs(v) <= kMostNumber;
}

// What a face's opening can give, and nothing else: the numbers of a face
// that can be drawn are those KeepCellSane leaves as they are.
bool saneRecord(const TFaceMetricsRecord &r)
{
    const TFaceMetricsKey &k = r.key;
    const TFaceOpening &o = r.opening;
    const TFaceMetrics &m = o.metrics;
    // keyOf hands the path to stat as a C string, which would end at a zero byte and so check
    // another file than the one named.
    if (k.path.isEmpty() || !k.path.startsWith('/') || k.path.contains('\0'))
        return false;
    // slotOf keeps 31 bits of the strike's pixels; within this range none are lost.
    if (k.strikePixels < 0 || k.strikePixels > (1 << 16) || k.identity.size < 0)
        return false;
    // A strike of -1 is what TFaceOpening starts with, so it has to pass.
    if (o.strike < -1 || o.strike > (1 << 16) || m.strikePixels < 0 || m.strikePixels > (1 << 16) ||
        m.strikeCellHeight < 0 || m.strikeCellHeight > (1 << 20))
        return false;
    for (double v : {m.unitsPerEm, m.ascent, m.descent, m.underlinePosition, m.underlineThickness,
                     m.strikeOutPosition, m.strikeOutThickness, m.averageCharWidth})
        if (!saneNumber(v))
            return false;
    if (o.axes.size() > size_t(kMostFaceMetricsAxes) || (!o.axes.empty() && !(o.valid && o.sfnt)))
        return false;
    for (const TVariationAxis &axis : o.axes)
        for (float v : {axis.minimum, axis.defaultValue, axis.maximum, axis.value})
            if (!std::isfinite(v))
                return false;
    // A face that cannot be drawn is worth a record too, as the answer is then known without
    // opening it again. Its cell is not checked.
    if (!o.valid)
        return true;
    if (m.unitsPerEm <= 0)
        return false;
    // A cell that KeepCellSane would alter cannot have come out of it. With an em of 1000, an
    // ascent of 800 and a descent of 200 stay as they are and pass; an ascent of 5000 would be cut
    // to 4000, so the record is refused.
    TFaceMetrics kept = m;
    KeepCellSane(kept);
    return kept.ascent == m.ascent && kept.descent == m.descent &&
           kept.strikeCellHeight == m.strikeCellHeight;
}

// Records carry no length of their own, so after a failure there is no telling where the next one
// starts; the caller gives up the whole file.
std::optional<TFaceMetricsRecord> readRecord(Reader &r)
{
    TFaceMetricsRecord out;
    TFaceMetricsKey &k = out.key;
    TFaceOpening &o = out.opening;
    TFaceMetrics &m = o.metrics;
    const quint32 pathBytes = r.u32();
    // The length is bounded before anything is allocated for it.
    if (!r.ok() || pathBytes == 0 || pathBytes > quint32(kMostPathBytes))
        return std::nullopt;
    k.path = r.bytes(qsizetype(pathBytes));
    k.index = r.i32();
    k.strikePixels = r.i32();
    const quint8 flags = r.u8();
    o.strike = r.i32();
    k.identity.device = r.u64();
    k.identity.inode = r.u64();
    k.identity.size = r.i64();
    k.identity.mtime = r.i64();
    k.ctime = r.i64();
    m.strikePixels = r.i32();
    m.strikeCellHeight = r.i32();
    for (double *v : {&m.unitsPerEm, &m.ascent, &m.descent, &m.underlinePosition, &m.underlineThickness,
                      &m.strikeOutPosition, &m.strikeOutThickness, &m.averageCharWidth})
        *v = r.f64();
    const quint32 axes = r.u32();
    // Checked before the resize, so a wrong count cannot ask for much memory: 3 axes need 60 bytes
    // still unread.
    if (!r.ok() || axes > quint32(kMostFaceMetricsAxes) || qsizetype(axes) * kAxisBytes > r.left())
        return std::nullopt;
    o.axes.resize(axes);
    for (TVariationAxis &axis : o.axes) {
        axis.tag = r.u32();
        for (float *v : {&axis.minimum, &axis.defaultValue, &axis.maximum, &axis.value})
            *v = r.f32();
    }
    // This one ok() covers all fields since the last check; a record cut short has given zeros up
    // to here.
    if (!r.ok() || (flags & ~quint8(Scalable | Valid | Sfnt | Bitmap | Lines)) != 0)
        return std::nullopt;
    k.scalable = flags & Scalable;
    o.valid = flags & Valid;
    o.sfnt = flags & Sfnt;
    m.bitmap = flags & Bitmap;
    m.lines = flags & Lines;
    if (!saneRecord(out))
        return std::nullopt;
    return out;
}

// Adds the bound on the path, which saneRecord does not look at, so that what is saved is what
// readRecord accepts.
bool writable(const TFaceMetricsRecord &r)
{
    return r.key.path.size() <= kMostPathBytes && saneRecord(r);
}

// Nanoseconds since the epoch: 2 s and 5 ns give 2000000005. The seconds are widened first, as the
// product would not fit in 32 bits.
quint64 statTime(const struct timespec &t)
{
    return quint64(qint64(t.tv_sec) * 1000000000 + t.tv_nsec);
}

} // namespace

// Takes 8 bytes at a time and then the rest singly: 20 bytes are two words and four single bytes.
quint64 FaceMetricsCacheChecksum(QByteArrayView bytes)
{
    // FNV-1a over 64-bit words, then the bytes left: it finds any damage a
    // disk or a cut-short write does; no one forges a cache of their own.
    quint64 h = 0xcbf29ce484222325ULL;
    constexpr quint64 prime = 0x100000001b3ULL;
    const char *p = bytes.data();
    qsizetype n = bytes.size();
    for (; n >= 8; p += 8, n -= 8) {
        quint64 word = 0;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * prime;
        // Multiplying carries a difference only towards the higher bits; the shift brings it back
        // down, so that later words mix with it.
        h ^= h >> 29;
    }
    // Without the cast a byte such as 0xE9 would be sign-extended where char is signed, and flip
    // the upper 56 bits as well.
    for (; n > 0; ++p, --n)
        h = (h ^ quint8(*p)) * prime;
    return h ^ (h >> 32);
}

// Both libraries are asked for their version at run time, not through the headers' constants, so
// replacing a shared library changes the stamp without a new build.
quint64 FaceMetricsCacheStamp()
{
    FT_Int major = 0;
    FT_Int minor = 0;
    FT_Int patch = 0;
    FT_Library_Version(FreeTypeLibrary(), &major, &minor, &patch);
    unsigned hbMajor = 0;
    unsigned hbMinor = 0;
    unsigned hbMicro = 0;
    hb_version(&hbMajor, &hbMinor, &hbMicro);
    // The dots and spaces keep the numbers apart: 1.12 and 11.2 would otherwise give the same
    // text.
    const QByteArray text = QByteArray::number(kReading) + ' ' + QByteArray::number(major) + '.' +
                            QByteArray::number(minor) + '.' + QByteArray::number(patch) + ' ' +
                            QByteArray::number(hbMajor) + '.' + QByteArray::number(hbMinor) + '.' +
                            QByteArray::number(hbMicro);
    return FaceMetricsCacheChecksum(text);
}

QByteArray FaceMetricsCacheBytes(const std::vector<TFaceMetricsRecord> &records, quint64 stamp)
{
    QByteArray out;
    // A guess of 64 bytes a record for path and axes; it sets the capacity only, and the array
    // grows where that is too little.
    out.reserve(kHeaderBytes + qsizetype(records.size()) * (kLeastRecordBytes + 64) + kChecksumBytes);
    Writer w(out);
    out.append(kMagic, sizeof kMagic);
    w.u32(kFormat);
    w.u32(quint32(records.size()));
    w.u64(stamp);
    for (const TFaceMetricsRecord &record : records)
        writeRecord(w, record);
    // The checksum is worked out before its own 8 bytes are appended, so it covers the magic, the
    // header and the records.
    w.u64(FaceMetricsCacheChecksum(out));
    return out;
}

std::optional<std::vector<TFaceMetricsRecord>> ReadFaceMetricsCache(QByteArrayView bytes, quint64 stamp)
{
    // At least 32 bytes from here on, so the comparison with the magic and the cuts below stay
    // within the bytes.
    if (bytes.size() < kHeaderBytes + kChecksumBytes || bytes.size() > kMostFaceMetricsBytes)
        return std::nullopt;
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    const QByteArrayView body = bytes.first(bytes.size() - kChecksumBytes);
    Reader tail(bytes.sliced(body.size()));
    if (tail.u64() != FaceMetricsCacheChecksum(body))
        return std::nullopt;
    // Reads from the body only: a record that runs too far fails at the checksum's edge and does
    // not take it for data.
    Reader r(body.sliced(sizeof kMagic));
    const quint32 format = r.u32();
    const quint32 count = r.u32();
    const quint64 writtenUnder = r.u64();
    // The count must fit the bytes left before memory is reserved for it: 1000 records need at
    // least 133000 bytes.
    if (!r.ok() || format != kFormat || writtenUnder != stamp || count > quint32(kMostFaceMetricsRecords) ||
        qsizetype(count) * kLeastRecordBytes > r.left())
        return std::nullopt;
    std::vector<TFaceMetricsRecord> records;
    records.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        auto record = readRecord(r);
        if (!record)
            return std::nullopt;
        records.push_back(std::move(*record));
    }
    // Bytes left over mean that the count and the records disagree.
    if (r.left() != 0)
        return std::nullopt;
    return records;
}

// As it is not destroyed, nothing is written when the program ends; what was remembered is kept
// only if save() is called.
TFaceMetricsCache &TFaceMetricsCache::instance()
{
    // Never destroyed: faces may be opened while statics go.
    static TFaceMetricsCache *cache = new TFaceMetricsCache;
    return *cache;
}

TFaceMetricsCache::~TFaceMetricsCache() = default;

bool TFaceMetricsCache::keyOf(const QByteArray &path, int index, bool scalable, int strikePixels,
                              TFaceMetricsKey &key)
{
    struct stat st
    {
    };
    // stat follows symbolic links, so the identity is that of the file linked to, while the key
    // keeps the path as given. On failure the key is left untouched.
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    key.path = path;
    key.index = index;
    key.scalable = scalable;
    key.strikePixels = strikePixels;
    key.identity.device = quint64(st.st_dev);
    key.identity.inode = quint64(st.st_ino);
    key.identity.size = qint64(st.st_size);
    key.identity.mtime = qint64(statTime(st.st_mtim));
    key.ctime = qint64(statTime(st.st_ctim));
    return true;
}

QString TFaceMetricsCache::defaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/kvfont16/face-metrics");
}

// Packs the index into the upper 32 bits, the strike's pixels into bits 1 to 31 and scalable into
// bit 0: index 2 with a bitmap strike of 16 gives (2 << 32) + 32. The file's identity is left out,
// so a new version of a file takes the place of the old one.
TFaceMetricsCache::Slot TFaceMetricsCache::slotOf(const QByteArray &path, int index, bool scalable,
                                                  int strikePixels)
{
    return {path, (quint64(quint32(index)) << 32) | (quint64(quint32(strikePixels) & 0x7FFFFFFF) << 1) |
                      (scalable ? 1 : 0)};
}

TFaceMetricsCache::Slot TFaceMetricsCache::slotOf(const TFaceMetricsKey &key)
{
    return slotOf(key.path, key.index, key.scalable, key.strikePixels);
}

// The standard library has no hash for a pair.
size_t TFaceMetricsCache::SlotHash::operator()(const Slot &slot) const
{
    return size_t(qHashMulti(0, slot.first, slot.second));
}

// Touches no member of the cache, so it can run on its own thread without the mutex.
TFaceMetricsCache::Read TFaceMetricsCache::readAndCheck(const QString &path)
{
    Read out;
    if (path.isEmpty())
        return out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out; // none yet: written at the first save
    // Read, never mapped; a file beyond the bound is not read at all.
    const QByteArray bytes =
        file.size() <= kMostFaceMetricsBytes ? file.read(kMostFaceMetricsBytes + 1) : QByteArray();
    // A file over the bound comes here as an empty array, and one that grew after size() was asked
    // has a byte too many; both are refused.
    auto records = ReadFaceMetricsCache(bytes, FaceMetricsCacheStamp());
    if (!records) {
        out.refused = true; // ignored, and written again
        return out;
    }
    out.entries.reserve(records->size());
    // Each file named is checked once, for all its faces.
    QByteArray lastPath;
    bool lastFound = false;
    TFaceMetricsKey now;
    for (TFaceMetricsRecord &record : *records) {
        const TFaceMetricsKey &key = record.key;
        // No record has an empty path, so the first one is always looked up. Index and strike are
        // dummies: only the identity and change time of now are used. Paths that are not side by
        // side merely cost another stat.
        if (key.path != lastPath) {
            lastPath = key.path;
            lastFound = keyOf(key.path, 0, true, 0, now);
        }
        // lastFound comes first, because after a failed keyOf now still describes an earlier file.
        const bool checked = lastFound && now.identity == key.identity && now.ctime == key.ctime;
        // Taken before the move below, which empties the record that key refers to. If a slot
        // occurs twice, the later record stays.
        const Slot slot = slotOf(key);
        out.entries.insert_or_assign(slot, Entry{std::move(record), false, checked});
    }
    return out;
}

void TFaceMetricsCache::startReading()
{
    const std::lock_guard lock(m_mutex);
    // A second call, or one after the first lookup, does nothing.
    if (m_loaded || m_reading.valid())
        return;
    if (!m_pathSet) {
        m_path = defaultPath();
        m_pathSet = true;
    }
    // The path is copied for the thread, so a later change of m_path does not reach it.
    m_reading = std::async(std::launch::async, &TFaceMetricsCache::readAndCheck, m_path);
}

// The caller holds m_mutex, which cannot be locked twice by one thread. The lock is kept during
// the read, so other lookups wait for it as well.
void TFaceMetricsCache::loadLocked()
{
    if (m_loaded)
        return;
    if (!m_pathSet) {
        m_path = defaultPath();
        m_pathSet = true;
    }
    // get() waits for the thread and leaves m_reading without a result, so it can be taken only
    // once.
    Read read = m_reading.valid() ? m_reading.get() : readAndCheck(m_path);
    m_loaded = true;
    m_entries = std::move(read.entries);
    // A refused file counts as a change, so the next save replaces it even when nothing was added.
    m_dirty = read.refused;
}

// Makes no stat: the key handed back is the one stored with the record. A miss is not counted
// here, only in find.
std::optional<TFaceOpening> TFaceMetricsCache::findChecked(const QByteArray &path, int index, bool scalable,
                                                           int strikePixels, TFaceMetricsKey &key)
{
    const std::lock_guard lock(m_mutex);
    loadLocked();
    const auto it = m_entries.find(slotOf(path, index, scalable, strikePixels));
    if (it == m_entries.end() || !it->second.checked)
        return std::nullopt;
    Entry &entry = it->second;
    // The check holds for this first opening only.
    entry.checked = false;
    entry.used = true;
    ++m_counts.found;
    key = entry.record.key;
    return entry.record.opening;
}

std::optional<TFaceOpening> TFaceMetricsCache::find(const TFaceMetricsKey &key)
{
    const std::lock_guard lock(m_mutex);
    loadLocked();
    const auto it = m_entries.find(slotOf(key));
    // The slot may hold another version of the same file; the full comparison tells. Such an entry
    // stays until remember replaces it, or a save leaves it out of the file.
    if (it == m_entries.end() || it->second.record.key != key) {
        ++m_counts.missed;
        return std::nullopt;
    }
    Entry &entry = it->second;
    // This opening uses up the check made at loading, just as findChecked does.
    entry.checked = false;
    entry.used = true;
    ++m_counts.found;
    return entry.record.opening;
}

// Replaces whatever the slot held, without comparing, so even an equal record makes the next save
// write.
void TFaceMetricsCache::remember(const TFaceMetricsKey &key, const TFaceOpening &opening)
{
    const std::lock_guard lock(m_mutex);
    loadLocked();
    Entry &entry = m_entries[slotOf(key)];
    entry.record = TFaceMetricsRecord{key, opening};
    entry.used = true;
    entry.checked = false;
    m_dirty = true;
}

bool TFaceMetricsCache::save()
{
    const std::lock_guard lock(m_mutex);
    // False when nothing was loaded yet, true when there is nothing new. Lookups that were
    // answered do not make the cache dirty, so a run of hits alone leaves the file as it is.
    if (!m_loaded || !m_dirty)
        return m_loaded;
    if (m_path.isEmpty())
        return false;
    std::vector<TFaceMetricsRecord> records;
    records.reserve(std::min(m_entries.size(), size_t(kMostFaceMetricsRecords)));
    // Only what the reader takes: one record it refuses would cost the
    // next start every other.
    for (const auto &[slot, entry] : m_entries)
        if (entry.used && records.size() < size_t(kMostFaceMetricsRecords) && writable(entry.record))
            records.push_back(entry.record);
    // Of the others, those whose files are still the version they name.
    for (const auto &[slot, entry] : m_entries) {
        // Entries used in this run went in above, so they have first claim on the room and are not
        // added twice.
        if (entry.used || records.size() >= size_t(kMostFaceMetricsRecords) || !writable(entry.record))
            continue;
        TFaceMetricsKey now;
        const TFaceMetricsKey &key = entry.record.key;
        // One stat for each of these entries; a file that has gone or changed drops out here.
        if (keyOf(key.path, key.index, key.scalable, key.strikePixels, now) && now == key)
            records.push_back(entry.record);
    }
    // A file's faces side by side: reading checks each file once.
    std::stable_sort(
        records.begin(), records.end(),
        [](const TFaceMetricsRecord &a, const TFaceMetricsRecord &b) { return a.key.path < b.key.path; });
    if (!QDir().mkpath(QFileInfo(m_path).path()))
        return false;
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = FaceMetricsCacheBytes(records, FaceMetricsCacheStamp());
    // Without a commit, QSaveFile discards its temporary file and the old cache stays. m_dirty
    // stays set then, so a later save tries again.
    if (out.write(bytes) != bytes.size() || !out.commit())
        return false;
    m_dirty = false;
    return true;
}

TFaceMetricsCache::Counts TFaceMetricsCache::counts() const
{
    const std::lock_guard lock(m_mutex);
    return m_counts;
}

void TFaceMetricsCache::reopen(const QString &path)
{
    const std::lock_guard lock(m_mutex);
    // A read under way is waited for and its result dropped, as it may belong to the old path.
    if (m_reading.valid())
        m_reading.wait();
    m_reading = {};
    m_entries.clear();
    m_loaded = false;
    m_dirty = false;
    m_path = path.isEmpty() ? defaultPath() : path;
    // Marks the path as chosen, so that neither startReading nor loadLocked puts the default in
    // its place.
    m_pathSet = true;
    m_counts = Counts();
}

} // namespace kv
