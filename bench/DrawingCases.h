// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DrawingCase.h"
#include "ToolCases.h"

#include <QList>
#include <QPen>
#include <QPoint>
#include <QPointF>

class AppShell;
namespace gui {
class Window;
}

// The tool drawings whose cost per step the benchmark measures, each in a tool window it opens in
// the shell, tool by tool in the order of the registry (each tool's own cases file names them), with
// the windows' start values and pause 0.
QList<DrawingCaseMaker> drawingCaseMakers();

// Opens each drawing whose name starts with the filter (every one for an empty filter), names it on
// the terminal, hands it to `measure` and closes its window again.
void forEachDrawingCase(
    AppShell *shell, const QString &filter, const std::function<void(const DrawingCase &)> &measure);

// What the tools' cases build their reference lines with.
// The pen the program's device context makes of a width and a colour.
QPen toolPen(int width, const QColor &colour);
QPoint pixel(QPointF point);
// Joins the points into one line per step, each from the point before.
QList<DrawingStep> polyline(QPoint start, const QList<QPoint> &points);
// Closes the tool window when the case ends.
std::function<void()> closer(gui::Window *window);
