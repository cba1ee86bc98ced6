// SPDX-License-Identifier: MIT
#include "info/versionreader.h"

#include "platform/system/modulepath.h"
#include "platform/system/versionblock.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <vector>

namespace kv {

namespace {

// Reads version numbers and version strings from a file's version resource. Both readers load the
// whole block through loadVersionInfo first; ReadFixedVersionInfo then copies out the binary
// record, while ReadVersionString hands the block to VersionStringFromBlock. The functions for the
// running executable pass ModuleFileName to these readers. Failure shows as false or as an empty
// text.
constexpr qsizetype kMaxText = 255;

// The version data of a file, or an empty buffer when it has none.
std::vector<uchar> loadVersionInfo(const QString &fileName)
{
    quint32 handle = 0;
    const quint32 size = GetFileVersionInfoSize(fileName, &handle);
    std::vector<uchar> buffer(size);
    // Both failures end in an empty buffer, which is the one thing callers test.
    if (size == 0 || !GetFileVersionInfo(fileName, handle, size, buffer.data()))
        buffer.clear();
    return buffer;
}

} // namespace

QString FormatVersionNumber(quint32 high, quint32 low)
{
    // Each word holds two 16-bit numbers, upper half first: 0x00060001 and 0x1DB00000 give
    // "6.1.7600.0".
    return QString::number(high >> 16) + u'.' + QString::number(high & 0xFFFFu) + u'.' +
           QString::number(low >> 16) + u'.' + QString::number(low & 0xFFFFu);
}

bool ReadFixedVersionInfo(const QString &fileName, VS_FIXEDFILEINFO &info)
{
    const std::vector<uchar> buffer = loadVersionInfo(fileName);
    if (buffer.empty())
        return false;
    const void *value = nullptr;
    quint32 length = 0;
    // A fixed part shorter than the record would be read past its end.
    if (!VerQueryValue(buffer.data(), QStringLiteral("\\"), &value, &length) ||
        length < sizeof(VS_FIXEDFILEINFO))
        return false;
    // The record is handled as 13 words of 32 bits, so that one loop can bring each from
    // little-endian to the host's order. The info argument is written last and stays untouched
    // when the function returns false.
    quint32 words[13];
    std::memcpy(words, value, sizeof(words));
    for (quint32 &w : words)
        w = qFromLittleEndian(w);
    std::memcpy(&info, words, sizeof(info));
    return true;
}

QString OwnVersionNumber(int kind)
{
    // Other kinds are turned away before the file is read.
    if (kind != 1 && kind != 2)
        return {};
    VS_FIXEDFILEINFO info{};
    if (!ReadFixedVersionInfo(ModuleFileName(), info))
        return {};
    if (kind == 1)
        return FormatVersionNumber(info.dwFileVersionMS, info.dwFileVersionLS);
    return FormatVersionNumber(info.dwProductVersionMS, info.dwProductVersionLS);
}

QString OwnProductVersion()
{
    return OwnVersionNumber(2);
}

QString ReadVersionString(const QString &fileName, const QString &translation, const QString &key)
{
    const std::vector<uchar> buffer = loadVersionInfo(fileName);
    if (buffer.empty())
        return {};
    return VersionStringFromBlock(buffer.data(), qsizetype(buffer.size()), translation, key);
}

QString VersionStringFromBlock(const uchar *block, qsizetype size, const QString &translation,
                               const QString &key)
{
    // Anything but one name would make the query name another node than a
    // string, whose length is not counted in characters.
    if (!block || size < 2 || key.isEmpty() || key.contains(u'\\'))
        return {};
    // The table name is one step of the query path, so a backslash in it would add a level, just
    // as in the key.
    const QString table = translation.isEmpty() ? QStringLiteral("040704E4") : translation;
    if (table.contains(u'\\'))
        return {};
    const QString path = QStringLiteral("\\StringFileInfo\\") + table + u'\\' + key;
    const uchar *chars = nullptr;
    quint32 length = 0;
    if (!QueryVersionBlock(block, size, path, &chars, &length) || length == 0)
        return {};
    // Up to the terminating zero, never past the reported length nor the block.
    if (chars < block || chars > block + size)
        return {};
    // Whole 16-bit units left in the block; with 7 bytes left this is 3, and the odd byte is not
    // read. The range check above keeps the difference from being negative.
    const quint64 room = quint64((block + size) - chars) / 2;
    const quint64 units = std::min<quint64>(length, room);
    QString result;
    // Ends at whichever comes first: the reported length, the block's end, 255 characters or a
    // zero unit.
    for (quint64 i = 0; i < units && result.size() < kMaxText; ++i) {
        // Read from the bytes, so the text needs no 16-bit alignment.
        const quint16 ch = qFromLittleEndian<quint16>(chars + 2 * i);
        if (ch == 0)
            break;
        result.append(QChar(ch));
    }
    return result;
}

QString OwnVersionString(const QString &translation, const QString &key)
{
    // The block is loaded again on each call; nothing is kept between calls.
    return ReadVersionString(ModuleFileName(), translation, key);
}

} // namespace kv
