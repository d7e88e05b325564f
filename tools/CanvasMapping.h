// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

// Between a curve's own coordinates and the canvas's pixels, one way for drawing and for pointing.
// A curve counts from its centre (the centre cross unless it says otherwise), x to the right and y
// upwards, in units of `scale` pixels. The canvas counts its own pixels from the top left, y
// downwards, whatever the zoom; on the screen it is `zoom` times as large, so a mouse position on
// the control becomes a pixel of the canvas by the same factor. The centre cross lies on column
// width / 2 and row height / 2.
class CanvasMapping {
public:
    explicit CanvasMapping(QSize canvas, double zoom = 1.0);
    CanvasMapping(QSize canvas, double zoom, QPointF centre, double scale);

    QSize canvas() const { return m_canvas; }
    double zoom() const { return m_zoom; }
    // The curve's origin in canvas pixels.
    QPointF centre() const { return m_centre; }

    // A point of the curve as the canvas draws it, and a canvas pixel as the curve reads it.
    QPointF toCanvas(QPointF curve) const;
    QPointF fromCanvas(QPointF pixel) const;
    // The canvas pixel under a position on the control as the screen shows it (zoomed).
    QPoint canvasPixelAt(QPointF onScreen) const;
    // The curve's point under that position, in whole units as the status bar reads it off.
    QPoint curvePointAt(QPointF onScreen) const;

    // Angles count degrees; the curves' sines take radians.
    static double radians(double degrees);
    static double degrees(double radians);

private:
    QSize m_canvas;
    double m_zoom;
    QPointF m_centre;
    double m_scale;
};
