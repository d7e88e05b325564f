// SPDX-License-Identifier: GPL-3.0-or-later
#include "ccSpirale.h"

#include "SpiralePens.h"

#include <canvas/DrawingFrame.h>

#include <cmath>

ccSpirale::ccSpirale(QWidget *parent)
    : ccOszillograph(parent)
{
}

QPointF ccSpirale::point(double degrees, int growth)
{
    const double radius = degrees * growth / 360.0;
    const double t = CanvasMapping::radians(degrees);
    return { radius * std::cos(t), radius * std::sin(t) };
}

void ccSpirale::DrawSpirale(int turns, int growth, int pause)
{
    DrawingFrame frame(
        this, DrawingFrame::ShowsDrawingPointer | DrawingFrame::RaisesFlagAtEnd, SpiralePens::Curve);
    const CanvasMapping map = mapping();
    frame.moveTo(map.toCanvas(point(0, growth)));
    for (int degrees = 1; degrees <= turns * 360; ++degrees) {
        frame.lineTo(map.toCanvas(point(degrees, growth)));
        if (!frame.step(pause))
            break;
    }
}
