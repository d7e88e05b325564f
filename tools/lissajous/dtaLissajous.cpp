#include "dtaLissajous.h"

#include "LissajousExample.h"
#include "LissajousFigure.h"
#include "ccLissajous.h"

#include <gui/Events.h>
#include <gui/NumberFromText.h>
#include <gui/PushButton.h>
#include <gui/SingleLineEdit.h>
#include <gui/Slider.h>
#include <gui/VerticalSpinner.h>

#include <utility>

namespace {
// Each step of the pause slider is worth this many milliseconds.
constexpr int PauseStep = 50;
} // namespace

dtaLissajous::dtaLissajous(gui::Window *owner)
    : dtaLissajous_vo(owner)
{
    vspX->Client(SLEX);
    vspY->Client(SLEY);
    vspPhase->Client(SLEPhase);
    vspFreqX->Client(SLEFreqX);
    vspFreqY->Client(SLEFreqY);

    vspFreqX->Position(1);
    vspFreqY->Position(1);
    vspX->Position(70);
    vspY->Position(70);
    vspPhase->Position(5);
    vspKreise->Position(2);

    hslPause->ThumbPosition(6);
    // Not 6 × 50: the field follows the slider only from its first movement on.
    SLEPause->Value(100);

    vspPhase->BlockSize(1);
    vspPhase->UnitSize(1);

    CUS1->setExamples(LissajousExample::titles());
    connect(CUS1, &ccOszillograph::exampleChosen, this, &dtaLissajous::showExample);
}

// The continue flag goes up first, so that an "Abbruch" clicked while nothing was drawn does not end
// this animation after its first figure; a close of the window stops it all the same.
void dtaLissajous::PBZeichnen()
{
    CUS1->lWeiter(true);
    pbZeichnen->Disable();
    pbSchliessen->Disable();
    EnableSystemMenu(false);

    const QSize canvas = CUS1->Size();
    const std::int32_t nAmpX = LissajousFigure::amplitude(SLEX->Value(), canvas.width());
    const std::int32_t nAmpY = LissajousFigure::amplitude(SLEY->Value(), canvas.height());
    const std::int32_t nKreise = SLEKreise->Value();
    const std::int32_t nPhaseStep = SLEPhase->Value();
    const std::int32_t nFreqX = SLEFreqX->Value();
    // The Y frequency is read from the spinner, which holds what its field shows, typed or spun.
    const std::int32_t nFreqY = gui::numberFromText(vspFreqY->TextValue());
    const std::int32_t nPause = SLEPause->Value();

    CUS1->DrawCurve(nAmpX, nAmpY, nKreise, nPhaseStep, nFreqX, nFreqY, nPause);

    pbZeichnen->Enable();
    EnableSystemMenu(true);
    pbSchliessen->Enable();
}

void dtaLissajous::PBAbbruch()
{
    CUS1->lWeiter(false);
}

void dtaLissajous::PBSchliessen()
{
    EndWindow();
}

// The canvas offers its examples only while nothing is drawn on it, so "Zeichnen" is usable here.
void dtaLissajous::showExample(int index)
{
    const QList<LissajousExample> &examples = LissajousExample::all();
    if (index < 0 || index >= examples.size() || isClosing())
        return;
    const LissajousExample &example = examples.at(index);
    gui::HandlerScope scope(this);
    const std::pair<const char *, int> fields[] = { { "SLEX", example.ampX }, { "SLEY", example.ampY },
        { "SLEFreqX", example.freqX }, { "SLEFreqY", example.freqY }, { "SLEPhase", example.phaseStep },
        { "SLEKreise", example.kreise } };
    for (const auto &[name, value] : fields)
        FieldPut(QLatin1String(name), QString::number(value));
    PBZeichnen();
}

void dtaLissajous::HorizontalSlide(gui::SliderEvent *event)
{
    dtaLissajous_vo::HorizontalSlide(event);
    if (event->Control() == hslPause)
        SLEPause->Value(hslPause->ThumbPosition() * PauseStep);
}
