// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gui {

int toPixel(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

// Liang-Barsky: the line is p1 + t * (p2 - p1) for t in [0, 1]; every border of the rectangle narrows
// the interval of t that stays inside.
std::optional<QLineF> clipLine(const QLineF &line, const QRectF &bounds)
{
    const double dx = line.dx();
    const double dy = line.dy();
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { line.x1() - bounds.left(), bounds.right() - line.x1(), line.y1() - bounds.top(),
        bounds.bottom() - line.y1() };
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1)
                return std::nullopt;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return std::nullopt;
            if (t < t1)
                t1 = t;
        }
    }
    // Rounding can leave an end a hair outside (or, with coordinates near the limits of a double, far
    // outside); the clipped line must never leave the bounds.
    auto inside = [&](double x, double y) {
        return QPointF(
            std::clamp(x, bounds.left(), bounds.right()), std::clamp(y, bounds.top(), bounds.bottom()));
    };
    return QLineF(
        inside(line.x1() + t0 * dx, line.y1() + t0 * dy), inside(line.x1() + t1 * dx, line.y1() + t1 * dy));
}

} // namespace gui
