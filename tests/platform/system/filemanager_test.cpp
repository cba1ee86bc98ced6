// SPDX-License-Identifier: MIT
#include "platform/system/filemanager.h"
#include "support/scopedenvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// A file in a folder whose name a shell would take apart.
struct Scratch
{
    // Deletes the directory with everything in it when the Scratch goes, so the paths below hold
    // only while it lives.
    QTemporaryDir dir;
    QString folder;
    QString file;
    Scratch()
    {
        // A shell given this path unquoted would split it at the blanks and the semicolon and run
        // the touch, leaving a file named pwned behind.
        folder = dir.path() + QStringLiteral("/a b $(touch pwned); 'x'");
        QDir().mkpath(folder);
        file = folder + QStringLiteral("/Schrift.ttf");
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
    }
};

// A file manager on the bus: records what ShowItems was asked to show.
class FakeFileManager final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
    QString startupId;
public Q_SLOTS:
    // Called over D-Bus; the two parameter types make up the signature a caller must match. URIs
    // are appended, so a second call would show as extra entries.
    void ShowItems(const QStringList &uris, const QString &id)
    {
        shown << uris;
        startupId = id;
    }
};

} // namespace

TEST(FileManager, WithoutAFileManagerOnTheBusXdgOpenGetsTheFolderAsOneArgument)
{
    Scratch scratch;
    ASSERT_TRUE(scratch.dir.isValid());
    // No session bus at all, and a stand-in xdg-open first on the path that
    // writes each argument it gets on a line of its own.
    const ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS",
                                "unix:path=" + scratch.dir.path().toUtf8() + "/no-bus");
    const ScopedEnvironment display("DISPLAY", std::nullopt);
    const QString bin = scratch.dir.path() + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString log = scratch.dir.path() + QStringLiteral("/args.txt");
    QFile script(bin + QStringLiteral("/xdg-open"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The arguments go to a .part file that is then renamed, so the log appears only once complete
    // and the wait below cannot read half of it. A path split in two would give two lines.
    script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + log.toUtf8() +
                 ".part\"\nmv \"" + log.toUtf8() + ".part\" \"" + log.toUtf8() + "\"\n");
    // Closing flushes the script to disk before anything runs it.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const ScopedEnvironment path("PATH", bin.toUtf8() + ':' + qgetenv("PATH"));

    ASSERT_TRUE(ShowInFileManager(scratch.file));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(log); }, 10000));
    QFile args(log);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // The folder is expected, not the file in it, and a single line proves a single argument.
    EXPECT_EQ(QString::fromUtf8(args.readAll()), scratch.folder + QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + QStringLiteral("/pwned")));
    EXPECT_FALSE(QFile::exists(scratch.dir.path() + QStringLiteral("/pwned")));
}

TEST(FileManager, AFileManagerOnTheBusIsAskedToShowTheFile)
{
    Scratch scratch;
    ASSERT_TRUE(scratch.dir.isValid());
    // A private session bus of the test.
    QProcess daemon;
    // With --nofork the daemon stays this QProcess's own child, so terminate() at the end reaches
    // it; its address is read from its output.
    daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                 QStringLiteral("--print-address")});
    ASSERT_TRUE(daemon.waitForStarted());
    ASSERT_TRUE(daemon.waitForReadyRead(10000));
    const QByteArray address = daemon.readLine().trimmed();
    ASSERT_FALSE(address.isEmpty());
    const ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", address);
    {
        // The fake gets a named connection of its own, apart from sessionBus(). The block ends its
        // use before disconnectFromBus() below.
        QDBusConnection service =
            QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("fake-file-manager"));
        ASSERT_TRUE(service.isConnected());
        FakeFileManager fake;
        // The object is registered before the name, so whoever sees the name finds the object
        // there.
        ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fake,
                                           QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        QStringList started;
        // Reports success without starting anything; the list shows which programs were asked for.
        const ScopedProgramStarter starter([&](const QString &program, const QStringList &) {
            started << program;
            return true;
        });

        ASSERT_TRUE(ShowInFileManager(scratch.file));
        // The fake lives in this thread, so its slot needs the event loop, which qWaitFor keeps
        // running.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fake.shown.isEmpty(); }, 10000));
        // The path must arrive as an encoded file URL, a blank as %20 for instance; the next check
        // decodes it back to the same path.
        EXPECT_EQ(fake.shown, QStringList{QUrl::fromLocalFile(scratch.file).toString(QUrl::FullyEncoded)});
        EXPECT_EQ(QUrl(fake.shown.value(0)).toLocalFile(), scratch.file);
        EXPECT_TRUE(started.isEmpty()); // xdg-open is not needed

        // Once the file manager leaves the bus, xdg-open takes over.
        service.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        // Waits until the bus itself reports the name as gone, so that the next call cannot still
        // find it.
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                return !QDBusConnection::sessionBus()
                            .interface()
                            ->isServiceRegistered(QStringLiteral("org.freedesktop.FileManager1"))
                            .value();
            },
            10000));
        ASSERT_TRUE(ShowInFileManager(scratch.file));
        // The list was empty before, so this means exactly one start.
        EXPECT_EQ(started, QStringList{QStringLiteral("xdg-open")});
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-file-manager"));
    // The daemon would run until told to stop; waiting for its end keeps the QProcess from being
    // destroyed while it runs.
    daemon.terminate();
    daemon.waitForFinished();
}

#include "filemanager_test.moc"
