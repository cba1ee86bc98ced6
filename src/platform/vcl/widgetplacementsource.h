// SPDX-License-Identifier: MIT
#pragma once

#include "platform/profile/placementsource.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace kv {

// The placement of a top-level QWidget for the form storage.
//
// The normal rectangle is the window's normal (restored) frame rectangle in
// screen pixels: normalGeometry() widened by the frame the window system
// draws. The minimised and maximised positions are -1: no window system
// here keeps them. Flags and show command come from windowState().
//
// Restoring moves the frame to the saved position (the window system may
// refuse; Wayland does) and sizes the client area to the saved frame less the
// frame. A window that is not mapped yet has no known frame, so its size is
// corrected once the window system reports the frame after the first show.
class WidgetPlacementSource final : public QObject, public PlacementSource
{
    Q_OBJECT

public:
    explicit WidgetPlacementSource(QWidget *window, bool isMainWindow = true);

    QString className() const override;
    WindowPlacement placement() const override;
    void setPlacement(const WindowPlacement &placement) override;
    QRect bounds() const override;
    bool isVisible() const override;
    bool isMainWindow() const override;
    bool applicationMinimised() const override;
    QSize screenSize() const override;
    int pixelsPerInch() const override;
    void setWindowState(StoredWindowState state) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frameMargins() const;

    QPointer<QWidget> m_window;
    bool m_isMainWindow;
    std::optional<QRect> m_pendingFrame;
};

} // namespace kv
