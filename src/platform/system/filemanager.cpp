// SPDX-License-Identifier: MIT
#include "platform/system/filemanager.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace kv {

namespace {

// Shows a file in the desktop's file manager, over the session bus first and by a detached program
// second. ShowInFileManager asks fileManagerOnBus whether a service is running or can be started,
// then sends it the request. It falls through to xdg-open when there is no service or the message
// cannot be sent. The replaceable starter affects only that second route.
const QString kService = QStringLiteral("org.freedesktop.FileManager1");

ProgramStarter &starter()
{
    static ProgramStarter instance;
    return instance;
}

bool fileManagerOnBus(QDBusConnection &bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (bus.interface()->isServiceRegistered(kService).value())
        return true;
    // A file manager that starts on demand.
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames"));
    // Blocks the caller for up to two seconds; an error or a timeout is not a ReplyMessage and
    // counts as no service.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().toStringList().contains(kService);
}

} // namespace

ProgramStarter SetProgramStarter(ProgramStarter next)
{
    ProgramStarter previous = std::move(starter());
    starter() = std::move(next);
    return previous;
}

bool ShowInFileManager(const QString &file)
{
    const QString absolute = QFileInfo(file).absoluteFilePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (fileManagerOnBus(bus)) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            kService, QStringLiteral("/org/freedesktop/FileManager1"), kService, QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded)} << QString();
        // The file manager answers when it likes; nobody waits for it.
        if (bus.send(call))
            return true;
    }
    // xdg-open gets the folder because the file itself would open in its own application:
    // /srv/fonts/a.fon gives /srv/fonts.
    const QString folder = QFileInfo(absolute).absolutePath();
    const QStringList arguments{folder};
    if (starter())
        return starter()(QStringLiteral("xdg-open"), arguments);
    return QProcess::startDetached(QStringLiteral("xdg-open"), arguments);
}

} // namespace kv
