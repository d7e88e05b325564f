#pragma once

#include <cstdint>

// The system's monotonic clock in nanoseconds. It is the same clock in every process of the machine,
// so a parent can compare a time it took before starting a child with a time the child reports.
std::int64_t monotonicNanoseconds();
