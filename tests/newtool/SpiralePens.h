// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolPen.h>

// The fixture tool's one pen: green, 2 pixels, the main curve.
namespace SpiralePens {
inline constexpr ToolPen Curve { 40, 220, 90, 2, 0 };
}
