// SPDX-License-Identifier: MIT
#include "catalogue/fontgrid.h"

#include "catalogue/fontlist.h"
#include "catalogue/rotatedtext.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/textlayout.h"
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
    // As MeasureRotatedText measures: the upright block of the sample (cut
    // at 255 characters and at a zero character), then turned.
    QString text = sample.text.left(255);
    const qsizetype end = text.indexOf(QChar(0));
    if (end >= 0)
        text.truncate(end);
    SampleFontSettings upright = sample.font;
    upright.escapement = 0;
    upright.orientation = 0;
    const qint32 rows = grid.RowCount() - 1;
    const bool needWidths = TurnedHeightNeedsWidth(sample.font.escapement);
    const bool reuse = m_upright.font == upright && m_upright.text == text &&
                       m_upright.listGeneration == m_fonts.Generation() &&
                       qint32(m_upright.sizes.size()) >= rows && (m_upright.widths || !needWidths);
    if (!reuse) {
        m_upright.font = upright;
        m_upright.text = text;
        m_upright.listGeneration = m_fonts.Generation();
        m_upright.sizes.clear();
        m_upright.widths = needWidths;
    }
    // Without widths, the block is as high as its lines.
    const int lines = needWidths ? 0 : TTextLayout::LineCount(text);
    if (!reuse && (m_chosenGeneration != m_fonts.Generation() || qint32(m_chosen.size()) < rows)) {
        m_chosen.assign(size_t(std::max(0, rows)), Chosen{});
        m_chosenGeneration = m_fonts.Generation();
    }
    const auto catalogue = TFaceCatalogue::current();
    const int header = grid.RowHeights(0);
    std::vector<int> heights;
    heights.reserve(size_t(std::max(0, rows)));
    try {
        for (qint32 row = 1; row <= rows; ++row) {
            QSize size;
            if (reuse) {
                size = m_upright.sizes[size_t(row - 1)];
            } else {
                if (!text.isEmpty()) {
                    // What CreateSampleFont and DrawText's DT_CALCRECT give,
                    // without a font or a layout.
                    TLogFont lf = sample.font;
                    lf.faceName = m_fonts.Strings(int(row - 1));
                    Chosen &chosen = m_chosen[size_t(row - 1)];
                    if (chosen.choice.catalogue != catalogue ||
                        !ChoiceHoldsFor(chosen.choice, chosen.madeFor, lf)) {
                        chosen.choice = ChooseFont(lf);
                        chosen.madeFor = lf;
                    }
                    const TMappedFont font = SizeFont(chosen.choice, lf, TFontUse::Measuring);
                    if (!needWidths) {
                        size = QSize(0, lines * (font.ascent + font.descent));
                    } else {
                        if (chosen.unitsFace != chosen.choice.face || chosen.unitsText != text ||
                            !chosen.choice.face) {
                            chosen.units = TTextLayout::MeasureUnits(chosen.choice.face, text);
                            chosen.unitsFace = chosen.choice.face;
                            chosen.unitsText = text;
                        }
                        size = TTextLayout::Measure(font, chosen.units);
                    }
                } else {
                    (void)m_fonts.Strings(int(row - 1)); // an index beyond the list raises as before
                }
                m_upright.sizes.push_back(size);
            }
            const int h =
                text.isEmpty()
                    ? 0
                    : std::clamp(RotatedExtent(size.width(), size.height(), sample.font.escapement).h, 0,
                                 32767);
            heights.push_back(h > header ? h : header);
        }
    } catch (...) {
        // A failed update ends silently; the rows done keep their heights,
        // and the next one measures afresh.
        m_upright.sizes.clear();
        m_upright.listGeneration = ~quint64(0);
        m_chosenGeneration = ~quint64(0);
        grid.SetRowHeights(1, heights);
        return;
    }
    grid.SetRowHeights(1, heights);
    grid.Invalidate();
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
