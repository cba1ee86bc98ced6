// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace kv {

// The window state that the settings file stores as a show command.
enum class StoredWindowState
{
    Normal,
    Minimized,
    Maximized
};

// A window's placement in the form the settings file stores it.
struct WindowPlacement
{
    // Bit 0: use the minimised position; bit 1: restore to maximised.
    int flags = 0;
    // 0 hidden, 1 normal, 2 minimised, 3 maximised.
    int showCmd = 0;
    // Minimised and maximised positions; -1 where the window system keeps none.
    int minX = -1;
    int minY = -1;
    int maxX = -1;
    int maxY = -1;
    // Normal (restored) frame rectangle in screen pixels; right and bottom
    // lie just outside it (right = left + width).
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Whether the settings file gave each edge of the normal rectangle. An
    // edge it did not give (a missing or malformed word) stays the window's
    // own, which for a window the window system places is known only once
    // it is shown; the edge above holds the storage's guess of it meanwhile.
    bool leftGiven = true;
    bool topGiven = true;
    bool rightGiven = true;
    bool bottomGiven = true;
};

// What the form storage needs of the window whose placement it keeps.
class PlacementSource
{
public:
    virtual ~PlacementSource() = default;

    // The class name of the window, the storage's section by default.
    virtual QString className() const = 0;
    virtual WindowPlacement placement() const = 0;
    // Sets the normal rectangle (position where the window system allows it).
    virtual void setPlacement(const WindowPlacement &placement) = 0;
    // The window's current frame rectangle (left, top, width, height).
    virtual QRect bounds() const = 0;
    virtual bool isVisible() const = 0;
    // Whether the window is the application's main window and the application
    // as a whole is minimised.
    virtual bool isMainWindow() const = 0;
    virtual bool applicationMinimised() const = 0;
    virtual QSize screenSize() const = 0;
    virtual int pixelsPerInch() const = 0;
    virtual void setWindowState(StoredWindowState state) = 0;

protected:
    PlacementSource() = default;
    PlacementSource(const PlacementSource &) = default;
    PlacementSource &operator=(const PlacementSource &) = default;
};

} // namespace kv
