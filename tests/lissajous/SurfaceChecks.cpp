/*
 * Finds curve-coloured pixels by scanning an image and compares the rectangle around them with
 * expected corners; only exact colour matches count.
 */
#include "SurfaceChecks.h"

#include <cstdlib>

namespace SurfaceChecks {

// The area searched is a square: a reach of 1 covers 9 pixels.
bool curveNear(const QImage &surface, QPoint p, int reach)
{
    for (int y = p.y() - reach; y <= p.y() + reach; ++y) {
        for (int x = p.x() - reach; x <= p.x() + reach; ++x) {
            // valid() comes first because the square may stick out over the image's edge.
            if (surface.valid(x, y) && surface.pixelColor(x, y) == Curve)
                return true;
        }
    }
    return false;
}

bool hasCurve(const QImage &surface)
{
    return !curveBounds(surface).isEmpty();
}

QRect curveBounds(const QImage &surface)
{
    QRect bounds;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.pixelColor(x, y) == Curve)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

bool spans(const QRect &r, QPoint from, QPoint to, int slack)
{
    // QRect::right() and bottom() name the last pixel inside, so `to` is inclusive.
    return std::abs(r.left() - from.x()) <= slack && std::abs(r.top() - from.y()) <= slack
        && std::abs(r.right() - to.x()) <= slack && std::abs(r.bottom() - to.y()) <= slack;
}

} // namespace SurfaceChecks
