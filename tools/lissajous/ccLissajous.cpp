// SPDX-License-Identifier: GPL-3.0-or-later
#include "ccLissajous.h"

#include "LissajousFigure.h"
#include "LissajousPhase.h"
#include "LissajousSound.h"

#include <canvas/DrawingFrame.h>
#include <gui/Gdi.h>
#include <tools/lissajous/LissajousPens.h>

namespace {
constexpr int LastAngle = 360;
} // namespace

ccLissajous::ccLissajous(QWidget *parent)
    : ccOszillograph(parent)
{
    // The figure sounds as two sines, which an oscilloscope in XY mode draws again.
    setOffersSoundForOscilloscope(true);
}

void ccLissajous::DrawCurve(std::int32_t nAmpX, std::int32_t nAmpY, std::int32_t nKreise,
    std::int32_t nPhaseStep, std::int32_t nFreqX, std::int32_t nFreqY, std::int32_t nPause)
{
    DrawingFrame frame(
        this, DrawingFrame::ShowsDrawingPointer | DrawingFrame::RaisesFlagAtEnd, LissajousPens::Curve);
    const LissajousFigure figure(Size(), nAmpX, nAmpY, nFreqX, nFreqY);
    const LissajousPhase run(nKreise, nPhaseStep);

    // The pen starts at the point for u = 1, so the first line of the first figure runs back to u = 0.
    // Every later figure starts where the one before ended.
    QPointF from = figure.point(1, 0);
    std::int64_t phase = 0;
    const auto drawFigure = [&] {
        frame.moveTo(from);
        for (int u = 0; u <= LastAngle; ++u)
            frame.lineTo(figure.point(u, phase));
    };
    // The figure's own step wipes it; a halt shows it again for as long as it lasts.
    frame.setHaltedPicture(drawFigure);

    for (; run.goesOn(phase); phase = run.next(phase)) {
        // The wipe is only asked for here; it happens in the event processing after the pause, so the
        // figure drawn now stays on the screen until then.
        gui::InvalidateRect(Handle(), nullptr, true);
        m_shownPhase = phase;
        drawFigure();
        frame.setSoundFigure(LissajousSound::figure(Size(), nAmpX, nAmpY, nFreqX, nFreqY, phase));
        const bool goesOn = frame.step(nPause);
        from = figure.point(LastAngle, phase);
        if (!goesOn)
            break;
    }
}
