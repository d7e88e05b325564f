// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogUnits.h"

#include <cmath>

namespace gui {

// Turns dialog-unit lengths into pixels, each axis by its own ratio. A rectangle's position and
// size are rounded separately: x 1 with width 1 ends at 2 + 2 = 4 pixels, though 2 units alone
// give 3.
int dialogUnitsToPixelsX(int units)
{
    return static_cast<int>(std::lround(units * 6.0 / 4.0));
}

int dialogUnitsToPixelsY(int units)
{
    return static_cast<int>(std::lround(units * 13.0 / 8.0));
}

QSize dialogUnitsToPixels(QSize units)
{
    return { dialogUnitsToPixelsX(units.width()), dialogUnitsToPixelsY(units.height()) };
}

QRect dialogUnitsToPixels(const QRect &units)
{
    return { dialogUnitsToPixelsX(units.x()), dialogUnitsToPixelsY(units.y()),
        dialogUnitsToPixelsX(units.width()), dialogUnitsToPixelsY(units.height()) };
}

} // namespace gui
