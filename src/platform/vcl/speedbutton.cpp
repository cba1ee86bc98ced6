// SPDX-License-Identifier: MIT
#include "platform/vcl/speedbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QIcon>
#include <algorithm>

namespace kv {

namespace {

// Only a button of a group stays down: it is a check box to assistive
// technology, the others are push buttons (Qt would call every one a check
// box, since each can be down for a moment).
class SpeedButtonAccessible final : public QAccessibleWidget
{
public:
    explicit SpeedButtonAccessible(TSpeedButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    TSpeedButton *button() const { return static_cast<TSpeedButton *>(widget()); }
    bool isToggle() const { return button()->GroupIndex != 0; }

    // Most buttons show a picture only; their hint names them then. So does
    // a caption without a letter or digit ("...").
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !button()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        const QString caption = CaptionToAccessibleName(button()->text());
        if (std::any_of(caption.cbegin(), caption.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
            return caption;
        return HintToToolTip(button()->Hint()).section(QLatin1Char('\n'), 0, 0).trimmed();
    }
    QAccessible::Role role() const override
    {
        return isToggle() ? QAccessible::CheckBox : QAccessible::Button;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (isToggle()) {
            s.checkable = true;
            s.checked = button()->Down();
        } else {
            s.pressed = button()->isDown();
        }
        return s;
    }
    QStringList actionNames() const override
    {
        return {isToggle() ? QAccessibleActionInterface::toggleAction()
                           : QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString &action) override
    {
        if (action == QAccessibleActionInterface::toggleAction() ||
            action == QAccessibleActionInterface::pressAction())
            button()->click();
    }
    QStringList keyBindingsForAction(const QString &) const override
    {
        if (button()->KeyText().isEmpty())
            return {};
        return {button()->KeyText()};
    }
};

QAccessibleInterface *speedButtonFactory(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<TSpeedButton *>(object))
        return new SpeedButtonAccessible(button);
    return nullptr;
}

} // namespace

TSpeedButton::TSpeedButton(QWidget *parent) : THintControl<QToolButton>(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(speedButtonFactory);
        return true;
    }();
    Q_UNUSED(accessible);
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

void TSpeedButton::SetAccessibleCommand(const QString &name, const QString &keyText)
{
    setAccessibleName(name);
    m_keyText = keyText;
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
