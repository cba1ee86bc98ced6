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
// (or for at most two seconds) and the window is fitted to it then. Whatever
// the numbers, the rectangle is fitted to the screens before the window
// system sees it: no larger than the screen, moved as little as needed
// until its title bar lies on a screen. An edge the settings file did not
// give is the window's own: where the window system places it, at the size
// it had.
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
    bool isFittingPending() const { return m_pendingPlacement.has_value(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frameMargins() const;
    QRect ownFrame(const QMargins &margins) const;
    void fitPendingFrame();
    void moveToWantedClient();
    void finishFitting();

    QPointer<QWidget> m_window;
    bool m_isMainWindow;
    // The saved placement while the window's frame is not known yet; then
    // the client rectangle that fits it, until the window is there.
    std::optional<WindowPlacement> m_pendingPlacement;
    // The window's size before the restore, the size an edge that the file
    // did not give keeps.
    QSize m_ownSize;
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

// A frame of any numbers made fit for the window system: no larger than the
// screen nearest to it (at least 1 x 1) and moved onto it as
// PlaceTitleBarOnScreen moves; without a screen, kept within a few thousand
// pixels of the origin. Computed in 64 bits.
QRect FitFrameToScreens(qint64 left, qint64 top, qint64 width, qint64 height, int titleHeight,
                        const QList<QRect> &screens);

// The normal rectangle a placement gives, edges the settings file did not
// give taken from `current` (the window's frame now), fitted to `screens`.
// Nothing when its right edge is not right of its left one; a bottom edge
// not below the top keeps the current height.
std::optional<QRect> SavedFrame(const WindowPlacement &placement, const QRect &current, int titleHeight,
                                const QList<QRect> &screens);

} // namespace kv
