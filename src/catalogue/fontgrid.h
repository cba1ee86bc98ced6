// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/ownscript.h"
#include "catalogue/rotatedtext.h"
#include "catalogue/samplefontsettings.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/fontmapper.h"
#include "platform/gdi/textlayout.h"
#include "platform/gdi/widestline.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace kv {

class TDrawGrid;
class TFontHandle;
class TFontList;

// What the sample cells show: the fourteen font values (read afresh from
// the controls at every use) and the sample text, at most 255 characters.
struct GridSample
{
    SampleFontSettings font;
    QString text;
};

// What the font grid shows of a font list: its cells (header row, row
// numbers, names and the turned samples), its row heights and the widths of
// its name columns. The grid itself stays a plain TDrawGrid; its owner's
// draw-cell handler calls DrawCell.
//
// Measuring happens on a surface of this object's own, so the grid's surface
// keeps the font its cells are drawn in and no measurement undoes another.
class TFontGrid final
{
public:
    explicit TFontGrid(const TFontList &fonts);
    ~TFontGrid();
    TFontGrid(const TFontGrid &) = delete;
    TFontGrid &operator=(const TFontGrid &) = delete;

    // Row 0 holds the headers "Schriftart" and "Beispiel"; row n the n-th
    // family: its number (red for a family that is not TrueType), its name,
    // and the sample turned by the escapement, lying in its upright box
    // whose top-left corner is the cell's, unclipped. Throws EListError for
    // a row beyond the list.
    // With characters turned on their own (an orientation) and the grid
    // given, the sample lies where it reaches (MeasureOrientedText) with
    // that box's corner at the cell's, and each sample cell shows, clipped
    // to its row and to the right of its left edge, its own sample and what
    // the samples of up to three rows above reach into it: never the name
    // column, and the same picture whichever cells were drawn and in which
    // order.
    void DrawCell(TCanvas &canvas, qint32 col, qint32 row, const QRect &rect, const GridSample &sample,
                  const TDrawGrid *grid = nullptr) const;

    // Which rows a rebuild measures before it returns.
    enum class Rows
    {
        All,
        // Where every row would have to be shaped again (a new sample text
        // or the first turn after one), only the rows the grid can show or
        // move to next: a few pages either side of the top row and of the
        // current row, the first page and the last. The others keep their
        // heights until MeasurePendingRows or MeasureRows reaches them. The
        // grid scrolls by whole rows, so nothing it shows or works out
        // depends on a row beyond these.
        InReach,
    };
    // What a rebuild of Rows::InReach spends at most on the rows beyond
    // reach before it leaves them for later.
    static constexpr qint64 InReachBudgetNs = 8'000'000;

    // Every family row (1 to RowCount - 1) gets the height of its turned
    // sample, at least the header row's. A failure ends the update silently;
    // the rows done keep their heights.
    // With Rows::InReach, budgetNs bounds the time spent on rows beyond
    // reach.
    void UpdateRowHeights(TDrawGrid &grid, const GridSample &sample, Rows rows = Rows::All,
                          qint64 budgetNs = InReachBudgetNs);

    // Rows the last rebuild left for later, measured for its sample.
    bool RowHeightsPending() const { return m_upright.pending > 0; }
    // The waiting rows among the rows in reach of the grid's top and
    // current rows (see Rows::InReach), or among first to last, now.
    void MeasureRowsInReach(TDrawGrid &grid);
    void MeasureRows(TDrawGrid &grid, qint32 first, qint32 last);
    // The waiting rows within a page of row, which the grid is about to
    // scroll to.
    void MeasureRowsAround(TDrawGrid &grid, qint32 row);
    // Waiting rows in order until budgetNs nanoseconds have passed; true
    // while some are left.
    bool MeasurePendingRows(TDrawGrid &grid, qint64 budgetNs);
    // Every waiting row, now.
    void FinishRowHeights(TDrawGrid &grid);

    // Column 0 as wide as the count caption, column 1 as the widest family
    // name, each plus 4 pixels, measured in the grid's font. The names'
    // widths are kept for the next fill.
    void FitNameColumns(TDrawGrid &grid, const QString &countCaption);

    // A new font of the sample's values for this family.
    static std::unique_ptr<TFontHandle> CreateSampleFont(const GridSample &sample, const QString &faceName);

    // With the own script on, a family that draws none of the sample's
    // letters shows a sample of its own instead (TOwnScript), in a grey
    // between the text's colour and the cell's, with what it is at the
    // cell's right where there is room; measured as a sample is. Off at
    // first; a change measures every row again at the next rebuild.
    void SetOwnScript(bool on);
    bool OwnScript() const { return m_ownScriptOn; }
    // What the sample cell of a family row shows in place of the sample,
    // or none.
    std::optional<TOwnSample> OwnSampleOf(qint32 row, const GridSample &sample) const;

    // The OpenType features the sample turns on (its font's features) that
    // the face of a family row lacks, in the sample's order: its sample is
    // drawn without them. None beyond the list, or when the sample turns
    // none on.
    std::vector<quint32> MissingFeaturesOf(qint32 row, const GridSample &sample) const;

private:
    void drawOrientedSamples(TCanvas &canvas, qint32 row, const QRect &rect, const GridSample &sample,
                             const TDrawGrid &grid) const;
    // The own sample of entry index, drawn in the canvas's sample font.
    std::optional<TOwnSample> ownSampleIn(const TCanvas &canvas, int index, const GridSample &sample) const;
    const TFontList &m_fonts;
    // MissingFeaturesOf's answers by family, for the sample's font values
    // and the face registry's generation they were found under: a repaint
    // asks again for every row in view.
    struct MissingFeatures
    {
        TLogFont values;
        quint64 generation = ~quint64(0);
        QHash<QString, std::vector<quint32>> byFamily;
    };
    mutable MissingFeatures m_missingFeatures;
    TCanvas m_measure;
    TLineWidths m_nameWidths;
    TOwnScript m_ownScript;
    bool m_ownScriptOn = false;
    // The sample the kept upright extents (before turning) were measured
    // for: its values with the angles left out, and its text. The
    // escapement and the orientation only turn the measured block, so a
    // change of either needs no new measurement.
    struct Upright
    {
        SampleFontSettings font;
        // Whether the kept sizes hold the widths: a level or upside-down
        // sample's height does not depend on its width, so those rows are
        // measured without shaping, and shaped when a turn first needs
        // their widths.
        bool widths = false;
        // The kept sizes hold for this sample; false before the first
        // rebuild and after a failure.
        bool valid = false;
        // The sample as the last rebuild got it, its text cut as measured;
        // the waiting rows are measured for it.
        GridSample sample;
        // Its font values without a face name (a slot's name is always the
        // same), and its turn.
        TLogFont values;
        TTurn turn{0};
        int lines = 0;
        // The grid's family rows at the last rebuild, and how many of them
        // wait to be measured.
        qint32 rows = 0;
        qint32 pending = 0;
        // Where measuring the waiting rows in order goes on.
        qint32 next = 0;
    };
    Upright m_upright;
    // The face the mapper chose for a slot, and the font it was chosen for:
    // a new size (or anything else that does not change the choice) maps
    // the same face again without choosing.
    struct Chosen
    {
        TFontChoice choice;
        TLogFont madeFor; // without the face name
        // The sample measured in the chosen face's units.
        TFaceHandle unitsFace;
        QString unitsText;
        quint32 unitsFeatures = 0;
        TTextLayout::UnitMeasure units;
    };
    // What is kept of one family between rebuilds and between lists: a list
    // narrowed or widened again finds the families it had measured. Entries
    // that name no family of their list's catalogue get a slot of their
    // own row, kept only while the list stays as it is. Every slot holds
    // for its catalogue and the face registry's generation it was made
    // under, which moves whenever the catalogue is listed afresh or faces
    // are forgotten.
    struct Slot
    {
        std::optional<QSize> size; // for m_upright; none while it waits
        Chosen chosen;
    };
    std::vector<Slot> m_slots;
    // The slot of each entry of the list, for the list of this generation.
    std::vector<qint32> m_rowSlot;
    quint64 m_mappedList = ~quint64(0);
    // The first m_familySlots slots are the families of this catalogue.
    std::shared_ptr<const TFaceCatalogue> m_slotCatalogue;
    quint64 m_slotFaces = ~quint64(0);
    size_t m_familySlots = 0;
    // Gives every entry of the list its slot, once per list generation and
    // face registry generation.
    void mapRows();
    bool mapped() const;
    // The slot of a family row's index (from 0), null beyond the list.
    Slot *slotOf(qint32 index);
    qint32 countPending(qint32 rows);
    // Measures the waiting rows among first to last (indices from 0),
    // until budgetNs on clock has passed if there is a clock, and sets their
    // heights; gives the index after the last row done. A failure forgets
    // what was kept: -1.
    qint32 measureRange(TDrawGrid &grid, qint32 first, qint32 last, const QElapsedTimer *clock = nullptr,
                        qint64 budgetNs = 0);
    bool measurePending(TDrawGrid &grid, const QElapsedTimer &clock, qint64 budgetNs);
    QSize measureUpright(qint32 index, Slot &slot);
    int rowHeight(QSize size, int header) const;
    void forgetMeasures();
    bool pendingHoldsFor(const TDrawGrid &grid) const;
    // Most rows one page can hold: no row is lower than the header row.
    static qint32 pageRows(const TDrawGrid &grid);
};

} // namespace kv
