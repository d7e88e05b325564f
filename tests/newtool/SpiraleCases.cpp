// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture tool's benchmark cases, entered as a tool's own cases file enters them.
#include "SpiralePens.h"
#include "ccSpirale.h"
#include "dtaSpirale.h"

#include <bench/DrawingCases.h>
#include <bench/ToolWindows.h>

namespace {

// Three turns, 20 pixels apart, at pause 0.
DrawingCase spiralDrawing(AppShell *shell)
{
    constexpr int turns = 3, growth = 20;
    auto *window = openTool<dtaSpirale>(shell, "spirale");
    auto *canvas = window->findChild<ccSpirale *>();
    const CanvasMapping map = canvas->mapping();
    QList<QPoint> points;
    for (int degrees = 1; degrees <= turns * 360; ++degrees)
        points.append(pixel(map.toCanvas(ccSpirale::point(degrees, growth))));
    return DrawingCase { QStringLiteral("spiral, per segment"), QStringLiteral("segment"), canvas->Size(),
        { toolPen(SpiralePens::Curve.width, SpiralePens::Curve.colour()) },
        polyline(pixel(map.toCanvas(ccSpirale::point(0, growth))), points),
        [canvas] { canvas->DrawSpirale(turns, growth, 0); }, closer(window) };
}

const ToolCasesEntry cases("spirale",
    { { spiralDrawing },
        { { QStringLiteral("spiral: segments drawn after \"Abbruch\""), QStringLiteral("segment"), 100,
            {} } } });

} // namespace
