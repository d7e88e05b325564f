// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingCases.h"

#include "ToolWindows.h"

#include <cstdio>

#include <gui/PixelGeometry.h>

// Holds what the tools' cases share, and runs them: toolPen, pixel and polyline turn a curve into
// pens and single-line steps, and forEachDrawingCase makes, measures and closes one case after the
// other.
QPen toolPen(int width, const QColor &colour)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setCapStyle(width <= 1 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPoint pixel(QPointF point)
{
    return { gui::toPixel(point.x()), gui::toPixel(point.y()) };
}

QList<DrawingStep> polyline(QPoint start, const QList<QPoint> &points)
{
    QList<DrawingStep> steps;
    // Start (0,0) with the points (3,0) and (3,4) gives two steps, (0,0) to (3,0) and (3,0) to
    // (3,4); without points there is no step.
    QPoint from = start;
    for (const QPoint &to : points) {
        steps.append(DrawingStep { { Stroke { QLine(from, to), 0 } } });
        from = to;
    }
    return steps;
}

std::function<void()> closer(gui::Window *window)
{
    return [window] { closeTool(window); };
}

QList<DrawingCaseMaker> drawingCaseMakers()
{
    QList<DrawingCaseMaker> makers;
    for (const ToolEntry &tool : ToolRegistry::all())
        makers.append(toolCases(tool.id).drawings);
    return makers;
}

void forEachDrawingCase(
    AppShell *shell, const QString &filter, const std::function<void(const DrawingCase &)> &measure)
{
    for (const DrawingCaseMaker &make : drawingCaseMakers()) {
        // The name is known only once the case is made, so a window opens and closes even for a
        // case the filter leaves out.
        const DrawingCase drawing = make(shell);
        if (drawing.name.startsWith(filter)) {
            std::fprintf(stderr, "  %s\n", qPrintable(drawing.name));
            measure(drawing);
        }
        drawing.close();
    }
}
