// SPDX-License-Identifier: MIT
#include "info/versionreader.h"

#include "platform/system/modulepath.h"

#include <QtEndian>
#include <cstring>
#include <vector>

namespace kv {

namespace {

constexpr qsizetype kMaxText = 255;

// The version data of a file, or an empty buffer when it has none.
std::vector<uchar> LoadVersionInfo(const QString &fileName)
{
    quint32 handle = 0;
    const quint32 size = GetFileVersionInfoSize(fileName, &handle);
    std::vector<uchar> buffer(size);
    if (size == 0 || !GetFileVersionInfo(fileName, handle, size, buffer.data()))
        buffer.clear();
    return buffer;
}

} // namespace

QString FormatVersionNumber(quint32 high, quint32 low)
{
    return QString::number(high >> 16) + u'.' + QString::number(high & 0xFFFFu) + u'.' +
           QString::number(low >> 16) + u'.' + QString::number(low & 0xFFFFu);
}

bool ReadFixedVersionInfo(const QString &fileName, VS_FIXEDFILEINFO &info)
{
    const std::vector<uchar> buffer = LoadVersionInfo(fileName);
    if (buffer.empty())
        return false;
    const void *value = nullptr;
    quint32 length = 0;
    // A fixed part shorter than the record would be read past its end.
    if (!VerQueryValue(buffer.data(), QStringLiteral("\\"), &value, &length) ||
        length < sizeof(VS_FIXEDFILEINFO))
        return false;
    quint32 words[13];
    std::memcpy(words, value, sizeof(words));
    for (quint32 &w : words)
        w = qFromLittleEndian(w);
    std::memcpy(&info, words, sizeof(info));
    return true;
}

QString OwnVersionNumber(int kind)
{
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
    const std::vector<uchar> buffer = LoadVersionInfo(fileName);
    if (buffer.empty())
        return {};
    const QString table = translation.isEmpty() ? QStringLiteral("040704E4") : translation;
    const QString path = QStringLiteral("\\StringFileInfo\\") + table + u'\\' + key;
    const void *value = nullptr;
    quint32 length = 0;
    if (!VerQueryValue(buffer.data(), path, &value, &length) || length == 0)
        return {};
    // Up to the terminating zero, never past the reported length.
    const auto *chars = static_cast<const uchar *>(value);
    QString result;
    for (quint32 i = 0; i < length && result.size() < kMaxText; ++i) {
        const quint16 ch = qFromLittleEndian<quint16>(chars + 2 * i);
        if (ch == 0)
            break;
        result.append(QChar(ch));
    }
    return result;
}

QString OwnVersionString(const QString &translation, const QString &key)
{
    return ReadVersionString(ModuleFileName(), translation, key);
}

} // namespace kv
