// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolPen.h>

// The pens of the RLC window's waves, shown together on its canvas: the source's voltage and
// current, and on request the resistor's, the coil's and the capacitor's share (their voltages in
// series, their currents in parallel). The phasor diagram and the legend take the same colours. Each
// wave has a strand of its own, so that every display profile tells the five apart.
namespace RlcPens {

inline constexpr ToolPen Voltage { 0, 0, 255, 3, 0 };
inline constexpr ToolPen Current { 255, 0, 0, 3, 1 };
inline constexpr ToolPen Resistor { 0, 170, 0, 3, 2 };
inline constexpr ToolPen Coil { 230, 130, 0, 3, 3 };
inline constexpr ToolPen Capacitor { 170, 0, 200, 3, 4 };

} // namespace RlcPens
