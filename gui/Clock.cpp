// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include <QTimer>

namespace gui {

namespace {
// Holds the one replaceable function that startTimer asks first; while it is empty, Qt timers are
// used. Replacing it affects only timers started afterwards.
TimerStarter &starter()
{
    static TimerStarter function;
    return function;
}
} // namespace

void startTimer(QObject *context, int milliseconds, bool oneShot, std::function<void()> fire)
{
    if (starter()) {
        starter()(context, milliseconds, oneShot, std::move(fire));
        return;
    }
    auto *timer = new QTimer(context);
    timer->setSingleShot(oneShot);
    // With context as receiver and parent, fire is not called once context is gone, and the timer
    // goes with it.
    QObject::connect(timer, &QTimer::timeout, context, std::move(fire));
    // A timer that fires once goes once it has fired.
    if (oneShot)
        QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start(milliseconds);
}

void setTimerStarter(TimerStarter function)
{
    starter() = std::move(function);
}

} // namespace gui
