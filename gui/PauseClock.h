// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace gui {

// Keeps a drawing's pauses on its schedule. A pause counts from the moment the previous one was due
// to end when the drawing comes back within the length of the new pause: the time the drawing spent
// on its segment and the time the system overslept are then taken from this pause instead of adding
// up over thousands of segments. After a longer break (the drawing waited for the user, or a new
// drawing begins) the pause counts from now. Times are nanoseconds of a monotonic clock.
class PauseClock {
public:
    // Until when a pause of the given length, asked for at `now`, lasts.
    std::int64_t deadline(std::int64_t now, int milliseconds);

private:
    std::int64_t m_lastDeadline = 0;
    bool m_started = false;
};

} // namespace gui
