// SPDX-License-Identifier: MIT
#include "platform/vcl/terminationrequests.h"
#include "support/eventually.h"

#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

using namespace kv;

namespace {

void (*HandlerOf(int signal))(int)
{
    struct sigaction current = {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

// The signal arrives on the event loop, not in the handler; the handler runs
// once, and the previous one is back when the watcher goes.
TEST(TerminationRequests, EachSignalBecomesOneRequestOnTheEventLoop)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        const auto before = HandlerOf(signal);
        {
            TerminationRequests requests;
            ASSERT_TRUE(requests.IsWatching());
            QSignalSpy spy(&requests, &TerminationRequests::Requested);
            ASSERT_EQ(::raise(signal), 0);
            EXPECT_EQ(spy.count(), 0); // nothing runs inside the handler
            KV_ASSERT_EVENTUALLY_EQ(spy.count(), 1);
            EXPECT_EQ(spy.at(0).at(0).toInt(), signal);
            // A second signal of the kind would end the program the system's way.
            EXPECT_EQ(HandlerOf(signal), SIG_DFL);
        }
        EXPECT_EQ(HandlerOf(signal), before);
    }
}

} // namespace
