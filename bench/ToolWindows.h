// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <app/AppShell.h>
#include <canvas/ToolWindow.h>
#include <tools/registry/ToolRegistry.h>

#include <memory>

// The program's shell and its tool windows as the benchmark drives them: the shell is made large
// enough for every tool window to show whole, tools are opened as their menu commands open them.
std::unique_ptr<AppShell> openShell();

// Opens the tool of that id (ToolRegistry) and returns its window.
template <class W = ToolWindow> W *openTool(AppShell *shell, const char *id)
{
    return dynamic_cast<W *>(shell->openTool(*ToolRegistry::byId(QLatin1String(id))));
}

// Closes a tool window from the program and lets its deferred deletion run.
void closeTool(gui::Window *window);

// Handles every waiting event, so that a measurement starts with an empty queue.
void settle();
