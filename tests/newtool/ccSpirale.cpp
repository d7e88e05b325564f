// SPDX-License-Identifier: GPL-3.0-or-later
#include "ccSpirale.h"

#include "SpiralePens.h"

#include <canvas/DrawingFrame.h>

#include <cmath>

// Draws a spiral as a chain of straight segments: point computes a position, the canvas mapping
// converts it, and a DrawingFrame draws to it and pauses.
ccSpirale::ccSpirale(QWidget *parent)
    : ccOszillograph(parent)
{
}

QPointF ccSpirale::point(double degrees, int growth)
{
    // Each full turn adds growth to the radius: 720 degrees at growth 20 give 40.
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
    // Any number of turns: the count of segments is kept in 64 bits.
    const qint64 last = qint64(turns) * 360;
    for (qint64 degrees = 1; degrees <= last; ++degrees) {
        frame.lineTo(map.toCanvas(point(double(degrees), growth)));
        // A false result ends the loop early, after the current segment.
        if (!frame.step(pause))
            break;
    }
}
