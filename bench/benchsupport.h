// SPDX-License-Identifier: MIT
#pragma once

// Figures of this process for the benchmarks, and their arithmetic.

#include <QElapsedTimer>
#include <vector>

// Resident memory now (VmRSS), in MiB; -1 when it cannot be read.
double residentMiB();
// Peak resident memory so far (getrusage), in MiB.
double peakResidentMiB();

// The middle of the values (the upper one of the two middles), 0 for none.
double median(std::vector<double> values);
// Milliseconds since the timer started.
double msSince(const QElapsedTimer &timer);
// Keeps this process on the core it runs on now, so that one run's figures
// are one core's.
void stayOnThisCore();
