// SPDX-License-Identifier: MIT
#include "catalogue/fontgrid.h"

#include "catalogue/fontlist.h"
#include "catalogue/rotatedtext.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/fonthandle.h"
#include "platform/vcl/drawgrid.h"

#include <QColor>
#include <QCoreApplication>
#include <algorithm>

namespace kv {

TFontGrid::TFontGrid(const TFontList &fonts) : m_fonts(fonts) {}

TFontGrid::~TFontGrid() = default;

std::unique_ptr<TFontHandle> TFontGrid::CreateSampleFont(const GridSample &sample, const QString &faceName)
{
    return CreateFontFromSettings(sample.font, faceName);
}

void TFontGrid::DrawCell(TCanvas &canvas, qint32 col, qint32 row, const QRect &rect,
                         const GridSample &sample) const
{
    if (row == 0) {
        if (col == 1)
            canvas.textRect(rect, rect.left() + 2, rect.top() + 2,
                            QCoreApplication::translate("kv::TFontGrid", "Schriftart"));
        else if (col == 2)
            canvas.textRect(rect, rect.left() + 2, rect.top() + 2,
                            QCoreApplication::translate("kv::TFontGrid", "Beispiel"));
        return;
    }
    const int index = int(row - 1);
    if (col == 0) {
        if (m_fonts.Objects(index) == 0)
            canvas.setFontColor(QColor(255, 0, 0));
        canvas.textRect(rect, rect.left() + 2, rect.top() + 2, QString::number(row));
    } else if (col == 1) {
        canvas.textRect(rect, rect.left() + 2, rect.top() + 2, m_fonts.Strings(index));
    } else if (col == 2) {
        // The turned sample lies in its upright box, whose top-left corner
        // is the cell's; nothing clips it.
        canvas.selectFont(CreateSampleFont(sample, m_fonts.Strings(index)));
        qint16 dx = 0, dy = 0, w = 0, h = 0;
        MeasureRotatedText(canvas, sample.text, sample.font.escapement, dx, dy, w, h);
        QRect start(rect.left() + dx, rect.top() + dy, 0, 0);
        DrawText(canvas, sample.text, start, DT_NOCLIP);
    }
}

void TFontGrid::UpdateRowHeights(TDrawGrid &grid, const GridSample &sample)
{
    try {
        for (qint32 row = 1; row < grid.RowCount(); ++row) {
            m_measure.selectFont(CreateSampleFont(sample, m_fonts.Strings(int(row - 1))));
            qint16 dx = 0, dy = 0, w = 0, h = 0;
            MeasureRotatedText(m_measure, sample.text, sample.font.escapement, dx, dy, w, h);
            const int header = grid.RowHeights(0);
            grid.SetRowHeights(row, h > header ? h : header);
        }
        grid.Invalidate();
    } catch (...) {
        // A failed update ends silently; the rows done keep their heights.
    }
}

void TFontGrid::FitNameColumns(TDrawGrid &grid, const QString &countCaption)
{
    m_measure.setFont(grid.Font());
    grid.SetColWidths(0, m_measure.textWidth(countCaption) + 4);
    int widest = 0;
    for (const auto &entry : m_fonts.entries())
        widest = std::max(widest, m_measure.textWidth(entry.name));
    grid.SetColWidths(1, widest + 4);
}

} // namespace kv
