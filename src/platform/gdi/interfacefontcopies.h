// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace kv {

// Copies of the interface's font files that the program owns, for Qt.
//
// Qt's font engine reads a font file through a mapping (FreeType's), so a
// file that another program overwrites in place or truncates while the
// program runs kills it with SIGBUS at the next text drawn. The interface's
// fonts are therefore read from copies in the user's cache folder
// (~/.cache/kvfont16/interface-font-files/), which nobody changes: a set of
// copies is a folder of its own, named after the set (each file's path and
// version), made whole under a temporary name and renamed into place, its
// files read-only. A copy whose file has not changed since is linked from an
// earlier set instead of copied again. Each running program holds a shared
// lock on the set it uses; sets no program holds are removed (after a
// minute, so that one just made is not taken for a left-over), so the disk
// holds the current set and those of the programs still running. At most
// 1 GiB is copied; files beyond that are left out of the set.
class TInterfaceFontCopies final
{
public:
    // The folder of the set of copies of `files` (paths as bytes), made
    // where it is missing, locked for this process (the lock of the set used
    // before goes); nothing when no set can be made (no cache folder, a
    // full disk). A file that is not a regular file, or that changes while
    // it is copied, is left out.
    static std::optional<QByteArray> prepare(const std::vector<QByteArray> &files);
    // The set made last, locked for this process as prepare() locks it;
    // nothing when there is none. For a start that cannot wait for the
    // matching of the interface's files.
    static std::optional<QByteArray> latest();
    // Where the sets are kept; empty without a cache folder.
    static QString rootFolder();
    // The name of the copy of a file in a set.
    static QByteArray copyName(const QByteArray &file);

    static constexpr qint64 kMaxCopiedBytes = qint64(1) << 30;
    static constexpr int kLeftOverSeconds = 60;
};

} // namespace kv
