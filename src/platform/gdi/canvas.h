// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <memory>

class QPainter;

namespace kv {

class TFontHandle;

// The drawing surface of a control or a printer page: a painter plus the
// current font, font colour and brush colour. Texts of the user interface
// (headers, row numbers, names) are drawn in the QFont; samples are drawn in
// the sample font selected into the surface by the text engine.
class TCanvas final
{
public:
    TCanvas();
    explicit TCanvas(QPainter *painter);
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    // Null while the control is not painting: measuring still works (on the
    // screen's resolution), drawing does nothing.
    QPainter *painter() const { return m_painter; }
    void setPainter(QPainter *painter) { m_painter = painter; }

    QFont font() const { return m_font; }
    // Also drops the selected sample font.
    void setFont(const QFont &font);
    // The font object takes the sample font over; the one selected before
    // is deleted. DrawText measures and draws in it.
    void selectFont(std::unique_ptr<TFontHandle> font);
    TFontHandle *sampleFont() const { return m_sampleFont.get(); }
    // Whether DrawText paints each line's box in the brush colour first, as
    // text drawn with a solid brush does. On by default.
    bool opaqueText() const { return m_opaqueText; }
    void setOpaqueText(bool opaque) { m_opaqueText = opaque; }
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color) { m_fontColor = color; }
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor &color) { m_brushColor = color; }

    // Fills rect with the brush colour, then draws text from (x, y) in the
    // font and font colour, cut off at the rectangle's edges.
    void textRect(const QRect &rect, int x, int y, const QString &text);
    // Fills rect with the brush colour.
    void fillRect(const QRect &rect);
    // Width of text in the font, in this surface's logical units.
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;

private:
    QPainter *m_painter = nullptr;
    QFont m_font;
    QColor m_fontColor = Qt::black;
    QColor m_brushColor = Qt::white;
    std::unique_ptr<TFontHandle> m_sampleFont;
    bool m_opaqueText = true;
};

} // namespace kv
