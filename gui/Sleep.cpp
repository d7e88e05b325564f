// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sleep.h"

#include "CustomControl.h"
#include "PauseClock.h"

#include <QCoreApplication>
#include <QPointer>
#include <cerrno>
#include <ctime>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace gui {

namespace {

// Pauses up to this length are slept in one piece; longer ones in slices of it, with the program's
// events handled between them. Short enough that a click takes effect at once, and no shorter than
// the pauses a drawing makes at its usual pace (at most 50 ms a step), which thus keep their cost
// and their pace.
constexpr std::int64_t Slice = 50'000'000;

std::function<void(int)> &sleeper()
{
    static std::function<void(int)> function;
    return function;
}

SleepClock &sleepClock()
{
    static SleepClock clock;
    return clock;
}

std::int64_t now()
{
    if (sleepClock().now)
        return sleepClock().now();
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void sleepUntil(std::int64_t deadline)
{
    if (sleepClock().sleepUntil) {
        sleepClock().sleepUntil(deadline);
        return;
    }
#ifdef _WIN32
    // Windows's C library cannot sleep until a time of the monotonic clock (it answers at once with
    // an error), and Windows sleeps in whole milliseconds: the wait is rounded up to them and taken
    // again should it end early.
    for (std::int64_t left = deadline - now(); left > 0; left = deadline - now())
        ::Sleep(static_cast<DWORD>((left + 999'999) / 1'000'000));
#else
    const timespec until { static_cast<time_t>(deadline / 1'000'000'000),
        static_cast<long>(deadline % 1'000'000'000) };
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) { }
#endif
}

// Keeps the canvas's repaints waiting for as long as it lives.
class RepaintHold {
public:
    explicit RepaintHold(CustomControl *canvas)
        : m_canvas(canvas)
    {
        m_canvas->holdRepaints();
    }
    ~RepaintHold()
    {
        if (m_canvas)
            m_canvas->releaseRepaints();
    }
    RepaintHold(const RepaintHold &) = delete;
    RepaintHold &operator=(const RepaintHold &) = delete;

private:
    QPointer<CustomControl> m_canvas;
};

// Between the slices any handler may run, a whole drawing in another window too; the pause is over
// when its deadline has passed or the drawing on the canvas is to stop. The last slice ends at the
// deadline itself, so that a long pause keeps the schedule as a short one does.
void sleepInSlices(std::int64_t deadline, CustomControl *canvas)
{
    const RepaintHold hold(canvas);
    const QPointer<CustomControl> alive(canvas);
    for (std::int64_t time = now(); alive && alive->drawingGoesOn(); time = now()) {
        if (deadline - time <= Slice) {
            if (deadline > time)
                sleepUntil(deadline);
            return;
        }
        sleepUntil(time + Slice);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        PresentPacing::presentAll();
    }
}

} // namespace

// The pauses follow one schedule, so that a drawing of thousands of short pauses takes as long as its
// pauses add up to, not that plus every oversleep of the system.
void Sleep(int milliseconds, CustomControl *canvas)
{
    const int pause = milliseconds < 0 ? 0 : milliseconds;
    PresentPacing::presentDue(std::int64_t(pause) * 1'000'000);
    if (sleeper()) {
        sleeper()(pause);
        return;
    }
    if (pause == 0)
        return;
    static PauseClock clock;
    const std::int64_t start = now();
    const std::int64_t deadline = clock.deadline(start, pause);
    if (deadline - start > Slice)
        sleepInSlices(deadline, canvas);
    else if (deadline > start)
        sleepUntil(deadline);
}

void setSleepFunction(std::function<void(int)> function)
{
    sleeper() = std::move(function);
}

void setSleepClock(SleepClock clock)
{
    sleepClock() = std::move(clock);
}

std::int64_t sleepClockNow()
{
    return now();
}

} // namespace gui
