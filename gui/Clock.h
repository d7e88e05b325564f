// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

namespace gui {

using TimerStarter
    = std::function<void(QObject *context, int milliseconds, bool oneShot, std::function<void()> fire)>;

// Calls fire after the interval, once or every interval, for as long as context lives. Window timers
// go through here, so that tests can fire them without waiting.
void startTimer(QObject *context, int milliseconds, bool oneShot, std::function<void()> fire);

// Tests put a function here that takes over every timer; an empty function restores Qt's timers.
void setTimerStarter(TimerStarter starter);

} // namespace gui
