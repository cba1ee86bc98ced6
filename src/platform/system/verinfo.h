// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

namespace kv {

// The fixed part of a version resource: thirteen 32-bit words, 52 bytes.
struct VS_FIXEDFILEINFO
{
    quint32 dwSignature; // 0xFEEF04BD
    quint32 dwStrucVersion;
    quint32 dwFileVersionMS;
    quint32 dwFileVersionLS;
    quint32 dwProductVersionMS;
    quint32 dwProductVersionLS;
    quint32 dwFileFlagsMask;
    quint32 dwFileFlags;
    quint32 dwFileOS;
    quint32 dwFileType;
    quint32 dwFileSubtype;
    quint32 dwFileDateMS;
    quint32 dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

inline constexpr quint32 VS_FFI_SIGNATURE = 0xFEEF04BDu;

// The version interface, reading the version block from the file on disk:
// an ELF file's ".kvversion" section or a PE file's RT_VERSION resource.

// Size in bytes of the file's version block, 0 when it has none. The handle
// is set to 0 (it only exists for the caller to pass on).
quint32 GetFileVersionInfoSize(const QString &fileName, quint32 *handle);

// Copies the version block into data. False when the file has none or when
// len is smaller than the block.
bool GetFileVersionInfo(const QString &fileName, quint32 handle, quint32 len, void *data);

// Looks up a value in a block filled by GetFileVersionInfo: "\" (the fixed
// part, length in bytes), "\StringFileInfo\<table>\<key>" (UTF-16 text,
// length in UTF-16 units, terminating zero included when present) and
// "\VarFileInfo\Translation" (length in bytes). Path parts are matched
// whole, without regard to case.
bool VerQueryValue(const void *block, const QString &subBlock, const void **buffer, quint32 *len);

} // namespace kv
