// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolWindows.h"

#include <gui/App.h>

#include <QCoreApplication>
#include <QEvent>

std::unique_ptr<AppShell> openShell()
{
    std::unique_ptr<AppShell> shell(gui::Window::create<AppShell>());
    shell->Size(QSize(1000, 760));
    shell->Show(gui::ShowNormal);
    settle();
    return shell;
}

void closeTool(gui::Window *window)
{
    window->EndWindow();
    settle();
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        gui::App::ApplicationExec(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
