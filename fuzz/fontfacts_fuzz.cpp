// SPDX-License-Identifier: MIT
// Any bytes as a font file: every fact the family's page reads of its first
// faces (the table directory, names, layout features, variation axes and
// instances, colour tables; other formats through FreeType), and the table
// readers on their own over the same bytes, and the classification the
// kind filter reads of its OS/2 table and the sample string of its name
// table, as the own-script sample reads it.
#include "platform/gdi/fontclass.h"
#include "platform/gdi/fontfacts.h"

#include <QByteArray>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (int index : {0, 1, 0x10000}) {
        kv::TMemoryBytes source(bytes);
        (void)kv::ReadFontFacts(source, index);
    }
    const QHash<int, QString> names = kv::ReadNameRecords(bytes);
    QStringList scripts, features;
    kv::ReadLayoutTags(bytes, scripts, features);
    std::vector<kv::TFontAxis> axes;
    std::vector<kv::TFontInstance> instances;
    kv::ReadVariations(bytes, names, axes, instances);
    for (int index : {0, 1, 0x10001}) {
        kv::TMemoryBytes source(bytes);
        (void)kv::DesignKindOf(kv::ReadFontClass(source, index), false);
        (void)kv::ReadSampleText(source, index);
    }
    return 0;
}
