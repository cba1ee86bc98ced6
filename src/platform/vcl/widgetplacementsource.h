// SPDX-License-Identifier: MIT
#pragma once

#include "platform/profile/placementsource.h"

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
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
// Restoring makes the saved rectangle the frame's: the frame goes to the
// saved position (the window system may refuse; Wayland does) and the client
// area takes the saved size less the frame. A window that is not mapped yet
// has no known frame, and a window manager may frame it without telling the
// window, so after the first show the frame is looked at until it is known
// (or for at most two seconds) and the window is fitted to it then. The
// window is also moved, as little as needed and never resized, until its
// title bar lies on a screen.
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

    // Whether a restored rectangle still waits for the window's frame.
    bool isFittingPending() const { return m_pendingFrame.has_value(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frameMargins() const;
    void fitPendingFrame();
    void moveToWantedClient();
    void finishFitting();

    QPointer<QWidget> m_window;
    bool m_isMainWindow;
    // The saved frame while the window's frame is not known yet; then the
    // client rectangle that fits it, until the window is there.
    std::optional<QRect> m_pendingFrame;
    std::optional<QRect> m_wantedClient;
    QTimer m_frameWatch;
    int m_frameChecks = 0;
    int m_checksSinceMove = 0;
    int m_moves = 0;
};

// `frame` moved as little as possible so that its title bar, the top
// `titleHeight` pixels, lies wholly on one of `screens` (only its left part
// when it is wider than every screen). The size never changes; a frame whose
// title bar already lies on a screen stays where it is.
QRect PlaceTitleBarOnScreen(const QRect &frame, int titleHeight, const QList<QRect> &screens);

} // namespace kv
