// SPDX-License-Identifier: MIT
// Shows the main window in the language of its argument ("en", or none for
// German) at the scale the environment sets (QT_SCALE_FACTOR), for
// labelfit_test.cpp: prints for each caption of a field where it stands, how
// wide its text is, and where its field begins, one line each.
#include "app/language.h"
#include "app/mainform.h"
#include "platform/vcl/label.h"
#include "platform/vcl/spinedit.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

using namespace kv;

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    InstallTranslations(application, argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    TMainForm form;
    form.show();
    // A loaded machine may take its time.
    if (!QTest::qWaitForWindowExposed(&form, 60000))
        return 2;
    const std::pair<TLabel *, QWidget *> fields[] = {{form.Label1, form.SizeEdit},
                                                     {form.Label2, form.AngleEdit},
                                                     {form.Label3, form.BoldEdit},
                                                     {form.Label4, form.OrientEdit}};
    for (const auto &[label, field] : fields) {
        const QRect g = label->geometry();
        const QFontMetrics metrics(label->font());
        std::printf("%s x=%d y=%d w=%d h=%d text=%d field=%d dpr=%.1f font=%d\n",
                    label->objectName().toUtf8().constData(), g.x(), g.y(), g.width(), g.height(),
                    metrics.horizontalAdvance(label->Caption()), field->x(), label->devicePixelRatioF(),
                    label->font().pixelSize());
    }
    form.close();
    return 0;
}
