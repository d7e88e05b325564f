// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gui/DisplayProfile.h>

class QColor;
class QWidget;
struct ToolPen;

// A legend's strip beside a curve's name: the curve's colour, in the display profile's colour and
// dash for the pen. A curve with dashes of its own (the mean power's line) shows them as `own`
// where the profile draws it solid.
class LegendStrip {
public:
    static void show(QWidget *strip, const ToolPen &pen, const gui::DisplayProfile &profile,
        gui::LineDash::Kind own = gui::LineDash::Solid);
};
