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
    // The picture: always the program's own (an SVG file or ":/" path), never
    // the icon theme's. Its ink (the colour #2e3436 in the file) is drawn in
    // the palette's button text colour, its blue and red (#204a87, #a40000)
    // lighter where the face is dark, so that it reads on light and dark faces,
    // up and down. Returns false when the file holds no picture.
    bool SetGlyph(const QString &resource);
    // The colour the button's face is drawn in: the palette's button colour,
    // or while a toggle is down the selection's colour mixed into it.
    QColor FaceColor() const;
    // The down face for a palette.
    static QColor DownFaceColor(const QPalette &palette);
    // What a screen reader calls the button and the key that runs its
    // command ("Strg+P"), where the hint shows both.
    void SetAccessibleCommand(const QString &name, const QString &keyText);
    QString KeyText() const { return m_keyText; }

    TNotifyEvent OnClick;

protected:
    void nextCheckState() override;
    void resizeEvent(QResizeEvent *event) override;
    // A toggle that is down is drawn as clearly as the desktop's own toggle
    // buttons: a face of the selection's colour, framed in it.
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLook();
    QString m_keyText;
    void raiseGroupPartners();
};

} // namespace kv
