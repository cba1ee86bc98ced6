// SPDX-License-Identifier: MIT
#include "benchsupport.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <sched.h>
#include <sys/resource.h>

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in KiB, so one division gives MiB.
    return usage.ru_maxrss / 1024.0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Four sorted values give index 2, the third.
    return values.empty() ? 0 : values[values.size() / 2];
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void stayOnThisCore()
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    // Pid 0 means the calling thread; threads it starts later inherit this mask.
    sched_setaffinity(0, sizeof(one), &one);
}
