// SPDX-License-Identifier: MIT
#pragma once

#include "platform/system/verinfo.h"

#include <QString>

namespace kv {

// Four decimal numbers joined by ".": high word's halves, then low word's.
QString FormatVersionNumber(quint32 high, quint32 low);
// Fills info from the fixed part of the file's version resource.
bool ReadFixedVersionInfo(const QString &fileName, VS_FIXEDFILEINFO &info);
// kind 1: file version, 2: product version of the running executable;
// empty for any other kind or without a resource.
QString OwnVersionNumber(int kind);
QString OwnProductVersion();
// A string value of the file's version resource ("040704E4" when the
// translation is empty); empty when missing, cut after 255 characters.
QString ReadVersionString(const QString &fileName, const QString &translation, const QString &key);
// The same on a version block in memory of size bytes. A key is one name: an
// empty key or one with a backslash names no string and gives the empty text;
// no read leaves the block.
QString VersionStringFromBlock(const uchar *block, qsizetype size, const QString &translation,
                               const QString &key);
QString OwnVersionString(const QString &translation, const QString &key);

} // namespace kv
