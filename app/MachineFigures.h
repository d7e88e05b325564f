// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// What the about dialog tells about the machine: the memory the system reports as available, and the
// share of this process's file descriptors still free (the system resource a program like this runs
// out of first).
struct MachineFigures {
    std::uint64_t freeKilobytes = 0;
    int freeResourcesPercent = 0;

    static MachineFigures read();
    // Puts other figures in place of the machine's (tests); an empty function brings the machine's back.
    static void setReader(std::function<MachineFigures()> reader);
};

// "1.572.864 KB frei": digits grouped in threes as the program's language writes numbers ("1,572,864 KB
// free" in English), no leading blanks.
QString freeMemoryText(std::uint64_t kilobytes);
// " 85 % frei": the percentage three characters wide, leading blanks kept, in the program's language.
QString freeResourcesText(int percent);
