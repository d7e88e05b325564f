#pragma once

#include <QColor>
#include <QPointF>

class ccOszillograph;

// The canvas's colours, and a line drawn on it as the curve controls draw theirs: with a device
// context and a pen of its own, given back at the end.
namespace CanvasDrawing {

inline const QColor Grey(130, 130, 130);
inline const QColor Grid(240, 240, 240);
inline const QColor Yellow(255, 255, 0);
inline const QColor Cyan(30, 254, 254);

void drawLine(ccOszillograph *canvas, QPointF from, QPointF to, int width = 1, const QColor &colour = Cyan);

} // namespace CanvasDrawing
