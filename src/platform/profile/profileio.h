// SPDX-License-Identifier: MIT
#pragma once

// The file steps of a save, shared by privateprofile.cpp and the journal of
// an in-place write (profilejournal.h). Each step can be made to fail by the
// tests' fault hook (privateprofile.h). Not for other users.

#include "platform/profile/privateprofile.h"

#include <QByteArray>

namespace kv::profileio {

inline constexpr qsizetype kDefaultWriteChunk = qsizetype(1) << 20;

struct FaultInjection
{
    ProfileFaultHook hook;
    qsizetype writeChunk = kDefaultWriteChunk;
};
FaultInjection &Faults();

// False when a test's hook makes this step fail; errno is then EIO.
bool stepAllowed(ProfileWriteStep step);

QByteArray folderOf(const QByteArray &path);
QByteArray baseNameOf(const QByteArray &path);

// Writes all of `bytes` from the file's current offset, in steps (each one
// a step of the hook when `hooked`).
bool writeAll(int fd, const QByteArray &bytes, bool hooked);

// Makes a rename or a removal in `folder` durable.
bool syncFolder(const QByteArray &folder);

} // namespace kv::profileio
