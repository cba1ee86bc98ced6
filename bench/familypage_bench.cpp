// SPDX-License-Identifier: MIT
// The family's page ("Schriftdetails…"): how long it takes from the click to
// a shown and painted dialog, beside the details dialog as it was before the
// page (a fontconfig listing of the family, every file read whole for its
// name table, a list of faces and six labels), for a Latin family, a family
// of many faces and a CJK family; how long the characters page takes to
// show and to page down for each; and the memory left behind by opening
// and closing the page many times, beside the old dialog's.
//   bench_familypage [openings] [family ...]
//     openings: 200 by default; families: DejaVu Sans, Noto Sans, Nimbus Sans,
//     Noto Sans CJK JP, those of them the machine has
// Runs on the machine's fonts (fontconfig's current configuration) and the
// platform Qt chooses (QT_QPA_PLATFORM).
#include "app/charactergrid.h"
#include "app/familydetailsdialog.h"
#include "benchsupport.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fontconfiguration.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include <functional>
#include <malloc.h>

using namespace kv;

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The details dialog as it was: every face from a fontconfig listing, each
// file read whole and its name table read by FreeType from memory.
void openOldDialog(const QString &family)
{
    static FT_Library library = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *list = new QTreeWidget(&dialog);
    list->setHeaderLabels({QStringLiteral("Schnitt"), QStringLiteral("Gewicht"), QStringLiteral("Neigung"),
                           QStringLiteral("Breite")});
    layout->addWidget(list);
    FcPattern *pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_FILE,
                                            FC_INDEX, FC_FONTFORMAT, FC_COLOR, FC_VARIABLE, FC_LANG, nullptr);
    FcFontSet *set = FcFontList(static_cast<FcConfig *>(CatalogueFontConfig()), pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    QString version;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8 *style = nullptr, *file = nullptr;
        FcPatternGetString(set->fonts[i], FC_STYLE, 0, &style);
        FcPatternGetString(set->fonts[i], FC_FILE, 0, &file);
        int index = 0;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        new QTreeWidgetItem(list,
                            {QString::fromUtf8(reinterpret_cast<const char *>(style)), QStringLiteral("400"),
                             QStringLiteral("aufrecht"), QStringLiteral("normal")});
        QFile f(QString::fromLocal8Bit(reinterpret_cast<const char *>(file)));
        const QByteArray data = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        FT_Face face = nullptr;
        if (!data.isEmpty() &&
            FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte *>(data.constData()),
                               FT_Long(data.size()), index & 0xFFFF, &face) == 0) {
            for (FT_UInt n = 0; n < FT_Get_Sfnt_Name_Count(face); ++n) {
                FT_SfntName record;
                if (FT_Get_Sfnt_Name(face, n, &record) == 0 && record.name_id == 5)
                    version = QString::number(record.string_len);
            }
            FT_Done_Face(face);
        }
    }
    if (set)
        FcFontSetDestroy(set);
    auto *form = new QFormLayout;
    for (const char *label : {"Datei:", "Format:", "Version:", "Lizenz:", "Art:", "Sprachen:"})
        form->addRow(QString::fromLatin1(label), new QLabel(version, &dialog));
    layout->addLayout(form);
    dialog.show();
    (void)QTest::qWaitForWindowExposed(&dialog);
    settle();
}

void openPage(const QString &family)
{
    TFamilyDetailsDialog dialog(family, TFamilyPageSample{QStringLiteral("Dies ist ein Beispiel-Text!"), {}});
    dialog.show();
    (void)QTest::qWaitForWindowExposed(&dialog);
    settle();
}

double medianMs(const std::function<void()> &run, int times)
{
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms.push_back(msSince(timer));
    }
    return median(ms);
}

// Heap in use (what malloc handed out and was not freed), in KiB.
double heapKiB()
{
    malloc_trim(0);
    return double(mallinfo2().uordblks) / 1024.0;
}

// Heap in use and resident memory after each batch of openings, from a
// start after ten openings.
void growth(const char *what, const std::function<void()> &open, int openings)
{
    for (int i = 0; i < 10; ++i)
        open();
    const double heap = heapKiB();
    const double resident = residentMiB();
    std::printf("%s: heap %.0f KiB, resident %.1f MiB after 10 openings;", what, heap, resident);
    for (int batch = 1; batch <= 3; ++batch) {
        for (int i = 0; i < openings; ++i)
            open();
        std::printf(" after %d more: heap %+.0f KiB, resident %+.1f MiB;", batch * openings, heapKiB() - heap,
                    residentMiB() - resident);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int openings = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 200;
    QStringList families;
    for (int i = 2; i < argc; ++i)
        families << QString::fromLocal8Bit(argv[i]);
    if (families.isEmpty())
        families = {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"), QStringLiteral("Nimbus Sans"),
                    QStringLiteral("Noto Sans CJK JP")};
    const auto catalogue = TFaceCatalogue::current();
    std::printf("catalogue: %zu families, %zu faces\n", catalogue->families().size(),
                catalogue->faces().size());

    // Qt's own first costs (the style, the first tab widget and tree) are
    // paid once per process, by the main window long before a page opens:
    // a page of another family pays them here.
    {
        QElapsedTimer warm;
        warm.start();
        openPage(catalogue->families().empty() ? QString() : catalogue->families().back().name);
        openOldDialog(catalogue->families().empty() ? QString() : catalogue->families().back().name);
        std::printf("Qt's first dialog of the process: %.1f ms\n", msSince(warm));
    }

    QString latin;
    for (const QString &family : families) {
        const int f = catalogue->findExact(family);
        if (f < 0) {
            std::printf("%s: not installed\n", qPrintable(family));
            continue;
        }
        if (latin.isEmpty())
            latin = family;
        const size_t faces = catalogue->families()[size_t(f)].faces.size();
        // The first opening of each family reads its files for the first time.
        QElapsedTimer first;
        first.start();
        openPage(family);
        const double firstMs = msSince(first);
        const double oldMs = medianMs([&] { openOldDialog(family); }, 10);
        const double pageMs = medianMs([&] { openPage(family); }, 10);
        std::printf("%s (%zu faces): page %.1f ms (first opening %.1f ms), the dialog as it was %.1f ms, "
                    "ratio %.2fx\n",
                    qPrintable(family), faces, pageMs, firstMs, oldMs, pageMs / std::max(oldMs, 0.001));

        // The characters page: filled and painted when first shown, then a
        // page down, painted.
        TFamilyDetailsDialog dialog(family,
                                    TFamilyPageSample{QStringLiteral("Dies ist ein Beispiel-Text!"), {}});
        dialog.resize(900, 640);
        dialog.show();
        (void)QTest::qWaitForWindowExposed(&dialog);
        settle();
        QElapsedTimer chars;
        chars.start();
        dialog.Pages->setCurrentIndex(2);
        dialog.CharGrid->repaint();
        const double charsMs = msSince(chars);
        std::vector<double> pages;
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer page;
            page.start();
            QTest::keyClick(dialog.CharGrid, Qt::Key_PageDown);
            dialog.CharGrid->repaint();
            pages.push_back(msSince(page));
        }
        std::printf(
            "  characters page: %zu characters, shown in %.1f ms, %lld cells drawn; page down %.2f ms "
            "(median of 20)\n",
            dialog.CharGrid->characters().size(), charsMs, qlonglong(dialog.CharGrid->drawnCells()),
            median(pages));
    }
    if (latin.isEmpty())
        return 0;
    growth(
        "the page", [&] { openPage(latin); }, openings);
    growth(
        "the dialog as it was", [&] { openOldDialog(latin); }, openings);
    std::printf("resident now %.1f MiB, peak %.1f MiB\n", residentMiB(), peakResidentMiB());
    return 0;
}
