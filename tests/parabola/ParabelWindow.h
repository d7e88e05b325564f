// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <app/AppShell.h>
#include <gui/App.h>
#include <tools/parabola/dtaParabel.h>
#include <tools/registry/ToolRegistry.h>

#include <QPointer>
#include <QTest>

// Opens a shell and in it a parabola window through the shell's menu command, as the user does, and
// waits until both are on the screen and the canvas has painted its background. False when the window
// did not open or did not show.
inline bool openParabelWindow(QPointer<AppShell> &shell, QPointer<dtaParabel> &window, ccParabel *&canvas)
{
    shell = gui::Window::create<AppShell>();
    shell->resize(1000, 800);
    shell->show();
    shell->openTool(*ToolRegistry::byId(QStringLiteral("parabola")));
    window = dynamic_cast<dtaParabel *>(shell->ownedWindows().last());
    if (!window)
        return false;
    canvas = window->ui.CUS1;
    if (!QTest::qWaitForWindowExposed(shell))
        return false;
    gui::App::ApplicationExec(1);
    return true;
}
