// SPDX-License-Identifier: GPL-3.0-or-later
// Any pair of points, finite or not, huge or tiny: converting to pixels has no undefined behaviour and
// saturates; a clipped line never leaves the bounds; and for the whole-pixel lines a drawing hands on,
// the clipped line lies on the original one.
#include <gui/PixelGeometry.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

const QRectF bounds(-10, -10, 620, 420);

void checkInside(const QLineF &line)
{
    for (const QPointF p : { line.p1(), line.p2() }) {
        if (p.x() < bounds.left() || p.x() > bounds.right() || p.y() < bounds.top()
            || p.y() > bounds.bottom())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    double v[4] = {};
    std::memcpy(v, data, std::min(size, sizeof v));

    int pixel[4];
    for (int i = 0; i < 4; ++i) {
        pixel[i] = gui::toPixel(v[i]);
        if (std::isfinite(v[i]) && std::abs(v[i]) < 1e9 && std::abs(pixel[i] - v[i]) > 0.5)
            std::abort();
        if (v[i] > 3e9 && pixel[i] != std::numeric_limits<int>::max())
            std::abort();
        if (v[i] < -3e9 && pixel[i] != std::numeric_limits<int>::min())
            std::abort();
    }

    if (std::all_of(std::begin(v), std::end(v), [](double d) { return std::isfinite(d); })) {
        if (const auto clipped = gui::clipLine(QLineF(v[0], v[1], v[2], v[3]), bounds))
            checkInside(*clipped);
    }

    const QLineF line(pixel[0], pixel[1], pixel[2], pixel[3]);
    const auto clipped = gui::clipLine(line, bounds);
    if (!clipped)
        return 0;
    checkInside(*clipped);
    // On the original line: the distance of each end from it is below a pixel's millionth.
    const double length = std::hypot(line.dx(), line.dy());
    for (const QPointF p : { clipped->p1(), clipped->p2() }) {
        const double cross = (p.x() - line.x1()) * line.dy() - (p.y() - line.y1()) * line.dx();
        if (length > 0 && std::abs(cross) / length > 1e-6 * std::max(1.0, length / 1e6))
            std::abort();
    }
    return 0;
}
