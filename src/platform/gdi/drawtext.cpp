// SPDX-License-Identifier: MIT
#include "platform/gdi/drawtext.h"

#include "platform/gdi/canvas.h"
#include "platform/gdi/face.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "platform/gdi/glyphcache.h"
#include "platform/gdi/textlayout.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Synthetic italic leans glyphs by a fifth of their height.
constexpr double kItalicSlant = 0.2;

std::unique_ptr<TFontHandle> fontFromQFont(const QFont &font)
{
    double pixels = font.pixelSize();
    if (pixels <= 0)
        pixels = font.pointSizeF() * 96.0 / 72.0;
    const int height = -std::max(1, int(std::lround(pixels)));
    return CreateFont(qint16(height), 0, 0, 0, qint16(font.weight()), font.italic() ? 1 : 0,
                      font.underline() ? 1 : 0, font.strikeOut() ? 1 : 0, 1, 0, 0, 0, 0, font.family());
}

// Whether the painter draws into pixels of red, green and blue channels (an
// image or pixmap in colour, a window's backing store), each of which can
// be blended on its own.
bool colourTarget(const QPaintEngine *engine)
{
    const QPaintDevice *device = engine->paintDevice();
    if (!device)
        return false;
    if (device->devType() == QInternal::Image) {
        const QPixelFormat format = static_cast<const QImage *>(device)->pixelFormat();
        return format.colorModel() == QPixelFormat::RGB && format.redSize() > 0 && format.blueSize() > 0;
    }
    if (device->devType() == QInternal::Pixmap)
        return static_cast<const QPixmap *>(device)->depth() >= 15;
    return false;
}

// A horizontal stroke along a line, y given as its centre.
QRectF stroke(double from, double to, double centre, double thickness)
{
    const double top = std::round(centre - thickness / 2);
    return QRectF(from, top, to - from, thickness);
}

} // namespace

int DrawText(TCanvas &canvas, const QString &text, QRect &rect, unsigned format)
{
    std::unique_ptr<TFontHandle> fallback;
    const TFontHandle *font = canvas.sampleFont();
    if (!font) {
        fallback = fontFromQFont(canvas.font());
        font = fallback.get();
    }
    const auto layout = font->layout(text);
    if (format & DT_CALCRECT) {
        rect.setWidth(layout->width());
        rect.setHeight(layout->height());
        return layout->height();
    }
    QPainter *painter = canvas.painter();
    const TMappedFont &m = font->mapped();
    if (!painter || layout->lines().empty())
        return layout->height();
    TFace *face = m.face.get();

    painter->save();
    if (!(format & DT_NOCLIP))
        painter->setClipRect(rect, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing, m.antialiased);
    const QTransform base = painter->worldTransform();
    const QTransform block =
        QTransform().rotate(-m.escapement) * QTransform::fromTranslate(rect.left(), rect.top()) * base;
    const QColor color = canvas.fontColor();
    const double sx = m.unitScale * m.xScale;
    const double sy = m.unitScale;
    const QTransform glyphScale(sx, 0, m.syntheticItalic ? kItalicSlant * sy : 0, -sy, 0, 0);
    const QTransform turn = QTransform().rotate(-m.orientation);
    const int lineHeight = layout->lineHeight();

    // Rendered glyphs on raster surfaces under a translation at most.
    const QPaintEngine *engine = painter->paintEngine();
    const bool rendered = face && !m.bitmap && engine && engine->type() == QPaintEngine::Raster &&
                          base.type() <= QTransform::TxTranslate;
    // Elsewhere colour glyphs are rendered upright at the device's scale
    // (at most 8 device pixels to one of the layout).
    const bool colourGlyphs = !rendered && face && !m.bitmap && face->hasColourGlyphs();
    double deviceScale = 1;
    TRasterRequest colourRequest;
    if (colourGlyphs) {
        deviceScale = std::clamp(std::sqrt(std::abs(painter->combinedTransform().determinant())), 1.0, 8.0);
        colourRequest.emPixels = m.pixelEm * deviceScale;
        colourRequest.xx = m.xScale;
        colourRequest.xy = m.syntheticItalic ? kItalicSlant : 0;
        colourRequest.bold = m.syntheticBold;
        colourRequest.hinting = false;
    }
    TRasterRequest request;
    TGlyphKey key;
    if (rendered) {
        const double angle = (m.escapement + m.orientation) * M_PI / 180.0;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const double k = m.syntheticItalic ? kItalicSlant : 0;
        request.emPixels = m.pixelEm;
        request.xx = c * m.xScale;
        request.xy = c * k - s;
        request.yx = s * m.xScale;
        request.yy = s * k + c;
        request.bold = m.syntheticBold;
        request.antialias = m.render.antialias;
        request.hinting = m.render.hinting;
        request.hintStyle = m.render.hintStyle;
        request.autohint = m.render.autohint;
        // Sub-pixel glyphs where the face's settings ask for them, on a
        // raster target in colour, for upright text only.
        const bool upright = std::abs(request.yx) < 1e-9 && request.xx > 0 && request.yy > 0;
        if (request.antialias && m.render.rgba >= 1 && m.render.rgba <= 4 && upright &&
            colourTarget(engine)) {
            request.subpixel = m.render.rgba;
            request.lcdFilter = m.render.lcdFilter;
        }
        key.face = m.face;
        key.em64 = qint32(std::llround(m.pixelEm * 64));
        key.matrix[0] = qint32(std::lround(request.xx * 4096));
        key.matrix[1] = qint32(std::lround(request.xy * 4096));
        key.matrix[2] = qint32(std::lround(request.yx * 4096));
        key.matrix[3] = qint32(std::lround(request.yy * 4096));
        key.mode = quint16((request.bold ? 1 : 0) | (request.antialias ? 2 : 0) | (request.hinting ? 4 : 0) |
                           (request.autohint ? 8 : 0) | (request.hintStyle << 4) | (request.subpixel << 6) |
                           ((request.lcdFilter + 1) << 9));
        key.colour = color.rgba();
    }

    double underlineCentre = 0;
    double underlineThickness = 1;
    double strikeTop = 0;
    double strikeThickness = 1;
    if (face) {
        underlineThickness = std::max(1.0, std::round(face->underlineThickness() * sy));
        underlineCentre = -face->underlinePosition() * sy;
        strikeThickness = std::max(1.0, std::round(face->strikeOutThickness() * sy));
        strikeTop = -face->strikeOutPosition() * sy;
    }
    TGlyphCache &cache = TFaceRegistry::instance().glyphCache();

    for (size_t i = 0; i < layout->lines().size(); ++i) {
        const TLayoutLine &line = layout->lines()[i];
        const double top = double(i) * lineHeight;
        const double baseline = top + m.ascent;
        if (canvas.opaqueText()) {
            painter->setTransform(block);
            painter->fillRect(QRectF(0, top, std::ceil(line.width - 1e-6), lineHeight), canvas.brushColor());
        }
        if (!face || !face->isValid())
            continue;
        if (rendered) {
            painter->setTransform(QTransform());
            // Sub-pixel glyphs are drawn in two steps each, in order, so
            // that glyphs which overlap blend as drawn one over the other.
            const QPainter::CompositionMode before = painter->compositionMode();
            QPainter::CompositionMode now = before;
            const auto use = [&](QPainter::CompositionMode mode) {
                if (mode != now)
                    painter->setCompositionMode(mode);
                now = mode;
            };
            for (const TShapedGlyph &g : line.glyphs) {
                const QPointF pen = block.map(QPointF(g.x, baseline - g.y));
                // Antialiased glyphs stand at quarter pixels, monochrome ones
                // on whole pixels.
                const int steps = request.antialias ? 4 : 1;
                const double qx = std::round(pen.x() * steps);
                const double qy = std::round(pen.y() * steps);
                const int px = int(std::floor(qx / steps));
                const int py = int(std::floor(qy / steps));
                key.glyph = g.glyph;
                key.quarterX = quint8(int(qx) - px * steps);
                key.quarterY = quint8(int(qy) - py * steps);
                request.dx = double(key.quarterX) / steps;
                request.dy = -double(key.quarterY) / steps;
                const TCachedGlyph &glyph = cache.glyph(*face, key, request);
                const QPoint at = QPoint(px, py) + glyph.offset;
                if (!glyph.mask.isNull()) {
                    use(QPainter::CompositionMode_Multiply);
                    painter->drawImage(at, glyph.mask);
                    if (!glyph.image.isNull()) {
                        use(QPainter::CompositionMode_Plus);
                        painter->drawImage(at, glyph.image);
                    }
                } else if (!glyph.image.isNull()) {
                    use(before);
                    painter->drawImage(at, glyph.image);
                }
            }
            use(before);
        }
        for (size_t n = rendered ? line.glyphs.size() : 0; n < line.glyphs.size(); ++n) {
            const TShapedGlyph &g = line.glyphs[n];
            if (colourGlyphs) {
                // Printers and scaled painters take colour glyphs as images
                // rendered at the device's resolution, turned and placed as
                // the outline would be.
                TGlyphRaster raster;
                if (face->rasterize(g.glyph, colourRequest, raster) && raster.colour) {
                    painter->setTransform(QTransform::fromScale(1 / deviceScale, 1 / deviceScale) * turn *
                                          QTransform::fromTranslate(g.x, baseline - g.y) * block);
                    painter->drawImage(raster.offset, raster.image);
                    continue;
                }
            }
            const QPainterPath &path = face->glyphPath(g.glyph, m.syntheticBold);
            if (path.isEmpty())
                continue;
            painter->setTransform(glyphScale * turn * QTransform::fromTranslate(g.x, baseline - g.y) * block);
            painter->fillPath(path, color);
        }
        painter->setTransform(block);
        if (m.underline && line.width > 0)
            painter->fillRect(stroke(0, line.width, baseline + underlineCentre, underlineThickness), color);
        for (const auto &[from, to] : line.marks)
            painter->fillRect(stroke(from, to, baseline + underlineCentre, underlineThickness), color);
        if (m.strikeOut && line.width > 0)
            painter->fillRect(QRectF(0, std::round(baseline + strikeTop), line.width, strikeThickness),
                              color);
    }
    painter->restore();
    return layout->height();
}

} // namespace kv
