// SPDX-License-Identifier: GPL-3.0-or-later
#include "dtaRLCKreis_vo.h"

#include "RlcExample.h"

#include <canvas/LegendStrip.h>
#include <gui/ProfileChoice.h>
#include <tools/rlc/RlcPens.h>

// Sets up the RLC form in order: first the controls from the .ui file, which the later steps need,
// then the value fields, the connection choice and the legend. valueFields() gives the five fields
// one shared set-up. showLegend() colours the strips at the start and again whenever the display
// profile changes.
dtaRLCKreis_vo::dtaRLCKreis_vo(gui::Window *owner)
    : ToolWindow(owner)
{
    ui.setupUi(this);
    // The window keeps the program's icon.
    finishForm(nullptr, ui.ccRLCKreis, &RlcExample::all);
    for (RlcValueField *field : valueFields())
        field->setUp();
    ui.RBG1->FillUsing(
        { { ui.rbReihe, QStringLiteral("rbReihe") }, { ui.rbParallel, QStringLiteral("rbParallel") } });
    ui.hslSpeed->Range(-40, 0);
    // The signal tells only of later changes, so the current profile is applied here by hand.
    showLegend(gui::DisplayProfile::current());
    connect(&gui::ProfileChoice::instance(), &gui::ProfileChoice::changed, this, &dtaRLCKreis_vo::showLegend);
}

QList<RlcValueField *> dtaRLCKreis_vo::valueFields() const
{
    return { ui.spinR, ui.spinL, ui.spinC, ui.spinU, ui.spinF };
}

// The legend strips take the colours and dashes of the waves' pens.
void dtaRLCKreis_vo::showLegend(const gui::DisplayProfile &profile)
{
    LegendStrip::show(ui.TXTStripU, RlcPens::Voltage, profile);
    LegendStrip::show(ui.TXTStripI, RlcPens::Current, profile);
    LegendStrip::show(ui.TXTStripR, RlcPens::Resistor, profile);
    LegendStrip::show(ui.TXTStripL, RlcPens::Coil, profile);
    LegendStrip::show(ui.TXTStripC, RlcPens::Capacitor, profile);
}
