// SPDX-License-Identifier: MIT
// Fuzzes the version-block readers: the ELF section finder, the PE resource
// walker and the block parser, on the input as an image and as a bare block;
// and the string reader with a key taken from the input.
#include "info/versionreader.h"
#include "platform/system/versionblock.h"

#include <QString>
#include <algorithm>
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

// The first byte gives the length of a query text that follows it; the text
// is "translation|key" or a key alone, and may hold anything, backslashes
// and zeros too. The rest is the block.
void readString(const uint8_t *data, size_t size)
{
    if (size == 0)
        return;
    const size_t textLength = std::min<size_t>(data[0], size - 1);
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data + 1), qsizetype(textLength));
    const size_t blockSize = size - 1 - textLength;
    std::unique_ptr<uchar[]> block(new uchar[blockSize ? blockSize : 1]);
    std::memcpy(block.get(), data + 1 + textLength, blockSize);
    const qsizetype bar = text.indexOf(u'|');
    const QString translation = bar < 0 ? QString() : text.left(bar);
    const QString key = bar < 0 ? text : text.mid(bar + 1);
    const QString value = VersionStringFromBlock(block.get(), qsizetype(blockSize), translation, key);
    g_sink = unsigned(value.size());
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
    readString(data, size);
    return 0;
}
