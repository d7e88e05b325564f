#pragma once

#include <tools/ToolPen.h>

// The pens of the cos-phi window's three waves; the phasor diagram draws its arrows in the same
// colours.
namespace CosPhiPens {

inline constexpr ToolPen Voltage { 0, 0, 255, 3 };
inline constexpr ToolPen Current { 255, 0, 0, 3 };
inline constexpr ToolPen Power { 0, 255, 0, 3 };

} // namespace CosPhiPens
