// SPDX-License-Identifier: MIT
#include "platform/gdi/textlayout.h"

#include "platform/gdi/fonthandle.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// What measuring needs of a shaped line, in the face's units, by face and
// text: its advance and how many glyphs advance (synthetic bold widens
// those). Shaping works in design units, independent of the size, so a line
// shaped once serves every size, angle and style the mapper makes of the
// same face.
struct LineMetrics
{
    double advance = 0;
    // Kept as a count because synthetic bold adds a fixed width per advancing glyph: of ten glyphs
    // with one of zero advance, nine are widened.
    int advancing = 0;
};

struct LineKey
{
    // Compared by address and not owned. The entry does not keep the face alive, so entries must
    // go before a face's address can be used by another one.
    const TFace *face;
    QString line;
    bool operator==(const LineKey &other) const { return face == other.face && line == other.line; }
};

size_t qHash(const LineKey &key, size_t seed = 0)
{
    // Hashes the same two members that operator== compares, so equal keys get equal hashes.
    return qHashMulti(seed, key.face, key.line);
}

// Used from the GUI thread only. Bounded: past the limit it starts afresh
// (a few samples of every family of a large catalogue fit).
constexpr qsizetype kLinesKept = 1 << 17;

QHash<LineKey, LineMetrics> &lineMetrics()
{
    static QHash<LineKey, LineMetrics> cache;
    return cache;
}

LineMetrics keep(TFace *face, const QString &line, double advance, const std::vector<TShapedGlyph> &glyphs)
{
    LineMetrics metrics;
    metrics.advance = advance;
    // Counts on the advances as shaped, so callers must pass the glyphs before scaling them.
    for (const TShapedGlyph &g : glyphs)
        metrics.advancing += g.advance > 0 ? 1 : 0;
    auto &cache = lineMetrics();
    // Drops all entries at once, so no reference or iterator into the cache may be held across a
    // call; the metrics are handed back by value.
    if (cache.size() >= kLinesKept)
        cache.clear();
    cache.insert(LineKey{face, line}, metrics);
    return metrics;
}

LineMetrics metricsOf(TFace *face, const QString &line)
{
    // Tested before the lookup, so a closed face measures zero even if an entry for it is still
    // there, and no zero result is stored under its key.
    if (!face->isValid())
        return {}; // closed since: it shapes to nothing
    const auto &cache = lineMetrics();
    auto it = cache.constFind(LineKey{face, line});
    if (it != cache.constEnd())
        return it.value();
    std::vector<TShapedGlyph> glyphs;
    const double advance = face->shape(line, glyphs);
    return keep(face, line, advance, glyphs);
}

// True when split() would give the text back as one unchanged line, which lets callers skip it.
// Empty text also counts as plain, but has no lines, so callers test for that themselves.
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
    lineMetrics().clear();
}

qsizetype TTextLayout::ShapedLinesKept()
{
    return lineMetrics().size();
}

TTextLayout::UnitMeasure TTextLayout::MeasureUnits(TFace *face, const QString &text)
{
    UnitMeasure out;
    const auto measureLine = [&](const QString &line) {
        LineMetrics metrics;
        // With no face, or for an empty line, the metrics stay zero but an entry is still added,
        // because Measure takes the height from the number of entries.
        if (face && !line.isEmpty())
            metrics = metricsOf(face, line);
        out.lines.push_back({metrics.advance, metrics.advancing});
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

QSize TTextLayout::Measure(const TMappedFont &font, const UnitMeasure &units)
{
    const int lineHeight = font.ascent + font.descent;
    double widest = 0;
    if (font.face) {
        // Brings face units to pixels. With sx 0.01, an advance of 5000, a bold strength of 20 and
        // ten advancing glyphs, the line is 50 + 10 * 0.2 = 52 pixels wide.
        const double sx = font.unitScale * font.xScale;
        const double bold = font.syntheticBold ? font.face->boldStrength() * sx : 0;
        for (const auto &[advance, advancing] : units.lines) {
            // As the layout adds it: each glyph whose scaled advance is positive.
            const double shift = bold > 0 && sx > 0 ? bold * advancing : 0;
            widest = std::max(widest, advance * sx + shift);
        }
    }
    // The small subtraction absorbs floating-point noise: 52.0000001 stays 52 while 52.3 becomes
    // 53. It must match width(), or measured and laid-out sizes would differ by a pixel.
    return QSize(int(std::ceil(widest - 1e-6)), int(units.lines.size()) * lineHeight);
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
    return Measure(font, MeasureUnits(font.face, text));
}

// Walks the text once, building the current line and its marks together; both lists get one entry
// per line, so the same index serves both.
void TTextLayout::split(const QString &text, QStringList &lines, std::vector<std::vector<int>> &marks)
{
    lines.clear();
    marks.clear();
    QString line;
    std::vector<int> lineMarks;
    const qsizetype n = text.size();
    bool endedWithBreak = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        endedWithBreak = false;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            const QChar other = c == QLatin1Char('\r') ? QLatin1Char('\n') : QLatin1Char('\r');
            // Only the other break character joins the pair, so CR LF is one break and CR CR is
            // two.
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
                line += next;
                ++i;
                continue;
            }
            if (next == QLatin1Char('\r') || next == QLatin1Char('\n'))
                continue; // marks nothing
            // The index counts in the line without its prefixes, where the next character will
            // land: "a&bc" gives the line "abc" with mark 1.
            lineMarks.push_back(int(line.size()));
            continue; // the next character is taken as it comes, marked
        }
        line += c;
    }
    // Adds the last line unless a break has just closed it: "a" and "a\n" both give one line,
    // "a\n\nb" gives three, and empty text gives none.
    if (n > 0 && !endedWithBreak) {
        lines << line;
        marks.push_back(lineMarks);
    }
}

TTextLayout::TTextLayout(const TMappedFont &font, const QString &text)
    : m_text(text), m_lineHeight(font.ascent + font.descent)
{
    QStringList texts;
    std::vector<std::vector<int>> marks;
    split(text, texts, marks);
    m_lines.resize(size_t(texts.size()));
    const double sx = font.unitScale * font.xScale;
    const double sy = font.unitScale;
    const double bold = font.syntheticBold && font.face ? font.face->boldStrength() * sx : 0;
    for (qsizetype l = 0; l < texts.size(); ++l) {
        TLayoutLine &line = m_lines[size_t(l)];
        // Without a face the line keeps no glyphs and zero width, yet still counts in height().
        if (!font.face)
            continue;
        const double advance = font.face->shape(texts[l], line.glyphs);
        // Must come before the loop below, which turns the glyphs into pixels in place; the cache
        // holds face units. A later Measure of this line then needs no shaping.
        keep(font.face, texts[l], advance, line.glyphs);
        double shift = 0;
        for (TShapedGlyph &g : line.glyphs) {
            // Moves each glyph by the bold width added to those before it: with bold 1, glyphs at
            // 0, 10 and 20 go to 0, 11 and 22.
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
            // An end below the start means that no glyph has matched yet, so the first match sets
            // the span and later ones widen it. If none matches, the span stays empty and no
            // underline is added.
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
