// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointF>
#include <canvas/CanvasColours.h>

class ccOszillograph;

// The canvas's colours, colours of the kind the tools draw in, and a line drawn on the canvas as the
// curve controls draw theirs: with a device context and a pen of its own, given back at the end.
namespace CanvasDrawing {

inline constexpr QColor Grey = CanvasColours::Background;
inline constexpr QColor Grid = CanvasColours::Grid;
inline constexpr QColor Yellow = CanvasColours::Cross;
inline constexpr QColor Cyan(30, 254, 254);
inline constexpr QColor Lemon(254, 254, 30);
inline constexpr QColor Blue(0, 0, 255);
inline constexpr QColor Red(255, 0, 0);
inline constexpr QColor Green(0, 255, 0);

void drawLine(ccOszillograph *canvas, QPointF from, QPointF to, int width = 1, const QColor &colour = Cyan);

} // namespace CanvasDrawing
