#pragma once

#include <QString>
#include <cstdint>

// What the about dialog tells about the machine: the memory the system reports as available, and the
// share of this process's file descriptors still free (the system resource a program like this runs
// out of first).
struct MachineFigures {
    std::uint64_t freeKilobytes = 0;
    int freeResourcesPercent = 0;

    static MachineFigures read();
};

// "1.572.864 KB frei": groups of three digits separated by ".", no leading blanks.
QString freeMemoryText(std::uint64_t kilobytes);
// " 85 % frei": the percentage three characters wide, leading blanks kept.
QString freeResourcesText(int percent);
