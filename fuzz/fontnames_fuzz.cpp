// SPDX-License-Identifier: MIT
// Any bytes as a font file: the version and licence of its name table, as
// the family details read them, for the first faces of a collection.
#include "platform/gdi/familydetails.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString version, licence;
    for (int index : {0, 1})
        kv::ReadNameTable(bytes, index, version, licence);
    return 0;
}
