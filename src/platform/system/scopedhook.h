// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

namespace kv {

// Replaces a process-wide hook (a test's stand-in for a dialog, a spooler, a
// fault in the save) for as long as the guard lives, and puts back the one
// before when it goes, also when a failing check leaves the test early. `Set`
// installs a hook and returns the one it replaced.
//
//   const ScopedExceptionSink sink([&](const QString &m) { shown << m; });
template <typename Hook, Hook (*Set)(Hook)> class TScopedHook final
{
public:
    explicit TScopedHook(Hook hook) : m_previous(Set(std::move(hook))) {}
    ~TScopedHook() { Set(std::move(m_previous)); }
    TScopedHook(const TScopedHook &) = delete;
    TScopedHook &operator=(const TScopedHook &) = delete;

private:
    Hook m_previous;
};

} // namespace kv
