// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolWindows.h"

#include "SleepRecorder.h"

#include <app/AnimationExport.h>

#include <canvas/ToolWindow.h>
#include <tools/registry/ToolRegistry.h>

#include <QCoreApplication>
#include <QMetaObject>

namespace toolwindows {

// Builds tool windows for tests from the registry's ids and runs their drawings with the sleep
// replaced by a recorder. An unknown id ends the test program, so callers need not check for a
// missing window. Canvas lookup and drawing both start from the window's client.
QStringList names()
{
    QStringList ids;
    for (const ToolEntry &tool : ToolRegistry::all())
        ids.append(tool.id);
    return ids;
}

gui::Window *create(const QString &id, gui::Window *owner)
{
    const ToolEntry *tool = ToolRegistry::byId(id);
    if (!tool)
        qFatal("no tool %s", qPrintable(id));
    ToolWindow *window = tool->create(owner);
    AnimationExport::offerPictures(window);
    return window;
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
    // The direct call returns when the slot has ended, so the recorder is still in place for its
    // pauses.
    QMetaObject::invokeMethod(window->client(), "PBZeichnen", Qt::DirectConnection);
    QCoreApplication::processEvents();
}

} // namespace toolwindows
