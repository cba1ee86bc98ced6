// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Paths and file helpers shared by the tests of the help document's lookup
// and of the help window.
namespace helpfiles {

inline const QString kHelpFile = QStringLiteral("kolvfont.hlp");

// The German help document in the source tree.
inline QString sourceDocument()
{
    return qEnvironmentVariable("KV_SOURCE_DIR") + QStringLiteral("/resources/help/kolvfont.html");
}

// The program in the build tree, beside which the build copies the help.
inline QString buildTreeExecutable()
{
    return qEnvironmentVariable("KV_BINARY_DIR") + QStringLiteral("/src/app/kvfont16");
}

// The whole file, or nothing if it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Writes the file, making its folder first.
inline bool writeFile(const QString &path, const QByteArray &data)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace helpfiles
