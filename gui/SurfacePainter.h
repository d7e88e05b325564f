// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Gdi.h"
#include "LineDash.h"

#include <QLine>
#include <QRect>

class QPainter;
class QRegion;

namespace gui {

class CustomControl;

// The painter through which the drawing calls paint a control's surface. It stays open from one call
// to the next, so that a curve drawn line by line does not open and close a painter for every line,
// and only its pen and clip are set anew when they change. It is closed whenever the surface is
// handed out, replaced or destroyed, so that no copy of the surface shares its pixels with a painter
// still at work. One surface at a time has it; drawing on another one closes it on the first.
class SurfacePainter {
public:
    // The painter on the control's surface with the pen and the clip given (nullptr: unclipped).
    static QPainter &on(CustomControl *control, const Pen &pen, const QRegion *clip);
    // Closes the painter if it is open on this control's surface.
    static void release(const CustomControl *control);
    // The rectangle of the control's surface, read without closing the painter.
    static QRect area(const CustomControl *control);
    // Paints a line of the drawing calls (clipped already, in whole pixels) with the pen, which the
    // painter has; a line of no length is the pen's dot. Drawing and painting again from the record
    // both come here, so that both give the same pixels.
    static void line(QPainter &painter, const Pen &pen, const QLine &line);
    // Paints a line in its dash: the painted pieces of the pattern, which the line enters `along`
    // pixels from its start (what lies `lead` pixels before it painted at its start), each as a line
    // of its own in whole pixels.
    static void stroke(
        QPainter &painter, const Pen &pen, const LineDash &dash, qreal along, qreal lead, const QLine &line);
    // Paints the dot the pen leaves at a point, exactly as drawPoint would. The dot is drawn once per
    // pen onto a small stamp and copied from there: stroking a round end costs many times a copy.
    static void dot(QPainter &painter, const Pen &pen, QPoint point);
};

} // namespace gui
