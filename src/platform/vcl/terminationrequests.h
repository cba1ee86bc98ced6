// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <memory>

namespace kv {

// Turns the ways a desktop ends a program into one request on the event
// loop: SIGTERM (shutdown, logout, `kill`), SIGHUP (the terminal closed),
// SIGINT (Ctrl+C in that terminal) and the session manager's request to
// save before the session ends.
//
// The signal handler only writes the signal's number into a pipe of its own
// (a self-pipe); the event loop reads it through a socket notifier and emits
// Requested there, outside the handler. Each handler runs once: a second
// signal of a kind while the first is still being handled (a second Ctrl+C)
// ends the program the system's way.
class TerminationRequests final : public QObject
{
    Q_OBJECT

public:
    explicit TerminationRequests(QObject *parent = nullptr);
    ~TerminationRequests() override;
    TerminationRequests(const TerminationRequests &) = delete;
    TerminationRequests &operator=(const TerminationRequests &) = delete;

    // Whether the handlers and the pipe are in place.
    bool IsWatching() const { return m_notifier != nullptr; }

Q_SIGNALS:
    // `signal` is SIGTERM, SIGHUP or SIGINT, or 0 for the session manager.
    void Requested(int signal);

private:
    void readPipe();

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace kv
