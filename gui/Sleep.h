#pragma once

#include <functional>

namespace gui {

// Pauses a drawing. Whatever the drawing has painted is put on the screen first, so that the user
// sees the curve grow although the event loop is blocked. A negative pause sleeps 0.
void Sleep(int milliseconds);

// The seam through which every pause goes. Tests put a function here that records the pauses and
// returns at once; an empty function restores the real sleep.
void setSleepFunction(std::function<void(int)> sleeper);

} // namespace gui
