// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clocks.h"

#include <ctime>

namespace {

// Reads a POSIX clock and folds its seconds and nanoseconds into one 64-bit count: 2 s and 5 ns
// become 2,000,000,005.
std::int64_t nanoseconds(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

std::int64_t monotonicNanoseconds()
{
    return nanoseconds(CLOCK_MONOTONIC);
}

std::int64_t threadCpuNanoseconds()
{
    return nanoseconds(CLOCK_THREAD_CPUTIME_ID);
}
