#pragma once

#include <app/AppShell.h>

#include <memory>

// The program's shell and its tool windows as the benchmark drives them: the shell is made large
// enough for every tool window to show whole, tools are opened through the shell's own commands.
std::unique_ptr<AppShell> openShell();

// Runs the shell command and returns the tool window it opened (the newest of that class).
template <class W> W *openTool(AppShell *shell, void (AppShell::*command)())
{
    (shell->*command)();
    W *opened = nullptr;
    for (gui::Window *window : shell->ownedWindows()) {
        if (auto *tool = dynamic_cast<W *>(window))
            opened = tool;
    }
    return opened;
}

// Closes a tool window from the program and lets its deferred deletion run.
void closeTool(gui::Window *window);

// Handles every waiting event, so that a measurement starts with an empty queue.
void settle();
