// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gui/DisplayProfile.h>
#include <gui/Gdi.h>
#include <tools/ToolPen.h>

#include <QColor>

// A tool's pen on the canvas and beside it: the device context's pen with the role of its strand,
// and the look the display profile gives it, for what shows the curve's colour outside the canvas
// (arrows, legend strips).
namespace CurvePen {

gui::Pen of(const ToolPen &pen);
// A new pen of the device context; the caller deletes it.
gui::HPEN create(const ToolPen &pen);
// The curve's colour and dash in the profile (by default the program's).
QColor colour(const ToolPen &pen, const gui::DisplayProfile &profile = gui::DisplayProfile::current());
gui::LineDash::Kind dash(
    const ToolPen &pen, const gui::DisplayProfile &profile = gui::DisplayProfile::current());

} // namespace CurvePen
