// SPDX-License-Identifier: MIT
#include "app/elidedlabel.h"

#include <QPainter>
#include <algorithm>

namespace kv {

// Draws one line of text cut to the widget's width. setText stores the whole text and asks for a
// new layout and paint; each paint elides it afresh through shownText, so a resize needs no stored
// state. Shortened bounds what is measured, and its mark comes on top of the length: "abcdef" cut
// at 4 gives "abcd…", five characters.
QString Shortened(const QString &text, int length)
{
    return text.size() > length ? text.left(length) + QStringLiteral("…") : text;
}

TElidedLabel::TElidedLabel(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TElidedLabel::setText(const QString &text)
{
    m_text = text;
    setToolTip(Shortened(text, kShownLength));
    setAccessibleName(Shortened(text, kShownLength));
    updateGeometry();
    update();
}

QString TElidedLabel::shownText() const
{
    // Elide a bounded piece: measuring 10,000 characters for every paint
    // gains nothing when the widest screen shows a few hundred.
    return fontMetrics().elidedText(Shortened(m_text, kShownLength * 2), Qt::ElideMiddle, width());
}

QSize TElidedLabel::sizeHint() const
{
    const int width = fontMetrics().horizontalAdvance(Shortened(m_text, kShownLength));
    return QSize(std::min(width + 2, kMaxHintWidth), fontMetrics().height() + 2);
}

QSize TElidedLabel::minimumSizeHint() const
{
    // A short text asks for less than the doubled "M…M", since its own hint is then the smaller of
    // the two.
    return QSize(std::min(sizeHint().width(), fontMetrics().horizontalAdvance(QStringLiteral("M…M")) * 2),
                 fontMetrics().height() + 2);
}

void TElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

} // namespace kv
