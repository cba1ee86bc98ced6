// SPDX-License-Identifier: MIT
#include "platform/gdi/widestline.h"

#include "platform/gdi/face.h"
#include "platform/gdi/fontmapper.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kv {

namespace {

int widestByQt(const QFontMetrics &metrics, qsizetype count,
               const std::function<const QString &(qsizetype)> &text)
{
    int widest = 0;
    for (qsizetype i = 0; i < count; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(text(i)));
    return widest;
}

} // namespace

int WidestLine(const QFont &font, qsizetype count, const std::function<const QString &(qsizetype)> &text)
{
    const QFontMetrics metrics(font);
    if (count <= 0)
        return 0;
    // The face Qt resolved the font to, at its size in pixels.
    const QFontInfo info(font);
    TLogFont lf;
    lf.height = qint16(-std::clamp(info.pixelSize(), 1, 32767));
    lf.weight = qint16(info.weight());
    lf.italic = info.italic() ? 1 : 0;
    lf.faceName = info.family();
    const TFontChoice choice = ChooseFont(lf);
    TFace *face = choice.face.get();
    if (!face || face->isBitmap() ||
        choice.catalogue->families()[size_t(choice.familyIndex)].name.compare(info.family(),
                                                                              Qt::CaseInsensitive) != 0)
        return widestByQt(metrics, count, text);
    const TMappedFont mapped = SizeFont(choice, lf, TFontUse::Measuring);
    const double scale = mapped.unitScale * mapped.xScale;

    std::vector<TShapedGlyph> glyphs;
    const auto shaped = [&](const QString &line) {
        glyphs.clear();
        return face->shape(line, glyphs) * scale;
    };
    // A few texts first: where Qt hints its advances (full hinting, the
    // default of a configuration without the desktop's rules), its widths
    // are not the design widths, and Qt measures them all.
    for (qsizetype i = 0, probed = 0; i < count && probed < 8; ++i) {
        const QString &line = text(i);
        if (line.isEmpty() || !face->drawsEveryCharacter(line))
            continue;
        ++probed;
        if (std::abs(metrics.horizontalAdvance(line) - shaped(line)) > 1.0)
            return widestByQt(metrics, count, text);
    }

    // The engine's widths; Qt's for texts the face cannot draw alone.
    std::vector<float> widths(size_t(count), 0.0f);
    double widestShaped = 0;
    int widestOther = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QString &line = text(i);
        if (!face->drawsEveryCharacter(line)) {
            widestOther = std::max(widestOther, metrics.horizontalAdvance(line));
            widths[size_t(i)] = -1;
            continue;
        }
        const double width = shaped(line);
        widths[size_t(i)] = float(width);
        widestShaped = std::max(widestShaped, width);
    }
    // Qt rounds the sum of its advances; within two pixels of the engine's
    // widest, either could be Qt's widest. Those Qt measures itself.
    constexpr double kReach = 2.0;
    int widest = widestOther;
    for (qsizetype i = 0; i < count; ++i) {
        const double width = widths[size_t(i)];
        if (width < 0 || width < widestShaped - kReach)
            continue;
        const int measured = metrics.horizontalAdvance(text(i));
        if (std::abs(measured - width) > 1.0)
            return widestByQt(metrics, count, text); // the two measure differently
        widest = std::max(widest, measured);
    }
    return widest;
}

} // namespace kv
