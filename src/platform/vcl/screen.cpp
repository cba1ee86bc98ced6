// SPDX-License-Identifier: MIT
#include "platform/vcl/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace kv {

namespace {

// Asks Qt for the primary screen afresh on each call and falls back to fixed numbers without a
// QGuiApplication or a screen.
QScreen *primaryScreen()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::primaryScreen();
}

} // namespace

int TScreen::PixelsPerInch() const
{
    const QScreen *screen = primaryScreen();
    if (!screen)
        return 96;
    // Rounds before the test: 95.6 gives 96, while 0.3 gives 0 and falls back to 96.
    const int dpi = int(std::lround(screen->logicalDotsPerInch()));
    return dpi > 0 ? dpi : 96;
}

int TScreen::Width() const
{
    const QScreen *screen = primaryScreen();
    return screen ? screen->geometry().width() : 1024;
}

int TScreen::Height() const
{
    const QScreen *screen = primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

TScreen *Screen()
{
    static TScreen screen;
    return &screen;
}

} // namespace kv
