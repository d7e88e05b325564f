#include "dtaCosPhi.h"

#include "CosPhiExample.h"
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
    SLEPhase->TextValue(CosPhiSettings::phaseText(0));
    hslPhase->BlockSize(1);
    rbOhm->Pressed(true);
    chkSpannung->Checked(true);
    hslWiderstand->BlockSize(1);
    hslWiderstand->ThumbPosition(StartResistance);
    hslSpeed->ThumbPosition(StartSpeed);
    ccCosPhi->setExamples(CosPhiExample::titles());
    connect(ccCosPhi, &ccOszillograph::exampleChosen, this, &dtaCosPhi::showExample);
}

// Any slider moved by hand leaves the presets: the display follows the phase slider and no circuit
// stays pressed, whichever slider it was.
void dtaCosPhi::HorizontalSlide(gui::SliderEvent *event)
{
    dtaCosPhi_vo::HorizontalSlide(event);
    showPhase(hslPhase->ThumbPosition());
    rbOhm->Pressed(false);
    rbKondensator->Pressed(false);
    rbSpule->Pressed(false);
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
    hslPhase->ThumbPosition(position);
    showPhase(position);
}

// Runs one drawing with the settings of this moment; a run keeps them even if the controls change
// while it goes on.
void dtaCosPhi::PBZeichnen()
{
    ccCosPhi->lWeiter(true);
    const int nPhase = CosPhiSettings::phaseDegrees(hslPhase->ThumbPosition());
    const int nAmplitude = CosPhiSettings::currentAmplitude(hslWiderstand->ThumbPosition());
    ccCosPhi->DrawCurve(
        nPhase, nAmplitude, chkStrom->Checked(), chkLeistung->Checked(), hslSpeed->ThumbPosition());
}

// Every run on this canvas ends after the column it is drawing, nested ones too.
void dtaCosPhi::PBAbbruch()
{
    ccCosPhi->lWeiter(false);
}

// The canvas repaints background, grid and cross; a run in progress goes on on the clean canvas.
void dtaCosPhi::PBLoeschen()
{
    gui::InvalidateRect(ccCosPhi->Handle(), nullptr, true);
}

// The check boxes and what is drawn stay as they are.
void dtaCosPhi::PBReset()
{
    hslPhase->ThumbPosition(0);
    showPhase(0);
    hslWiderstand->ThumbPosition(StartResistance);
    hslSpeed->ThumbPosition(StartSpeed);
    rbOhm->Pressed(true);
    rbKondensator->Pressed(false);
    rbSpule->Pressed(false);
}

void dtaCosPhi::PBSchliessen()
{
    EndWindow();
}

// As a slider moved by hand, the example leaves the circuit presets.
void dtaCosPhi::showExample(int index)
{
    const QList<CosPhiExample> &examples = CosPhiExample::all();
    if (index < 0 || index >= examples.size() || isClosing())
        return;
    const int position = examples.at(index).phasePosition;
    gui::HandlerScope scope(this);
    FieldPut(QStringLiteral("hslPhase"), position);
    showPhase(position);
    for (const char *circuit : { "rbOhm", "rbSpule", "rbKondensator" })
        FieldPut(QLatin1String(circuit), false);
    FieldPut(QStringLiteral("chkStrom"), true);
    FieldPut(QStringLiteral("chkLeistung"), true);
    PBZeichnen();
}

void dtaCosPhi::showPhase(int position)
{
    SLEPhase->TextValue(CosPhiSettings::phaseText(position));
}
