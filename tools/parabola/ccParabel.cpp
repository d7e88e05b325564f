#include "ccParabel.h"

#include "ParabelKurve.h"
#include "dtaParabel.h"

#include <gui/App.h>
#include <gui/CheckBox.h>
#include <gui/Gdi.h>

namespace {
const QColor CurveColour(30, 254, 254);
constexpr int PenWidth = 2;
} // namespace

ccParabel::ccParabel(gui::Window *owner, int id)
    : ccOszillograph(owner, id)
{
}

void ccParabel::DrawParabel(std::int32_t nA, std::int32_t nB, std::int32_t nC, std::int32_t nZ)
{
    gui::HDC dc = gui::GetDC(Handle());
    gui::HPEN pen = gui::CreatePen(gui::PS_SOLID, PenWidth, CurveColour);
    gui::HPEN previous = gui::SelectObject(dc, pen);

    const int width = Size().width();
    const int xStart = ParabelKurve::xStart(width);
    const int xEnd = ParabelKurve::xEnd(width);
    const int xMid = width / 2;
    const int yMid = Size().height() / 2;
    const ParabelKurve curve(nA, nB, nC, nZ);

    // Only recorded here: the canvas wipes itself in the event processing before the first column,
    // so that the new curve is drawn onto the clean canvas.
    if (automatischZeichnen())
        wipeForNewDrawing();
    const std::uint64_t wipes = drawingWipes();

    gui::MoveToEx(dc, xStart + xMid, curve.y(xStart) + yMid);
    for (int x = xStart; x <= xEnd; ++x) {
        const double y = curve.y(x) + yMid;
        const int column = x + xMid;
        gui::App::ApplicationExec(1);
        // A drawing started meanwhile that wiped the canvas has it to itself: the rest of this
        // curve no longer holds.
        if (!lWeiter() || drawingWipes() != wipes)
            break;
        gui::LineTo(dc, column, y);
    }

    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
    gui::ReleaseDC(Handle(), dc);
}

bool ccParabel::automatischZeichnen() const
{
    const auto *window = dynamic_cast<const dtaParabel *>(Owner());
    return window && window->oDCchkAutomat()->Checked();
}
