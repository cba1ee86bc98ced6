// SPDX-License-Identifier: MIT
#include "app/facesample.h"

#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fontfile.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"

#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace kv {

// Builds fonts for single catalogue faces, and measures and draws one line of sample text in them.
// FaceStyles picks the styles, FaceFont turns them into a font, and DrawFaceLine takes the size
// from FaceLineSize before it draws. Measuring and drawing each select their own copy of the font,
// so the caller's font can be used again.
std::unique_ptr<TFontHandle> FaceFont(const std::shared_ptr<const TFaceCatalogue> &catalogue, int faceIndex,
                                      const TLogFont &styles, int pixelEm)
{
    TLogFont lf = styles;
    // A negative height means the em and not the cell height, so 20 becomes -20. The clamp keeps
    // the value within qint16 and away from 0, which would ask for a default size.
    lf.height = qint16(-std::clamp(pixelEm, 1, 32767));
    // A pipe or a device in place of the file would block its opening.
    TFileIdentity identity;
    // The order matters: the null and range checks must pass before faces() is indexed.
    const bool regular = catalogue && faceIndex >= 0 && size_t(faceIndex) < catalogue->faces().size() &&
                         TFontFile::identityOf(catalogue->faces()[size_t(faceIndex)].file, identity);
    const TFontChoice choice = ChooseFace(catalogue, regular ? faceIndex : -1);
    if (choice.faceIndex >= 0)
        lf.faceName = catalogue->faces()[size_t(faceIndex)].family;
    return std::make_unique<TFontHandle>(lf, SizeFont(choice, lf));
}

TLogFont FaceStyles(const TLogFont &gridFont)
{
    TLogFont lf;
    lf.weight = gridFont.weight;
    lf.italic = gridFont.italic;
    lf.underline = gridFont.underline;
    lf.strikeOut = gridFont.strikeOut;
    lf.quality = gridFont.quality;
    lf.features = gridFont.features; // the grid's OpenType features
    return lf;
}

// Whitespace counts as empty, and later lines are not searched: "\nabc" gives the fallback.
QString SampleLine(const QString &sample, const QString &fallback)
{
    QString line = sample;
    const qsizetype end = line.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    if (end >= 0)
        line.truncate(end);
    return line.trimmed().isEmpty() ? fallback : line;
}

namespace {

// A surface with a copy of the font selected (the surface owns its font).
class Surface
{
public:
    Surface(QPainter *painter, const TFontHandle &font) : m_canvas(painter)
    {
        m_canvas.selectFont(std::make_unique<TFontHandle>(font.logFont(), font.mapped()));
        // The background must show through, such as the highlight of a selected row.
        m_canvas.setOpaqueText(false);
    }
    TCanvas &canvas() { return m_canvas; }

private:
    TCanvas m_canvas;
};

} // namespace

QSize FaceLineSize(const TFontHandle &font, const QString &text)
{
    Surface surface(nullptr, font);
    QRect rect(0, 0, 0, 0);
    DrawText(surface.canvas(), text, rect, DT_CALCRECT);
    return rect.size();
}

int DrawFaceLine(QPainter &painter, const QRect &clip, int x, const TFontHandle &font, const QString &text,
                 const QColor &colour)
{
    const QSize size = FaceLineSize(font, text);
    Surface surface(&painter, font);
    surface.canvas().setFontColor(colour);
    // A line of 24 pixels in a clip of 40 starts 8 below its top. A line taller than the clip
    // starts above it and loses the same at both ends.
    QRect at(x, clip.top() + (clip.height() - size.height()) / 2, std::max(1, size.width()), size.height());
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    DrawText(surface.canvas(), text, at, DT_NOCLIP);
    painter.restore();
    return size.width();
}

} // namespace kv
