// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepRecorder.h"

#include <gui/Sleep.h>

// The installed function holds `this`, so the destructor hands over an empty one before the list
// goes.
SleepRecorder::SleepRecorder(std::function<void(int)> action)
{
    gui::setSleepFunction([this, action](int ms) {
        m_pauses.append(ms);
        if (action)
            action(ms);
    });
}

SleepRecorder::~SleepRecorder()
{
    gui::setSleepFunction({});
}
