// SPDX-License-Identifier: MIT
#include "platform/vcl/terminationrequests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace kv {

namespace {

// Ctrl+C in the terminal that started the program asks to end it as a
// logout does.
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's two ends; -1 while no watcher lives. One watcher per process.
volatile sig_atomic_t g_writeEnd = -1;
int g_readEnd = -1;
struct sigaction g_previous[std::size(kSignals)] = {};

extern "C" void OnTerminationSignal(int signal)
{
    const int savedErrno = errno;
    const int fd = g_writeEnd;
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signal);
        // A full pipe already holds a request; nothing is lost.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

TerminationRequests::TerminationRequests(QObject *parent) : QObject(parent)
{
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Direct: the session manager waits for the answer inside this call.
        connect(
            gui, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { Q_EMIT Requested(0); }, Qt::DirectConnection);
    }
    if (g_readEnd >= 0)
        return; // another watcher has the signals
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    g_readEnd = fds[0];
    g_writeEnd = fds[1];
    m_notifier = std::make_unique<QSocketNotifier>(g_readEnd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readPipe(); });
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction action = {};
        action.sa_handler = OnTerminationSignal;
        sigemptyset(&action.sa_mask);
        // Once: a second signal of the kind takes the system's default action.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        ::sigaction(kSignals[i], &action, &g_previous[i]);
    }
}

TerminationRequests::~TerminationRequests()
{
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    m_notifier.reset();
    const int writeEnd = g_writeEnd;
    g_writeEnd = -1;
    ::close(writeEnd);
    ::close(g_readEnd);
    g_readEnd = -1;
}

void TerminationRequests::readPipe()
{
    unsigned char bytes[16];
    ssize_t count;
    while ((count = ::read(g_readEnd, bytes, sizeof bytes)) > 0 || (count < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < count; ++i)
            Q_EMIT Requested(bytes[i]);
    }
}

} // namespace kv
