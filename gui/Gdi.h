// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PenRole.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>

// A device context in the manner of the classic graphics calls, drawing onto a CustomControl's
// surface. Every call paints the surface at once, aliased and exact in colour, each pen and brush as
// the display profile paints its role (DisplayProfile). Lines do not paint
// their end point; a point that is not finite is never drawn, and a line far outside the surface is
// clipped before it reaches the painter.

namespace gui {

class CustomControl;

constexpr int PS_SOLID = 0;

// A pen as a drawing makes it; the display profile decides by its role how it is painted.
struct Pen {
    int style = PS_SOLID;
    int width = 1;
    QColor color;
    PenRole role = PenRole::Other;
};

struct Brush {
    QColor color;
    PenRole role = PenRole::Other;
};

class DeviceContext {
public:
    explicit DeviceContext(CustomControl *control);
    ~DeviceContext();
    DeviceContext(const DeviceContext &) = delete;
    DeviceContext &operator=(const DeviceContext &) = delete;

    QPointer<CustomControl> control;
    QPoint position;
    Pen *pen;
    bool clipped = false; // true while painting only the region below
    QRegion clip;
};

using HDC = DeviceContext *;
using HPEN = Pen *;
using HBRUSH = Brush *;

struct PaintStruct {
    HDC hdc = nullptr;
    bool fErase = false;
    QRect rcPaint;
};

HDC GetDC(CustomControl *handle);
int ReleaseDC(CustomControl *handle, HDC dc);
// How many device contexts and pens exist that were not given back or deleted: what tests read to
// see that a drawing leaves none behind, however it ends.
int heldDeviceContexts();
int heldPens();

HPEN CreatePen(int style, int width, const QColor &color, PenRole role = PenRole::Other);
HBRUSH CreateSolidBrush(const QColor &color, PenRole role = PenRole::Other);
// Selects the pen and returns the one selected before.
HPEN SelectObject(HDC dc, HPEN pen);
bool DeleteObject(HPEN pen);
bool DeleteObject(HBRUSH brush);

bool MoveToEx(HDC dc, double x, double y, QPoint *previous = nullptr);
bool LineTo(HDC dc, double x, double y);
int FillRect(HDC dc, const QRect &rect, HBRUSH brush);

// Begins a repaint of the control's invalid region: the returned context is clipped to it, and the
// control's PaintBackground runs first when the invalidation asked for erasing.
HDC BeginPaint(CustomControl *handle, PaintStruct *paint);
bool EndPaint(CustomControl *handle, const PaintStruct *paint);
// Records a region (the whole control when rect is null) to be repainted at the next event
// processing; nothing is painted now.
bool InvalidateRect(CustomControl *handle, const QRect *rect, bool erase);

} // namespace gui
