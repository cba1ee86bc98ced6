// SPDX-License-Identifier: MIT
#pragma once

#include "platform/system/scopedhook.h"

#include <QUrl>
#include <functional>

namespace kv {

// Opens an address with the desktop's handler for it (the browser, the mail
// program), through xdg-open. The outcome is not reported.
void ShellOpen(const QUrl &url);

// Replaces the desktop's handler (tests), so that nothing opens. Returns the
// previous opener; an empty opener means the desktop's handler.
using UrlOpener = std::function<void(const QUrl &url)>;
UrlOpener SetUrlOpener(UrlOpener opener);
using ScopedUrlOpener = TScopedHook<UrlOpener, &SetUrlOpener>;

} // namespace kv
