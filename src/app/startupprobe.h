// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kv {

// For start-up measurements: when the environment variable KV_READY_REPORT
// is set, one line goes to standard error once the first paint of `painted`
// is done,
//   kv-ready seconds=<since the process started> cpu=<user + system seconds>
//            rss-kib=<resident> <extra()>
// and with KV_READY_REPORT=quit the application then quits. Without the
// variable nothing is installed.
void ReportReadyAfterFirstPaint(QWidget *painted, std::function<QString()> extra = {});

// Seconds since the kernel started this process (to 10 ms); -1 if unknown.
double SecondsSinceProcessStart();

} // namespace kv
