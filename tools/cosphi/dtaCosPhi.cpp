#include "dtaCosPhi.h"

#include "CosPhiSettings.h"

#include <gui/Events.h>
#include <gui/Gdi.h>

namespace {
constexpr int StartResistance = 75;
constexpr int StartSpeed = -20;
} // namespace

dtaCosPhi::dtaCosPhi(gui::Window *owner)
    : dtaCosPhi_vo(owner)
{
}

// The phase slider starts in the middle of its range; only the values that differ from a fresh
// control are set.
void dtaCosPhi::PostInit()
{
    ui.SLEPhase->TextValue(CosPhiSettings::phaseText(0));
    ui.hslPhase->BlockSize(1);
    ui.rbOhm->Pressed(true);
    ui.chkSpannung->Checked(true);
    ui.hslWiderstand->BlockSize(1);
    ui.hslWiderstand->ThumbPosition(StartResistance);
    ui.hslSpeed->ThumbPosition(StartSpeed);
}

// Any slider moved by hand leaves the presets: the display follows the phase slider and no circuit
// stays pressed, whichever slider it was.
void dtaCosPhi::HorizontalSlide(gui::SliderEvent *event)
{
    dtaCosPhi_vo::HorizontalSlide(event);
    showPhase(ui.hslPhase->ThumbPosition());
    ui.rbOhm->Pressed(false);
    ui.rbKondensator->Pressed(false);
    ui.rbSpule->Pressed(false);
}

// The circuits are presets of the phase slider. Setting the slider from here raises no slide, so
// the button just pressed stays pressed.
void dtaCosPhi::ButtonClick(gui::ControlEvent *event)
{
    dtaCosPhi_vo::ButtonClick(event);
    const QString name = event->NameSym();
    int position = 0;
    if (name == QLatin1String("rbOhm"))
        position = 0;
    else if (name == QLatin1String("rbSpule"))
        position = -100;
    else if (name == QLatin1String("rbKondensator"))
        position = 100;
    else
        return;
    ui.hslPhase->ThumbPosition(position);
    showPhase(position);
}

// Runs one drawing with the settings of this moment; a run keeps them even if the controls change
// while it goes on.
void dtaCosPhi::PBZeichnen()
{
    ui.ccCosPhi->lWeiter(true);
    const int nPhase = CosPhiSettings::phaseDegrees(ui.hslPhase->ThumbPosition());
    const int nAmplitude = CosPhiSettings::currentAmplitude(ui.hslWiderstand->ThumbPosition());
    ui.ccCosPhi->DrawCurve(
        nPhase, nAmplitude, ui.chkStrom->Checked(), ui.chkLeistung->Checked(), ui.hslSpeed->ThumbPosition());
}

// Every run on this canvas ends after the column it is drawing, nested ones too.
void dtaCosPhi::PBAbbruch()
{
    ui.ccCosPhi->lWeiter(false);
}

// The canvas repaints background, grid and cross; a run in progress goes on on the clean canvas.
void dtaCosPhi::PBLoeschen()
{
    gui::InvalidateRect(ui.ccCosPhi->Handle(), nullptr, true);
}

// The check boxes and what is drawn stay as they are.
void dtaCosPhi::PBReset()
{
    ui.hslPhase->ThumbPosition(0);
    showPhase(0);
    ui.hslWiderstand->ThumbPosition(StartResistance);
    ui.hslSpeed->ThumbPosition(StartSpeed);
    ui.rbOhm->Pressed(true);
    ui.rbKondensator->Pressed(false);
    ui.rbSpule->Pressed(false);
}

void dtaCosPhi::PBSchliessen()
{
    EndWindow();
}

void dtaCosPhi::showPhase(int position)
{
    ui.SLEPhase->TextValue(CosPhiSettings::phaseText(position));
}
