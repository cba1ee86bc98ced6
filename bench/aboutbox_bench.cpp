// SPDX-License-Identifier: MIT
// Opens and frees the information dialog many times, as the information
// button does, and reports how much resident memory each opening leaves
// behind; beside it, a plain Qt dialog with as many labels, shown and freed
// the same way, as the floor. Each opening is shown, painted and closed.
//   bench_aboutbox [openings]     300 by default
// Runs on the platform Qt chooses (QT_QPA_PLATFORM; xcb under a display).
#include "benchsupport.h"
#include "info/aboutbox.h"
#include "info/infoadds.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>
#include <malloc.h>

using namespace kv;

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
}

void openAboutBox()
{
    ShowAboutBox(nullptr);
    settle();
}

void openPlainDialog()
{
    {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Infos"));
        auto *layout = new QVBoxLayout(&dialog);
        for (int i = 0; i < 50; ++i)
            layout->addWidget(new QLabel(QStringLiteral("Zeile %1 der Hinweise").arg(i), &dialog));
        dialog.show();
        QCoreApplication::processEvents();
        dialog.hide();
    }
    settle();
}

// KiB of resident memory left behind per opening, after a warm-up.
double growthPerOpening(const std::function<void()> &open, int openings)
{
    for (int i = 0; i < 20; ++i)
        open();
    const double before = residentMiB();
    for (int i = 0; i < openings; ++i)
        open();
    const double after = residentMiB();
    return (after - before) * 1024.0 / openings;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // As the program sets it at start-up.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kvfont16.svg")));
    const int openings = argc > 1 ? std::max(1, atoi(argv[1])) : 300;
    CreateInfoAdds();
    SetAboutBoxShowHook([](TAboutBox &box) {
        box.show();
        QCoreApplication::processEvents();

        box.hide();
    });
    const double plain = growthPerOpening(openPlainDialog, openings);
    const double about = growthPerOpening(openAboutBox, openings);
    std::printf("platform %s, %d openings\n", qPrintable(QGuiApplication::platformName()), openings);
    std::printf("information dialog: %8.2f KiB per opening\n", about);
    std::printf("plain Qt dialog   : %8.2f KiB per opening\n", plain);
    std::printf("difference        : %8.2f KiB per opening\n", about - plain);
    FreeInfoAdds();
    return 0;
}
