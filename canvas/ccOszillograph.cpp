#include "ccOszillograph.h"

#include "CanvasColours.h"

#include <gui/Events.h>

ccOszillograph::ccOszillograph(QWidget *parent)
    : gui::CustomControl(parent)
{
}

QSize ccOszillograph::fittedSize(QSize size) const
{
    return { size.width() / 10 * 10, size.height() / 10 * 10 };
}

void ccOszillograph::wipeForNewDrawing()
{
    gui::InvalidateRect(Handle(), nullptr, true);
    ++m_drawingWipes;
}

// Grid and cross are drawn whole; the context is clipped to the region being repainted.
void ccOszillograph::Expose(gui::ExposeEvent *event)
{
    gui::CustomControl::Expose(event);
    gui::PaintStruct paint;
    gui::HDC dc = gui::BeginPaint(Handle(), &paint);
    DrawGrid(dc);
    DrawCenterLine(dc);
    gui::EndPaint(Handle(), &paint);
}

bool ccOszillograph::PaintBackground(gui::HDC dc)
{
    gui::HBRUSH brush = gui::CreateSolidBrush(CanvasColours::Background);
    gui::FillRect(dc, QRect(0, 0, Size().width(), Size().height()), brush);
    gui::DeleteObject(brush);
    return true;
}

void ccOszillograph::DrawGrid(gui::HDC dc)
{
    gui::HPEN pen = gui::CreatePen(gui::PS_SOLID, CanvasColours::GridPenWidth, CanvasColours::Grid);
    gui::HPEN previous = gui::SelectObject(dc, pen);
    for (std::uint32_t i = 1; i <= 9; ++i) {
        gui::MoveToEx(dc, 0, i * nRasterY());
        gui::LineTo(dc, nBreite(), i * nRasterY());
    }
    for (std::uint32_t i = 1; i <= 9; ++i) {
        gui::MoveToEx(dc, i * nRasterX(), 0);
        gui::LineTo(dc, i * nRasterX(), nHoehe());
    }
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
}

void ccOszillograph::DrawCenterLine(gui::HDC dc)
{
    gui::HPEN pen = gui::CreatePen(gui::PS_SOLID, CanvasColours::CrossPenWidth, CanvasColours::Cross);
    gui::HPEN previous = gui::SelectObject(dc, pen);
    gui::MoveToEx(dc, 0, nHoehe() / 2);
    gui::LineTo(dc, nBreite(), nHoehe() / 2);
    gui::MoveToEx(dc, nBreite() / 2, 0);
    gui::LineTo(dc, nBreite() / 2, nHoehe());
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
}

QColor ccOszillograph::paperColour(const QColor &screen) const
{
    if (screen == CanvasColours::Background)
        return CanvasColours::PaperBackground;
    if (screen == CanvasColours::Grid)
        return CanvasColours::PaperGrid;
    return QColor::fromRgb(screen.darker(CanvasColours::PaperDarkening).rgb());
}
