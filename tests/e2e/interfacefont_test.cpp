// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>

namespace {

void CopyFile(const QString &from, const QString &to)
{
    QFile source(from);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << from.toStdString();
    QFile target(to);
    // As cp does: the same file, truncated and written again.
    ASSERT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate)) << to.toStdString();
    ASSERT_EQ(target.write(source.readAll()), source.size());
}

void Type(XSession &session, const QString &text)
{
    session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text});
}

} // namespace

// The font files the window's own texts are drawn from are overwritten in
// place with other, smaller fonts, or cut short, while the program runs (a
// package update, a user's cp): the program types on, draws, saves and ends
// as always. (Qt's font engine reads the files it draws from through a
// mapping, which would raise SIGBUS at the next text drawn.)
TEST(InterfaceFont, TheProgramLivesThroughItsFontFilesChangingUnderIt)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startWindowManager());
    // A font folder of this test's own, which its configuration alone names:
    // every font there is one of the interface's.
    const QDir work(session.workingDirectory());
    ASSERT_TRUE(work.mkpath(QStringLiteral("fonts")));
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    const QString liberation = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    const QStringList files = {dejavu + QStringLiteral("DejaVuSans.ttf"),
                               dejavu + QStringLiteral("DejaVuSerif.ttf"),
                               liberation + QStringLiteral("LiberationSerif-Regular.ttf")};
    QStringList installed;
    for (const QString &file : files) {
        installed << work.filePath(QStringLiteral("fonts/") + QFileInfo(file).fileName());
        CopyFile(file, installed.last());
    }
    {
        QFile conf(work.filePath(QStringLiteral("fonts.conf")));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                   "<fontconfig><dir>" +
                   QFile::encodeName(work.filePath(QStringLiteral("fonts"))) + "</dir><cachedir>" +
                   QFile::encodeName(work.filePath(QStringLiteral("fc-cache"))) +
                   "</cachedir></fontconfig>\n");
    }
    session.setProgramEnvironment(QStringLiteral("FONTCONFIG_FILE"),
                                  work.filePath(QStringLiteral("fonts.conf")));
    session.setProgramEnvironment(QStringLiteral("XDG_CACHE_HOME"), work.filePath(QStringLiteral("cache")));
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty());
    session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("60"),
                     QStringLiteral("30")});
    session.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    Type(session, QStringLiteral("Vorher "));

    // Overwritten with a smaller font, and cut to half and to nothing.
    CopyFile(dejavu + QStringLiteral("DejaVuSansMono.ttf"), installed.at(0));
    ASSERT_TRUE(QFile::resize(installed.at(1), QFileInfo(installed.at(1)).size() / 2));
    ASSERT_TRUE(QFile::resize(installed.at(2), 0));

    // New characters and styles make Qt load glyphs and faces it has not yet.
    Type(session, QStringLiteral("nachher: äöüß ЖΩ € – “ok”"));
    session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+k")}); // italic
    Type(session, QStringLiteral(" kursiv"));
    session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("533"),
                     QStringLiteral("61")});
    session.xdotool({QStringLiteral("click"), QStringLiteral("1")}); // the "..." panel, its lists drawn
    ASSERT_EQ(session.program().state(), QProcess::Running) << "the program died under its font files";
    ASSERT_FALSE(session.findWindow(QStringLiteral("Kolvex Font-Viewer"), 5000).isEmpty());

    ASSERT_EQ(::kill(pid_t(session.program().processId()), SIGTERM), 0);
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode));
    EXPECT_EQ(exitCode, 0);
    QFile ini(work.filePath(QStringLiteral("kvfont16.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll();
    EXPECT_TRUE(settings.contains("Item0=Vorher nachher")) << settings.constData();
}
