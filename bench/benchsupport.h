// SPDX-License-Identifier: MIT
#pragma once

// Figures of this process for the benchmarks.

// Resident memory now (VmRSS), in MiB; -1 when it cannot be read.
double residentMiB();
// Peak resident memory so far (getrusage), in MiB.
double peakResidentMiB();
