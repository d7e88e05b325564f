#include "ToolWindows.h"

#include "SleepRecorder.h"

#include <tools/cosphi/dtaCosPhi.h>
#include <tools/cycloid/dtaCycloide.h>
#include <tools/lissajous/dtaLissajous.h>
#include <tools/parabola/dtaParabel.h>

#include <QCoreApplication>
#include <QMetaObject>

namespace toolwindows {

QStringList names()
{
    return { QStringLiteral("dtaCycloide"), QStringLiteral("dtaParabel"), QStringLiteral("dtaLissajous"),
        QStringLiteral("dtaCosPhi") };
}

gui::Window *create(const QString &name, gui::Window *owner)
{
    if (name == QLatin1String("dtaCycloide"))
        return gui::Window::create<dtaCycloide>(owner);
    if (name == QLatin1String("dtaParabel"))
        return gui::Window::create<dtaParabel>(owner);
    if (name == QLatin1String("dtaLissajous"))
        return gui::Window::create<dtaLissajous>(owner);
    return gui::Window::create<dtaCosPhi>(owner);
}

ccOszillograph *canvasOf(const gui::Window *window)
{
    return window->client()->findChild<ccOszillograph *>();
}

void drawDefault(gui::Window *window, const std::function<void()> &atFirstPause)
{
    bool paused = false;
    SleepRecorder sleeps([&](int) {
        if (!paused && atFirstPause)
            atFirstPause();
        paused = true;
    });
    QMetaObject::invokeMethod(window->client(), "PBZeichnen", Qt::DirectConnection);
    QCoreApplication::processEvents();
}

} // namespace toolwindows
