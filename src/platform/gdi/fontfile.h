// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <memory>

namespace kv {

// What tells one version of a file from another: a file rewritten in place
// keeps its inode but not its size or modification time.
struct TFileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 mtime = 0; // nanoseconds
    friend bool operator==(const TFileIdentity &, const TFileIdentity &) = default;
};

// A font file read with pread, never mapped: a file that shrinks, is
// rewritten or vanishes while it is open gives short or failed reads, never
// a SIGBUS. Files hold no descriptor of their own; a small process-wide pool
// keeps the descriptors of the files read last, so the number of open faces
// meets no limit of the system (open files, mappings).
//
// Every read checks that the file is still the version that was opened
// (fstat on the pooled descriptor, the path's identity when it is opened
// again; the first read after open() uses the descriptor open() checked);
// once it is not, the file is changed for good and every later read fails.
// Within an operation (see Operation) a file is checked at its first read
// only: FreeType reads a glyph in many small pieces.
class TFontFile final
{
public:
    // The file at this path (bytes, as the file system has them), or null
    // when it cannot be opened.
    static std::shared_ptr<TFontFile> open(const QByteArray &path);
    ~TFontFile();
    TFontFile(const TFontFile &) = delete;
    TFontFile &operator=(const TFontFile &) = delete;

    const QByteArray &path() const { return m_path; }
    qint64 size() const { return m_identity.size; }
    const TFileIdentity &identity() const { return m_identity; }

    // Reads length bytes at offset into buffer; returns how many were read
    // (fewer at the end of the file), or -1 once the file has changed.
    qint64 read(qint64 offset, void *buffer, qint64 length);
    // Exactly length bytes at offset, or an empty array.
    QByteArray readExactly(qint64 offset, qint64 length);

    // A read has found the file changed or gone.
    bool changed() const { return m_changed; }
    // Whether the path still names the version that was opened (one stat).
    bool unchangedOnDisk() const;

    // The identity of the file at a path; false when there is none.
    static bool identityOf(const QByteArray &path, TFileIdentity &identity);
    // Descriptors the pool keeps open at most.
    static constexpr int kPoolSize = 16;

    // While one lives (on this thread or any; they nest), each file is
    // checked at its first read and not again: one check per file for a
    // sample drawn or a batch of rows measured, instead of an fstat before
    // every read FreeType makes. A file changed during an operation is
    // found at the first read of the next one (a read past its new end at
    // once); what was read meanwhile is bytes of some version, which the
    // readers take as they take any damaged font.
    class Operation final
    {
    public:
        Operation();
        ~Operation();
        Operation(const Operation &) = delete;
        Operation &operator=(const Operation &) = delete;
    };

private:
    explicit TFontFile(const QByteArray &path) : m_path(path) {}
    int descriptor();
    void adopt(int fd);
    void markChanged();

    QByteArray m_path;
    TFileIdentity m_identity;
    bool m_changed = false;
    int m_fd = -1;           // while in the pool
    bool m_checked = false;  // m_fd's identity checked since the last read
    quint64 m_checkedIn = 0; // the operation whose first read checked it
    quint64 m_lastUse = 0;   // the pool's clock at the last read
};

} // namespace kv
