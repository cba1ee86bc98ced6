#include "platform/profile/privateprofile.h"

#include "platform/profile/profileformat.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The file's bytes; nullopt when it exists but cannot be read.
std::optional<QByteArray> ReadFileBytes(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return QByteArray();
    if (!info.isFile())
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

QString GetPrivateProfileString(const QString &section, const QString &key, const QString &defaultValue,
                                const QString &fileName)
{
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.isFile())
        return ProfileReadString(QByteArray(), section, key, defaultValue);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return ProfileReadString(QByteArray(), section, key, defaultValue);
    // Map the file rather than copy it; a large file costs no memory of ours.
    const qint64 size = file.size();
    if (size > 0) {
        if (uchar *mapped = file.map(0, size)) {
            const QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(size));
            QString value = ProfileReadString(view, section, key, defaultValue);
            file.unmap(mapped);
            return value;
        }
    }
    return ProfileReadString(file.readAll(), section, key, defaultValue);
}

bool WritePrivateProfileString(const QString &section, const QString &key, const QString &value,
                               const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    const std::optional<QByteArray> old = ReadFileBytes(fileName);
    if (!old)
        return false; // never replace a file whose contents we could not read
    const QByteArray bytes = ProfileWriteString(*old, section, key, value);
    if (bytes == *old)
        return true; // nothing changes, nothing to write
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
