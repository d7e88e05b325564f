// SPDX-License-Identifier: GPL-3.0-or-later
#include "ccCycloide.h"

#include "CycloidGeometry.h"

#include <canvas/DrawingFrame.h>
#include <tools/cycloid/CycloidPens.h>

namespace {

constexpr int CirclePause = 2;
// Every operation shows the drawing pointer while it runs and raises the continue flag at its end.
constexpr DrawingFrame::Options Frame = DrawingFrame::ShowsDrawingPointer | DrawingFrame::RaisesFlagAtEnd;

} // namespace

ccCycloide::ccCycloide(QWidget *parent)
    : ccOszillograph(parent)
{
}

CycloidGeometry ccCycloide::curveGeometry(int r, int R, int d) const
{
    return CycloidGeometry(r, R, d, Size().width(), Size().height());
}

void ccCycloide::DrawCycloide(int r, int R, int d, int n, int p, int kind)
{
    DrawingFrame frame(this, Frame, CycloidPens::Curve);
    if (CycloidGeometry::hasCurve(kind))
        drawCurve(frame, curveGeometry(r, R, d), n, p, kind);
}

// One segment per pass, then the pause, then the events: this is where "Abbruch" (or a close of the
// window) runs, and the curve stops after the segment in hand.
void ccCycloide::drawCurve(DrawingFrame &frame, const CycloidGeometry &geometry, int n, int p, int kind)
{
    frame.moveTo(geometry.curveStart(kind));
    const double last = CycloidGeometry::lastAngle(n);
    const double step = CycloidGeometry::angleStep(kind);
    std::int64_t run = 0;
    for (double a = CycloidGeometry::firstAngle(kind); a <= last; a += step) {
        if (CycloidGeometry::startsRun(a))
            emit runStarted(++run);
        frame.lineTo(geometry.curvePoint(kind, a));
        if (!frame.step(p))
            break;
    }
}

// The circles are drawn without a look at the events or at the continue flag: a click on "Abbruch"
// meanwhile waits for the curve.
void ccCycloide::DrawFestkreis(int /*r*/, int R, int /*d*/, int /*n*/, int /*p*/, int kind)
{
    if (!CycloidGeometry::hasFestkreis(kind))
        return;
    DrawingFrame frame(this, Frame, CycloidPens::Circle);
    const CycloidGeometry circle = curveGeometry(0, R, 0);
    frame.moveTo(circle.festkreisStart());
    for (int a = 0; a <= 360; ++a) {
        frame.lineTo(circle.festkreisPoint(a));
        frame.pause(CirclePause);
    }
}

void ccCycloide::DrawRollkreis(int r, int R, int /*d*/, int /*n*/, int /*p*/, int kind)
{
    DrawingFrame frame(this, Frame, CycloidPens::Circle);
    if (!CycloidGeometry::hasRollkreis(kind))
        return;
    const CycloidGeometry circle = curveGeometry(r, R, 0);
    frame.moveTo(circle.rollkreisStart(kind));
    for (int a = 0; a <= 360; ++a) {
        frame.lineTo(circle.rollkreisPoint(kind, a));
        frame.pause(CirclePause);
    }
}
