// SPDX-License-Identifier: GPL-3.0-or-later
#include "AfterFirstPaint.h"

#include <QEvent>
#include <QWidget>

// Installs an event filter that deletes itself: the first paint event queues the callback, and the
// object frees itself once that has run. The widget is its parent, so the callback is dropped if
// the widget dies first.
void AfterFirstPaint::run(QWidget *widget, std::function<void()> then)
{
    new AfterFirstPaint(widget, std::move(then));
}

AfterFirstPaint::AfterFirstPaint(QWidget *widget, std::function<void()> then)
    : QObject(widget)
    , m_then(std::move(then))
{
    widget->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        // Removed at once, so that a second paint before the queued call cannot queue it again.
        watched->removeEventFilter(this);
        // A filter sees the event before the widget does, so a direct call would run ahead of the
        // painting.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_then();
                deleteLater();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
