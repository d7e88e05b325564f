// SPDX-License-Identifier: GPL-3.0-or-later
#include "dtaCycloide_vo.h"

#include "CycloidExample.h"

#include <resources/KURVIX.h>

dtaCycloide_vo::dtaCycloide_vo(gui::Window *owner)
    : ToolWindow(owner)
{
    ui.setupUi(this);
    const KURVIX icon;
    finishForm(&icon, ui.CUS1, &CycloidExample::all);
    // These ranges are set before dtaCycloide's constructor body gives the spinners their start
    // positions.
    ui.vspFest->Range(50, 200);
    ui.vspRoll->Range(5, 50);
    ui.vspAbstand->Range(0, 100);
    ui.vspPause->Range(0, 10);
    ui.vspDurchlauf->Range(1, 20);
    // The names must match the kinds that CycloidExample stores under RBG1, such as "rbInside" for
    // the Astroide.
    ui.RBG1->FillUsing({ { ui.rbOutside, QStringLiteral("rbOutside") },
        { ui.rbInside, QStringLiteral("rbInside") }, { ui.rbPlane, QStringLiteral("rbPlane") } });
}
