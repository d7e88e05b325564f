// SPDX-License-Identifier: GPL-3.0-or-later
#include "ccParabel.h"

#include <canvas/CanvasPoint.h>
#include <canvas/DrawingFrame.h>
#include <tools/parabola/ParabelPens.h>

#include <QLocale>
#include <utility>

ccParabel::ccParabel(QWidget *parent)
    : ccOszillograph(parent)
{
}

void ccParabel::setClearsBeforeDrawing(std::function<bool()> clearsBeforeDrawing)
{
    m_clearsBeforeDrawing = std::move(clearsBeforeDrawing);
}

// The pointer stays as it is, and the continue flag is only read: the window has no "Abbruch".
void ccParabel::DrawParabel(std::int32_t nA, std::int32_t nB, std::int32_t nC, std::int32_t nZ)
{
    const bool clears = m_clearsBeforeDrawing && m_clearsBeforeDrawing();
    DrawingFrame frame(
        this, clears ? DrawingFrame::WipesCanvasFirst : DrawingFrame::Options(), ParabelPens::Curve);
    // A curve beside others on the canvas takes a pen of its own.
    if (frame.drawingIndex() > 0)
        frame.usePen(ParabelPens::curve(frame.drawingIndex()));

    const int width = Size().width();
    const int xStart = ParabelKurve::xStart(width);
    const int xEnd = ParabelKurve::xEnd(width);
    const int xMid = width / 2;
    const int yMid = Size().height() / 2;
    const ParabelKurve curve(nA, nB, nC, nZ);
    m_lastCurve = curve;

    // The events run before every column, the first one too: the wipe asked for above happens there,
    // so that the new curve is drawn onto the clean canvas. A drawing started meanwhile that wiped
    // the canvas has it to itself: the rest of this curve no longer holds.
    frame.moveTo(QPointF(xStart + xMid, curve.y(xStart) + yMid));
    for (int x = xStart; x <= xEnd; ++x) {
        const double y = curve.y(x) + yMid;
        if (!frame.step())
            break;
        frame.lineTo(QPointF(x + xMid, y));
    }
}

QString ccParabel::measurement(QPoint pixel) const
{
    const QString point = ccOszillograph::measurement(pixel);
    if (!m_lastCurve)
        return point;
    const int x = CanvasPoint::fromCentre(pixel, Size()).x();
    return tr("%1   Kurve: y = %2").arg(point, locale().toString(m_lastCurve->height(x), 'f', 1));
}
