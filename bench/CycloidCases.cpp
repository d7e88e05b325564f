// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingCases.h"
#include "ToolWindows.h"

#include <tools/cycloid/CycloidGeometry.h>
#include <tools/cycloid/CycloidPens.h>
#include <tools/cycloid/ccCycloide.h>
#include <tools/cycloid/dtaCycloide.h>

namespace {

// Describes the cycloid tool's three curves as drawing cases and lists their makers under the
// tool's id. Each maker opens a cycloid window, works out the curve's pixels from CycloidGeometry
// for the bare reference, and keeps a call of the canvas's own DrawCycloide beside them, with the
// same values for both.
const char *kindName(int kind)
{
    switch (kind) {
    case CycloidPlane:
        return "cycloid";
    case CycloidOutside:
        return "epicycloid";
    default:
        return "hypocycloid";
    }
}

// The window's start values r = 20, R = 120, d = 20 and n = 10, without circles.
DrawingCase cycloidDrawing(AppShell *shell, int kind)
{
    constexpr int r = 20, R = 120, d = 20, n = 10;
    auto *window = openTool<dtaCycloide>(shell, "cycloid");
    auto *canvas = window->findChild<ccCycloide *>();
    // The geometry depends on the canvas's size, so the size is read from the open window.
    const QSize size = canvas->Size();
    const CycloidGeometry geometry(r, R, d, size.width(), size.height());

    QList<QPoint> points;
    for (double a = CycloidGeometry::firstAngle(kind); a <= CycloidGeometry::lastAngle(n);
         a += CycloidGeometry::angleStep(kind))
        points.append(pixel(geometry.curvePoint(kind, a)));

    // The drawing lambda can use r, R, d and n without capturing them only because they are
    // constexpr. canvas is a plain pointer, so the lambda must not run once the window is closed.
    return DrawingCase { QStringLiteral("%1, per segment").arg(QLatin1String(kindName(kind))),
        QStringLiteral("segment"), size, { toolPen(CycloidPens::Curve.width, CycloidPens::Curve.colour()) },
        polyline(pixel(geometry.curveStart(kind)), points),
        [canvas, kind] { canvas->DrawCycloide(r, R, d, n, 0, kind); }, closer(window) };
}

// The cycloid pauses once per segment.
const ToolCasesEntry cases("cycloid",
    { { [](AppShell *shell) { return cycloidDrawing(shell, CycloidPlane); },
          [](AppShell *shell) { return cycloidDrawing(shell, CycloidOutside); },
          [](AppShell *shell) { return cycloidDrawing(shell, CycloidInside); } },
        { { QStringLiteral("cycloid: segments drawn after \"Abbruch\""), QStringLiteral("segment"), 500,
            {} } } });

} // namespace
