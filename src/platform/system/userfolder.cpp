// SPDX-License-Identifier: MIT
#include "platform/system/userfolder.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

QString UserSettingsFolder(const QString &xdgConfigHome, const QString &home, const QString &name)
{
    // An unset variable arrives as an empty string and so falls to the home folder like a relative
    // one.
    const QString base = !xdgConfigHome.isEmpty() && QDir::isAbsolutePath(xdgConfigHome)
                             ? xdgConfigHome
                             : home + QStringLiteral("/.config");
    return QDir::cleanPath(base + QLatin1Char('/') + name);
}

bool EnterUserSettingsFolder(const QString &name)
{
    const QString folder = UserSettingsFolder(qEnvironmentVariable("XDG_CONFIG_HOME"),
                                              qEnvironmentVariable("HOME", QDir::homePath()), name);
    // mkpath also succeeds when the folder already exists; returning here on failure comes before
    // the current directory is touched.
    if (!QDir().mkpath(folder))
        return false;
    return QDir::setCurrent(folder);
}

} // namespace kv
