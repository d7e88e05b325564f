// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <app/AppShell.h>
#include <canvas/ToolWindow.h>
#include <lesson/Lesson.h>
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

// Puts a value into a window's field as the user's hand does: text typed into a field raises nothing,
// a slider moved or a button clicked is heard by its window as a drag or a click is. A radio button
// goes off only when another one is clicked, so a value that switches one off goes in as the program
// puts it (gui::Window::FieldPut).
void typeInto(ToolWindow *window, const QString &field, const QVariant &value);

// The lesson's windows opened through their menu commands, one after the other, each with its values
// typed in (typeInto), until the program has handled what that made it do. What the lesson says
// besides, the windows' places and the view, is left aside.
void openByHand(AppShell *shell, const Lesson &lesson);

// Closes a tool window from the program and lets its deferred deletion run.
void closeTool(gui::Window *window);

// Handles every waiting event, so that a measurement starts with an empty queue.
void settle();
