// SPDX-License-Identifier: MIT
#pragma once

#include "platform/profile/placementsource.h"

#include <ostream>

using namespace kv;

// Readable QStrings in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A window for the form storage without a window system.
class FakeWindow final : public PlacementSource
{
public:
    QString className() const override { return QStringLiteral("TMainForm"); }
    WindowPlacement placement() const override { return current; }
    // Only the rectangle goes into current, so placement() keeps returning the other fields as the
    // test set them. The placement as it was passed in, with all its fields, is kept in lastSet.
    void setPlacement(const WindowPlacement &placement) override
    {
        ++setCount;
        lastSet = placement;
        current.left = placement.left;
        current.top = placement.top;
        current.right = placement.right;
        current.bottom = placement.bottom;
    }
    QRect bounds() const override
    {
        // This QRect constructor takes a width and a height, not a second corner: left 100 and
        // right 600 give a width of 500.
        return QRect(current.left, current.top, current.right - current.left, current.bottom - current.top);
    }
    bool isVisible() const override { return visible; }
    bool isMainWindow() const override { return mainWindow; }
    bool applicationMinimised() const override { return appMinimised; }
    QSize screenSize() const override { return screen; }
    int pixelsPerInch() const override { return ppi; }
    // Records the request and counts it, but changes neither current nor visible. A test that
    // needs a window which looks different afterwards must set those fields itself.
    void setWindowState(StoredWindowState newState) override
    {
        state = newState;
        ++stateCount;
    }

    WindowPlacement current{0, 1, -1, -1, -1, -1, 100, 50, 600, 450};
    bool visible = false;
    bool mainWindow = true;
    bool appMinimised = false;
    QSize screen{1024, 768};
    int ppi = 96;
    StoredWindowState state = StoredWindowState::Normal;
    int stateCount = 0;
    int setCount = 0;
    WindowPlacement lastSet;
};
