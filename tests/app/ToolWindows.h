// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <canvas/ccOszillograph.h>
#include <gui/Window.h>

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// The tool windows by their tools' ids (ToolRegistry), and their canvas, as the tests that go through
// all of them need.
namespace toolwindows {

QStringList names();
gui::Window *create(const QString &id, gui::Window *owner = nullptr);
// The window's one canvas.
ccOszillograph *canvasOf(const gui::Window *window);
// Runs the window's "Zeichnen" with the values it opened with, pauses not slept, to its end;
// `atFirstPause` runs in the drawing's first pause.
void drawDefault(gui::Window *window, const std::function<void()> &atFirstPause = {});

} // namespace toolwindows
