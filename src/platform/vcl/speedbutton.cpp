// SPDX-License-Identifier: MIT
#include "platform/vcl/speedbutton.h"

#include "platform/gdi/contrast.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <algorithm>

namespace kv {

namespace {

// Only a button of a group stays down: it is a check box to assistive
// technology, the others are push buttons (Qt would call every one a check
// box, since each can be down for a moment).
class SpeedButtonAccessible final : public QAccessibleWidget
{
public:
    // The role given here is only the base's; role() decides anew at each call, since GroupIndex
    // can change after this object is made.
    explicit SpeedButtonAccessible(TSpeedButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    TSpeedButton *button() const { return static_cast<TSpeedButton *>(widget()); }
    bool isToggle() const { return button()->GroupIndex != 0; }

    // Most buttons show a picture only; their hint names them then. So does
    // a caption without a letter or digit ("...").
    QString text(QAccessible::Text t) const override
    {
        // A name set on the button explicitly wins over caption and hint.
        if (t != QAccessible::Name || !button()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        const QString caption = CaptionToAccessibleName(button()->text());
        if (std::any_of(caption.cbegin(), caption.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
            return caption;
        // Only the first line serves as the name; further lines of the hint are left out.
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
            // Without a group the checked state means nothing lasting, so the momentary press is
            // reported instead.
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
        // Either name is taken for either kind of button. click() goes through nextCheckState()
        // and clicked(), so group rules and OnClick apply as for the mouse, and a disabled button
        // does nothing.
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

// A button's own picture, drawn anew in the colours of the button it is on.
class ButtonPicture final : public QIconEngine
{
public:
    ButtonPicture(QByteArray svg, const TSpeedButton *button) : m_svg(std::move(svg)), m_button(button) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // The picture is coloured and parsed at each painting, so a new palette or a changed Down
        // state shows without a new icon. The icon state is not needed, as FaceColor() already
        // reflects Down.
        QSvgRenderer renderer(coloured(mode));
        renderer.render(painter, QRectF(rect));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // Size 16 x 16 at scale 1.5 gives 24 x 24 pixels; the ratio set below makes them count as
        // 16 x 16 again. The fill is needed because a new pixmap's contents are undefined.
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        {
            // The block ends the painter before the pixmap is changed further and returned.
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), pixmap.size()), mode, state);
        }
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new ButtonPicture(m_svg, m_button); }
    QString key() const override { return QStringLiteral("kvButtonPicture"); }
    bool isNull() override { return m_svg.isEmpty(); }

private:
    QByteArray coloured(QIcon::Mode mode) const
    {
        // A copy of the icon can outlive its button; the guarded pointer is then null and the
        // default palette stands in.
        const QPalette palette = m_button ? m_button->palette() : QPalette();
        const QColor face = m_button ? m_button->FaceColor() : palette.color(QPalette::Button);
        const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        QByteArray svg = m_svg;
        auto replace = [&svg](const char *from, const QColor &to) {
            // Matches the exact text, lower case included: a picture that writes a colour as
            // "#2E3436" or by name keeps it unchanged.
            svg.replace(QByteArray(from), to.name(QColor::HexRgb).toLatin1());
        };
        // This colour is swapped for the palette's button text and so follows the disabled mode.
        // The other two start from their own values, whatever the mode.
        replace("#2e3436", ReadableOn(palette.color(group, QPalette::ButtonText), face, GraphicContrast));
        replace("#204a87", ReadableOn(QColor(0x20, 0x4a, 0x87), face, GraphicContrast));
        replace("#a40000", ReadableOn(QColor(0xa4, 0x00, 0x00), face, GraphicContrast));
        return svg;
    }

    QByteArray m_svg;
    QPointer<const TSpeedButton> m_button;
};

// Null for other objects lets Qt go on to its other factories.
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
    // A click leaves the keyboard focus where it was, in an edit field for instance.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    // Set for ungrouped buttons too, as GroupIndex is a plain field that may be filled in later;
    // nextCheckState() keeps those from staying down.
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // clicked() comes after nextCheckState(), so OnClick already sees the final Down. SetDown()
    // does not emit it and therefore never runs OnClick.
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
    // Letting a button up does not consult AllowAllUp, so code can leave a group with no button
    // down, even where a click could not.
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

bool TSpeedButton::SetGlyph(const QString &resource)
{
    QFile file(resource);
    QByteArray svg;
    if (file.open(QIODevice::ReadOnly))
        svg = file.readAll();
    // A resource that cannot be read or is no valid SVG also removes the earlier picture, and the
    // button falls back to its caption.
    if (svg.isEmpty() || !QSvgRenderer(svg).isValid()) {
        setIcon(QIcon());
        updateLook();
        return false;
    }
    // The icon takes ownership of the engine.
    setIcon(QIcon(new ButtonPicture(svg, this)));
    updateLook();
    return true;
}

QColor TSpeedButton::DownFaceColor(const QPalette &palette)
{
    const QColor face = palette.color(QPalette::Button).toRgb();
    const QColor selection = palette.color(QPalette::Highlight).toRgb();
    // The weights add up to 20, 55 % face and 45 % selection, so the result stays between the two:
    // 240 and 48 give 3072 / 20 = 153.
    auto mix = [](int a, int b) { return (a * 11 + b * 9) / 20; };
    return QColor(mix(face.red(), selection.red()), mix(face.green(), selection.green()),
                  mix(face.blue(), selection.blue()));
}

QColor TSpeedButton::FaceColor() const
{
    return GroupIndex != 0 && Down() ? DownFaceColor(palette()) : palette().color(QPalette::Button);
}

void TSpeedButton::paintEvent(QPaintEvent *event)
{
    // Raised and ungrouped buttons, also while pressed, are left to Qt; only a group's button that
    // is down gets its own look.
    if (GroupIndex == 0 || !Down()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    // The second fill leaves a frame of the selection colour two pixels wide.
    painter.fillRect(rect(), palette().color(QPalette::Highlight));
    painter.fillRect(rect().adjusted(2, 2, -2, -2), DownFaceColor(palette()));
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.state |= QStyle::State_Sunken | QStyle::State_On;
    option.state &= ~QStyle::State_Raised;
    // Changes only this option's copy of the palette; the caption is matched to the mixed face
    // instead of the normal one.
    option.palette.setColor(QPalette::ButtonText, ReadableOn(palette().color(QPalette::ButtonText),
                                                             DownFaceColor(palette()), TextContrast));
    // Draws icon and text alone; the whole tool button would paint its panel over the two fills.
    painter.drawControl(QStyle::CE_ToolButtonLabel, option);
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
    // A button of 25 x 24 gets a 16 pixel picture; below 16 pixels the side stops at 8. It depends
    // on the size, hence the call from resizeEvent().
    const int side = qMax(8, qMin(width(), height()) - 8);
    setIconSize(QSize(side, side));
}

void TSpeedButton::nextCheckState()
{
    // Runs for a user's click only, before clicked() is emitted.
    if (GroupIndex == 0) {
        // Replaces Qt's toggling, which would leave this checkable button down after the click.
        setChecked(false);
        return;
    }
    if (isChecked()) {
        // Without AllowAllUp a click on the button that is down leaves it down, so the user cannot
        // empty the group. clicked() follows either way.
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
    // A group is the buttons with the same GroupIndex directly under one parent; equal numbers
    // under another parent do not affect each other.
    const auto partners = parentWidget()->findChildren<TSpeedButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (TSpeedButton *other : partners)
        if (other != this && other->GroupIndex == GroupIndex)
            other->setChecked(false);
}

} // namespace kv
