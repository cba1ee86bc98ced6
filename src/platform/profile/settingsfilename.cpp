// SPDX-License-Identifier: MIT
#include "platform/profile/settingsfilename.h"

#include "platform/system/modulepath.h"

namespace kv {

// Builds the settings path by text operations alone, without checking that the directory or the
// executable exists.
QString SettingsFileName(const QString &currentDir, const QString &moduleFileName)
{
    QString dir = currentDir;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');

    // Without a "/" lastIndexOf gives -1, so mid(0) keeps the whole name.
    QString name = moduleFileName.mid(moduleFileName.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return dir + name + QStringLiteral(".ini");
}

QString SettingsFileName()
{
    return SettingsFileName(CurrentDirectory(), ModuleFileName());
}

} // namespace kv
