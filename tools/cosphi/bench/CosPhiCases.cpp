// SPDX-License-Identifier: GPL-3.0-or-later
#include <bench/DrawingCases.h>
#include <bench/ToolWindows.h>

#include <gui/PixelGeometry.h>
#include <tools/cosphi/CosPhiPens.h>
#include <tools/cosphi/CosPhiSettings.h>
#include <tools/cosphi/CosPhiWaves.h>
#include <tools/cosphi/ccCosPhi.h>
#include <tools/cosphi/dtaCosPhi.h>

namespace {

// Voltage, current and power at a phase of 45 degrees and the window's start resistance.
DrawingCase cosPhiDrawing(AppShell *shell)
{
    constexpr int phase = 45;
    // Position 75 gives 120 - 75 = 45 percent.
    const int amplitude = CosPhiSettings::currentAmplitude(75);
    auto *window = openTool<dtaCosPhi>(shell, "cosphi");
    auto *canvas = window->findChild<ccCosPhi *>();
    const QSize size = canvas->Size();
    const CosPhiWaves waves(phase, amplitude);

    QList<DrawingStep> steps;
    const double base = CosPhiWaves::baseline(size.height());
    // The curves start on the baseline, as in DrawCurve. The first segment of the current
    // therefore rises at column 0 from there to 54 * sin(45°), about 38 pixels.
    CosPhiWaves::Values previous { base, base, base };
    for (int x = 0; x <= CosPhiWaves::LastColumn; ++x) {
        const CosPhiWaves::Values rows = waves.rowsAt(x, size.height());
        const auto segment
            = [x](double from, double to) { return QLine(x, gui::toPixel(from), x, gui::toPixel(to)); };
        // The strokes keep DrawCurve's order, with the power last and so on top; their numbers
        // follow the order of the pens listed in the returned case.
        steps.append(DrawingStep { { Stroke { segment(previous.u, rows.u), 0 },
            Stroke { segment(previous.i, rows.i), 1 }, Stroke { segment(previous.p, rows.p), 2 } } });
        // The next column's segments start at the rows where these ended, which keeps each curve
        // connected.
        previous = rows;
    }

    return DrawingCase { QStringLiteral("cos-phi, per column of three waves"), QStringLiteral("column"), size,
        { toolPen(CosPhiPens::Voltage.width, CosPhiPens::Voltage.colour()),
            toolPen(CosPhiPens::Current.width, CosPhiPens::Current.colour()),
            toolPen(CosPhiPens::Power.width, CosPhiPens::Power.colour()) },
        steps,
        [=] {
            // DrawCurve only reads this flag and would stop after its first column if it were
            // down, so it is raised before each run.
            canvas->lWeiter(true);
            // Current and power are both switched on to match the three strokes per column above;
            // speed 0 makes the pause after every tenth column 0 ms.
            canvas->DrawCurve(phase, amplitude, true, true, 0);
        },
        closer(window) };
}

// The cos-phi canvas pauses only every tenth column, so the progress of a stopped run is read from
// the voltage wave on the canvas.
const ToolCasesEntry cases("cosphi",
    { { cosPhiDrawing },
        { { QStringLiteral("cos-phi: columns drawn after \"Abbruch\""), QStringLiteral("column"), 30,
            [](int, const ToolWindow *window) {
                // DrawCurve draws the voltage in every column whatever its switches say, so this
                // colour shows progress for any choice of curves.
                return lastColumnWith(
                    window->findChild<ccCosPhi *>()->surface(), CosPhiPens::Voltage.colour().rgb());
            } } } });

} // namespace
