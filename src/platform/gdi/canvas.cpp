// SPDX-License-Identifier: MIT
#include "platform/gdi/canvas.h"

#include "platform/gdi/fonthandle.h"

#include <QFontMetrics>
#include <QPainter>

namespace kv {

// Paints filled boxes and interface text through a painter it does not own, and measures text in
// the same QFont; the sample font is only held here, for DrawText.
TCanvas::TCanvas() = default;

TCanvas::TCanvas(QPainter *painter) : m_painter(painter) {}

// Defined here because deleting m_sampleFont needs the complete TFontHandle, which the header only
// forward-declares.
TCanvas::~TCanvas() = default;

void TCanvas::setFont(const QFont &font)
{
    m_font = font;
    // With no sample font selected, DrawText maps m_font instead.
    m_sampleFont.reset();
}

void TCanvas::selectFont(std::unique_ptr<TFontHandle> font)
{
    m_sampleFont = std::move(font);
}

void TCanvas::fillRect(const QRect &rect)
{
    if (m_painter)
        m_painter->fillRect(rect, m_brushColor);
}

void TCanvas::textRect(const QRect &rect, int x, int y, const QString &text)
{
    if (!m_painter)
        return;
    m_painter->save();
    m_painter->setClipRect(rect, Qt::IntersectClip);
    m_painter->fillRect(rect, m_brushColor);
    m_painter->setFont(m_font);
    m_painter->setPen(m_fontColor);
    const QFontMetrics metrics(m_font, m_painter->device());
    // drawText takes the baseline, so a top y of 10 with an ascent of 12 draws at 22.
    m_painter->drawText(QPoint(x, y + metrics.ascent()), text);
    m_painter->restore();
}

int TCanvas::textWidth(const QString &text) const
{
    const QFontMetrics metrics = m_painter ? QFontMetrics(m_font, m_painter->device()) : QFontMetrics(m_font);
    return metrics.horizontalAdvance(text);
}

int TCanvas::textHeight(const QString &text) const
{
    const QFontMetrics metrics = m_painter ? QFontMetrics(m_font, m_painter->device()) : QFontMetrics(m_font);
    // The text's box only decides between 0, as for empty text, and the font's full line height.
    return metrics.boundingRect(text).height() > 0 ? metrics.height() : 0;
}

} // namespace kv
