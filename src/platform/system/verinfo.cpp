// SPDX-License-Identifier: MIT
#include "platform/system/verinfo.h"

#include "platform/system/versionblock.h"

#include <QFile>
#include <cstring>

namespace kv {

namespace {

// The file mapped for reading; unmapped when it goes.
class MappedFile final
{
public:
    explicit MappedFile(const QString &fileName) : m_file(fileName)
    {
        // On an empty name or a failed open, data stays null and size 0, which the finders answer
        // with no block.
        if (fileName.isEmpty() || !m_file.open(QIODevice::ReadOnly))
            return;
        m_size = m_file.size();
        if (m_size > 0)
            m_data = m_file.map(0, m_size);
        // A failed mapping resets the size, so that a null pointer is not paired with a length.
        if (!m_data)
            m_size = 0;
    }
    ~MappedFile()
    {
        if (m_data)
            m_file.unmap(m_data);
    }
    // The destructor unmaps m_data, so a copy would release the same mapping a second time.
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    const uchar *data() const { return m_data; }
    qsizetype size() const { return qsizetype(m_size); }

private:
    QFile m_file;
    qint64 m_size = 0;
    uchar *m_data = nullptr;
};

} // namespace

quint32 GetFileVersionInfoSize(const QString &fileName, quint32 *handle)
{
    if (handle)
        *handle = 0;
    const MappedFile file(fileName);
    TVersionBlockPlace place;
    if (!FindVersionBlock(file.data(), file.size(), &place))
        return 0;
    return quint32(place.length);
}

bool GetFileVersionInfo(const QString &fileName, quint32 handle, quint32 len, void *data)
{
    Q_UNUSED(handle);
    if (!data)
        return false;
    const MappedFile file(fileName);
    TVersionBlockPlace place;
    // The length is compared with len before the copy, so a short buffer is left untouched.
    if (!FindVersionBlock(file.data(), file.size(), &place) || quint64(place.length) > len)
        return false;
    // The offset counts from the start of the mapping, which ends with this function; that is why
    // the bytes are copied out.
    std::memcpy(data, file.data() + place.offset, size_t(place.length));
    return true;
}

bool VerQueryValue(const void *block, const QString &subBlock, const void **buffer, quint32 *len)
{
    if (!block || !buffer || !len)
        return false;
    const auto *bytes = static_cast<const uchar *>(block);
    // The root node's length word bounds the block that GetFileVersionInfo copied.
    const qsizetype size = qsizetype(bytes[0] | (bytes[1] << 8));
    // Local results leave *buffer and *len unchanged when the query fails. On success the value
    // points into block itself, so it lasts no longer than the caller's buffer.
    const uchar *value = nullptr;
    quint32 length = 0;
    if (!QueryVersionBlock(bytes, size, subBlock, &value, &length))
        return false;
    *buffer = value;
    *len = length;
    return true;
}

} // namespace kv
