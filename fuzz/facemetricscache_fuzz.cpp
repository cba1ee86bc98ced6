// SPDX-License-Identifier: MIT
// Any bytes as the cache of face metrics kept between starts: read as they
// are, and again with their checksum made to fit (so that the reader's other
// checks are reached), under the stamp their header names. What is accepted
// holds absolute paths and finite numbers only, and writes back to bytes
// that read back the same.
#include "platform/gdi/facemetricscache.h"

#include <QByteArray>
#include <QtEndian>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace kv;

namespace {

void Check(bool condition, int line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "facemetricscache_fuzz: check failed at line %d\n", line);
        std::abort();
    }
}

void Read(const QByteArray &bytes, quint64 stamp)
{
    const auto records = ReadFaceMetricsCache(bytes, stamp);
    if (!records)
        return;
    Check(records->size() <= size_t(kMostFaceMetricsRecords));
    for (const TFaceMetricsRecord &r : *records) {
        Check(r.key.path.startsWith('/') && !r.key.path.contains('\0'));
        const TFaceMetrics &m = r.opening.metrics;
        for (double v : {m.unitsPerEm, m.ascent, m.descent, m.underlinePosition, m.underlineThickness,
                         m.strikeOutPosition, m.strikeOutThickness, m.averageCharWidth})
            Check(std::isfinite(v));
        if (r.opening.valid)
            Check(m.unitsPerEm > 0 && m.ascent >= 0 && m.descent >= 0 && m.ascent + m.descent > 0);
    }
    Check(ReadFaceMetricsCache(FaceMetricsCacheBytes(*records, stamp), stamp) == records);
    Check(!ReadFaceMetricsCache(bytes, stamp + 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const quint64 stamp = bytes.size() >= 24 ? qFromLittleEndian<quint64>(bytes.constData() + 16) : 0;
    Read(bytes, stamp);
    if (bytes.size() >= 32) {
        const qsizetype body = bytes.size() - 8;
        qToLittleEndian(FaceMetricsCacheChecksum(QByteArrayView(bytes).first(body)), bytes.data() + body);
        Read(bytes, stamp);
    }
    return 0;
}
