// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Figures of this process's memory from the kernel, in kilobytes (0 when they cannot be read):
// what is resident now, and the most that was resident at any time so far.
std::int64_t residentKilobytes();
std::int64_t peakResidentKilobytes();
