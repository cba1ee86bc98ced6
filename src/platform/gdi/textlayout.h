// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/facehandle.h"
#include "platform/gdi/shaper.h"

#include <QSize>
#include <QString>
#include <QVarLengthArray>
#include <utility>
#include <vector>

namespace kv {

struct TMappedFont;

// One line of a laid-out text, in pixels from the line's start.
struct TLayoutLine
{
    std::vector<TShapedGlyph> glyphs; // x, y and advance already in pixels
    double width = 0;
    // Characters marked with "&": spans to underline, [from, to) in pixels.
    std::vector<std::pair<double, double>> marks;
};

// A text broken into lines and shaped in one font.
//
// Lines break at CR, LF, CR LF and LF CR, each pair counting once (CR CR and
// LF LF are two breaks); a single break at the very end adds no line, and an
// empty line in between takes a full line. "&" marks the next character (it
// is not drawn, the character is underlined), "&&" stands for one "&", and a
// "&" at the very end of the text is drawn; a "&" right before a line break
// marks nothing and is dropped.
class TTextLayout final
{
public:
    TTextLayout(const TMappedFont &font, const QString &text);

    const QString &text() const { return m_text; }
    const std::vector<TLayoutLine> &lines() const { return m_lines; }
    int lineHeight() const { return m_lineHeight; }
    // The widest line's advance in whole pixels (rounded up) and the height
    // of all lines.
    int width() const;
    int height() const { return int(m_lines.size()) * m_lineHeight; }

    // The size a layout of this text in this font would have (width(),
    // height()), without laying it out: the advance of each line is kept per
    // face and text once it has been shaped (by the face registry, see
    // TShapedLines), and shaping works in the face's units, so one shaping
    // serves every size, angle, weight and style the mapper makes of that
    // face.
    static QSize Measure(const TMappedFont &font, const QString &text);
    // The same in two steps: the text's lines measured in a face's units
    // (advance, glyphs that advance), then scaled for a font of that face.
    // The first line lies inline, so that a sample of one line (the usual
    // one) is measured without reaching into the heap.
    class UnitMeasure
    {
    public:
        void append(double advance, int advancing);
        qsizetype lineCount() const { return m_count; }
        // Each line's advance and glyphs that advance, in order.
        template <typename Visit> void forEachLine(Visit visit) const
        {
            if (m_count > 0)
                visit(m_first.first, m_first.second);
            for (const auto &[advance, advancing] : m_more)
                visit(advance, advancing);
        }

    private:
        std::pair<double, int> m_first;
        qsizetype m_count = 0;
        std::vector<std::pair<double, int>> m_more;
    };
    static UnitMeasure MeasureUnits(const TFaceHandle &face, const QString &text, quint32 features = 0);
    static QSize Measure(const TMappedFont &font, const UnitMeasure &units);
    // The number of lines Measure counts in a text (its height over the
    // line height), without shaping.
    static int LineCount(const QString &text);
    // The kept advances go when the face registry forgets faces or the
    // catalogue is refilled (its generation moves). ForgetShapedLines drops
    // them now, for measuring what a rebuild costs without them;
    // ShapedLinesKept counts them, for tests.
    static void ForgetShapedLines();
    static qsizetype ShapedLinesKept();

    // The lines of text with the prefix marks taken: their texts and, per
    // line, the indices of the marked characters. For tests and layout.
    static void split(const QString &text, QStringList &lines, std::vector<std::vector<int>> &marks);

private:
    QString m_text;
    std::vector<TLayoutLine> m_lines;
    int m_lineHeight = 0;
};

} // namespace kv
