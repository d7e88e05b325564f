// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolPen.h>

// The pen of the Lissajous window's figures.
namespace LissajousPens {

inline constexpr ToolPen Curve { 30, 254, 254, 2 };

} // namespace LissajousPens
