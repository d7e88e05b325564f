// SPDX-License-Identifier: GPL-3.0-or-later
#include "dtaSpirale.h"

#include "SpiraleTool.h"

#include <gui/PushButton.h>
#include <gui/SingleLineEdit.h>
#include <gui/VerticalSpinner.h>

// Ties the form to the drawing machinery of ToolWindow. The constructor hands over the canvas, the
// examples and the buttons by role and then fills in starting values; the handlers pass their work
// on to the base class.
dtaSpirale::dtaSpirale(gui::Window *owner)
    : ToolWindow(owner)
{
    ui.setupUi(this);
    finishForm(nullptr, ui.CUS1, &SpiraleTool::examples);
    setButtons({ .draw = ui.PBZeichnen,
        .stop = ui.PBAbbruch,
        .wipe = ui.PBLoeschen,
        .close = ui.PBSchliessen,
        .lockedWhileDrawing = { ui.PBZeichnen, ui.PBSchliessen },
        .locksSystemMenu = true });
    ui.vspWindungen->Client(ui.SLEWindungen);
    ui.vspWindungen->Range(1, 20);
    ui.vspWindungen->Position(3);
    ui.SLEAbstand->TextValue(QStringLiteral("20"));
    ui.SLEPause->TextValue(QStringLiteral("1"));
}

void dtaSpirale::PBZeichnen()
{
    // The fields are read inside the lambda, so the values are those present when runDrawing calls
    // it.
    runDrawing([this] {
        ui.CUS1->DrawSpirale(ui.SLEWindungen->Value(), ui.SLEAbstand->Value(), ui.SLEPause->Value());
    });
}

void dtaSpirale::PBAbbruch()
{
    stopDrawing();
}

void dtaSpirale::PBLoeschen()
{
    wipeCanvas();
}

void dtaSpirale::PBSchliessen()
{
    closeWindow();
}
