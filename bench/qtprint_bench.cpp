// SPDX-License-Identifier: MIT
// The Qt reference of printing the font list: every family of Qt's own font
// database printed to a PDF file with Qt alone, as a Qt program would do the
// job (QPdfWriter, a QFont per family, QPainter::drawText), on A4 with 10 mm
// margins at 600 dpi and the page layout of the viewer's print (96 screen
// pixels to the inch, a 20-pixel header row, a row per family as high as its
// sample, the header repeated on every page). Qt embeds each family's face
// as a subset. Prints the time, the pages and the file's size; felt.py runs
// it beside the viewer's own print. Not a test.
//   bench_qtprint FILE [NAMES]   NAMES: a file of the families to print, one
//                                a line (the viewer's list), else every
//                                family Qt lists
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "bench_qtprint FILE [NAMES]\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    QStringList families;
    if (argc > 2) {
        QFile names(QString::fromLocal8Bit(argv[2]));
        if (!names.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "bench_qtprint: cannot read %s\n", argv[2]);
            return 1;
        }
        for (const QByteArray &line : names.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                families << QString::fromUtf8(line.trimmed());
    } else {
        families = QFontDatabase::families();
    }
    const QString sample = QStringLiteral("Dies ist ein Beispiel-Text!");
    QFont ui = QApplication::font();
    ui.setPixelSize(13);
    QElapsedTimer timer;
    timer.start();
    int pages = 1;
    {
        QPdfWriter writer(file);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)));
        writer.setResolution(600);
        QPainter painter(&writer);
        const double scale = 600.0 / 96.0;
        painter.scale(scale, scale);
        const int pageHeight = int(writer.height() / scale);
        const int pageWidth = int(writer.width() / scale);
        const QFontMetrics uiMetrics(ui);
        int nameWidth = 0;
        for (const QString &family : families)
            nameWidth = std::max(nameWidth, uiMetrics.horizontalAdvance(family));
        const int numberWidth = uiMetrics.horizontalAdvance(QString::number(families.size())) + 4;
        nameWidth += 4;
        const auto header = [&] {
            painter.setFont(ui);
            painter.drawText(QPoint(numberWidth + 2, 15), QStringLiteral("Schriftart"));
            painter.drawText(QPoint(numberWidth + nameWidth + 2, 15), QStringLiteral("Beispiel"));
            painter.drawLine(0, 20, pageWidth, 20);
            return 21;
        };
        int y = header();
        for (int i = 0; i < families.size(); ++i) {
            QFont font(families[i]);
            font.setPixelSize(13);
            const QFontMetrics metrics(font);
            const int height = std::max(20, metrics.height() + 2);
            if (y + height > pageHeight) {
                writer.newPage();
                ++pages;
                y = header();
            }
            painter.setFont(ui);
            painter.drawText(QPoint(2, y + 15), QString::number(i + 1));
            painter.drawText(QPoint(numberWidth + 2, y + 15), families[i]);
            painter.setFont(font);
            painter.drawText(QPoint(numberWidth + nameWidth + 2, y + 1 + metrics.ascent()), sample);
            painter.drawLine(0, y + height, pageWidth, y + height);
            y += height + 1;
        }
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::printf("qt reference  families %5lld  pages %4d  %7.0f ms  file %6.0f KiB\n",
                static_cast<long long>(families.size()), pages, ms, double(QFileInfo(file).size()) / 1024.0);
    return 0;
}
