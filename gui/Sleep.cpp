#include "Sleep.h"

#include "CustomControl.h"

#include <QThread>

namespace gui {

namespace {
std::function<void(int)> &sleeper()
{
    static std::function<void(int)> function;
    return function;
}
} // namespace

void Sleep(int milliseconds)
{
    CustomControl::presentAll();
    const int pause = milliseconds < 0 ? 0 : milliseconds;
    if (sleeper())
        sleeper()(pause);
    else if (pause > 0)
        QThread::msleep(static_cast<unsigned long>(pause));
}

void setSleepFunction(std::function<void(int)> function)
{
    sleeper() = std::move(function);
}

} // namespace gui
