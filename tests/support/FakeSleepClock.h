// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Stands in for the system's clock of the real sleep while it lives: its time moves only when the
// sleep waits, by exactly as long as the sleep asks, so that a pause of any length passes at once.
// Whatever the sleep does between its waits (handling the program's events) happens as in the
// program. Times are milliseconds since the clock was made.
class FakeSleepClock {
public:
    FakeSleepClock();
    ~FakeSleepClock();
    FakeSleepClock(const FakeSleepClock &) = delete;
    FakeSleepClock &operator=(const FakeSleepClock &) = delete;

    double milliseconds() const;
    // Lets time pass as the work between two pauses of a drawing would.
    void advance(double milliseconds);
    int waits() const { return m_waits; }

private:
    std::int64_t m_now;
    int m_waits = 0;
};
