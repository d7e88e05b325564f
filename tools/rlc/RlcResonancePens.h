// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolPen.h>

// The pens of the resonance curve beside the RLC canvas: the curve, and the mark of the circuit's
// present frequency on it. Two curves shown together, so two strands that every profile tells apart.
namespace RlcResonancePens {

inline constexpr ToolPen Curve { 200, 0, 0, 2, 0 };
inline constexpr ToolPen Present { 0, 0, 255, 2, 1 };

} // namespace RlcResonancePens
