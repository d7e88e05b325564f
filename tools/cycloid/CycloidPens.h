// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolPen.h>

// The pens of the cycloid window's canvas: the curve, and the rolling and the fixed circle.
namespace CycloidPens {

inline constexpr ToolPen Curve { 30, 254, 254, 2 };
inline constexpr ToolPen Circle { 254, 254, 30, 2, 1 };

} // namespace CycloidPens
