// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SurfacePixels.h"

#include <tools/parabola/ccParabel.h>

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <algorithm>
#include <canvas/CanvasColours.h>
#include <functional>
#include <tools/parabola/ParabelPens.h>

// Reading the parabola canvas in tests: the curve is the only thing drawn in its cyan.
namespace CurvePixels {

using namespace SurfacePixels;

inline constexpr QColor Cyan = ParabelPens::Curve.colour();
inline constexpr QColor Grey = CanvasColours::Background;
inline constexpr QColor Yellow = CanvasColours::Cross;

inline bool isCyan(const ccParabel *canvas, int column, int row)
{
    return canvas->surface().pixelColor(column, row) == Cyan;
}

// Whether a curve of any drawing lies on the pixel: the first in cyan, those drawn beside it in
// pens of their own.
inline bool isCurve(const ccParabel *canvas, int column, int row)
{
    const QColor colour = canvas->surface().pixelColor(column, row);
    return std::any_of(ParabelPens::Curves.begin(), ParabelPens::Curves.end(),
        [&](const ToolPen &pen) { return colour == pen.colour<QColor>(); });
}

inline QList<int> cyanRows(const ccParabel *canvas, int column)
{
    return rows(canvas->surface(), Cyan, column);
}

// The smallest rectangle holding every cyan pixel; empty when there is none.
inline QRect cyanBounds(const ccParabel *canvas)
{
    return bounds(canvas->surface(), Cyan);
}

// Whether the curve passes the given row in that column (the pen is 2 pixels wide, steep parts span
// more rows).
inline bool passes(const ccParabel *canvas, int column, int row, int tolerance = 8)
{
    return SurfacePixels::passes(canvas->surface(), Cyan, column, row, tolerance);
}

// Runs the action during a drawing, in the first event processing in which the pixel shows cyan:
// the curve that draws it has just passed that column. Every event processing checks once; the
// checks end with the canvas.
inline void whenCyan(ccParabel *canvas, QPoint pixel, std::function<void()> action)
{
    QTimer::singleShot(0, canvas, [canvas, pixel, action] {
        if (isCyan(canvas, pixel.x(), pixel.y()))
            action();
        else
            whenCyan(canvas, pixel, action);
    });
}

// The same for a curve in any of the pens.
inline void whenCurve(ccParabel *canvas, QPoint pixel, std::function<void()> action)
{
    QTimer::singleShot(0, canvas, [canvas, pixel, action] {
        if (isCurve(canvas, pixel.x(), pixel.y()))
            action();
        else
            whenCurve(canvas, pixel, action);
    });
}

} // namespace CurvePixels
