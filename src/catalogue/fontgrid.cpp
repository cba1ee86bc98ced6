// SPDX-License-Identifier: MIT
#include "catalogue/fontgrid.h"

#include "catalogue/fontlist.h"
#include "catalogue/rotatedtext.h"
#include "catalogue/sampletext.h"
#include "platform/gdi/contrast.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fontfile.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/shapingfeatures.h"
#include "platform/gdi/textlayout.h"
#include "platform/gdi/widestline.h"
#include "platform/vcl/drawgrid.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <algorithm>

namespace kv {

namespace {

// Six tenths of the text's colour, four of the cell's: grey on light and on
// dark cells, and still readable on both.
QColor ownSampleColour(const QColor &text, const QColor &cell)
{
    auto mix = [](int a, int b) { return (6 * a + 4 * b + 5) / 10; };
    return QColor(mix(text.red(), cell.red()), mix(text.green(), cell.green()),
                  mix(text.blue(), cell.blue()));
}

// What the own sample is, at the cell's top right in the grid's font, where
// the sample leaves room for it.
void drawOwnLabel(TCanvas &canvas, const QRect &rect, int sampleWidth, const QString &label)
{
    QPainter *painter = canvas.painter();
    const int width = canvas.textWidth(label);
    if (!painter || rect.left() + sampleWidth + 8 + width > rect.right() - 2)
        return;
    painter->save();
    painter->setFont(canvas.font());
    painter->setPen(canvas.fontColor());
    painter->drawText(QRect(rect.right() - 2 - width, rect.top() + 2, width, rect.height() - 2),
                      Qt::AlignLeft | Qt::AlignTop, label);
    painter->restore();
}

} // namespace

// Draws the cells of a font list in a grid and fits the row heights to the turned sample.
// UpdateRowHeights keeps each row's upright block in m_upright, and rowHeight turns that block, so
// a change of angle alone can often reuse it. Rows still to be measured are empty entries counted
// by pending; measureRange fills them and passes the heights to the grid. The kept blocks belong
// to one list generation and one row count, which pendingHoldsFor checks before waiting rows are
// measured. The font list is held by reference and must outlive this object.
TFontGrid::TFontGrid(const TFontList &fonts) : m_fonts(fonts) {}

TFontGrid::~TFontGrid() = default;

std::unique_ptr<TFontHandle> TFontGrid::CreateSampleFont(const GridSample &sample, const QString &faceName)
{
    return CreateFontFromSettings(sample.font, faceName);
}

void TFontGrid::DrawCell(TCanvas &canvas, qint32 col, qint32 row, const QRect &rect, const GridSample &sample,
                         const TDrawGrid *grid) const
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
        // Red on the cell's own face: on a dark one a lighter red that reads.
        if (m_fonts.Objects(index) == 0)
            canvas.setFontColor(ReadableOn(QColor(255, 0, 0), canvas.brushColor(), TextContrast));
        canvas.textRect(rect, rect.left() + 2, rect.top() + 2, QString::number(row));
    } else if (col == 1) {
        canvas.textRect(rect, rect.left() + 2, rect.top() + 2, m_fonts.Strings(index));
    } else if (col == 2) {
        if (grid && canvas.painter() && sample.font.orientation % 3600 != 0) {
            drawOrientedSamples(canvas, row, rect, sample, *grid);
            return;
        }
        // The turned sample lies in its upright box, whose top-left corner
        // is the cell's; nothing clips it.
        canvas.selectFont(CreateSampleFont(sample, m_fonts.Strings(index)));
        const std::optional<TOwnSample> own = ownSampleIn(canvas, index, sample);
        const QString &text = own ? own->text : sample.text;
        const QColor textColour = canvas.fontColor();
        if (own)
            canvas.setFontColor(ownSampleColour(textColour, canvas.brushColor()));
        qint16 dx = 0, dy = 0, w = 0, h = 0;
        MeasureRotatedText(canvas, text, sample.font.escapement, dx, dy, w, h);
        QRect start(rect.left() + dx, rect.top() + dy, 0, 0);
        // The grid has filled the cell in the brush's colour, and the
        // turned box lies inside it: turned lines need no box filled behind
        // them (a second fill of most of the cell, turned and antialiased).
        const bool opaque = canvas.opaqueText();
        if (sample.font.escapement % 3600 != 0)
            canvas.setOpaqueText(false);
        DrawText(canvas, text, start, DT_NOCLIP);
        canvas.setOpaqueText(opaque);
        if (own)
            drawOwnLabel(canvas, rect, w, own->label);
        canvas.setFontColor(textColour);
    }
}

void TFontGrid::drawOrientedSamples(TCanvas &canvas, qint32 row, const QRect &rect, const GridSample &sample,
                                    const TDrawGrid &grid) const
{
    // Characters turned on their own reach out of the box the turned text is
    // measured in: to the left into the name column, above and below into
    // the rows beside. Each sample is placed so that where it reaches starts
    // at its cell's top-left corner, and each sample cell shows, clipped to
    // it, its own sample and what the samples of the rows above reach into
    // it, all in the cell's colours: the picture is the same whichever cell
    // was drawn last. Past the column's right edge the samples run on, as
    // upright ones do.
    const int line = grid.GridLineWidth();
    std::vector<std::pair<qint32, QRect>> rows;
    int top = rect.top();
    for (qint32 above = row - 1; above >= std::max<qint32>(1, grid.FixedRows()) && above >= row - 3;
         --above) {
        top -= grid.RowHeights(above) + line;
        rows.emplace_back(above, QRect(rect.left(), top, rect.width(), grid.RowHeights(above)));
    }
    std::reverse(rows.begin(), rows.end());
    rows.emplace_back(row, rect);

    QPainter &painter = *canvas.painter();
    painter.save();
    // As far right as a turned sample's 16-bit extent reaches.
    painter.setClipRect(QRect(rect.left(), rect.top(), 32767, rect.height()), Qt::IntersectClip);
    const bool opaque = canvas.opaqueText();
    // The grid has filled the cell; the samples reaching in from above must
    // not be painted over.
    canvas.setOpaqueText(false);
    const QColor textColour = canvas.fontColor();
    for (const auto &[at, cell] : rows) {
        canvas.selectFont(CreateSampleFont(sample, m_fonts.Strings(int(at - 1))));
        const std::optional<TOwnSample> own = ownSampleIn(canvas, int(at - 1), sample);
        const QString &text = own ? own->text : sample.text;
        canvas.setFontColor(own ? ownSampleColour(textColour, canvas.brushColor()) : textColour);
        const QRect reach = MeasureOrientedText(canvas, text, sample.font.escapement);
        if (reach.isEmpty() || cell.top() + reach.height() <= rect.top())
            continue;
        QRect start(cell.left() - reach.left(), cell.top() - reach.top(), 0, 0);
        DrawText(canvas, text, start, DT_NOCLIP);
    }
    canvas.setFontColor(textColour);
    canvas.setOpaqueText(opaque);
    painter.restore();
}

void TFontGrid::SetOwnScript(bool on)
{
    if (on == m_ownScriptOn)
        return;
    m_ownScriptOn = on;
    // Rows change their texts: measured afresh.
    m_upright.valid = false;
}

std::optional<TOwnSample> TFontGrid::ownSampleIn(const TCanvas &canvas, int index,
                                                 const GridSample &sample) const
{
    if (!m_ownScriptOn || !canvas.sampleFont() || index < 0 || index >= m_fonts.Count())
        return std::nullopt;
    return m_ownScript.SampleFor(m_fonts.entries()[index], m_fonts.Catalogue(),
                                 canvas.sampleFont()->mapped().face, sample.text);
}

std::optional<TOwnSample> TFontGrid::OwnSampleOf(qint32 row, const GridSample &sample) const
{
    const int index = int(row - 1);
    if (!m_ownScriptOn || index < 0 || index >= m_fonts.Count())
        return std::nullopt;
    const auto font = CreateSampleFont(sample, m_fonts.Strings(index));
    return m_ownScript.SampleFor(m_fonts.entries()[index], m_fonts.Catalogue(), font->mapped().face,
                                 sample.text);
}

std::vector<quint32> TFontGrid::MissingFeaturesOf(qint32 row, const GridSample &sample) const
{
    const int index = int(row - 1);
    if (sample.font.features == 0 || index < 0 || index >= m_fonts.Count())
        return {};
    const quint64 generation = TFaceRegistry::instance().generation();
    if (m_missingFeatures.generation != generation || m_missingFeatures.values != sample.font) {
        m_missingFeatures.byFamily.clear();
        m_missingFeatures.values = sample.font;
        m_missingFeatures.generation = generation;
    }
    const QString &family = m_fonts.Strings(index);
    if (const auto kept = m_missingFeatures.byFamily.constFind(family);
        kept != m_missingFeatures.byFamily.cend())
        return kept.value();
    std::vector<quint32> wanted = FeaturesTurnedOn(sample.font.features);
    const auto font = CreateSampleFont(sample, family);
    if (TFace *face = font->mapped().face.get()) {
        const std::vector<quint32> &has = face->layoutFeatures();
        std::erase_if(wanted, [&](quint32 tag) { return std::binary_search(has.begin(), has.end(), tag); });
    }
    m_missingFeatures.byFamily.insert(family, wanted);
    return wanted;
}

void TFontGrid::UpdateRowHeights(TDrawGrid &grid, const GridSample &sample, Rows which, qint64 budgetNs)
{
    QElapsedTimer clock;
    clock.start();
    // As MeasureRotatedText measures: the upright block of the sample, then
    // turned.
    const QString text = MeasuredSampleText(sample.text);
    SampleFontSettings upright = sample.font;
    upright.escapement = 0;
    upright.orientation = 0;
    mapRows();
    const qint32 rows = std::max<qint32>(0, grid.RowCount() - 1);
    const bool needWidths = TurnedHeightNeedsWidth(sample.font.escapement);
    // Rows still waiting to be shaped are measured faster without widths
    // when none are needed.
    const bool reuse = m_upright.valid && m_upright.font == upright && m_upright.sample.text == text &&
                       (m_upright.widths || !needWidths) &&
                       (needWidths || !m_upright.widths || countPending(rows) == 0);
    if (!reuse) {
        for (Slot &slot : m_slots)
            slot.size.reset();
        m_upright.font = upright;
        m_upright.widths = needWidths;
        m_upright.valid = true;
    }
    m_upright.sample = GridSample{sample.font, text};
    m_upright.values = sample.font;
    m_upright.values.faceName.clear();
    m_upright.turn = TTurn(sample.font.escapement);
    m_upright.lines = TTextLayout::LineCount(text);
    m_upright.rows = rows;
    m_upright.pending = countPending(rows);
    m_upright.next = 0;
    if (m_upright.pending < rows) {
        // The kept blocks turned again; rows still waiting stay so.
        const int header = grid.RowHeights(0);
        std::vector<int> heights(static_cast<size_t>(rows));
        for (qint32 i = 0; i < rows; ++i) {
            const Slot *slot = slotOf(i);
            heights[size_t(i)] = slot && slot->size ? rowHeight(*slot->size, header) : grid.RowHeights(i + 1);
        }
        grid.SetRowHeights(1, heights);
    }
    // Only shaping costs enough to leave rows for later: the rows in reach
    // first, then the others in order while the budget lasts.
    if (which == Rows::InReach && needWidths && !text.isEmpty()) {
        MeasureRowsInReach(grid);
        (void)measurePending(grid, clock, budgetNs);
    } else {
        FinishRowHeights(grid);
    }
    grid.Invalidate();
}

bool TFontGrid::mapped() const
{
    return m_mappedList == m_fonts.Generation() && m_slotFaces == TFaceCatalogue::generation();
}

void TFontGrid::mapRows()
{
    if (mapped())
        return;
    const auto &entries = m_fonts.entries();
    const auto &catalogue = m_fonts.Catalogue();
    const quint64 faces = TFaceCatalogue::generation();
    if (catalogue != m_slotCatalogue || !catalogue || faces != m_slotFaces) {
        m_slots.clear();
        m_slotCatalogue = catalogue;
        m_slotFaces = faces;
        m_familySlots = catalogue ? catalogue->families().size() : 0;
    }
    // The rows' own slots of the list before go.
    m_slots.resize(m_familySlots);
    m_rowSlot.resize(size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const int family = entries[i].family;
        if (family >= 0 && size_t(family) < m_familySlots) {
            m_rowSlot[size_t(i)] = qint32(family);
        } else {
            m_rowSlot[size_t(i)] = qint32(m_slots.size());
            m_slots.emplace_back();
        }
    }
    m_mappedList = m_fonts.Generation();
}

TFontGrid::Slot *TFontGrid::slotOf(qint32 index)
{
    return index >= 0 && size_t(index) < m_rowSlot.size() ? &m_slots[size_t(m_rowSlot[size_t(index)])]
                                                          : nullptr;
}

qint32 TFontGrid::countPending(qint32 rows)
{
    qint32 pending = 0;
    for (qint32 i = 0; i < rows; ++i) {
        const Slot *slot = slotOf(i);
        if (!slot || !slot->size)
            ++pending;
    }
    return pending;
}

void TFontGrid::forgetMeasures()
{
    m_slots.clear();
    m_rowSlot.clear();
    m_slotCatalogue.reset();
    m_familySlots = 0;
    m_mappedList = ~quint64(0);
    m_slotFaces = ~quint64(0);
    m_upright.valid = false;
    m_upright.pending = 0;
}

bool TFontGrid::pendingHoldsFor(const TDrawGrid &grid) const
{
    return m_upright.pending > 0 && mapped() && m_upright.rows == std::max<qint32>(0, grid.RowCount() - 1);
}

// The extra row covers one that is only partly visible: a client height of 400 with a header of 20
// and a line of 1 gives 400 / 21 + 1 = 20. The lower bound of 1 prevents a division by zero.
qint32 TFontGrid::pageRows(const TDrawGrid &grid)
{
    const int least = std::max(1, grid.RowHeights(0) + grid.GridLineWidth());
    return std::max(0, grid.ClientHeight()) / least + 1;
}

void TFontGrid::MeasureRowsInReach(TDrawGrid &grid)
{
    if (!pendingHoldsFor(grid))
        return;
    // Page Down and the arrows work out the next top row from at most a
    // page of rows beside the current row or the view; Home and End show
    // the first and the last page.
    const qint32 page = pageRows(grid);
    const qint32 last = grid.RowCount() - 1;
    // The four ranges may overlap, since a measured row is not measured again. If one fails,
    // nothing is pending any more and the remaining calls return at once.
    MeasureRows(grid, grid.TopRow() - 2 * page, grid.TopRow() + 3 * page);
    MeasureRows(grid, grid.Row() - 2 * page, grid.Row() + 2 * page);
    MeasureRows(grid, 1, page);
    MeasureRows(grid, last - page, last);
}

void TFontGrid::MeasureRowsAround(TDrawGrid &grid, qint32 row)
{
    const qint32 page = pageRows(grid);
    MeasureRows(grid, row - page, row + page);
}

void TFontGrid::MeasureRows(TDrawGrid &grid, qint32 first, qint32 last)
{
    if (!pendingHoldsFor(grid))
        return;
    (void)measureRange(grid, std::max<qint32>(first, 1) - 1, std::min<qint32>(last, m_upright.rows) - 1);
}

bool TFontGrid::MeasurePendingRows(TDrawGrid &grid, qint64 budgetNs)
{
    QElapsedTimer clock;
    clock.start();
    return measurePending(grid, clock, budgetNs);
}

bool TFontGrid::measurePending(TDrawGrid &grid, const QElapsedTimer &clock, qint64 budgetNs)
{
    if (!pendingHoldsFor(grid)) {
        m_upright.pending = 0;
        return false;
    }
    const qint32 rows = m_upright.rows;
    const qint32 end = measureRange(grid, m_upright.next, rows - 1, &clock, budgetNs);
    if (end < 0)
        return false;
    if (end >= rows) {
        // Rows that share a family's slot were measured with it.
        m_upright.pending = countPending(rows);
        m_upright.next = 0;
    } else {
        m_upright.next = end;
    }
    return m_upright.pending > 0;
}

void TFontGrid::FinishRowHeights(TDrawGrid &grid)
{
    if (pendingHoldsFor(grid) && measureRange(grid, 0, m_upright.rows - 1) >= 0)
        m_upright.pending = countPending(m_upright.rows);
}

qint32 TFontGrid::measureRange(TDrawGrid &grid, qint32 first, qint32 last, const QElapsedTimer *clock,
                               qint64 budgetNs)
{
    if (first > last)
        return first;
    // One check of each font file for all the reads of these rows.
    const TFontFile::Operation reading;
    const int header = grid.RowHeights(0);
    std::vector<int> heights;
    heights.reserve(size_t(last - first + 1));
    // Rows between looks at the clock.
    constexpr qint32 step = 16;
    qint32 i = first;
    try {
        for (; i <= last; ++i) {
            if (clock && (i - first) % step == 0 && i > first && clock->nsecsElapsed() >= budgetNs)
                break;
            Slot *slot = slotOf(i);
            if (!slot) {
                (void)m_fonts.Strings(int(i)); // a row beyond the list raises as before
                continue;
            }
            if (!slot->size) {
                slot->size = measureUpright(i, *slot);
                --m_upright.pending;
            }
            heights.push_back(rowHeight(*slot->size, header));
        }
    } catch (...) {
        // A failed measurement ends silently; the rows done keep their
        // heights, and the next rebuild measures afresh.
        grid.SetRowHeights(first + 1, heights);
        forgetMeasures();
        return -1;
    }
    grid.SetRowHeights(first + 1, heights);
    return i;
}

QSize TFontGrid::measureUpright(qint32 index, Slot &slot)
{
    const QString &text = m_upright.sample.text;
    if (text.isEmpty()) {
        (void)m_fonts.Strings(int(index)); // an index beyond the list raises as before
        return QSize(0, 0);
    }
    // What CreateSampleFont and DrawText's DT_CALCRECT give, without a font
    // or a layout. A slot's choice was made for its family's name, so it is
    // checked against the font values alone.
    const TLogFont &values = m_upright.values;
    Chosen &chosen = slot.chosen;
    if (!chosen.choice.catalogue || !ChoiceHoldsFor(chosen.choice, chosen.madeFor, values)) {
        TLogFont lf = values;
        lf.faceName = m_fonts.Strings(int(index));
        chosen.choice = ChooseFont(lf);
        chosen.madeFor = values;
    }
    const TMappedFont font = SizeFont(chosen.choice, values, TFontUse::Measuring);
    // A family that shows a sample of its own is measured for it.
    std::optional<TOwnSample> own;
    if (m_ownScriptOn)
        own = m_ownScript.SampleFor(m_fonts.entries().value(int(index)), m_fonts.Catalogue(),
                                    chosen.choice.face, text);
    const QString &measured = own ? own->text : text;
    // Without widths, the block is as high as its lines.
    if (!m_upright.widths)
        return QSize(0, (own ? TTextLayout::LineCount(measured) : m_upright.lines) *
                            (font.ascent + font.descent));
    if (chosen.unitsFace != chosen.choice.face || chosen.unitsText != measured ||
        chosen.unitsFeatures != values.features || chosen.choice.face.isNull()) {
        chosen.units = TTextLayout::MeasureUnits(chosen.choice.face, measured, values.features);
        chosen.unitsFace = chosen.choice.face;
        chosen.unitsText = measured;
        chosen.unitsFeatures = values.features;
    }
    return TTextLayout::Measure(font, chosen.units);
}

int TFontGrid::rowHeight(QSize size, int header) const
{
    const int h = m_upright.sample.text.isEmpty()
                      ? 0
                      : std::clamp(m_upright.turn.extent(size.width(), size.height()).h, 0, 32767);
    return h > header ? h : header;
}

void TFontGrid::FitNameColumns(TDrawGrid &grid, const QString &countCaption)
{
    m_measure.setFont(grid.Font());
    grid.SetColWidths(0, m_measure.textWidth(countCaption) + 4);
    const auto &entries = m_fonts.entries();
    const int widest =
        m_nameWidths.Widest(grid.Font(), qsizetype(entries.size()),
                            [&entries](qsizetype i) -> const QString & { return entries[i].name; });
    grid.SetColWidths(1, widest + 4);
}

} // namespace kv
