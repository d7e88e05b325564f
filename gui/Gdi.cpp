// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gdi.h"

#include "CustomControl.h"
#include "DisplayProfile.h"
#include "PixelGeometry.h"
#include "SurfacePainter.h"

#include <QPainter>
#include <cmath>

namespace gui {

namespace {

Pen &stockPen()
{
    static Pen pen { PS_SOLID, 1, QColor(0, 0, 0) };
    return pen;
}

QPainter &painterFor(HDC dc, const Pen &painted)
{
    return SurfacePainter::on(dc->control, painted, dc->clipped ? &dc->clip : nullptr);
}

int contextsHeld = 0;
int pensHeld = 0;

} // namespace

DeviceContext::DeviceContext(CustomControl *target)
    : control(target)
    , pen(&stockPen())
{
    ++contextsHeld;
}

DeviceContext::~DeviceContext()
{
    --contextsHeld;
}

int heldDeviceContexts()
{
    return contextsHeld;
}

int heldPens()
{
    return pensHeld;
}

HDC GetDC(CustomControl *handle)
{
    return new DeviceContext(handle);
}

int ReleaseDC(CustomControl *, HDC dc)
{
    delete dc;
    return 1;
}

HPEN CreatePen(int style, int width, const QColor &color, PenRole role)
{
    ++pensHeld;
    return new Pen { style, width, color, role };
}

HBRUSH CreateSolidBrush(const QColor &color, PenRole role)
{
    return new Brush { color, role };
}

HPEN SelectObject(HDC dc, HPEN pen)
{
    HPEN previous = dc->pen;
    dc->pen = pen ? pen : &stockPen();
    return previous;
}

bool DeleteObject(HPEN pen)
{
    if (pen == &stockPen())
        return false;
    if (pen)
        --pensHeld;
    delete pen;
    return true;
}

bool DeleteObject(HBRUSH brush)
{
    delete brush;
    return true;
}

bool MoveToEx(HDC dc, double x, double y, QPoint *previous)
{
    if (previous)
        *previous = dc->position;
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    dc->position = QPoint(toPixel(x), toPixel(y));
    return true;
}

bool LineTo(HDC dc, double x, double y)
{
    if (dc->control)
        dc->control->countLine();
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    const QPoint from = dc->position;
    const QPoint to(toPixel(x), toPixel(y));
    dc->position = to;
    CustomControl *control = dc->control;
    if (!control)
        return false;

    const DisplayProfile profile = DisplayProfile::current();
    const Pen painted = profile.painted(*dc->pen);
    // Only the part within a margin around the surface is handed to the painter; the margin keeps
    // the ends of the clipped line and the pen's width off the visible pixels.
    const int margin = painted.width + 4;
    const QRectF bounds = QRectF(SurfacePainter::area(control)).adjusted(-margin, -margin, margin, margin);
    const auto clipped = clipLine(QLineF(from, to), bounds);
    if (!clipped)
        return true;
    const QLine line(
        toPixel(clipped->x1()), toPixel(clipped->y1()), toPixel(clipped->x2()), toPixel(clipped->y2()));
    // A one-pixel line of no length paints nothing (its only pixel is its end point); a wide pen leaves
    // its round end, so that a curve whose segments shrink to a point (the flat top of a wave) stays
    // unbroken.
    const bool dot = line.p1() == line.p2();
    if (dot && painted.width <= 1)
        return true;

    const DashTrail::Step step = control->dashTrail().advance(dc->pen->role, line);
    const LineDash dash = profile.dash(*dc->pen);
    if (dash.solid())
        SurfacePainter::line(painterFor(dc, painted), painted, line);
    else
        SurfacePainter::stroke(painterFor(dc, painted), painted, dash, step.start, step.lead, line);
    control->record(line, *dc->pen, dc->clipped ? &dc->clip : nullptr);

    const int reach = painted.width + 1;
    control->markPainted(QRect(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach));
    return true;
}

int FillRect(HDC dc, const QRect &rect, HBRUSH brush)
{
    CustomControl *control = dc->control;
    if (!control || !brush)
        return 0;
    const QRect area = rect.normalized().intersected(SurfacePainter::area(control));
    if (area.isEmpty())
        return 1;
    painterFor(dc, *dc->pen).fillRect(area, DisplayProfile::current().fill(brush->color, brush->role));
    control->record(area, *brush, dc->clipped ? &dc->clip : nullptr);
    control->markPainted(area);
    return 1;
}

HDC BeginPaint(CustomControl *handle, PaintStruct *paint)
{
    HDC dc = GetDC(handle);
    dc->clipped = true;
    dc->clip = handle->invalidRegion();
    paint->hdc = dc;
    paint->rcPaint = dc->clip.boundingRect();
    paint->fErase = handle->eraseRequested();
    // Erasing all of it wipes the canvas: what was drawn before is gone, and so is its record.
    if (handle->wipeRequested())
        handle->clearRecord();
    if (paint->fErase)
        paint->fErase = !handle->PaintBackground(dc);
    return dc;
}

bool EndPaint(CustomControl *handle, const PaintStruct *paint)
{
    handle->validate();
    ReleaseDC(handle, paint->hdc);
    return true;
}

bool InvalidateRect(CustomControl *handle, const QRect *rect, bool erase)
{
    if (!handle)
        return false;
    handle->invalidate(rect, erase);
    return true;
}

} // namespace gui
