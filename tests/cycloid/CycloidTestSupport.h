#pragma once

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

// What the cycloid tests share: the colours of the canvas, finding controls by their names, and
// looking at the canvas's pixels.
namespace cycloidtest {

constexpr QColor CurveColour = CanvasColours::Curve;
constexpr QColor CircleColour = CanvasColours::Circle;
constexpr QColor Grey = CanvasColours::Background;
constexpr QColor GridColour = CanvasColours::Grid;
constexpr QColor CrossColour = CanvasColours::Cross;
constexpr QPointF Centre(300, 200); // of the 600 x 400 canvas

template <class C> C *control(const QWidget *window, const QString &name)
{
    return window->findChild<C *>(name);
}

inline QList<QPoint> pixelsOf(const QImage &image, const QColor &colour)
{
    QList<QPoint> points;
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == wanted)
                points.append(QPoint(x, y));
        }
    }
    return points;
}

// Whether a pixel of the colour lies within reach of the point (the pens are 2 pixels wide).
inline bool colourNear(const QImage &image, QPointF where, const QColor &colour, int reach = 2)
{
    const int cx = static_cast<int>(std::lround(where.x()));
    const int cy = static_cast<int>(std::lround(where.y()));
    for (int y = std::max(0, cy - reach); y <= std::min(image.height() - 1, cy + reach); ++y) {
        for (int x = std::max(0, cx - reach); x <= std::min(image.width() - 1, cx + reach); ++x) {
            if (image.pixel(x, y) == colour.rgb())
                return true;
        }
    }
    return false;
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
