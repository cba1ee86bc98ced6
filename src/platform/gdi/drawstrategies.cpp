// SPDX-License-Identifier: MIT
#include "platform/gdi/drawstrategies.h"

#include "platform/gdi/face.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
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

// Whether the painter draws into pixels of red, green and blue channels (an
// image or pixmap in colour, a window's backing store), each of which can
// be blended on its own.
bool colourTarget(const QPaintEngine &engine)
{
    const QPaintDevice *device = engine.paintDevice();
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

// A horizontal stroke along a line, y given as its centre, its top on a
// whole pixel of a device of this many pixels to one of the line's.
QRectF stroke(double from, double to, double centre, double thickness, double ratio)
{
    const double top = std::round((centre - thickness / 2) * ratio) / ratio;
    return QRectF(from, top, to - from, thickness);
}

} // namespace

std::optional<QTransform> DeviceScale(const QPainter &painter)
{
    bool invertible = false;
    QTransform scale = painter.worldTransform().inverted(&invertible) * painter.deviceTransform();
    if (!invertible || scale.type() > QTransform::TxScale)
        return std::nullopt;
    const double ratio = scale.m11();
    if (!(ratio > 0) || std::abs(scale.m22() - ratio) > 1e-9)
        return std::nullopt;
    if (std::abs(ratio - 1) < 1e-9)
        scale = QTransform::fromTranslate(scale.dx(), scale.dy());
    return scale;
}

double DeviceRatio(const QPainter &painter)
{
    const std::optional<QTransform> scale = DeviceScale(painter);
    return scale ? scale->m11() : 1.0;
}

TRenderedGlyphs::TRenderedGlyphs(const TTextFrame &frame, const QPaintEngine &engine,
                                 const QTransform &toDevice)
    : m_frame(frame), m_cache(TFaceRegistry::instance().glyphCache())
{
    const double ratio = toDevice.m11();
    const TMappedFont &m = frame.font;
    const double angle = (m.escapement + m.orientation) * M_PI / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double k = m.syntheticItalic ? kItalicSlant : 0;
    // The em in the device's pixels, and the face's settings there (a rule
    // of the configuration for small sizes asks the device's size).
    const double deviceEm = m.pixelEm * ratio;
    const TRenderSettings render = ratio == 1 ? m.render : RenderSettingsFor(m, deviceEm);
    m_toDevice = frame.block * toDevice;
    m_fromDevice = toDevice.inverted();
    TRasterRequest &request = m_request;
    request.emPixels = deviceEm;
    request.xx = c * m.xScale;
    request.xy = c * k - s;
    request.yx = s * m.xScale;
    request.yy = s * k + c;
    request.bold = m.syntheticBold;
    request.antialias = render.antialias;
    request.hinting = render.hinting;
    request.hintStyle = render.hintStyle;
    request.autohint = render.autohint;
    // A baseline along the device's rows stands on a whole device pixel, as
    // the desktop's text does, at every ratio.
    m_horizontal = std::abs(request.yx) < 1e-9;
    // Sub-pixel glyphs where the face's settings ask for them, on a raster
    // target in colour, for upright text only.
    const bool upright = m_horizontal && request.xx > 0 && request.yy > 0;
    if (request.antialias && render.rgba >= 1 && render.rgba <= 4 && upright && colourTarget(engine)) {
        request.subpixel = render.rgba;
        request.lcdFilter = render.lcdFilter;
    }
    m_key.face = m.face;
    // The em in the device's pixels: a glyph rendered for a ratio of 2 is
    // never taken for one of the same font at 1.
    m_key.em64 = qint32(std::llround(deviceEm * 64));
    m_key.matrix[0] = qint32(std::lround(request.xx * 4096));
    m_key.matrix[1] = qint32(std::lround(request.xy * 4096));
    m_key.matrix[2] = qint32(std::lround(request.yx * 4096));
    m_key.matrix[3] = qint32(std::lround(request.yy * 4096));
    m_key.mode = quint16((request.bold ? 1 : 0) | (request.antialias ? 2 : 0) | (request.hinting ? 4 : 0) |
                         (request.autohint ? 8 : 0) | (request.hintStyle << 4) | (request.subpixel << 6) |
                         ((request.lcdFilter + 1) << 9));
    m_key.colour = frame.colour.rgba();
}

void TRenderedGlyphs::drawLine(const TLayoutLine &line, double baseline)
{
    QPainter &painter = m_frame.painter;
    painter.setTransform(m_fromDevice);
    // Sub-pixel glyphs are drawn in two steps each, in order, so that
    // glyphs which overlap blend as drawn one over the other.
    const QPainter::CompositionMode before = painter.compositionMode();
    QPainter::CompositionMode now = before;
    const auto use = [&](QPainter::CompositionMode mode) {
        if (mode != now)
            painter.setCompositionMode(mode);
        now = mode;
    };
    // Antialiased glyphs stand at quarter pixels, monochrome ones on whole
    // pixels.
    const int steps = m_request.antialias ? 4 : 1;
    for (const TShapedGlyph &g : line.glyphs) {
        const QPointF pen = m_toDevice.map(QPointF(g.x, baseline - g.y));
        const double qx = std::round(pen.x() * steps);
        const double qy = m_horizontal ? std::round(pen.y()) * steps : std::round(pen.y() * steps);
        const int px = int(std::floor(qx / steps));
        const int py = int(std::floor(qy / steps));
        m_key.glyph = g.glyph;
        m_key.quarterX = quint8(int(qx) - px * steps);
        m_key.quarterY = quint8(int(qy) - py * steps);
        m_request.dx = double(m_key.quarterX) / steps;
        m_request.dy = -double(m_key.quarterY) / steps;
        const TCachedGlyph &glyph = m_cache.glyph(m_frame.face, m_key, m_request);
        const QPoint at = QPoint(px, py) + glyph.offset;
        if (!glyph.mask.isNull()) {
            use(QPainter::CompositionMode_Multiply);
            painter.drawImage(at, glyph.mask);
            if (!glyph.image.isNull()) {
                use(QPainter::CompositionMode_Plus);
                painter.drawImage(at, glyph.image);
            }
        } else if (!glyph.image.isNull()) {
            use(before);
            painter.drawImage(at, glyph.image);
        }
    }
    use(before);
}

TGlyphOutlines::TGlyphOutlines(const TTextFrame &frame) : m_frame(frame)
{
    const TMappedFont &m = frame.font;
    const double sx = m.unitScale * m.xScale;
    const double sy = m.unitScale;
    m_glyphScale = QTransform(sx, 0, m.syntheticItalic ? kItalicSlant * sy : 0, -sy, 0, 0);
    m_turn = QTransform().rotate(-m.orientation);
    QPainter &painter = frame.painter;
    const QPaintEngine *engine = painter.paintEngine();
    bool invertible = false;
    const QTransform fromWorld = painter.worldTransform().inverted(&invertible);
    m_onDeviceDots = engine && engine->type() == QPaintEngine::Pdf && painter.device() &&
                     painter.device()->logicalDpiX() >= 300 && painter.device()->logicalDpiY() >= 300 &&
                     invertible;
    if (m_onDeviceDots)
        m_toDevice = fromWorld * painter.combinedTransform();
}

QTransform TGlyphOutlines::glyphTransform(const TShapedGlyph &g, double baseline) const
{
    return m_glyphScale * m_turn * QTransform::fromTranslate(g.x, baseline - g.y) * m_frame.block;
}

void TGlyphOutlines::drawLine(const TLayoutLine &line, double baseline) const
{
    if (!m_onDeviceDots) {
        for (const TShapedGlyph &g : line.glyphs)
            drawGlyph(g, baseline);
        return;
    }
    // The outlines that fill by winding share one fill (glyphs that
    // overlap are covered once, as when filled one by one in an opaque
    // colour); one that fills even-odd is filled on its own. All in the
    // device's dots.
    QPainter &painter = m_frame.painter;
    painter.save();
    painter.setViewTransformEnabled(false);
    painter.setWorldTransform(QTransform());
    QPainterPath shared;
    shared.setFillRule(Qt::WindingFill);
    const auto dot = [](const QPointF &p) { return QPointF(std::round(p.x()), std::round(p.y())); };
    for (const TShapedGlyph &g : line.glyphs) {
        const QPainterPath &path = m_frame.face.glyphPath(g.glyph, m_frame.font.syntheticBold);
        const QTransform toDevice = glyphTransform(g, baseline) * m_toDevice;
        QPainterPath own;
        const bool alone = path.fillRule() == Qt::OddEvenFill;
        QPainterPath &dots = alone ? own : shared;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                dots.moveTo(dot(toDevice.map(QPointF(e.x, e.y))));
                break;
            case QPainterPath::LineToElement:
                dots.lineTo(dot(toDevice.map(QPointF(e.x, e.y))));
                break;
            case QPainterPath::CurveToElement: {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element to = path.elementAt(i + 2);
                dots.cubicTo(dot(toDevice.map(QPointF(e.x, e.y))), dot(toDevice.map(QPointF(c2.x, c2.y))),
                             dot(toDevice.map(QPointF(to.x, to.y))));
                i += 2;
                break;
            }
            case QPainterPath::CurveToDataElement:
                break;
            }
        }
        if (alone && !own.isEmpty()) {
            own.setFillRule(Qt::OddEvenFill);
            painter.fillPath(own, m_frame.colour);
        }
    }
    if (!shared.isEmpty())
        painter.fillPath(shared, m_frame.colour);
    painter.restore();
}

void TGlyphOutlines::drawGlyph(const TShapedGlyph &g, double baseline) const
{
    const QPainterPath &path = m_frame.face.glyphPath(g.glyph, m_frame.font.syntheticBold);
    if (path.isEmpty())
        return;
    m_frame.painter.setTransform(glyphTransform(g, baseline));
    m_frame.painter.fillPath(path, m_frame.colour);
}

TColourGlyphImages::TColourGlyphImages(const TTextFrame &frame) : m_frame(frame), m_outlines(frame)
{
    const TMappedFont &m = frame.font;
    m_deviceScale =
        std::clamp(std::sqrt(std::abs(frame.painter.combinedTransform().determinant())), 1.0, 8.0);
    m_request.emPixels = m.pixelEm * m_deviceScale;
    m_request.xx = m.xScale;
    m_request.xy = m.syntheticItalic ? kItalicSlant : 0;
    m_request.bold = m.syntheticBold;
    m_request.hinting = false;
}

void TColourGlyphImages::drawLine(const TLayoutLine &line, double baseline) const
{
    const QTransform deviceScale = QTransform::fromScale(1 / m_deviceScale, 1 / m_deviceScale);
    const QTransform turn = QTransform().rotate(-m_frame.font.orientation);
    for (const TShapedGlyph &g : line.glyphs) {
        TGlyphRaster raster;
        if (m_frame.face.rasterize(g.glyph, m_request, raster) && raster.colour) {
            m_frame.painter.setTransform(deviceScale * turn * QTransform::fromTranslate(g.x, baseline - g.y) *
                                         m_frame.block);
            m_frame.painter.drawImage(raster.offset, raster.image);
        } else {
            m_outlines.drawGlyph(g, baseline);
        }
    }
}

TGlyphStrategy PickGlyphStrategy(const TTextFrame &frame)
{
    const QPaintEngine *engine = frame.painter.paintEngine();
    if (!frame.font.bitmap && engine && engine->type() == QPaintEngine::Raster &&
        frame.painter.worldTransform().type() <= QTransform::TxTranslate) {
        // Glyphs larger than the rasterizer renders are filled as outlines.
        const std::optional<QTransform> toDevice = DeviceScale(frame.painter);
        if (toDevice && frame.font.pixelEm * toDevice->m11() <= kLargestRasterEm)
            return TGlyphStrategy(std::in_place_type<TRenderedGlyphs>, frame, *engine, *toDevice);
    }
    if (!frame.font.bitmap && frame.face.hasColourGlyphs())
        return TGlyphStrategy(std::in_place_type<TColourGlyphImages>, frame);
    return TGlyphStrategy(std::in_place_type<TGlyphOutlines>, frame);
}

TDecorations::TDecorations(const TTextFrame &frame) : m_frame(frame)
{
    // Whole pixels of the device where it has more than the layout (a
    // device pixel ratio of 1.25, 2, ...), so that a line is as sharp as
    // the glyphs; at least as many as a pixel of the layout holds whole.
    m_ratio = std::clamp(DeviceRatio(frame.painter), 1.0, 8.0);
    const double sy = frame.font.unitScale * m_ratio;
    const double thinnest = std::floor(m_ratio);
    m_underlineThickness = std::max(thinnest, std::round(frame.face.underlineThickness() * sy)) / m_ratio;
    m_underlineCentre = -frame.face.underlinePosition() * frame.font.unitScale;
    m_strikeThickness = std::max(thinnest, std::round(frame.face.strikeOutThickness() * sy)) / m_ratio;
    m_strikeTop = -frame.face.strikeOutPosition() * frame.font.unitScale;
}

void TDecorations::drawLine(const TLayoutLine &line, double baseline) const
{
    QPainter &painter = m_frame.painter;
    const TMappedFont &m = m_frame.font;
    painter.setTransform(m_frame.block);
    if (m.underline && line.width > 0)
        painter.fillRect(stroke(0, line.width, baseline + m_underlineCentre, m_underlineThickness, m_ratio),
                         m_frame.colour);
    for (const auto &[from, to] : line.marks)
        painter.fillRect(stroke(from, to, baseline + m_underlineCentre, m_underlineThickness, m_ratio),
                         m_frame.colour);
    if (m.strikeOut && line.width > 0)
        painter.fillRect(QRectF(0, std::round((baseline + m_strikeTop) * m_ratio) / m_ratio, line.width,
                                m_strikeThickness),
                         m_frame.colour);
}

} // namespace kv
