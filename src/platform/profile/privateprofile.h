// SPDX-License-Identifier: MIT
#pragma once

#include "platform/system/scopedhook.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace kv {

// The profile operations on a settings file (format in profileformat.h).
// Each call reads the file afresh; nothing is cached between calls.

// The value of `key` in `section` of `fileName`, or `defaultValue` (both cut
// to 255 characters) when the file, the section or the key is missing or the
// file cannot be read.
QString GetPrivateProfileString(const QString &section, const QString &key, const QString &defaultValue,
                                const QString &fileName);

// Writes `key`=`value` into `section` of `fileName`, creating the file if it
// is missing. A null `key` erases the section, a null `value` removes the
// key. The file is stored with WriteProfileFile. False when the file cannot
// be read or written; the file is then left as it was.
bool WritePrivateProfileString(const QString &section, const QString &key, const QString &value,
                               const QString &fileName);

// The bytes of `fileName`: empty when it does not exist, nothing when it
// exists but cannot be read (a folder, no permission) or is no file a
// settings file can be (a FIFO or a device, which are never opened so that
// they could block, or a file larger than 256 MiB). Read, never mapped.
std::optional<QByteArray> ReadProfileFile(const QString &fileName);

// Stores `bytes` as the whole contents of `fileName` and tells whether that
// succeeded. `oldBytes` are the contents as last read.
//
// Every symbolic link on the way is followed, and the final file is the one
// replaced; the links stay links. The bytes go to a new file beside it
// (".<name>.XXXXXX"), which is written, flushed to disk, renamed over the
// final file, after which the folder is flushed too: whenever the program
// dies, the file is either the old one or the new one, whole. A failing step
// removes the new file and leaves the old one as it was. A temporary file
// that a crash left behind is removed by the next save, unless another
// program still holds it open for writing.
//
// A writable file in a folder where no new file can be made is written in
// place instead: its room is reserved first, every write, the flush and the
// close are checked, and a failure writes the old bytes back as far as the
// disk allows. A read-only file is never written.
bool WriteProfileFile(const QString &fileName, const QByteArray &bytes, const QByteArray &oldBytes);

// The final file that `fileName` names after following every symbolic link
// (relative links from the folder of the link); `fileName` itself when it is
// no link. Empty for a loop of links.
QString ProfileFinalFileName(const QString &fileName);

// For tests: the steps of WriteProfileFile, each of which a hook can make
// fail. Every write of at most `writeChunk` bytes (1 MiB when 0) is one step.
enum class ProfileWriteStep
{
    Create, // the new file, or the old one opened for writing in place
    Write,
    Flush,
    Close,
    Rename,
    SyncFolder
};
// The hook returns true to make the step fail as the system would (EIO); an
// empty hook fails nothing.
using ProfileFaultHook = std::function<bool(ProfileWriteStep step)>;
struct ProfileFaults
{
    ProfileFaultHook hook;
    qsizetype writeChunk = 0;
};
// Installs `faults` and returns the ones before. Tests set them through the
// guard, which puts the earlier ones back:
//   const ScopedProfileFaults faults({[&](ProfileWriteStep) { return ++n == 3; }, 64});
ProfileFaults SetProfileFaults(ProfileFaults faults);
using ScopedProfileFaults = TScopedHook<ProfileFaults, &SetProfileFaults>;

} // namespace kv
