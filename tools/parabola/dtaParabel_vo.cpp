// SPDX-License-Identifier: GPL-3.0-or-later
#include "dtaParabel_vo.h"

#include "ParabelExample.h"

#include <resources/PARABEL.h>

// Builds the parabola form: setupUi runs first because finishForm, the slider ranges and the radio
// group all use the control pointers it fills in.
dtaParabel_vo::dtaParabel_vo(gui::Window *owner)
    : ToolWindow(owner)
{
    ui.setupUi(this);
    const PARABEL icon;
    finishForm(&icon, ui.CUS1, &ParabelExample::all);
    ui.vslA->Range(-10, 10);
    ui.vslB->Range(-5, 5);
    ui.vslC->Range(-5, 5);
    ui.RBG1->FillUsing({ { ui.rbEx2, QStringLiteral("rbEx2") }, { ui.rbEx3, QStringLiteral("rbEx3") } });
}
