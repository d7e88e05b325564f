#include "ccCycloide.h"

#include "CycloidGeometry.h"
#include "dtaCycloide.h"

#include <gui/App.h>
#include <gui/Sleep.h>
#include <gui/Window.h>

namespace {

const QColor CurveColour(30, 254, 254);
const QColor CircleColour(254, 254, 30);
constexpr int PenWidth = 2;
constexpr int CirclePause = 2;

// What every drawing operation does around its lines: the drawing pointer on the window and a
// device context of the canvas with the operation's pen; at the end the pen is taken out and
// deleted, the context given back, the continue flag raised again and the idle pointer shown.
class DrawingFrame {
public:
    DrawingFrame(ccOszillograph *canvas, const QColor &colour)
        : m_canvas(canvas)
    {
        m_canvas->Owner()->Pointer(gui::PointerDrawing);
        m_dc = gui::GetDC(m_canvas->Handle());
        m_pen = gui::CreatePen(gui::PS_SOLID, PenWidth, colour);
        m_previous = gui::SelectObject(m_dc, m_pen);
    }

    ~DrawingFrame()
    {
        gui::SelectObject(m_dc, m_previous);
        gui::DeleteObject(m_pen);
        gui::ReleaseDC(m_canvas->Handle(), m_dc);
        m_canvas->lWeiter(true);
        m_canvas->Owner()->Pointer(gui::PointerIdle);
    }

    DrawingFrame(const DrawingFrame &) = delete;
    DrawingFrame &operator=(const DrawingFrame &) = delete;

    gui::HDC dc() const { return m_dc; }

private:
    ccOszillograph *m_canvas;
    gui::HDC m_dc;
    gui::HPEN m_pen;
    gui::HPEN m_previous;
};

void moveTo(gui::HDC dc, QPointF point)
{
    gui::MoveToEx(dc, point.x(), point.y());
}

void lineTo(gui::HDC dc, QPointF point)
{
    gui::LineTo(dc, point.x(), point.y());
}

} // namespace

ccCycloide::ccCycloide(gui::Window *owner, int id)
    : ccOszillograph(owner, id)
{
}

CycloidGeometry ccCycloide::curveGeometry(int r, int R, int d) const
{
    return CycloidGeometry(r, R, d, Size().width(), Size().height());
}

void ccCycloide::DrawCycloide(int r, int R, int d, int n, int p, int kind)
{
    DrawingFrame frame(this, CurveColour);
    if (CycloidGeometry::hasCurve(kind))
        drawCurve(frame.dc(), curveGeometry(r, R, d), n, p, kind);
}

// One segment per pass, then the pause, then the events: this is where "Abbruch" (or a close of the
// window) runs, and the curve stops after the segment in hand.
void ccCycloide::drawCurve(gui::HDC dc, const CycloidGeometry &geometry, int n, int p, int kind)
{
    moveTo(dc, geometry.curveStart(kind));
    const double last = CycloidGeometry::lastAngle(n);
    const double step = CycloidGeometry::angleStep(kind);
    std::int64_t run = 0;
    for (double a = CycloidGeometry::firstAngle(kind); a <= last; a += step) {
        if (CycloidGeometry::startsRun(a))
            showRun(++run);
        lineTo(dc, geometry.curvePoint(kind, a));
        gui::Sleep(p, this);
        gui::App::ApplicationExec(1);
        if (!lWeiter())
            break;
    }
}

void ccCycloide::showRun(std::int64_t run)
{
    if (auto *window = dynamic_cast<dtaCycloide *>(Owner()))
        window->txtDurchlauf(QString::number(run));
}

// The circles are drawn without a look at the events or at the continue flag: a click on "Abbruch"
// meanwhile waits for the curve.
void ccCycloide::DrawFestkreis(int /*r*/, int R, int /*d*/, int /*n*/, int /*p*/, int kind)
{
    if (!CycloidGeometry::hasFestkreis(kind))
        return;
    DrawingFrame frame(this, CircleColour);
    const CycloidGeometry circle = curveGeometry(0, R, 0);
    moveTo(frame.dc(), circle.festkreisStart());
    for (int a = 0; a <= 360; ++a) {
        lineTo(frame.dc(), circle.festkreisPoint(a));
        gui::Sleep(CirclePause, this);
    }
}

void ccCycloide::DrawRollkreis(int r, int R, int /*d*/, int /*n*/, int /*p*/, int kind)
{
    DrawingFrame frame(this, CircleColour);
    if (!CycloidGeometry::hasRollkreis(kind))
        return;
    const CycloidGeometry circle = curveGeometry(r, R, 0);
    moveTo(frame.dc(), circle.rollkreisStart(kind));
    for (int a = 0; a <= 360; ++a) {
        lineTo(frame.dc(), circle.rollkreisPoint(kind, a));
        gui::Sleep(CirclePause, this);
    }
}
