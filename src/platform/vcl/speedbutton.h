// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/events.h"
#include "platform/vcl/hint.h"

#include <QToolButton>

namespace kv {

// A flat button that takes no focus. With a GroupIndex other than 0 it is a
// toggle: a user's click first flips Down (buttons of the same group in the
// same parent go up; a down button goes up only with AllowAllUp), then
// OnClick runs. Setting Down from code raises nothing.
class TSpeedButton final : public THintControl<QToolButton>
{
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget *parent = nullptr);
    ~TSpeedButton() override;

    int GroupIndex = 0;
    bool AllowAllUp = false;

    bool Down() const;
    void SetDown(bool down);
    void SetCaption(const QString &caption);
    QString Caption() const;
    // The picture: the icon theme's icon of that name, else our own resource
    // (a file or ":/" path). Returns false when neither gave a picture.
    bool SetGlyph(const QString &themeIconName, const QString &fallbackResource);
    // What a screen reader calls the button and the key that runs its
    // command ("Strg+P"), where the hint shows both.
    void SetAccessibleCommand(const QString &name, const QString &keyText);
    QString KeyText() const { return m_keyText; }

    TNotifyEvent OnClick;

protected:
    void nextCheckState() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateLook();
    QString m_keyText;
    void raiseGroupPartners();
};

} // namespace kv
