// Kolvex Font-Viewer: start-up.
#include "app/mainform.h"
#include "info/infoadds.h"
#include "platform/vcl/application.h"

int main(int argc, char **argv)
{
    // The notes of the information dialog live for the whole run.
    TInfoAddsHolder notes;
    TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Kolvex Font-Viewer"));
    application.SetHelpFile(QStringLiteral("kolvfont.hlp"));
    TMainForm mainForm;
    application.SetMainForm(&mainForm);
    mainForm.show();
    application.exec();
    return 0;
}
