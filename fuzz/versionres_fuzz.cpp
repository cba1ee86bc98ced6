// SPDX-License-Identifier: MIT
// Fuzzes the version-block readers: the ELF section finder, the PE resource
// walker and the block parser, on the input as an image and as a bare block.
#include "platform/system/versionblock.h"

#include <QString>
#include <cstdint>
#include <cstring>
#include <memory>

using namespace kv;

namespace {

const char16_t *const kPaths[] = {
    u"\\",
    u"\\VarFileInfo\\Translation",
    u"\\StringFileInfo\\040704E4\\LegalCopyright",
    u"\\stringfileinfo\\040904b0\\productversion",
    u"\\StringFileInfo",
    u"\\StringFileInfo\\040704E4",
};

// Reads every byte of a found value, so that a range reaching past the
// input shows up under AddressSanitizer.
volatile unsigned g_sink;

void queryAll(const uchar *block, qsizetype size)
{
    for (const char16_t *path : kPaths) {
        const uchar *value = nullptr;
        quint32 length = 0;
        if (!QueryVersionBlock(block, size, QStringView(path), &value, &length))
            continue;
        const bool text = QStringView(path).startsWith(u"\\StringFileInfo\\", Qt::CaseInsensitive) &&
                          QStringView(path).count(u'\\') == 3;
        const quint64 bytes = text ? quint64(length) * 2 : length;
        unsigned sum = 0;
        for (quint64 i = 0; i < bytes; ++i)
            sum += value[i];
        g_sink = sum;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An exact-size copy: libFuzzer's buffer is exact too, but the copy keeps
    // that true whatever the driver.
    std::unique_ptr<uchar[]> image(new uchar[size ? size : 1]);
    std::memcpy(image.get(), data, size);
    const qsizetype n = qsizetype(size);

    TVersionBlockPlace place;
    FindElfVersionBlock(image.get(), n, &place);
    FindPeVersionBlock(image.get(), n, &place);
    if (FindVersionBlock(image.get(), n, &place))
        queryAll(image.get() + place.offset, place.length);
    queryAll(image.get(), n);
    return 0;
}
