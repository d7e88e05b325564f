// SPDX-License-Identifier: GPL-3.0-or-later
#include "dtaLissajous_vo.h"

#include "LissajousExample.h"

#include <gui/Colors.h>
#include <resources/LISSAJOUS.h>

namespace {
constexpr int White = 7;
} // namespace

dtaLissajous_vo::dtaLissajous_vo(gui::Window *owner)
    : ToolWindow(owner)
{
    ui.setupUi(this);
    const LISSAJOUS icon;
    finishForm(&icon, ui.CUS1, &LissajousExample::all);
    ui.vspX->Range(10, 99);
    ui.vspY->Range(10, 99);
    ui.vspPhase->Range(5, 150);
    ui.vspKreise->Range(1, 5);
    // This spinner takes its field as its partner here; the other spinners get their fields from the
    // window's logic.
    ui.vspKreise->Client(ui.SLEKreise);
    ui.vspFreqX->Range(1, 10);
    ui.vspFreqY->Range(1, 10);
    // The pause is set with the slider only; the white keeps the read-only field looking like one.
    ui.SLEPause->Background(gui::predefinedColor(White));
    ui.hslPause->Range(1, 10);
}
