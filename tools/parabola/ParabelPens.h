// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/ToolPen.h>

#include <array>

// The pen of the parabola window's curve, and those of the further curves that stay beside it on one
// canvas (without "Automatisch Zeichnen"): each drawing since the canvas was wiped takes the next
// one, in a colour and a strand of its own, so that two curves never look alike in any profile.
// After the fifth the pens start again.
namespace ParabelPens {

inline constexpr ToolPen Curve { 30, 254, 254, 2 };
inline constexpr std::array<ToolPen, 5> Curves { Curve, ToolPen { 255, 160, 40, 2, 1 },
    ToolPen { 255, 90, 220, 2, 2 }, ToolPen { 150, 255, 80, 2, 3 }, ToolPen { 245, 245, 245, 2, 4 } };

// The pen of the index-th drawing shown on the canvas, from 0.
constexpr ToolPen curve(int index)
{
    return Curves[static_cast<std::size_t>(index < 0 ? 0 : index) % Curves.size()];
}

} // namespace ParabelPens
