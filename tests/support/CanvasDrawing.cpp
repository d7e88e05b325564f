// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDrawing.h"

#include <canvas/ccOszillograph.h>
#include <gui/Gdi.h>

namespace CanvasDrawing {

// Draws one line through a device context fetched for this call. The previous pen is selected
// again before the new one is deleted, since GDI forbids deleting a selected pen.
void drawLine(ccOszillograph *canvas, QPointF from, QPointF to, int width, const QColor &colour)
{
    gui::HDC dc = gui::GetDC(canvas->Handle());
    gui::HPEN pen = gui::CreatePen(gui::PS_SOLID, width, colour);
    gui::HPEN previous = gui::SelectObject(dc, pen);
    gui::MoveToEx(dc, from.x(), from.y());
    gui::LineTo(dc, to.x(), to.y());
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
    gui::ReleaseDC(canvas->Handle(), dc);
}

} // namespace CanvasDrawing
