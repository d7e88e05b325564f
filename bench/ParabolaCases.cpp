// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingCases.h"
#include "ToolWindows.h"

#include <tools/parabola/ParabelKurve.h>
#include <tools/parabola/ParabelPens.h>
#include <tools/parabola/ccParabel.h>
#include <tools/parabola/dtaParabel.h>

namespace {

// A parabola opening upwards from 40 pixels below the centre (a = 1, c = -1); its arms leave the
// canvas at the top, as the user's curves often do.
DrawingCase parabolaDrawing(AppShell *shell)
{
    constexpr int a = 1, b = 0, c = -1, z = 2;
    auto *window = openTool<dtaParabel>(shell, "parabola");
    auto *canvas = window->findChild<ccParabel *>();
    const QSize size = canvas->Size();
    const ParabelKurve curve(a, b, c, z);
    const int xStart = ParabelKurve::xStart(size.width());
    const int xMid = size.width() / 2;
    const int yMid = size.height() / 2;

    QList<QPoint> points;
    for (int x = xStart; x <= ParabelKurve::xEnd(size.width()); ++x)
        points.append(pixel(QPointF(x + xMid, curve.y(x) + yMid)));

    return DrawingCase { QStringLiteral("parabola, per column"), QStringLiteral("column"), size,
        { toolPen(ParabelPens::Curve.width, ParabelPens::Curve.colour()) },
        polyline(pixel(QPointF(xStart + xMid, curve.y(xStart) + yMid)), points),
        [canvas] { canvas->DrawParabel(a, b, c, z); }, closer(window) };
}

// The parabola has no "Abbruch".
const ToolCasesEntry cases("parabola", { { parabolaDrawing }, {} });

} // namespace
