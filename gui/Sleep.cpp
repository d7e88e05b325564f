#include "Sleep.h"

#include "CustomControl.h"
#include "PauseClock.h"

#include <cerrno>
#include <ctime>

namespace gui {

namespace {
std::function<void(int)> &sleeper()
{
    static std::function<void(int)> function;
    return function;
}

std::int64_t monotonicNow()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void sleepUntil(std::int64_t deadline)
{
    const timespec until { static_cast<time_t>(deadline / 1'000'000'000),
        static_cast<long>(deadline % 1'000'000'000) };
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) { }
}

} // namespace

// The pauses follow one schedule, so that a drawing of thousands of short pauses takes as long as its
// pauses add up to, not that plus every oversleep of the system.
void Sleep(int milliseconds)
{
    CustomControl::presentAll();
    const int pause = milliseconds < 0 ? 0 : milliseconds;
    if (sleeper()) {
        sleeper()(pause);
        return;
    }
    if (pause == 0)
        return;
    static PauseClock clock;
    const std::int64_t now = monotonicNow();
    const std::int64_t deadline = clock.deadline(now, pause);
    if (deadline > now)
        sleepUntil(deadline);
}

void setSleepFunction(std::function<void(int)> function)
{
    sleeper() = std::move(function);
}

} // namespace gui
