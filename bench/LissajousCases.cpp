// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingCases.h"
#include "ToolWindows.h"

#include <tools/lissajous/LissajousFigure.h>
#include <tools/lissajous/LissajousPens.h>
#include <tools/lissajous/LissajousPhase.h>
#include <tools/lissajous/ccLissajous.h>
#include <tools/lissajous/dtaLissajous.h>

namespace {

// The window's start values: amplitudes 70 %, frequencies 1 and 1, phase step 5, two circles.
DrawingCase lissajousDrawing(AppShell *shell)
{
    auto *window = openTool<dtaLissajous>(shell, "lissajous");
    auto *canvas = window->findChild<ccLissajous *>();
    const QSize size = canvas->Size();
    // Both amplitudes come from the size of the canvas that was really opened, so the window has
    // to exist before the reference strokes can be worked out.
    const std::int32_t ampX = LissajousFigure::amplitude(70, size.width());
    const std::int32_t ampY = LissajousFigure::amplitude(70, size.height());
    constexpr std::int32_t circles = 2, phaseStep = 5, frequency = 1;
    const LissajousFigure figure(size, ampX, ampY, frequency, frequency);
    const LissajousPhase run(circles, phaseStep);

    QList<DrawingStep> steps;
    // The pen starts at u = 1 of phase 0, so the very first stroke runs from there back to u = 0.
    QPoint from = pixel(figure.point(1, 0));
    for (std::int64_t phase = 0; run.goesOn(phase); phase = run.next(phase)) {
        DrawingStep step { {}, true };
        // Both ends are included, which gives 361 strokes for a figure.
        for (int u = 0; u <= 360; ++u) {
            const QPoint to = pixel(figure.point(u, phase));
            step.strokes.append(Stroke { QLine(from, to), 0 });
            // The end point is kept across figures too: the first stroke of a later figure starts
            // where the previous one stopped.
            from = to;
        }
        steps.append(step);
    }

    // The closure copies the values used for the strokes above, so both sides draw the same curve.
    // It holds a bare pointer to the window's canvas and must run before the closer does.
    return DrawingCase { QStringLiteral("Lissajous, per figure"), QStringLiteral("figure"), size,
        { toolPen(LissajousPens::Curve.width, LissajousPens::Curve.colour()) }, steps,
        [=] { canvas->DrawCurve(ampX, ampY, circles, phaseStep, frequency, frequency, 0); }, closer(window) };
}

// The animation pauses once per figure.
const ToolCasesEntry cases("lissajous",
    { { lissajousDrawing },
        { { QStringLiteral("Lissajous: figures drawn after \"Abbruch\""), QStringLiteral("figure"), 20,
            {} } } });

} // namespace
