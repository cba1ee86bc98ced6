// SPDX-License-Identifier: MIT
#pragma once

// Writing a settings file in place without ever leaving it torn, and the one
// lock of the file's savers. Used by privateprofile.cpp; not for other users.
//
// A file written in place (its folder takes no new file, or it has more than
// one name) is half old, half new while the write runs. So the whole new
// content goes first to a journal where the program may write, the user's
// cache folder (~/.cache/kvfont16/journal/, one file per settings file,
// named by a hash of its path), flushed to disk; then the file is written in
// place and flushed; then the journal is removed. The next reader or writer
// of the file (RecoverProfileWrite) finds a journal left by a program that
// died meanwhile: when the file is then neither the old nor the new content,
// the new content is written again from the journal. A journal that is not
// whole, or that belongs to a file since replaced, is only removed.

#include <QByteArray>
#include <sys/stat.h>

namespace kv::profilejournal {

enum class JournalResult
{
    Written,
    Unavailable, // no folder for it (no cache folder, or one we may not write)
    Failed       // the disk refused it; nothing was changed
};

// The journal of the in-place write of `newBytes` over `oldBytes` into the
// file `final` (the final path, links followed), whose stat is `st`.
JournalResult WriteJournal(const QByteArray &final, const struct stat &st, const QByteArray &oldBytes,
                           const QByteArray &newBytes);
// After the in-place write: the journal goes.
void RemoveJournal(const QByteArray &final);
// Repairs the file from a journal a dead writer left, as said above; true
// when the file is whole now (also when there was nothing to do).
bool RecoverProfileWrite(const QByteArray &final);
// Where the journal of a file is kept; empty when there is no cache folder.
QByteArray JournalPath(const QByteArray &final);

// Makes every save and recovery of the files of one folder wait for the one
// under way, in this process and in others: an exclusive lock on the folder
// (flock). Nested locks of one thread on one folder are one lock. A lock
// that cannot be had within a few seconds (a hung holder, a file system
// without locks) is gone without: the save must not hang.
class FolderLock final
{
public:
    explicit FolderLock(const QByteArray &final);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    QByteArray m_folder;
    int m_fd = -1;
};

} // namespace kv::profilejournal
