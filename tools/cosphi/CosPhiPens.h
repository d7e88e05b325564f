// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolPen.h>

// The pens of the cos-phi window's three waves, shown together: voltage, current, power. The phasor
// diagram draws its arrows and the legend its strips in the same colours and dashes. Each curve that
// can be shown beside another has a strand of its own, so that every profile tells them apart.
namespace CosPhiPens {

inline constexpr ToolPen Voltage { 0, 0, 255, 3, 0 };
inline constexpr ToolPen Current { 255, 0, 0, 3, 1 };
inline constexpr ToolPen Power { 0, 255, 0, 3, 2 };

// A pen whose line is broken into dashes: the dash and the gap between two dashes, in pixels along
// the line.
struct DashedPen {
    ToolPen pen;
    int dash;
    int gap;
};

// After compensation: the line current, on the canvas as a dashed wave (so that it stays apart from
// the load's current where the two run together) and as a phasor; the compensating element's
// current as a phasor.
// Where the display profile dashes the curves itself, the line current takes the profile's dash of
// its strand instead of its own.
inline constexpr DashedPen LineCurrent { { 255, 0, 255, 3, 4 }, 12, 6 };
// A phasor only, never beside the power: it may share the power's strand.
inline constexpr ToolPen ElementCurrent { 0, 150, 150, 3, 2 };

// The mean of the power over whole periods: a dashed line across the canvas in the power's colour,
// a curve of its own beside the power's wave, where the profile dashes by strand.
inline constexpr DashedPen MeanPower { { 0, 255, 0, 2, 3 }, 8, 6 };

} // namespace CosPhiPens
