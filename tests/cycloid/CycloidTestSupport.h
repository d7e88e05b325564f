// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SurfacePixels.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QWidget>
#include <algorithm>
#include <canvas/CanvasColours.h>
#include <cmath>
#include <limits>
#include <numbers>
#include <tools/cycloid/CycloidPens.h>

// What the cycloid tests share: the colours of the canvas, finding controls by their names, and
// looking at the canvas's pixels.
namespace cycloidtest {

using namespace SurfacePixels;

constexpr QColor CurveColour = CycloidPens::Curve.colour();
constexpr QColor CircleColour = CycloidPens::Circle.colour();
constexpr QColor Grey = CanvasColours::Background;
constexpr QColor GridColour = CanvasColours::Grid;
constexpr QColor CrossColour = CanvasColours::Cross;
constexpr QPointF Centre(300, 200); // of the 600 x 400 canvas

template <class C> C *control(const QWidget *window, const QString &name)
{
    return window->findChild<C *>(name);
}

inline double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The smallest and the largest distance of the points from a centre.
struct Reach {
    double nearest = std::numeric_limits<double>::infinity();
    double farthest = 0;
};

inline Reach reachOf(const QList<QPoint> &points, QPointF centre)
{
    Reach reach;
    for (const QPoint &p : points) {
        const double d = distance(p, centre);
        reach.nearest = std::min(reach.nearest, d);
        reach.farthest = std::max(reach.farthest, d);
    }
    return reach;
}

// The point at the given distance from a centre in the given direction on the screen (degrees,
// clockwise since y grows downwards).
inline QPointF polar(double radius, double degrees, QPointF centre = Centre)
{
    const double t = degrees / 180.0 * std::numbers::pi;
    return { centre.x() + radius * std::cos(t), centre.y() + radius * std::sin(t) };
}

} // namespace cycloidtest
