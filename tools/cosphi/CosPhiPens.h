#pragma once

#include <tools/ToolPen.h>

// The pens of the cos-phi window's three waves, shown together: voltage, current, power. The phasor
// diagram draws its arrows and the legend its strips in the same colours and dashes.
namespace CosPhiPens {

inline constexpr ToolPen Voltage { 0, 0, 255, 3, 0 };
inline constexpr ToolPen Current { 255, 0, 0, 3, 1 };
inline constexpr ToolPen Power { 0, 255, 0, 3, 2 };

} // namespace CosPhiPens
