// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeSleepClock.h"

#include <gui/Sleep.h>

#include <algorithm>

namespace {
// Far from any real time, so that no schedule of an earlier pause carries over; the longest pause
// still fits after it.
constexpr std::int64_t Start = 1'000'000'000'000'000'000;
} // namespace

FakeSleepClock::FakeSleepClock()
    : m_now(Start)
{
    gui::setSleepClock({ [this] { return m_now; },
        [this](std::int64_t deadline) {
            ++m_waits;
            m_now = std::max(m_now, deadline);
        } });
}

FakeSleepClock::~FakeSleepClock()
{
    gui::setSleepClock({});
}

double FakeSleepClock::milliseconds() const
{
    return static_cast<double>(m_now - Start) / 1e6;
}

void FakeSleepClock::advance(double milliseconds)
{
    m_now += static_cast<std::int64_t>(milliseconds * 1e6);
}
