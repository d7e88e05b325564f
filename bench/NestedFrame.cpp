// SPDX-License-Identifier: GPL-3.0-or-later
#include "NestedFrame.h"

#include "ReferenceCanvas.h"
#include "ToolWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

// Builds the widgets from the outside in and settles them; Qt's parent chain up to m_frame owns
// the canvas, so the bare pointer lives as long as the frame.
NestedFrame::NestedFrame(QSize canvasSize)
    : m_canvas(new ReferenceCanvas(canvasSize))
{
    auto *area = new QMdiArea;
    m_frame.setCentralWidget(area);
    auto *window = new QWidget;
    m_canvas->setParent(window);
    window->setFixedSize(canvasSize);
    area->addSubWindow(window)->show();
    m_frame.resize(canvasSize + QSize(100, 100));
    m_frame.show();
    settle();
}
