// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineF>
#include <QRectF>
#include <optional>

namespace gui {

// The one rule by which a coordinate in double precision becomes a whole pixel: rounded to the
// nearest whole number (halves away from zero), saturated at the ends of the int range. A value that
// is not a number gives 0; callers that care test for finiteness first.
int toPixel(double value);

// The part of a line that lies inside the given rectangle, or nothing when the line misses it.
// Lines far outside a surface are cut down with this before they reach the painter, so that even
// coordinates at the ends of the int range cost no more than a short line.
std::optional<QLineF> clipLine(const QLineF &line, const QRectF &bounds);

} // namespace gui
