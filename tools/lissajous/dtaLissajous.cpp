// SPDX-License-Identifier: GPL-3.0-or-later
#include "dtaLissajous.h"

#include "LissajousFigure.h"
#include "ccLissajous.h"

#include <gui/Events.h>
#include <gui/NumberFromText.h>
#include <gui/PushButton.h>
#include <gui/SingleLineEdit.h>
#include <gui/Slider.h>
#include <gui/VerticalSpinner.h>

namespace {
// Each step of the pause slider is worth this many milliseconds.
constexpr int PauseStep = 50;
} // namespace

dtaLissajous::dtaLissajous(gui::Window *owner)
    : dtaLissajous_vo(owner)
{
    ui.vspX->Client(ui.SLEX);
    ui.vspY->Client(ui.SLEY);
    ui.vspPhase->Client(ui.SLEPhase);
    ui.vspFreqX->Client(ui.SLEFreqX);
    ui.vspFreqY->Client(ui.SLEFreqY);

    ui.vspFreqX->Position(1);
    ui.vspFreqY->Position(1);
    ui.vspX->Position(70);
    ui.vspY->Position(70);
    ui.vspPhase->Position(5);
    ui.vspKreise->Position(2);

    ui.hslPause->ThumbPosition(6);
    // Not 6 × 50: the field follows the slider only from its first movement on.
    ui.SLEPause->Value(100);

    ui.vspPhase->BlockSize(1);
    ui.vspPhase->UnitSize(1);
}

// The continue flag goes up first, so that an "Abbruch" clicked while nothing was drawn does not end
// this animation after its first figure; a close of the window stops it all the same.
void dtaLissajous::PBZeichnen()
{
    ui.CUS1->lWeiter(true);
    ui.PBZeichnen->Disable();
    ui.PBSchliessen->Disable();
    EnableSystemMenu(false);

    const QSize canvas = ui.CUS1->Size();
    const std::int32_t nAmpX = LissajousFigure::amplitude(ui.SLEX->Value(), canvas.width());
    const std::int32_t nAmpY = LissajousFigure::amplitude(ui.SLEY->Value(), canvas.height());
    const std::int32_t nKreise = ui.SLEKreise->Value();
    const std::int32_t nPhaseStep = ui.SLEPhase->Value();
    const std::int32_t nFreqX = ui.SLEFreqX->Value();
    // The Y frequency is read from the spinner, which holds what its field shows, typed or spun.
    const std::int32_t nFreqY = gui::numberFromText(ui.vspFreqY->TextValue());
    const std::int32_t nPause = ui.SLEPause->Value();
    m_drawnFreqX = nFreqX;
    m_drawnFreqY = nFreqY;

    ui.CUS1->DrawCurve(nAmpX, nAmpY, nKreise, nPhaseStep, nFreqX, nFreqY, nPause);

    ui.PBZeichnen->Enable();
    EnableSystemMenu(true);
    ui.PBSchliessen->Enable();
}

void dtaLissajous::PBAbbruch()
{
    ui.CUS1->lWeiter(false);
}

void dtaLissajous::PBSchliessen()
{
    EndWindow();
}

void dtaLissajous::HorizontalSlide(gui::SliderEvent *event)
{
    dtaLissajous_vo::HorizontalSlide(event);
    if (event->Control() == ui.hslPause)
        ui.SLEPause->Value(ui.hslPause->ThumbPosition() * PauseStep);
}

// "Lissajous-Figur 1 : 2, Phase 45°": the ratio of the frequencies and the phase offset of the
// figure on the canvas.
QString dtaLissajous::canvasDescription() const
{
    return tr("Lissajous-Figur %1 : %2, Phase %3°")
        .arg(m_drawnFreqX)
        .arg(m_drawnFreqY)
        .arg(ui.CUS1->shownPhase() % 360);
}
