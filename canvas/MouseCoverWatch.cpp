// SPDX-License-Identifier: GPL-3.0-or-later
#include "MouseCoverWatch.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

MouseCoverWatch::MouseCoverWatch(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
}

// The area is looked up at the first move: the widget may have been placed in its window later
// than it was made.
void MouseCoverWatch::moved(QPoint global)
{
    m_mouse = global;
    if (m_area)
        return;
    for (QWidget *parent = m_widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *area = qobject_cast<QMdiArea *>(parent)) {
            m_area = area;
            // Queued: the window the area activates is raised after the signal.
            connect(area, &QMdiArea::subWindowActivated, this, &MouseCoverWatch::windowActivated,
                Qt::QueuedConnection);
            return;
        }
    }
}

void MouseCoverWatch::left()
{
    m_mouse.reset();
}

void MouseCoverWatch::windowActivated()
{
    if (!m_mouse)
        return;
    QWidget *top = m_widget->window();
    const QWidget *under = top->childAt(top->mapFromGlobal(*m_mouse));
    if (under == m_widget || m_widget->isAncestorOf(under))
        return;
    m_mouse.reset();
    emit covered();
}
