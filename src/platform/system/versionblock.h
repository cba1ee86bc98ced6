// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>
#include <QtGlobal>

namespace kv {

// Locating and reading a version block (VS_VERSIONINFO, 32-bit form) in an
// executable image held in memory. Every function checks each read against
// the given size and answers "none" for anything truncated or malformed.

// Where the block lies in an image.
struct TVersionBlockPlace
{
    qsizetype offset = 0;
    qsizetype length = 0;
};

// The ".kvversion" section of a little-endian ELF file (32- or 64-bit).
bool FindElfVersionBlock(const uchar *image, qsizetype size, TVersionBlockPlace *place);
// The first RT_VERSION resource of a PE32 or PE32+ file.
bool FindPeVersionBlock(const uchar *image, qsizetype size, TVersionBlockPlace *place);
// Either of the two; the place covers exactly the root node's length.
bool FindVersionBlock(const uchar *image, qsizetype size, TVersionBlockPlace *place);

// Length of the version block starting at data (its root node, key
// "VS_VERSION_INFO"), or 0 when no well-formed root fits into size bytes.
quint32 VersionBlockLength(const uchar *data, qsizetype size);

// Resolves a path of backslash-separated keys in the block. "\" is the
// root's value. A value under StringFileInfo's tables is text and its
// length is counted in UTF-16 units; every other length is in bytes.
bool QueryVersionBlock(const uchar *block, qsizetype size, QStringView path, const uchar **value,
                       quint32 *length);

} // namespace kv
