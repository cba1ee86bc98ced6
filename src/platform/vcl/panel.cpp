// SPDX-License-Identifier: MIT
#include "platform/vcl/panel.h"

#include "platform/vcl/accessiblepane.h"

#include <QPainter>

namespace kv {

// Draws an opaque box with a bevel and centred text, and lays out its aligned children again on
// each resize. The bevel setters store their value and let updateFrame pass both fields to QFrame;
// a new caption only needs a repaint.
TPanel::TPanel(QWidget *parent) : THintControl<QFrame>(parent)
{
    AccessibleAsPane<TPanel>();
    // A panel is opaque in its colour: one that lies over other controls
    // covers them.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    // Applies the member defaults, raised and 1 wide, since a QFrame starts without a frame.
    updateFrame();
}

TPanel::~TPanel() = default;

void TPanel::SetAlign(TAlign align)
{
    SetControlAlign(this, align);
}

TAlign TPanel::Align() const
{
    return ControlAlign(this);
}

void TPanel::SetBevelOuter(TPanelBevel bevel)
{
    m_bevel = bevel;
    updateFrame();
}

TPanelBevel TPanel::BevelOuter() const
{
    return m_bevel;
}

void TPanel::SetBevelWidth(int width)
{
    // Zero and negative widths become 1; only bvNone removes the bevel.
    m_bevelWidth = qMax(1, width);
    updateFrame();
}

int TPanel::BevelWidth() const
{
    return m_bevelWidth;
}

void TPanel::SetCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

QString TPanel::Caption() const
{
    return m_caption;
}

void TPanel::updateFrame()
{
    switch (m_bevel) {
    case TPanelBevel::bvNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    case TPanelBevel::bvLowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case TPanelBevel::bvRaised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
    // Under bvNone the width has no effect, as QFrame then reserves no frame.
    setLineWidth(m_bevelWidth);
}

void TPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // contentsRect() leaves out the frame: a panel 100 wide with bevel width 2 centres its caption
    // in 96.
    painter.drawText(contentsRect(), Qt::AlignCenter, m_caption);
}

void TPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    AlignChildren(this);
}

} // namespace kv
