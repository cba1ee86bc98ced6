// SPDX-License-Identifier: MIT
#include "platform/vcl/speedbutton.h"

#include <QIcon>

namespace kv {

TSpeedButton::TSpeedButton(QWidget *parent) : THintControl<QToolButton>(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, [this] {
        InvokeHandler([this] {
            if (OnClick)
                OnClick(this);
        });
    });
}

TSpeedButton::~TSpeedButton() = default;

bool TSpeedButton::Down() const
{
    return isChecked();
}

void TSpeedButton::SetDown(bool down)
{
    if (down == isChecked())
        return;
    setChecked(down);
    if (down)
        raiseGroupPartners();
}

void TSpeedButton::SetCaption(const QString &caption)
{
    setText(caption);
    updateLook();
}

QString TSpeedButton::Caption() const
{
    return text();
}

bool TSpeedButton::SetGlyph(const QString &themeIconName, const QString &fallbackResource)
{
    QIcon glyph;
    if (!themeIconName.isEmpty())
        glyph = QIcon::fromTheme(themeIconName);
    if (glyph.isNull() && !fallbackResource.isEmpty()) {
        glyph = QIcon(fallbackResource);
        // QIcon of a missing file is not null but has no sizes.
        if (glyph.availableSizes().isEmpty() && glyph.pixmap(16, 16).isNull())
            glyph = QIcon();
    }
    setIcon(glyph);
    updateLook();
    return !glyph.isNull();
}

void TSpeedButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    updateLook();
}

void TSpeedButton::updateLook()
{
    if (icon().isNull()) {
        setToolButtonStyle(Qt::ToolButtonTextOnly);
        return;
    }
    setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    const int side = qMax(8, qMin(width(), height()) - 8);
    setIconSize(QSize(side, side));
}

void TSpeedButton::nextCheckState()
{
    // Runs for a user's click only, before clicked() is emitted.
    if (GroupIndex == 0) {
        setChecked(false);
        return;
    }
    if (isChecked()) {
        if (AllowAllUp)
            setChecked(false);
        return;
    }
    setChecked(true);
    raiseGroupPartners();
}

void TSpeedButton::raiseGroupPartners()
{
    if (GroupIndex == 0 || !parentWidget())
        return;
    const auto partners = parentWidget()->findChildren<TSpeedButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (TSpeedButton *other : partners)
        if (other != this && other->GroupIndex == GroupIndex)
            other->setChecked(false);
}

} // namespace kv
