// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>

namespace gui {

// What a pen or a brush paints on a canvas, so that the display profile can give it its colour,
// width and dash: the canvas's background, grid and cross, or one of the curves shown together on a
// canvas (the first one, the second …). Other keeps the colour and width it was made with.
enum class PenRole : std::uint8_t {
    Other = 0,
    Background = 1,
    Grid = 2,
    Cross = 3,
    Curve = 16, // the first curve; the n-th curve shown beside it is Curve + n
};

inline constexpr int CurveStrands = 16;

// The role of the curve that is the strand-th (from 0) of those shown together on one canvas.
constexpr PenRole curveRole(int strand)
{
    return static_cast<PenRole>(static_cast<int>(PenRole::Curve) + std::clamp(strand, 0, CurveStrands - 1));
}

constexpr bool isCurve(PenRole role)
{
    return static_cast<int>(role) >= static_cast<int>(PenRole::Curve);
}

// Which of the curves shown together this one is; 0 for every other role.
constexpr int strandOf(PenRole role)
{
    return isCurve(role) ? static_cast<int>(role) - static_cast<int>(PenRole::Curve) : 0;
}

} // namespace gui
