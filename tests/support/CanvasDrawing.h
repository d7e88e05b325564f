#pragma once

#include <QColor>
#include <QPointF>
#include <canvas/CanvasColours.h>

class ccOszillograph;

// The canvas's colours, and a line drawn on it as the curve controls draw theirs: with a device
// context and a pen of its own, given back at the end.
namespace CanvasDrawing {

inline constexpr QColor Grey = CanvasColours::Background;
inline constexpr QColor Grid = CanvasColours::Grid;
inline constexpr QColor Yellow = CanvasColours::Cross;
inline constexpr QColor Cyan = CanvasColours::Curve;

void drawLine(ccOszillograph *canvas, QPointF from, QPointF to, int width = 1, const QColor &colour = Cyan);

} // namespace CanvasDrawing
