// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace gui {

// The numbered colours windows ask for: 1 blue, 2 green, 4 red, 6 yellow, 7 white (black otherwise).
QColor predefinedColor(int number);

} // namespace gui
