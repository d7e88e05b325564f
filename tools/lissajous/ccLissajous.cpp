#include "ccLissajous.h"

#include "LissajousFigure.h"
#include "LissajousPhase.h"

#include <gui/App.h>
#include <gui/Gdi.h>
#include <gui/Sleep.h>
#include <gui/Window.h>

namespace {
const QColor CurveColour(30, 254, 254);
constexpr int PenWidth = 2;
constexpr int LastAngle = 360;
} // namespace

ccLissajous::ccLissajous(gui::Window *owner, int id)
    : ccOszillograph(owner, id)
{
}

void ccLissajous::DrawCurve(std::int32_t nAmpX, std::int32_t nAmpY, std::int32_t nKreise,
    std::int32_t nPhaseStep, std::int32_t nFreqX, std::int32_t nFreqY, std::int32_t nPause)
{
    Owner()->Pointer(gui::PointerDrawing);
    gui::HDC dc = gui::GetDC(Handle());
    gui::HPEN pen = gui::CreatePen(gui::PS_SOLID, PenWidth, CurveColour);
    gui::HPEN previous = gui::SelectObject(dc, pen);

    const LissajousFigure figure(Size(), nAmpX, nAmpY, nFreqX, nFreqY);
    const LissajousPhase run(nKreise, nPhaseStep);

    // The pen starts at the point for u = 1, so the first line of the first figure runs back to u = 0.
    // Every later figure starts where the one before ended.
    const QPointF start = figure.point(1, 0);
    gui::MoveToEx(dc, start.x(), start.y());

    for (std::int64_t phase = 0; run.goesOn(phase); phase = run.next(phase)) {
        // The wipe is only asked for here; it happens in the event processing after the pause, so the
        // figure drawn now stays on the screen until then.
        gui::InvalidateRect(Handle(), nullptr, true);
        for (int u = 0; u <= LastAngle; ++u) {
            const QPointF p = figure.point(u, phase);
            gui::LineTo(dc, p.x(), p.y());
        }
        gui::Sleep(nPause, this);
        gui::App::ApplicationExec(1);
        if (!lWeiter())
            break;
    }

    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
    gui::ReleaseDC(Handle(), dc);
    lWeiter(true);
    Owner()->Pointer(gui::PointerIdle);
}
