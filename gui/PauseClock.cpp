// SPDX-License-Identifier: GPL-3.0-or-later
#include "PauseClock.h"

namespace gui {

// Chains each deadline onto the previous one while the caller keeps up; a negative length counts
// as zero.
std::int64_t PauseClock::deadline(std::int64_t now, int milliseconds)
{
    const std::int64_t length = std::int64_t(milliseconds < 0 ? 0 : milliseconds) * 1'000'000;
    const std::int64_t late = now - m_lastDeadline;
    const bool onSchedule = m_started && late >= 0 && late <= length;
    // Due at 100 ms, asked at 103 for 10: the pause ends at 110, not 113.
    m_lastDeadline = (onSchedule ? m_lastDeadline : now) + length;
    m_started = true;
    return m_lastDeadline;
}

} // namespace gui
