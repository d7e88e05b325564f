// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceCanvas.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <canvas/CanvasColours.h>

namespace {
using CanvasColours::Background;
constexpr QColor GridColour = CanvasColours::Grid;
constexpr QColor CrossColour = CanvasColours::Cross;
} // namespace

ReferenceCanvas::ReferenceCanvas(QSize size)
    : m_surface(size, QImage::Format_RGB32)
{
    // Qt need not clear the widget before painting, because paintEvent covers the exposed
    // rectangle with the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
    m_surface.fill(Background);
}

void ReferenceCanvas::draw(const DrawingCase &drawing)
{
    QPainter painter(&m_surface);
    for (const DrawingStep &step : drawing.steps) {
        // update() only queues the repaint; processEvents then lets paintEvent copy the image to
        // the window, while this painter is still open on it.
        update(drawStep(painter, drawing, step));
        QCoreApplication::processEvents();
    }
}

QRect ReferenceCanvas::drawStep(QPainter &painter, const DrawingCase &drawing, const DrawingStep &step)
{
    QRect touched;
    if (step.wipe) {
        wipe(painter);
        touched = m_surface.rect();
    }
    // No pen has this index, so the first stroke of a step sets its pen. That is needed after a
    // wipe, which leaves the cross's pen in the painter.
    int current = -1;
    for (const Stroke &stroke : step.strokes) {
        if (stroke.pen != current) {
            current = stroke.pen;
            painter.setPen(drawing.pens[current]);
        }
        painter.drawLine(stroke.line);
        // Half the width would cover a straight line; the margin is wider to be sure of its edges.
        // A line from (10, 10) to (20, 10) with width 2 marks 3 pixels more on each side.
        const int reach = drawing.pens[current].width() + 1;
        touched
            |= QRect(stroke.line.p1(), stroke.line.p2()).normalized().adjusted(-reach, -reach, reach, reach);
    }
    return touched;
}

// Background, a ten-by-ten grid and the centre cross, as the canvas repaints itself.
void ReferenceCanvas::wipe(QPainter &painter)
{
    const int width = m_surface.width();
    const int height = m_surface.height();
    painter.fillRect(m_surface.rect(), Background);
    painter.setPen(QPen(GridColour, 1));
    for (int i = 1; i <= 9; ++i) {
        painter.drawLine(0, i * height / 10, width, i * height / 10);
        painter.drawLine(i * width / 10, 0, i * width / 10, height);
    }
    // Drawn last, as the cross covers the grid's middle lines.
    painter.setPen(QPen(CrossColour, 2));
    painter.drawLine(0, height / 2, width, height / 2);
    painter.drawLine(width / 2, 0, width / 2, height);
}

void ReferenceCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_surface, event->rect());
}
