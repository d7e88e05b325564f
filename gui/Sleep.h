// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

namespace gui {

class CustomControl;

// Pauses a drawing on the canvas. What the drawing has painted is put on the screen first when it
// would otherwise wait longer than one refresh of the screen: always before a pause longer than
// that, and at a short pause when the refresh is due, so that the user sees the curve grow although
// the drawing holds the program, and the program does not present more pictures than the screen
// shows. A negative pause sleeps 0.
//
// A pause longer than a moment does not freeze the program: the program handles its events while it
// lasts, so that its windows repaint and work, and "Abbruch" or a close of the window ends the pause
// at once. The canvas meanwhile shows what the drawing left on it: a wipe asked for before or during
// the pause ("Löschen", a new figure's) shows only after it.
void Sleep(int milliseconds, CustomControl *canvas);

// The seam through which every pause goes. Tests put a function here that records the pauses and
// returns at once; an empty function restores the real sleep.
void setSleepFunction(std::function<void(int)> sleeper);

// The time the real sleep reads and the wait it makes, in nanoseconds of a monotonic clock. Tests
// put in a clock whose time moves only when it is waited on, so that a pause of a minute passes at
// once and handles the events as a real one; members left empty use the system's clock.
struct SleepClock {
    std::function<std::int64_t()> now;
    std::function<void(std::int64_t deadline)> sleepUntil;
};
void setSleepClock(SleepClock clock);

// The time of that clock now, in nanoseconds. Presenting a drawing's pixels is paced by it too.
std::int64_t sleepClockNow();

} // namespace gui
