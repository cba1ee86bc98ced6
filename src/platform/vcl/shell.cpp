// SPDX-License-Identifier: MIT
#include "platform/vcl/shell.h"

#include <QDesktopServices>
#include <utility>

namespace kv {

namespace {

// Holds the one opener that ShellOpen asks first; while it is empty, addresses go to the desktop.
// Being a local static, it is built on first use.
UrlOpener &openerSlot()
{
    static UrlOpener opener;
    return opener;
}

} // namespace

void ShellOpen(const QUrl &url)
{
    if (const UrlOpener &opener = openerSlot()) {
        opener(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

UrlOpener SetUrlOpener(UrlOpener opener)
{
    return std::exchange(openerSlot(), std::move(opener));
}

} // namespace kv
