// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessMemory.h"

#include <cstdio>
#include <cstring>

namespace {

// Reads one "Name:   1234 kB" line of /proc/self/status.
std::int64_t statusKilobytes(const char *name)
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    const std::size_t length = std::strlen(name);
    char line[256];
    // Stays 0 when no line has the name.
    long long value = 0;
    while (std::fgets(line, sizeof line, status)) {
        // The colon rules out longer names that merely begin alike; after a match of that length
        // the index is still inside the string.
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            std::sscanf(line + length + 1, "%lld", &value);
            break;
        }
    }
    std::fclose(status);
    return value;
}

} // namespace

std::int64_t residentKilobytes()
{
    return statusKilobytes("VmRSS");
}

std::int64_t peakResidentKilobytes()
{
    // VmHWM is the high-water mark: it does not fall when memory is given back.
    return statusKilobytes("VmHWM");
}
