// SPDX-License-Identifier: MIT
// The main window's save of a long pasted sample: erase "SampleMemo_Lines",
// write "Count" and one "Item" per line, store the file. Through TIniFile (the
// file held as lines, each write touching only its line) beside the
// byte-wise functions on one buffer, which copy and search the whole buffer
// at every write: the path the save took before.
//
//   bench_settingssave [--old-up-to LINES]   (20000 unless given; 0 for none)
#include "app/samplesettings.h"
#include "benchsupport.h"
#include "platform/profile/inifile.h"
#include "platform/profile/privateprofile.h"
#include "platform/profile/profileformat.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

using namespace kv;

namespace {

// A file with the window's other sections, as a save finds it.
const QByteArray kOtherSections = "[TMainForm]\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=96\r\n"
                                  "NormPos=100,50,693,413\r\nSizeEdit_Value=12\r\n"
                                  "[ExtFontProp]\r\nCharSet=DEFAULT_CHARSET\r\nPitch=DEFAULT_PITCH\r\n";

QStringList sampleLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("Zeile %1 des eingefügten Beispiels, Ärger über Öl").arg(i);
    return lines;
}

// The save as the buffer of byte-wise writes did it.
QByteArray oldSave(const QByteArray &file, const QStringList &lines)
{
    const QString section = SampleSectionName();
    ProfileEncoding encoding = ProfileDetectEncoding(file);
    QByteArray data = ProfileWriteString(file, encoding, section, QString(), QString());
    data =
        ProfileWriteString(data, encoding, section, QStringLiteral("Count"), QString::number(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        data = ProfileWriteString(data, encoding, section, QStringLiteral("Item") + QString::number(i),
                                  ProfileCutText(lines.at(i), kSampleTextLength));
    return ProfileFinishWrites(data, encoding);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int oldUpTo = 20000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--old-up-to") == 0)
            oldUpTo = std::atoi(argv[i + 1]);
    }
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("kvfont16.ini"));
    std::printf("save of a sample of N lines (erase, Count, N items, store the file)\n");
    std::printf("%8s %14s %14s %10s %12s\n", "lines", "TIniFile ms", "byte-wise ms", "ratio", "file KiB");
    for (const int count : {1000, 5000, 10000, 20000, 30000, 60000}) {
        const QStringList lines = sampleLines(count);
        const QString text255 = ProfileCutText(lines.join(QStringLiteral("\r\n")), kSampleTextLength);
        std::vector<double> times;
        qint64 size = 0;
        for (int run = 0; run < 3; ++run) {
            {
                QFile file(name);
                file.open(QIODevice::WriteOnly | QIODevice::Truncate);
                file.write(kOtherSections);
            }
            QElapsedTimer timer;
            timer.start();
            TIniFile ini(name, TIniFile::TUpdateMode::Buffered);
            SaveSampleText(ini, lines, text255);
            ini.UpdateFile();
            times.push_back(msSince(timer));
            size = QFile(name).size();
        }
        const double ours = median(times);
        if (count <= oldUpTo) {
            QElapsedTimer timer;
            timer.start();
            const QByteArray bytes = oldSave(kOtherSections, lines);
            const double old = msSince(timer);
            // Both give the same file.
            QFile file(name);
            file.open(QIODevice::ReadOnly);
            const bool same = file.readAll() == bytes;
            std::printf("%8d %14.2f %14.2f %9.1fx %12.1f%s\n", count, ours, old, old / ours,
                        double(size) / 1024, same ? "" : "  (files differ!)");
        } else {
            std::printf("%8d %14.2f %14s %10s %12.1f\n", count, ours, "-", "-", double(size) / 1024);
        }
        std::fflush(stdout);
    }
    return 0;
}
