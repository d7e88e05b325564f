// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingFrame.h"

#include "CanvasDescription.h"
#include "CurvePen.h"
#include "DrawingHalt.h"
#include "ccOszillograph.h"

#include <gui/App.h>
#include <gui/Sleep.h>
#include <gui/Window.h>

#include <tools/sound/SoundTrace.h>

#include <QCoreApplication>
#include <QLineF>
#include <utility>

namespace {
// A line that starts farther than this from the point told before starts a new run: the pen was
// lifted. A curve's columns side by side (one pixel apart) are one run. A curve that comes back
// this near to where its run started, having been farther away than AwayDistance, starts its next
// period (an epicycloid's run).
constexpr double LiftDistance = 1.5;
constexpr double AwayDistance = 4.0;
} // namespace

DrawingFrame::DrawingFrame(ccOszillograph *canvas, Options options, int penWidth, const QColor &colour)
    : DrawingFrame(canvas, options, gui::CreatePen(gui::PS_SOLID, penWidth, colour), true)
{
}

DrawingFrame::DrawingFrame(ccOszillograph *canvas, Options options, const ToolPen &pen)
    : DrawingFrame(canvas, options, CurvePen::create(pen), true)
{
}

DrawingFrame::DrawingFrame(ccOszillograph *canvas, Options options, gui::HPEN canvasPen)
    : DrawingFrame(canvas, options, canvasPen, false)
{
}

DrawingFrame::DrawingFrame(ccOszillograph *canvas, Options options, gui::HPEN pen, bool ownsPen)
    : m_canvas(canvas)
    , m_options(options)
    , m_pen(pen)
    , m_ownsPen(ownsPen)
{
    if (m_options & ShowsDrawingPointer)
        if (gui::Window *window = m_canvas->Owner())
            window->Pointer(gui::PointerDrawing);
    m_dc = gui::GetDC(m_canvas->Handle());
    m_previousPen = gui::SelectObject(m_dc, m_pen);
    // Only recorded: the wipe happens in the first event processing, before the first segment.
    if (m_options & WipesCanvasFirst)
        m_canvas->wipeForNewDrawing();
    m_wipes = m_canvas->drawingWipes();
    const ccOszillograph::ShownDrawing shown = m_canvas->drawingStarted();
    m_drawingIndex = shown.index;
    m_drawingId = shown.id;
    m_canvas->halting()->drawingStarted();
    m_canvas->description()->drawingStarted();
}

DrawingFrame::~DrawingFrame()
{
    // The description first: the halt that ends with the drawing is then no news of its own.
    m_canvas->description()->drawingEnded(!goesOn());
    m_canvas->halting()->drawingEnded();
    m_canvas->drawingEnded(m_drawingId);
    tellSound();
    if (SoundTrace *sound = m_canvas->soundTrace())
        sound->quiet();
    gui::SelectObject(m_dc, m_previousPen);
    if (m_ownsPen)
        gui::DeleteObject(m_pen);
    gui::ReleaseDC(m_canvas->Handle(), m_dc);
    if (m_options & RaisesFlagAtEnd)
        m_canvas->lWeiter(true);
    if (m_options & ShowsDrawingPointer)
        if (gui::Window *window = m_canvas->Owner())
            window->Pointer(gui::PointerIdle);
}

void DrawingFrame::moveTo(QPointF point)
{
    gui::MoveToEx(m_dc, point.x(), point.y());
    m_penAt = point;
}

void DrawingFrame::lineTo(QPointF point)
{
    gui::LineTo(m_dc, point.x(), point.y());
    if (!m_stepPoint) {
        m_stepStart = m_penAt;
        m_stepPoint = point;
    }
    m_penAt = point;
}

// The step's point in shares of the canvas, y upwards.
void DrawingFrame::tellSound()
{
    SoundTrace *sound = m_canvas->soundTrace();
    if (sound && m_soundFigure) {
        sound->figure(m_canvas->soundForOscilloscope() ? m_soundFigure->unscaled() : *m_soundFigure);
    } else if (sound && m_stepPoint) {
        // The drawing's first point starts its first run; a figure has none.
        if (!m_toldPoint)
            sound->newRun();
        if (m_toldPoint && QLineF(*m_toldPoint, m_stepStart).length() > LiftDistance) {
            sound->newRun();
            m_runStart = m_stepStart;
            m_awayFromStart = false;
        }
        if (!m_runStart) {
            m_runStart = m_stepStart;
        } else {
            const double fromStart = QLineF(*m_runStart, *m_stepPoint).length();
            if (m_awayFromStart && fromStart <= LiftDistance) {
                sound->newRun();
                m_awayFromStart = false;
            } else if (fromStart > AwayDistance) {
                m_awayFromStart = true;
            }
        }
        const QSizeF size = m_canvas->Size();
        if (!size.isEmpty())
            sound->point(m_stepPoint->x() / size.width(), 1.0 - m_stepPoint->y() / size.height());
        m_toldPoint = m_stepPoint;
    }
    m_stepPoint.reset();
    m_soundFigure.reset();
}

void DrawingFrame::usePen(gui::HPEN pen)
{
    gui::SelectObject(m_dc, pen);
}

void DrawingFrame::usePen(const ToolPen &pen)
{
    gui::HPEN made = CurvePen::create(pen);
    gui::SelectObject(m_dc, made);
    if (m_ownsPen)
        gui::DeleteObject(m_pen);
    m_pen = made;
    m_ownsPen = true;
}

bool DrawingFrame::step()
{
    tellSound();
    m_canvas->description()->drawingStepped();
    if (m_canvas->frameTap())
        return tappedStep(0);
    gui::App::ApplicationExec(1);
    if (goesOn() && !m_canvas->halting()->mayTakeStep())
        waitWhileHalted();
    return goesOn();
}

// The program waits for its next event, as it does when idle, so that a halt costs no processor
// time; whatever was drawn is on the screen before it waits.
void DrawingFrame::waitWhileHalted()
{
    if (m_haltedPicture)
        m_haltedPicture();
    else if (SoundTrace *sound = m_canvas->soundTrace())
        sound->quiet();
    while (goesOn() && !m_canvas->halting()->mayTakeStep()) {
        gui::PresentPacing::presentAll();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    if (m_haltedPicture) {
        gui::InvalidateRect(m_canvas->Handle(), nullptr, true);
        m_canvas->repaintNow();
    }
}

void DrawingFrame::setHaltedPicture(std::function<void()> draw)
{
    m_haltedPicture = std::move(draw);
}

bool DrawingFrame::step(int pauseMilliseconds)
{
    tellSound();
    if (m_canvas->frameTap())
        return tappedStep(pauseMilliseconds);
    pause(pauseMilliseconds);
    return step();
}

void DrawingFrame::pause(int milliseconds)
{
    tellSound();
    if (m_canvas->frameTap())
        m_canvas->frameTap()(milliseconds);
    else
        gui::Sleep(milliseconds, m_canvas);
}

// The step as a frame of an animation sees it: the picture the pause shows, then the repaint that
// the event processing after the pause would make (a figure's wipe).
bool DrawingFrame::tappedStep(int pauseMilliseconds)
{
    m_canvas->frameTap()(pauseMilliseconds);
    m_canvas->repaintNow();
    return goesOn();
}

bool DrawingFrame::goesOn() const
{
    return m_canvas->lWeiter() && m_canvas->drawingWipes() == m_wipes;
}
