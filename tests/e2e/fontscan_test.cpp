// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A font folder of the test's own, the only one its configuration names.
class FontScan : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(session.startServer());
        ASSERT_TRUE(session.startWindowManager());
        const QDir work(session.workingDirectory());
        ASSERT_TRUE(work.mkpath(QStringLiteral("fonts")));
        for (const char *name : {"DejaVuSans.ttf", "DejaVuSerif.ttf", "DejaVuSansMono.ttf"})
            ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QLatin1String(name),
                                    fontFolder() + QLatin1Char('/') + QLatin1String(name)));
        QFile conf(work.filePath(QStringLiteral("fonts.conf")));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                   "<fontconfig><dir>" +
                   QFile::encodeName(fontFolder()) + "</dir><cachedir>" +
                   QFile::encodeName(work.filePath(QStringLiteral("fc-cache"))) +
                   "</cachedir></fontconfig>\n");
        conf.close();
        session.setProgramEnvironment(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
        session.setProgramEnvironment(QStringLiteral("XDG_CACHE_HOME"),
                                      work.filePath(QStringLiteral("cache")));
    }
    QString fontFolder() const { return QDir(session.workingDirectory()).filePath(QStringLiteral("fonts")); }
    // A FIFO where a font file would be: fontconfig's scan of the folder
    // opens it and waits for a writer that never comes.
    void putFifo() const
    {
        ASSERT_EQ(::mkfifo(QFile::encodeName(fontFolder() + QStringLiteral("/pipe.ttf")).constData(), 0600),
                  0);
    }
    void click(const QString &window, int x, int y)
    {
        session.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
                         QString::number(y)});
        session.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    }
    void typeSample(const QString &window, const QString &text)
    {
        click(window, 60, 30);
        session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    }
    // Whether a thread of the program waits in the open of a FIFO for a
    // writer (the kernel's wait_for_partner).
    bool scanWaitsOnTheFifo()
    {
        const QString tasks = QStringLiteral("/proc/%1/task").arg(session.program().processId());
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                QFile wchan(tasks + QLatin1Char('/') + task + QStringLiteral("/wchan"));
                if (wchan.open(QIODevice::ReadOnly) && wchan.readAll().contains("wait_for_partner"))
                    return true;
            }
            QThread::msleep(50);
        }
        return false;
    }
    QByteArray settings() const
    {
        QFile ini(QDir(session.workingDirectory()).filePath(QStringLiteral("kvfont16.ini")));
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }

    XSession session;
};

} // namespace

// A FIFO put among the fonts while the program runs: the filter button's
// refill scans, and the scan never ends. The window answers meanwhile (the
// default command refills too, the height field and the sample box take
// keys, the family details open and close), and SIGTERM still saves and
// ends the program.
TEST_F(FontScan, ARefillWhoseScanNeverEndsHoldsNeitherTheWindowNorItsEnd)
{
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"));
    ASSERT_FALSE(window.isEmpty());
    putFifo();
    click(window, 180, 26); // TrueTypeBtn (165, 10): a refill, which rescans
    ASSERT_TRUE(scanWaitsOnTheFifo()) << "the scan did not reach the FIFO";
    // The default command puts the filter button back down: a refill too,
    // which waits for the same scan.
    session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+d")});
    click(window, 230, 62); // SizeEdit (209, 50)
    session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    session.xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("40")});
    typeSample(window, QStringLiteral("Scan haengt"));
    click(window, 100, 110); // the grid's first family
    session.xdotool({QStringLiteral("key"), QStringLiteral("alt+Return")});
    const QString details = session.findWindow(QStringLiteral(".*DejaVu.*"), 10000);
    EXPECT_FALSE(details.isEmpty()) << "the family details did not open";
    session.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_EQ(session.program().state(), QProcess::Running);

    ASSERT_EQ(::kill(pid_t(session.program().processId()), SIGTERM), 0);
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode)) << "SIGTERM did not end the program";
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(settings().contains("Item0=Scan haengt")) << settings().constData();
    EXPECT_TRUE(settings().contains("SizeEdit_Value=40")) << settings().constData();
    EXPECT_TRUE(settings().contains("TrueTypeBtn_Down=True")) << settings().constData();
}

// A start with a FIFO among the fonts that fontconfig has not seen: the
// window comes after a few seconds without its list, says that it waits,
// and the exit button ends it with its settings saved.
TEST_F(FontScan, AStartWhoseScanNeverEndsShowsTheWindowAndEnds)
{
    putFifo();
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("Kolvex Font-Viewer"), 20000);
    ASSERT_FALSE(window.isEmpty()) << "no window";
    EXPECT_LT(timer.elapsed(), 15000);
    EXPECT_TRUE(scanWaitsOnTheFifo());
    typeSample(window, QStringLiteral("Ohne Liste"));
    click(window, 565, 22); // ExitBtn
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode)) << "the exit button did not end the program";
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(settings().contains("Item0=Ohne Liste")) << settings().constData();
}
