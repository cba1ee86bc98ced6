// SPDX-License-Identifier: MIT
#include "platform/gdi/widestline.h"

#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fontmapper.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kv {

// Finds the widest of a list of texts in pixels while asking Qt to measure as few as it can.
// Widest runs up to three passes: a short probe comparing engine and Qt widths, a pass that gets a
// width for each text, and a last one in which Qt measures those near the top. Widths stay in
// m_known between calls, valid for one font and one catalogue, and reset drops them when either
// changes. Once m_qtOnly is set, the engine's widths no longer count until the next reset.
void TLineWidths::reset(const QFont &font)
{
    m_font = font;
    m_catalogue = TFaceCatalogue::current();
    m_fresh = false;
    m_qtOnly = false;
    m_known.clear();
}

int TLineWidths::Widest(const QFont &font, qsizetype count,
                        const std::function<const QString &(qsizetype)> &text)
{
    if (m_fresh || font != m_font || m_catalogue != TFaceCatalogue::current())
        reset(font);
    const QFontMetrics metrics(font);
    if (count <= 0)
        return 0;
    // Inserting replaces an engine width already kept for the line, so later passes and calls find
    // it exact.
    const auto byQt = [&](const QString &line) {
        Known known{float(metrics.horizontalAdvance(line)), true};
        m_known.insert(line, known);
        return known;
    };

    // The face Qt resolved the font to, at its size in pixels.
    const QFontInfo info(font);
    TLogFont lf;
    // A negative height asks for the em rather than the cell height, as in a Windows LOGFONT; the
    // clamp keeps it within qint16.
    lf.height = qint16(-std::clamp(info.pixelSize(), 1, 32767));
    lf.weight = qint16(info.weight());
    lf.italic = info.italic() ? 1 : 0;
    lf.faceName = info.family();
    const TFontChoice choice = ChooseFont(lf);
    TFace *face = choice.face.get();
    // If the mapper lands on another family than Qt did, the engine would measure the wrong face.
    if (!face || face->isBitmap() ||
        choice.catalogue->families()[size_t(choice.familyIndex)].name.compare(info.family(),
                                                                              Qt::CaseInsensitive) != 0)
        m_qtOnly = true;
    // Stays 0 only with m_qtOnly set, where byEngine returns before using it.
    double scale = 0;
    if (!m_qtOnly) {
        const TMappedFont mapped = SizeFont(choice, lf, TFontUse::Measuring);
        scale = mapped.unitScale * mapped.xScale;
    }
    std::vector<TShapedGlyph> glyphs;
    const auto byEngine = [&](const QString &line) {
        if (m_qtOnly || !face->drawsEveryCharacter(line))
            return byQt(line);
        glyphs.clear();
        Known known{float(face->shape(line, glyphs) * scale), false};
        m_known.insert(line, known);
        return known;
    };
    const auto knownOf = [&](const QString &line) {
        const auto it = m_known.constFind(line);
        return it != m_known.constEnd() ? *it : byEngine(line);
    };

    // A few texts first: where Qt hints its advances its widths are not
    // the design widths, and Qt measures them all.
    if (!m_qtOnly) {
        // Exact widths do not count towards the eight, so a refill probes names that Qt has not
        // measured yet.
        for (qsizetype i = 0, probed = 0; i < count && probed < 8; ++i) {
            const QString &line = text(i);
            const Known known = knownOf(line);
            if (known.exact)
                continue;
            ++probed;
            if (std::abs(byQt(line).width - known.width) > 1.0f) {
                m_qtOnly = true;
                break;
            }
        }
    }

    double widest = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QString &line = text(i);
        Known known = knownOf(line);
        // Engine widths kept before the switch to Qt are measured again here.
        if (m_qtOnly && !known.exact)
            known = byQt(line);
        widest = std::max(widest, double(known.width));
    }
    if (m_qtOnly)
        return int(widest);
    // Qt rounds the sum of its advances; within two pixels of the engine's
    // widest, either could be Qt's widest. Those Qt measures itself.
    constexpr double kReach = 2.0;
    double exactWidest = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QString &line = text(i);
        Known known = m_known.value(line);
        if (!known.exact) {
            // With a widest of 200.4, a text of 198.0 is passed over and one of 199.0 is measured.
            if (known.width < widest - kReach)
                continue;
            const float engine = known.width;
            known = byQt(line);
            if (std::abs(known.width - engine) > 1.0f) {
                // The two measure differently after all.
                m_known.clear();
                m_qtOnly = true;
                // With font and catalogue unchanged the nested call does not reset, so m_qtOnly
                // holds and it returns before this pass.
                return Widest(font, count, text);
            }
        }
        exactWidest = std::max(exactWidest, double(known.width));
    }
    return int(exactWidest);
}

int WidestLine(const QFont &font, qsizetype count, const std::function<const QString &(qsizetype)> &text)
{
    TLineWidths widths;
    return widths.Widest(font, count, text);
}

} // namespace kv
