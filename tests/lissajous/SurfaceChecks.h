#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <canvas/CanvasColours.h>

// What the tests look for on a canvas surface: the curve's cyan pixels.
namespace SurfaceChecks {

inline constexpr QColor Curve = CanvasColours::Curve;

// Whether a curve pixel lies within `reach` pixels of p (rounding may move a point by one pixel).
bool curveNear(const QImage &surface, QPoint p, int reach = 1);
bool hasCurve(const QImage &surface);
// The smallest rectangle holding every curve pixel; empty when there is none.
QRect curveBounds(const QImage &surface);
// Whether r reaches from `from` to `to` give or take `slack` pixels on each side.
bool spans(const QRect &r, QPoint from, QPoint to, int slack = 2);

} // namespace SurfaceChecks
