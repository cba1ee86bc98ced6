// SPDX-License-Identifier: MIT
// The program as a screen reader finds it: on a real AT-SPI bus (the
// session bus starts at-spi2-core's bus for it), read with pyatspi by
// atspi_check.py, each of whose checks becomes a check here.
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString checker()
{
    return QString::fromLocal8Bit(qgetenv("KV_SOURCE_DIR")) + QStringLiteral("/tests/e2e/atspi_check.py");
}

} // namespace

TEST(ScreenReader, ReadsRolesNamesAndValuesAndSetsAFieldOverTheAccessibilityBus)
{
    XSession session;
    ASSERT_TRUE(session.startServer());
    ASSERT_TRUE(session.startWindowManager());
    // As on a desktop with a screen reader: Qt's bridge on from the start.
    session.setProgramEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    ASSERT_TRUE(session.startProgram());
    const QString window = session.findWindow(QStringLiteral("^Kolvex Font-Viewer$"));
    ASSERT_FALSE(window.isEmpty()) << "no main window";
    ASSERT_TRUE(session.waitForActiveWindow(window, 10000));

    QProcess reader;
    reader.setProcessEnvironment(session.environment());
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    reader.start(QStringLiteral("/usr/bin/python3"), {checker()});
    ASSERT_TRUE(reader.waitForStarted(10000));
    const bool finished = reader.waitForFinished(90000);
    if (!finished)
        reader.kill();
    const QString out = QString::fromUtf8(reader.readAllStandardOutput());
    const QString err = QString::fromUtf8(reader.readAllStandardError());
    ASSERT_TRUE(finished) << "the reader did not finish:\n" << out.toStdString() << err.toStdString();

    int checks = 0;
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        ++checks;
        EXPECT_TRUE(line.startsWith(QLatin1String("PASS "))) << line.toStdString();
    }
    EXPECT_GE(checks, 40) << out.toStdString() << err.toStdString();
    EXPECT_EQ(reader.exitCode(), 0) << err.toStdString();

    // The reader ended the program with its exit key; the height it set
    // through the bus is the one the program saved.
    int exitCode = -1;
    ASSERT_TRUE(session.waitForProgramEnd(15000, &exitCode)) << "Ctrl+Q did not end the program";
    EXPECT_EQ(exitCode, 0);
    QFile ini(QDir(session.workingDirectory()).filePath(QStringLiteral("kvfont16.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(ini.readAll());
    EXPECT_TRUE(saved.contains(QStringLiteral("SizeEdit_Value=27")));
    // So is the family it marked with Space: one mark in a section of its own.
    EXPECT_TRUE(
        saved.contains(QRegularExpression(QStringLiteral("\\[MarkedFonts\\]\r?\nCount=1\r?\nItem0=\\S"))))
        << saved.toStdString();
}
