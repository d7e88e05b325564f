// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

namespace gui {

// Dialog units become pixels with fixed base units of 6 x 13 pixels: x = units * 6 / 4 and
// y = units * 13 / 8, rounded half away from zero. The base units do not follow the installed fonts,
// so a layout and its canvas have the same size in pixels on every machine.
int dialogUnitsToPixelsX(int units);
int dialogUnitsToPixelsY(int units);
QSize dialogUnitsToPixels(QSize units);
QRect dialogUnitsToPixels(const QRect &units);

} // namespace gui
