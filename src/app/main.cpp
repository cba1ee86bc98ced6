// SPDX-License-Identifier: MIT
// Kolvex Font-Viewer: start-up.
#include "app/mainform.h"
#include "info/infoadds.h"
#include "platform/vcl/application.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace kv;

int main(int argc, char **argv)
{
    // The notes of the information dialog live for the whole run.
    TInfoAddsHolder notes;
    TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Kolvex Font-Viewer"));
    application.SetHelpFile(QStringLiteral("kolvfont.hlp"));
    Q_INIT_RESOURCE(kvfont16);
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/kvfont16.svg")));
    application.setDesktopFileName(QStringLiteral("kvfont16"));
    // The program speaks German; so do Qt's own dialogs (print, file), where
    // Qt's translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtTexts);
    TMainForm mainForm;
    application.SetMainForm(&mainForm);
    mainForm.show();
    application.exec();
    return 0;
}
