// SPDX-License-Identifier: GPL-3.0-or-later
#include <bench/DrawingCases.h>
#include <bench/ToolWindows.h>

#include <gui/PixelGeometry.h>
#include <tools/rlc/RlcPens.h>
#include <tools/rlc/RlcWaves.h>
#include <tools/rlc/ccRLCKreis.h>
#include <tools/rlc/dtaRLCKreis.h>

#include <array>

namespace {

// The window's start circuit with the three parts' voltages: five waves a column.
DrawingCase rlcDrawing(AppShell *shell)
{
    auto *window = openTool<dtaRLCKreis>(shell, "rlc");
    auto *canvas = window->findChild<ccRLCKreis *>();
    const RlcWaves waves(window->circuit(), canvas->Size(), true);

    QList<DrawingStep> steps;
    RlcWaves::Values previous = waves.rowsAt(-1);
    for (int x = 0; x <= waves.lastColumn(); ++x) {
        const RlcWaves::Values rows = waves.rowsAt(x);
        const auto segment
            = [x](double from, double to) { return QLine(x, gui::toPixel(from), x, gui::toPixel(to)); };
        // In the order the canvas draws them: the voltage, the parts, the current.
        steps.append(DrawingStep { { Stroke { segment(previous.u, rows.u), 0 },
            Stroke { segment(previous.parts[0], rows.parts[0]), 2 },
            Stroke { segment(previous.parts[1], rows.parts[1]), 3 },
            Stroke { segment(previous.parts[2], rows.parts[2]), 4 },
            Stroke { segment(previous.i, rows.i), 1 } } });
        previous = rows;
    }

    const auto pen = [](const ToolPen &p) { return toolPen(p.width, p.colour()); };
    return DrawingCase { QStringLiteral("RLC, per column of five waves"), QStringLiteral("column"),
        canvas->Size(),
        { pen(RlcPens::Voltage), pen(RlcPens::Current), pen(RlcPens::Resistor), pen(RlcPens::Coil),
            pen(RlcPens::Capacitor) },
        steps,
        [=] {
            canvas->lWeiter(true);
            canvas->DrawWaves(waves, 0);
        },
        closer(window) };
}

// The canvas pauses only every tenth column, so the progress of a stopped drawing is read from the
// voltage's wave on the canvas.
const ToolCasesEntry cases("rlc",
    { { rlcDrawing },
        { { QStringLiteral("RLC: columns drawn after \"Abbruch\""), QStringLiteral("column"), 30,
            [](int, const ToolWindow *window) {
                return lastColumnWith(
                    window->findChild<ccRLCKreis *>()->surface(), RlcPens::Voltage.colour().rgb());
            } } } });

} // namespace
