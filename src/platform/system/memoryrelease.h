// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>
#include <functional>

class QCoreApplication;
class QObject;

namespace kv {

// Gives the memory the process has freed back to the system once the user
// has left it alone for idleMs: glibc keeps freed heap for the next
// allocations, and paging through a large catalogue frees a great deal (the
// faces let go of their tables) among blocks still in use, which it cannot
// hand back by itself. The clock starts at the call and again at every key,
// click and wheel turn; nothing runs while the user works. first runs
// before, to free what can be had again when needed. The watcher belongs
// to the application; deleting it stops it.
QObject *ReleaseFreedMemoryWhenIdle(QCoreApplication &application, int idleMs = 1000,
                                    std::function<void()> first = {});

// Gives freed memory back now.
void ReleaseFreedMemory();

} // namespace kv
