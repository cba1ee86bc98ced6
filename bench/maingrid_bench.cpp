// SPDX-License-Identifier: MIT
// The main window's grid on this machine's fonts, printed; not a test.
//
//   bench_maingrid [passes [pagedown]]
//
// 1. TMainForm::UpdateRowHeights over the whole catalogue, once the faces
//    are open, at angle 0 and 450: each pass changes the size in SizeEdit
//    (which rebuilds), against a QFont per family measured with
//    QFontMetrics at the same size (at most 5 passes); then the cost for a quarter, half and
//    all of the rows, to show it grows linearly.
// 2. One full repaint of the grid of a 1920 x 1080 main window
//    (TDrawGrid::PaintTo into an image), against the same cells painted
//    with a QFont per row and QPainter::drawText in a rotated painter, on
//    an image of device pixel ratio 1 and on one of ratio 2; and
//    with the characters turned on their own (orientation 900) against
//    the same grid upright.
//    With OpenType features on every sample ("smcp, onum", each row number
//    asking whether its face has them) against the same grid without.
// 3. Page Down from the top, 5 pages a pass: each page's first paint
//    beside the same page painted again (with "pagedown", only this part,
//    on whatever catalogue FONTCONFIG_FILE names).
// Medians of the passes.
#include "app/mainform.h"
#include "benchsupport.h"
#include "catalogue/rotatedtext.h"
#include "platform/gdi/faceregistry.h"
#include "platform/vcl/application.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/spinedit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace kv;

namespace {

// The rows' heights the obvious way: a QFont per family at the size as a
// pixel height, measured with QFontMetrics, turned by the angle.
int naiveRowHeights(const TMainForm &form, int size, int angle)
{
    const QString text = form.SampleText();
    const int header = form.MainGrid->RowHeights(0);
    int total = 0;
    for (const auto &entry : form.fontList().entries()) {
        QFont font(entry.name);
        font.setPixelSize(std::max(1, size));
        const QFontMetrics metrics(font);
        const QRect rect = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, text);
        total += std::max(header, RotatedExtent(rect.width(), rect.height(), angle).h);
    }
    return total;
}

// The grid's visible cells painted the obvious way: backgrounds, the row
// number and the name in the grid's font, the sample in a QFont of the
// row's family in a painter turned by the angle.
void naivePaint(QImage &image, const TMainForm &form)
{
    const TDrawGrid *grid = form.MainGrid;
    const QString text = form.SampleText();
    const int angle = form.AngleEdit->Value();
    const int size = std::max(1, form.SizeEdit->Value());
    image.fill(grid->Color());
    QPainter painter(&image);
    painter.setFont(grid->Font());
    const int ascent = QFontMetrics(grid->Font()).ascent();
    for (qint32 row = 0; row < grid->RowCount(); ++row) {
        const QRect sampleCell = grid->CellRect(2, row);
        if (sampleCell.isEmpty())
            continue;
        const QRect numberCell = grid->CellRect(0, row);
        const QRect nameCell = grid->CellRect(1, row);
        painter.fillRect(numberCell, grid->FixedColor());
        painter.fillRect(nameCell, row == 0 ? grid->FixedColor() : grid->Color());
        painter.fillRect(sampleCell, row == 0 ? grid->FixedColor() : grid->Color());
        if (row == 0) {
            painter.drawText(QPoint(nameCell.left() + 2, nameCell.top() + 2 + ascent),
                             QStringLiteral("Schriftart"));
            painter.drawText(QPoint(sampleCell.left() + 2, sampleCell.top() + 2 + ascent),
                             QStringLiteral("Beispiel"));
            continue;
        }
        const auto &entry = form.fontList().entries()[size_t(row - 1)];
        painter.setPen(entry.trueType ? grid->FontColor() : QColor(255, 0, 0));
        painter.drawText(QPoint(numberCell.left() + 2, numberCell.top() + 2 + ascent), QString::number(row));
        painter.setPen(grid->FontColor());
        painter.drawText(QPoint(nameCell.left() + 2, nameCell.top() + 2 + ascent), entry.name);
        QFont font(entry.name);
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        const QRect rect = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, text);
        const RotatedBox box = RotatedExtent(rect.width(), rect.height(), angle);
        painter.save();
        painter.setFont(font);
        painter.translate(sampleCell.left() + box.dx, sampleCell.top() + box.dy);
        painter.rotate(-angle / 10.0);
        painter.drawText(QRect(0, 0, rect.width() + 1, rect.height()), Qt::TextShowMnemonic, text);
        painter.restore();
    }
}

qint32 visibleSampleRows(const TDrawGrid *grid)
{
    qint32 n = 0;
    for (qint32 row = 1; row < grid->RowCount(); ++row)
        if (!grid->CellRect(2, row).isEmpty())
            ++n;
    return n;
}

// 3. Page Down from the top at angle 0, size 10, as a user pages through
// the list: each page painted the first time (the faces of its rows loaded
// again where they were let go of, their glyphs rendered), beside the same
// page painted once more right after.
void pageDown(TMainForm &form, int passes)
{
    TDrawGrid *grid = form.MainGrid;
    form.SizeEdit->SetValue(10);
    form.AngleEdit->SetValue(0);
    grid->SetTopRow(1);
    QImage image(grid->ClientWidth(), grid->ClientHeight(), QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        grid->PaintTo(painter);
    };
    paint();
    std::vector<double> first;
    std::vector<double> again;
    const int pages = std::max(1, passes) * 5;
    QElapsedTimer timer;
    for (int i = 0; i < pages && grid->TopRow() + 1 < grid->RowCount(); ++i) {
        const qint32 top = grid->TopRow();
        timer.start();
        QTest::keyClick(grid, Qt::Key_PageDown);
        paint();
        first.push_back(msSince(timer));
        if (grid->TopRow() == top)
            break; // the last page
        timer.restart();
        paint();
        again.push_back(msSince(timer));
    }
    const double f = median(first);
    const double a = median(again);
    std::printf("Page Down + paint, angle 0, %zu pages down to row %d of %d: first paint of a page %.3f ms "
                "(slowest %.3f ms); the same page again %.3f ms; first / again %.2fx; faces holding their "
                "tables %d\n",
                first.size(), grid->TopRow(), grid->RowCount() - 1, f,
                first.empty() ? 0.0 : *std::max_element(first.begin(), first.end()), a, a > 0 ? f / a : 0.0,
                TFaceRegistry::instance().loadedFaceCount());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    // "pagedown": only the paging through the catalogue (the other parts
    // take Qt seconds per family, too long on a large catalogue).
    const bool onlyPaging = argc > 2 && QByteArray(argv[2]) == "pagedown";
    // The window reads and writes its settings file in the current
    // directory: start from none.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());

    QElapsedTimer timer;
    timer.start();
    auto form = std::make_unique<TMainForm>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        std::printf("window not exposed\n");
    const double firstShow = msSince(timer);
    form->resize(1920, 1080);
    QTest::qWait(50);
    TDrawGrid *grid = form->MainGrid;
    const int families = form->fontList().Count();
    std::printf("families listed: %d, passes: %d, sample: \"%s\", grid %dx%d\n", families, passes,
                qPrintable(form->SampleText()), grid->ClientWidth(), grid->ClientHeight());
    std::printf("show (faces opening, every row measured): %.1f ms, resident %.1f MiB\n", firstShow,
                residentMiB());
    if (families == 0)
        return 0;
    if (onlyPaging) {
        pageDown(*form, passes);
        return 0;
    }

    // 1. Rebuilds. Qt's font resolution takes milliseconds per family: the
    // naive path runs a few passes only.
    const int naivePasses = std::min(passes, 5);
    double oursResident = 0;
    for (const int angle : {0, 450}) {
        form->AngleEdit->SetValue(angle);
        std::vector<double> ours;
        std::vector<double> naive;
        int sink = 0;
        // Another size each pass, as after a change of the height.
        for (int i = 0; i < passes; ++i) {
            timer.restart();
            form->SizeEdit->SetValue(11 + i); // runs UpdateRowHeights
            ours.push_back(msSince(timer));
        }
        if (angle == 0)
            oursResident = residentMiB();
        for (int i = 0; i < naivePasses; ++i) {
            timer.restart();
            sink += naiveRowHeights(*form, 11 + i, angle);
            naive.push_back(msSince(timer));
        }
        const double o = median(ours);
        const double n = median(naive);
        std::printf(
            "UpdateRowHeights, angle %4d: %.3f ms per rebuild (%.2f us per family); QFont + QFontMetrics "
            "%.3f ms (%.2f us per family); ratio %.1fx%s\n",
            angle, o, 1000 * o / families, n, 1000 * n / families, o > 0 ? n / o : 0.0,
            sink == 0 ? " (no rows)" : "");
    }
    {
        form->AngleEdit->SetValue(450);
        const qint32 rows = grid->RowCount();
        std::printf("UpdateRowHeights by rows, angle 450:");
        for (const int part : {4, 2, 1}) {
            const qint32 measured = (rows - 1) / part;
            grid->SetRowCount(measured + 1);
            std::vector<double> times;
            for (int i = 0; i < passes; ++i) {
                timer.restart();
                form->UpdateRowHeights();
                times.push_back(msSince(timer));
            }
            const double t = median(times);
            std::printf("  %d rows %.3f ms (%.2f us per row)", measured, t, 1000 * t / std::max(1, measured));
        }
        grid->SetRowCount(rows);
        std::printf("\n");
    }

    // 2. Repaints of the whole grid, on a device of ratio 1 and on one of
    // ratio 2 (a screen at QT_SCALE_FACTOR=2: four device pixels to one of
    // the grid's, where both draw their glyphs at the device's pixels).
    form->SizeEdit->SetValue(10);
    for (const int deviceRatio : {1, 2}) {
        QImage image(grid->ClientWidth() * deviceRatio, grid->ClientHeight() * deviceRatio,
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(deviceRatio);
        for (const int angle : {0, 450, 900}) {
            form->AngleEdit->SetValue(angle);
            std::vector<double> ours;
            std::vector<double> naive;
            for (int i = 0; i < passes; ++i) {
                image.fill(Qt::white);
                timer.restart();
                {
                    QPainter painter(&image);
                    grid->PaintTo(painter);
                }
                ours.push_back(msSince(timer));
                timer.restart();
                naivePaint(image, *form);
                naive.push_back(msSince(timer));
            }
            const double o = median(ours);
            const double n = median(naive);
            std::printf("full repaint %dx%d at %dx, angle %4d, %d sample rows in view: %.3f ms; "
                        "QPainter::drawText %.3f ms; ratio %.2fx\n",
                        grid->ClientWidth(), grid->ClientHeight(), deviceRatio, angle,
                        visibleSampleRows(grid), o, n, o > 0 ? n / o : 0.0);
        }
    }
    QImage image(grid->ClientWidth(), grid->ClientHeight(), QImage::Format_ARGB32_Premultiplied);
    // Characters turned on their own: each sample cell also draws what the
    // samples of the rows above reach into it; beside the same grid upright.
    {
        form->AngleEdit->SetValue(0);
        const auto repaint = [&](int orientation) {
            form->OrientEdit->SetValue(orientation);
            form->FinishRowHeights();
            std::vector<double> times;
            for (int i = 0; i < passes; ++i) {
                image.fill(Qt::white);
                timer.restart();
                QPainter painter(&image);
                grid->PaintTo(painter);
                painter.end();
                times.push_back(msSince(timer));
            }
            return median(times);
        };
        const double turned = repaint(900);
        const double upright = repaint(0);
        std::printf("full repaint, angle 0, orientation 900: %.3f ms; orientation 0: %.3f ms; ratio %.2fx\n",
                    turned, upright, upright > 0 ? turned / upright : 0.0);
    }
    // OpenType features on every sample ("smcp, onum"): each row shaped with
    // them and each row number asking whether its face has them (the
    // corner); beside the same grid without features. A first paint after
    // the change shapes the rows; the passes after it are timed.
    {
        form->OrientEdit->SetValue(0);
        form->AngleEdit->SetValue(0);
        const auto repaint = [&](const QString &features) {
            form->SetShapingFeatures(features);
            form->UpdateRowHeights();
            form->FinishRowHeights();
            image.fill(Qt::white);
            timer.restart();
            {
                QPainter painter(&image);
                grid->PaintTo(painter);
            }
            const double first = msSince(timer);
            std::vector<double> times;
            for (int i = 0; i < passes; ++i) {
                image.fill(Qt::white);
                timer.restart();
                QPainter painter(&image);
                grid->PaintTo(painter);
                painter.end();
                times.push_back(msSince(timer));
            }
            return std::pair(first, median(times));
        };
        const auto none = repaint(QString());
        const auto featured = repaint(QStringLiteral("smcp, onum"));
        const auto again = repaint(QString());
        std::printf("full repaint, angle 0, features \"smcp, onum\": first %.3f ms, then %.3f ms; without "
                    "features: %.3f ms (%.3f ms after them); ratio %.2fx\n",
                    featured.first, featured.second, none.second, again.second,
                    none.second > 0 ? featured.second / none.second : 0.0);
    }
    std::printf(
        "resident memory: %.1f MiB after our rebuilds at angle 0 (before any QFont of a family), %.1f MiB at "
        "the end\n",
        oursResident, residentMiB());
    pageDown(*form, passes);
    form.reset();
    return 0;
}
