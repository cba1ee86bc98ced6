// SPDX-License-Identifier: MIT
#include "app/waterfall.h"

#include "app/facesample.h"
#include "platform/gdi/fonthandle.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace kv {

namespace {

// Lays out and paints one text at a fixed ladder of pixel sizes. setSample() makes a font for each
// size, measure() turns the fonts into bands, and lineRect(), sizeHint() and paintEvent() read the
// stored result. Fonts, tops and heights share the index of sizes(), so a change of fonts must be
// followed by measure() before the next paint. Until a first sample is set there are no bands, and
// the hinted height is 0.
constexpr int kGap = 6;
// A line of a long sample at 72 pixels is not drawn beyond this.
constexpr int kMaxWidth = 8000;

} // namespace

TWaterfall::TWaterfall(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
}

TWaterfall::~TWaterfall() = default;

const std::vector<int> &TWaterfall::sizes()
{
    static const std::vector<int> values = {8, 9, 10, 11, 12, 14, 16, 18, 24, 36, 48, 72};
    return values;
}

void TWaterfall::setSample(FontMaker maker, const QString &text)
{
    m_text = text;
    m_fonts.clear();
    // A missing maker or a null font still takes its slot, which keeps the indexes in step; that
    // size shows its label without a sample.
    for (int size : sizes())
        m_fonts.push_back(maker ? maker(size) : nullptr);
    measure();
    updateGeometry();
    update();
}

// Measured with the largest size, so that all rows share one column and their samples start at the
// same x.
int TWaterfall::labelWidth() const
{
    return fontMetrics().horizontalAdvance(QCoreApplication::translate("kv::TFamilyPage", "%1 px").arg(72)) +
           12;
}

void TWaterfall::measure()
{
    m_tops.clear();
    m_heights.clear();
    int y = kGap;
    m_width = 0;
    for (const auto &font : m_fonts) {
        const QSize size = font ? FaceLineSize(*font, m_text) : QSize(0, fontMetrics().height());
        // The band must hold the drawn sample, the font's own height and the label. With a first
        // height of 20, the next top is 6 + 20 + 6 = 32.
        const int height = std::max({size.height(), font ? font->height() : 0, fontMetrics().height()});
        m_tops.push_back(y);
        m_heights.push_back(height);
        m_width = std::max(m_width, size.width());
        y += height + kGap;
    }
}

QRect TWaterfall::lineRect(int sizeIndex) const
{
    if (sizeIndex < 0 || size_t(sizeIndex) >= m_tops.size())
        return {};
    return QRect(0, m_tops[size_t(sizeIndex)], width(), m_heights[size_t(sizeIndex)]);
}

QSize TWaterfall::sizeHint() const
{
    const int height = m_tops.empty() ? 0 : m_tops.back() + m_heights.back() + kGap;
    // The two gaps are the one before the sample, as in paintEvent(), and one to its right. The
    // cap limits the hint alone; m_width keeps the full measure.
    return QSize(labelWidth() + std::min(m_width, kMaxWidth) + 2 * kGap, height);
}

void TWaterfall::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int label = labelWidth();
    const QColor text = palette().color(QPalette::Text);
    const QColor dim = palette().color(QPalette::PlaceholderText);
    for (size_t i = 0; i < m_fonts.size(); ++i) {
        const QRect band(0, m_tops[i], width(), m_heights[i]);
        // Bands outside the exposed area are skipped, which saves drawing the large sizes while
        // scrolling.
        if (!band.intersects(event->rect()))
            continue;
        painter.setPen(dim);
        painter.drawText(QRect(kGap, band.top(), label - kGap, band.height()),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QCoreApplication::translate("kv::TFamilyPage", "%1 px").arg(sizes()[i]));
        if (m_fonts[i])
            DrawFaceLine(painter, band.adjusted(label + kGap, 0, 0, 0), label + kGap, *m_fonts[i], m_text,
                         text);
    }
}

} // namespace kv
