// SPDX-License-Identifier: MIT
// Any bytes as the cache of the interface's font files: read under its own
// first line as the key (and under another key, which must refuse it); what
// is accepted holds absolute paths only and writes back to a text that reads
// back the same.
#include "platform/gdi/fontconfiguration.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace kv;

namespace {

void Check(bool condition, int line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "fontcache_fuzz: check failed at line %d\n", line);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray key = text.left(text.indexOf('\n'));
    Check(!InterfaceFontCacheFiles(text, key + "x"));
    const auto files = InterfaceFontCacheFiles(text, key);
    if (!files)
        return 0;
    Check(!files->empty());
    for (const QByteArray &file : *files)
        Check(file.startsWith('/') && !file.contains('\0'));
    Check(InterfaceFontCacheFiles(InterfaceFontCacheText(key, *files), key) == files);
    return 0;
}
