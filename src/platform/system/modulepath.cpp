// SPDX-License-Identifier: MIT
#include "platform/system/modulepath.h"

#include <QDir>
#include <QFile>

namespace kv {

QString ModuleFileName()
{
    // /proc/self/exe names the executable even before a QCoreApplication exists.
    const QString path = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return path;
}

QString CurrentDirectory()
{
    return QDir::currentPath();
}

} // namespace kv
