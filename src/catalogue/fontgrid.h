// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/samplefontsettings.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/fontmapper.h"
#include "platform/gdi/textlayout.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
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
    void DrawCell(TCanvas &canvas, qint32 col, qint32 row, const QRect &rect, const GridSample &sample) const;

    // Every family row (1 to RowCount - 1) gets the height of its turned
    // sample, at least the header row's. A failure ends the update silently;
    // the rows done keep their heights.
    void UpdateRowHeights(TDrawGrid &grid, const GridSample &sample);

    // Column 0 as wide as the count caption, column 1 as the widest family
    // name, each plus 4 pixels, measured in the grid's font.
    void FitNameColumns(TDrawGrid &grid, const QString &countCaption);

    // A new font of the sample's values for this family.
    static std::unique_ptr<TFontHandle> CreateSampleFont(const GridSample &sample, const QString &faceName);

private:
    const TFontList &m_fonts;
    TCanvas m_measure;
    // The upright extents (before turning) of the last rebuild, by row, and
    // what they were measured for: the sample with the angles left out, and
    // the list as it was. The escapement and the orientation only turn the
    // measured block, so a change of either needs no new measurement.
    struct Upright
    {
        SampleFontSettings font;
        QString text;
        quint64 listGeneration = 0;
        std::vector<QSize> sizes;
        // Whether sizes hold the widths: a level or upside-down sample's
        // height does not depend on its width, so those rows are measured
        // without shaping, and shaped when a turn first needs their widths.
        bool widths = false;
    };
    Upright m_upright;
    // The face the mapper chose for each row, and the font it was chosen
    // for: a new size (or anything else that does not change the choice)
    // maps the same face again without choosing.
    struct Chosen
    {
        TFontChoice choice;
        TLogFont madeFor;
        // The sample measured in the chosen face's units.
        const TFace *unitsFace = nullptr;
        QString unitsText;
        TTextLayout::UnitMeasure units;
    };
    std::vector<Chosen> m_chosen;
    quint64 m_chosenGeneration = ~quint64(0);
};

} // namespace kv
