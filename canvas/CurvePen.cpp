// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurvePen.h"

namespace CurvePen {

gui::Pen of(const ToolPen &pen)
{
    return { gui::PS_SOLID, pen.width, pen.colour(), gui::curveRole(pen.strand) };
}

// Goes through of(), so the handle and the plain pen of one ToolPen agree in style, width, colour
// and role.
gui::HPEN create(const ToolPen &pen)
{
    const gui::Pen made = of(pen);
    return gui::CreatePen(made.style, made.width, made.color, made.role);
}

QColor colour(const ToolPen &pen, const gui::DisplayProfile &profile)
{
    return profile.curveColour(pen.colour(), pen.strand);
}

// The strand alone picks the dash; the pen that of() makes is PS_SOLID whatever the profile.
gui::LineDash::Kind dash(const ToolPen &pen, const gui::DisplayProfile &profile)
{
    return profile.curveDash(pen.strand);
}

} // namespace CurvePen
