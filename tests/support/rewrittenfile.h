// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

// Writes the bytes over a file in place, as cp does to an existing file: the
// same inode with new contents (or a new file), so that a font the program
// has open changes under it.
inline void RewriteFile(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}
