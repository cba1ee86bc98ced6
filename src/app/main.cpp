// SPDX-License-Identifier: MIT
// Kolvex Font-Viewer: start-up.
#include "app/language.h"
#include "app/mainform.h"
#include "app/programinfo.h"
#include "app/startupprobe.h"
#include "info/infoadds.h"
#include "platform/gdi/facemetricscache.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fontconfiguration.h"
#include "platform/system/memoryrelease.h"
#include "platform/system/userfolder.h"
#include "platform/vcl/application.h"
#include "platform/vcl/drawgrid.h"

#include <QIcon>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

using namespace kv;

namespace {

constexpr int kStartScanWaitMs = 3000;

} // namespace

int main(int argc, char **argv)
{
    // Qt resolves the window's own fonts in a small fontconfig configuration
    // of their own (see fontconfiguration.h); the list shows the full one.
    // KV_ONE_FONTCONFIG=1 keeps one configuration, for comparisons.
    // A scan of the fonts that takes longer than a few seconds (or never ends:
    // a FIFO among the font files) goes on while the window shows, which then
    // fills its list once the scan is done.
    if (qEnvironmentVariableIntValue("KV_ONE_FONTCONFIG") != 1)
        SplitFontConfigurationForInterface(InterfaceFamilies(), kStartScanWaitMs);
    TApplication application(argc, argv);
    // The metrics of the faces the last run opened, read and checked against
    // their files while the catalogue is listed and sorted.
    TFaceMetricsCache::instance().startReading();
    // Paging through many families leaves faces holding their tables and
    // frees what others let go of: once the user pauses, all faces but a
    // screenful let go too, and the freed memory goes back to the system.
    // The metrics of the faces opened for the first time are kept for the
    // next start then too.
    ReleaseFreedMemoryWhenIdle(application, 1000, [] {
        TFaceRegistry::instance().letGoOfAllBut(TFaceRegistry::kFacesKeptWhenIdle);
        TFaceMetricsCache::instance().save();
    });
    // The desktop entry starts the program in its own folder of the user's
    // configuration directory, where the settings file then lies; from a
    // terminal it stays in the current directory.
    const bool noSettingsFolder = QCoreApplication::arguments().contains(QStringLiteral("--config-folder")) &&
                                  !EnterUserSettingsFolder(QStringLiteral("kvfont16"));
    application.SetTitle(ProgramTitle());
    application.SetHelpFile(ProgramHelpFile());
    Q_INIT_RESOURCE(kvfont16);
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/kvfont16.svg")));
    application.setDesktopFileName(QStringLiteral("kvfont16"));
    // The program speaks German, and so do Qt's own dialogs, unless the
    // user's interface language is English.
    InstallTranslations(application, ChooseInterfaceLanguage(QLocale::system().uiLanguages()));
    if (noSettingsFolder)
        std::fprintf(stderr, "kvfont16: %s\n",
                     qPrintable(QCoreApplication::translate(
                         "kv::TApplication", "Der Einstellungsordner kann nicht angelegt werden.")));
    // The notes of the information dialog live for the rest of the run; they
    // are made in the program's language.
    TInfoAddsHolder notes;
    TMainForm mainForm;
    application.SetMainForm(&mainForm);
    ReportReadyAfterFirstPaint(mainForm.MainGrid->viewport(), [&mainForm] {
        int measured = 0;
        const qint32 rows = mainForm.MainGrid->RowCount();
        for (qint32 row = 1; row < rows; ++row)
            measured += mainForm.MainGrid->RowHeights(row) >= mainForm.MainGrid->RowHeights(0);
        return QStringLiteral("rows=%1 measured=%2").arg(rows - 1).arg(measured);
    });
    mainForm.show();
    application.exec();
    TFaceMetricsCache::instance().save();
    // A scan of the fonts that never ended (a FIFO among the font files)
    // still runs inside fontconfig on a thread of its own. The settings are
    // saved by now; the program ends here rather than tear down, around that
    // thread, what it may still be using.
    if (FontConfigurationLoadPending()) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
