// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The system's monotonic clock in nanoseconds. It is the same clock in every process of the machine,
// so a parent can compare a time it took before starting a child with a time the child reports.
std::int64_t monotonicNanoseconds();

// The processor time this thread has used, in nanoseconds: what a piece of work costs, whatever else
// the machine is busy with meanwhile.
std::int64_t threadCpuNanoseconds();
