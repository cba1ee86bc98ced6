// SPDX-License-Identifier: MIT
#include "platform/gdi/textlayout.h"

#include "platform/gdi/face.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fonthandle.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Stores what measuring needs of a shaped line: its advance, and how many glyphs move the pen. The
// count is there for synthetic bold, which widens those glyphs only. Both are free of size, so
// they serve any font made from the face.
TLineMetrics keep(const TFaceHandle &face, const QString &line, quint32 features, double advance,
                  const std::vector<TShapedGlyph> &glyphs)
{
    TLineMetrics metrics;
    metrics.advance = advance;
    for (const TShapedGlyph &g : glyphs)
        metrics.advancing += g.advance > 0 ? 1 : 0;
    TFaceRegistry::instance().shapedLines().keep(face, line, metrics, features);
    return metrics;
}

TLineMetrics metricsOf(const TFaceHandle &handle, const QString &line, quint32 features)
{
    TFace *face = handle.get();
    if (!face || !face->isValid())
        return {}; // forgotten since, or never opened: it shapes to nothing
    // The features are part of the key, since the same text can shape to another width with other
    // features. The result is copied out, so it does not depend on the stored entry staying in
    // place.
    if (const TLineMetrics *kept = TFaceRegistry::instance().shapedLines().find(handle, line, features))
        return *kept;
    std::vector<TShapedGlyph> glyphs;
    const double advance = face->shape(line, glyphs, features);
    return keep(handle, line, features, advance, glyphs);
}

// Tells whether split would return the text unchanged as one line without marks, which lets the
// callers skip building its lists. It has to look for each character split treats specially. Empty
// text passes too, though it has no lines, so callers test for that.
bool isPlainLine(const QString &text)
{
    for (QChar c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('&'))
            return false;
    return true;
}

} // namespace

void TTextLayout::ForgetShapedLines()
{
    TFaceRegistry::instance().shapedLines().clear();
}

qsizetype TTextLayout::ShapedLinesKept()
{
    return TFaceRegistry::instance().shapedLines().size();
}

TTextLayout::UnitMeasure TTextLayout::MeasureUnits(const TFaceHandle &face, const QString &text,
                                                   quint32 features)
{
    UnitMeasure out;
    // Appends an entry even for an empty line or a null face, with zero advance, because the
    // number of entries later gives the height.
    const auto measureLine = [&](const QString &line) {
        TLineMetrics metrics;
        if (face && !line.isEmpty())
            metrics = metricsOf(face, line, features);
        out.append(metrics.advance, metrics.advancing);
    };
    if (isPlainLine(text)) {
        if (!text.isEmpty())
            measureLine(text);
    } else {
        QStringList texts;
        std::vector<std::vector<int>> marks;
        split(text, texts, marks);
        for (const QString &line : texts)
            measureLine(line);
    }
    return out;
}

void TTextLayout::UnitMeasure::append(double advance, int advancing)
{
    // The inline slot takes the first line and m_more the rest, so m_count is always one more than
    // the size of m_more once anything has been added.
    if (m_count == 0)
        m_first = {advance, advancing};
    else
        m_more.emplace_back(advance, advancing);
    ++m_count;
}

// Scales the measured lines just as the constructor scales glyphs; the two have to change
// together, or a text would be laid out at another size than it was measured. With a null face the
// width is 0 but the lines still count towards the height.
QSize TTextLayout::Measure(const TMappedFont &font, const UnitMeasure &units)
{
    const int lineHeight = font.ascent + font.descent;
    double widest = 0;
    if (!font.face.isNull()) {
        const double sx = font.unitScale * font.xScale;
        const double bold = font.syntheticBold ? font.boldStrength * sx : 0;
        units.forEachLine([&](double advance, int advancing) {
            // As the layout adds it: each glyph whose scaled advance is positive.
            const double shift = bold > 0 && sx > 0 ? bold * advancing : 0;
            widest = std::max(widest, advance * sx + shift);
        });
    }
    // The small amount taken off keeps rounding noise from adding a pixel: 120.0000001 gives 120,
    // while 120.01 gives 121. The same is done in width().
    return QSize(int(std::ceil(widest - 1e-6)), int(units.lineCount()) * lineHeight);
}

int TTextLayout::LineCount(const QString &text)
{
    if (isPlainLine(text))
        return text.isEmpty() ? 0 : 1;
    QStringList texts;
    std::vector<std::vector<int>> marks;
    split(text, texts, marks);
    return int(texts.size());
}

QSize TTextLayout::Measure(const TMappedFont &font, const QString &text)
{
    return Measure(font, MeasureUnits(font.face, text, font.features));
}

void TTextLayout::split(const QString &text, QStringList &lines, std::vector<std::vector<int>> &marks)
{
    lines.clear();
    marks.clear();
    QString line;
    std::vector<int> lineMarks;
    const qsizetype n = text.size();
    // Tells a text that ends in a break from one with a last line still open: "a" and "a" plus LF
    // are both one line, and a lone LF is one empty line.
    bool endedWithBreak = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        endedWithBreak = false;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Only the opposite character completes a pair. In "a", CR, LF, LF, "b" the CR takes
            // the first LF with it and the second LF ends an empty line, which makes three lines.
            const QChar other = c == QLatin1Char('\r') ? QLatin1Char('\n') : QLatin1Char('\r');
            if (i + 1 < n && text[i + 1] == other)
                ++i;
            lines << line;
            marks.push_back(lineMarks);
            line.clear();
            lineMarks.clear();
            endedWithBreak = true;
            continue;
        }
        if (c == QLatin1Char('&')) {
            if (i + 1 >= n) {
                line += c; // a "&" at the very end is drawn
                continue;
            }
            const QChar next = text[i + 1];
            if (next == QLatin1Char('&')) {
                // Both characters are used up here, so the second cannot start a mark. "&&&x"
                // gives the text "&x" with a mark at index 1.
                line += next;
                ++i;
                continue;
            }
            if (next == QLatin1Char('\r') || next == QLatin1Char('\n'))
                continue; // marks nothing
            // The index in the line being built, not in the source text, since that is what the
            // clusters of the shaped glyphs refer to.
            lineMarks.push_back(int(line.size()));
            continue; // the next character is taken as it comes, marked
        }
        line += c;
    }
    if (n > 0 && !endedWithBreak) {
        lines << line;
        marks.push_back(lineMarks);
    }
}

// Shapes each line in face units and then scales its glyphs to pixels in place. Without a face the
// lines are still there, empty and of zero width, so the height holds.
TTextLayout::TTextLayout(const TMappedFont &font, const QString &text)
    : m_text(text), m_lineHeight(font.ascent + font.descent)
{
    QStringList texts;
    std::vector<std::vector<int>> marks;
    split(text, texts, marks);
    m_lines.resize(size_t(texts.size()));
    const double sx = font.unitScale * font.xScale;
    const double sy = font.unitScale;
    TFace *face = font.face.get();
    const double bold = font.syntheticBold && face ? font.boldStrength * sx : 0;
    for (qsizetype l = 0; l < texts.size(); ++l) {
        TLayoutLine &line = m_lines[size_t(l)];
        if (!face)
            continue;
        const double advance = face->shape(texts[l], line.glyphs, font.features);
        // Shaping is done here regardless, as the glyphs themselves are needed; keeping the result
        // lets a later Measure of the same line skip it. It must come before the loop below, which
        // turns the advances into pixels.
        keep(font.face, texts[l], font.features, advance, line.glyphs);
        // The widening from synthetic bold so far, which moves the later glyphs along. With sx
        // 0.01, bold 0.5 and advances 600, 0 and 500, the glyphs start at 0, 6.5 and 6.5, and the
        // width is 11 + 1 = 12. The glyph with no advance, such as a combining mark, adds nothing
        // and stays with its base.
        double shift = 0;
        for (TShapedGlyph &g : line.glyphs) {
            g.x = g.x * sx + shift;
            g.y *= sy;
            g.advance *= sx;
            if (bold > 0 && g.advance > 0) {
                g.advance += bold;
                shift += bold;
            }
        }
        line.width = advance * sx + shift;
        // A marked character is underlined over the advance of the glyphs
        // of its cluster.
        for (int mark : marks[size_t(l)]) {
            double from = 0;
            // An end before the start stands for no glyph found yet. The first match sets the span
            // and further glyphs of the cluster widen it; a span without width is left out.
            double to = -1;
            for (const TShapedGlyph &g : line.glyphs) {
                if (g.cluster != mark)
                    continue;
                if (to < from) {
                    from = g.x;
                    to = g.x + g.advance;
                } else {
                    from = std::min(from, g.x);
                    to = std::max(to, g.x + g.advance);
                }
            }
            if (to > from)
                line.marks.emplace_back(from, to);
        }
    }
}

int TTextLayout::width() const
{
    double widest = 0;
    for (const TLayoutLine &line : m_lines)
        widest = std::max(widest, line.width);
    return int(std::ceil(widest - 1e-6));
}

} // namespace kv
