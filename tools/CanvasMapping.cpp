// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasMapping.h"

#include <cmath>
#include <numbers>

namespace {

// The centre cross's pixel: whole columns and rows, as the cross is drawn.
QPointF crossOf(QSize canvas)
{
    return QPointF(canvas.width() / 2, canvas.height() / 2);
}

} // namespace

CanvasMapping::CanvasMapping(QSize canvas, double zoom)
    : CanvasMapping(canvas, zoom, crossOf(canvas), 1.0)
{
}

// A zoom that is no factor (zero, negative, not a number) reads the control as it is.
CanvasMapping::CanvasMapping(QSize canvas, double zoom, QPointF centre, double scale)
    : m_canvas(canvas)
    , m_zoom(std::isfinite(zoom) && zoom > 0.0 ? zoom : 1.0)
    , m_centre(centre)
    , m_scale(scale)
{
}

QPointF CanvasMapping::toCanvas(QPointF curve) const
{
    return { m_centre.x() + curve.x() * m_scale, m_centre.y() - curve.y() * m_scale };
}

QPointF CanvasMapping::fromCanvas(QPointF pixel) const
{
    return { (pixel.x() - m_centre.x()) / m_scale, (m_centre.y() - pixel.y()) / m_scale };
}

// A screen pixel belongs to the canvas pixel it lies in: at 300 % the three columns 0, 1 and 2 of
// the control are column 0 of the canvas.
QPoint CanvasMapping::canvasPixelAt(QPointF onScreen) const
{
    return { int(std::floor(onScreen.x() / m_zoom)), int(std::floor(onScreen.y() / m_zoom)) };
}

QPoint CanvasMapping::curvePointAt(QPointF onScreen) const
{
    const QPointF point = fromCanvas(canvasPixelAt(onScreen));
    return { int(std::floor(point.x())), int(std::floor(point.y())) };
}

double CanvasMapping::radians(double degrees)
{
    return degrees / 180.0 * std::numbers::pi;
}

double CanvasMapping::degrees(double radians)
{
    return radians / std::numbers::pi * 180.0;
}
