// SPDX-License-Identifier: GPL-3.0-or-later
#include "dtaCycloide.h"

#include "CycloidGeometry.h"
#include "ccCycloide.h"

#include <gui/CheckBox.h>

#include <algorithm>
#include <gui/Events.h>
#include <gui/FixedText.h>
#include <gui/Gdi.h>
#include <gui/PushButton.h>
#include <gui/RadioButton.h>
#include <gui/SingleLineEdit.h>
#include <gui/VerticalSpinner.h>

dtaCycloide::dtaCycloide(gui::Window *owner)
    : dtaCycloide_vo(owner)
{
    ui.vspFest->Client(ui.SLEFest);
    ui.vspRoll->Client(ui.SLERoll);
    ui.vspAbstand->Client(ui.SLEAbstand);
    ui.vspPause->Client(ui.SLEPause);
    ui.vspDurchlauf->Client(ui.SLEDurchlauf);

    ui.vspFest->Position(120);
    ui.vspRoll->Position(20);
    ui.vspAbstand->Position(20);
    ui.vspPause->Position(2);
    ui.vspDurchlauf->Position(10);

    ui.rbPlane->Pressed(true);
    // The fixed circle has no part in the plane cycloid; its spinner stays usable all the same.
    ui.SLEFest->Disable();
    ui.txtFest->Disable();
    ui.chkFestkreis->Checked(true);
    ui.chkRollkreis->Checked(true);
    ui.chkFestkreis->Disable();

    connect(ui.CUS1, &ccCycloide::runStarted, this, [this](qint64 run) {
        m_drawnRun = run;
        txtDurchlauf(QString::number(run));
    });
}

// The numbers are taken as typed, whatever the spinners' ranges; the curve control copes with any
// of them. The fixed circle's box counts even while it is disabled (the plane kind draws no fixed
// circle anyway). The continue flag goes up first, so that an "Abbruch" clicked while nothing was
// drawn does not cut this drawing short; a close of the window stops it all the same.
void dtaCycloide::PBZeichnen()
{
    ui.CUS1->lWeiter(true);
    ui.PBZeichnen->Disable();
    ui.PBSchliessen->Disable();
    ui.PBClear->Disable();
    EnableSystemMenu(false);

    const int r = ui.SLERoll->Value();
    const int R = ui.SLEFest->Value();
    const int d = ui.SLEAbstand->Value();
    const int n = ui.SLEDurchlauf->Value();
    const int p = ui.SLEPause->Value();
    const int kind = chosenKind();
    m_drawnKind = kind;
    m_drawnRoll = r;
    m_drawnFixed = R;
    m_drawnRuns = n;
    m_drawnRun = 0;

    if (ui.chkRollkreis->Checked())
        ui.CUS1->DrawRollkreis(r, R, d, n, p, kind);
    if (ui.chkFestkreis->Checked())
        ui.CUS1->DrawFestkreis(r, R, d, n, p, kind);
    ui.CUS1->DrawCycloide(r, R, d, n, p, kind);

    ui.PBZeichnen->Enable();
    ui.PBSchliessen->Enable();
    ui.PBClear->Enable();
    EnableSystemMenu(true);
}

// During a drawing this runs inside the curve's event processing and the curve stops after the
// segment in hand; the curve raises the flag again when it ends. When nothing is drawn it only
// empties the display: the next drawing raises the flag before it starts.
void dtaCycloide::PBAbbruch()
{
    ui.CUS1->lWeiter(false);
    txtDurchlauf(QString());
}

void dtaCycloide::PBClear()
{
    gui::InvalidateRect(ui.CUS1->Handle(), nullptr, true);
}

void dtaCycloide::PBSchliessen()
{
    EndWindow();
}

void dtaCycloide::settingsApplied()
{
    enableFestkreisControls(!ui.rbPlane->Pressed());
}

// The radio buttons decide whether the fixed circle's controls are usable: the plane greys them
// out, either circle kind brings them back. Clicks on the check boxes leave them as they are.
void dtaCycloide::ButtonClick(gui::ControlEvent *event)
{
    gui::Control *control = event ? event->Control() : nullptr;
    dtaCycloide_vo::ButtonClick(event);
    if (control == ui.rbPlane)
        enableFestkreisControls(false);
    else if (control == ui.rbOutside || control == ui.rbInside)
        enableFestkreisControls(true);
}

void dtaCycloide::enableFestkreisControls(bool enable)
{
    for (gui::Control *control :
        std::initializer_list<gui::Control *> { ui.chkFestkreis, ui.SLEFest, ui.txtFest }) {
        if (enable)
            control->Enable();
        else
            control->Disable();
    }
}

// When several buttons report pressed, the inside wins over the outside and the outside over the
// plane; with none pressed there is no curve.
int dtaCycloide::chosenKind() const
{
    if (ui.rbInside->Pressed())
        return CycloidInside;
    if (ui.rbOutside->Pressed())
        return CycloidOutside;
    if (ui.rbPlane->Pressed())
        return CycloidPlane;
    return CycloidNone;
}

gui::FixedText *dtaCycloide::txtDurchlauf() const
{
    return ui.txtDurchlauf;
}

QString dtaCycloide::txtDurchlauf(const QString &text)
{
    ui.txtDurchlauf->Caption(text);
    return ui.txtDurchlauf->Caption();
}

// "Epicycloide, Rollkreis 20, Festkreis 120, Durchlauf 3 von 10": the run once the curve has begun.
QString dtaCycloide::canvasDescription() const
{
    QString text;
    switch (m_drawnKind) {
    case CycloidInside:
        text = tr("Hypocycloide, Rollkreis %1, Festkreis %2").arg(m_drawnRoll).arg(m_drawnFixed);
        break;
    case CycloidOutside:
        text = tr("Epicycloide, Rollkreis %1, Festkreis %2").arg(m_drawnRoll).arg(m_drawnFixed);
        break;
    case CycloidPlane:
        text = tr("Cycloide, Rollkreis %1").arg(m_drawnRoll);
        break;
    default:
        text = tr("Keine Kurve");
        break;
    }
    // After its last run the curve reports the one that would follow; the drawing ends there.
    if (m_drawnRun > 0)
        text = tr("%1, Durchlauf %2 von %3")
                   .arg(text)
                   .arg(std::min<qint64>(m_drawnRun, m_drawnRuns))
                   .arg(m_drawnRuns);
    return text;
}
