// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanvasDescription.h"

#include <gui/Clock.h>

#include <QAccessible>
#include <QMetaObject>
#include <QWidget>

CanvasDescription::CanvasDescription(QWidget *canvas)
    : QObject(canvas)
    , m_canvas(canvas)
{
}

void CanvasDescription::setDescriber(std::function<QString()> describe)
{
    m_describe = std::move(describe);
    publish();
}

void CanvasDescription::drawingStarted()
{
    ++m_drawings;
    if (m_state != State::Halted)
        m_state = State::Running;
    publish();
    closeGate();
}

// A step costs nothing while the gate is closed: the description is made only when it opens.
void CanvasDescription::drawingStepped()
{
    if (m_drawings == 0)
        return;
    if (m_gateClosed) {
        m_due = true;
        return;
    }
    publish();
    closeGate();
}

// One drawing may follow another within the same handler (a circle, then the curve): the end is
// told once the events run again and no drawing has started meanwhile.
void CanvasDescription::drawingEnded(bool stopped)
{
    if (m_drawings > 0)
        --m_drawings;
    m_lastStopped = stopped;
    if (m_drawings > 0 || m_settlePosted)
        return;
    m_settlePosted = true;
    QMetaObject::invokeMethod(this, &CanvasDescription::settle, Qt::QueuedConnection);
}

void CanvasDescription::settle()
{
    m_settlePosted = false;
    if (m_drawings > 0)
        return;
    m_state = m_lastStopped ? State::Stopped : State::Finished;
    m_due = false;
    publish();
}

void CanvasDescription::setHalted(bool halted)
{
    if (m_drawings == 0)
        return;
    m_state = halted ? State::Halted : State::Running;
    publish();
}

void CanvasDescription::canvasWiped()
{
    if (m_drawings > 0)
        return;
    m_state = State::Empty;
    publish();
}

void CanvasDescription::setReading(const QString &reading)
{
    if (reading == m_reading)
        return;
    m_reading = reading;
    publish();
}

void CanvasDescription::refresh()
{
    publish();
}

QString CanvasDescription::text() const
{
    return m_canvas ? m_canvas->accessibleDescription() : QString();
}

QString CanvasDescription::compose() const
{
    QString shown;
    if (m_state == State::Empty) {
        shown = tr("Nichts gezeichnet");
    } else {
        shown = m_describe ? m_describe() : QString();
        if (m_state == State::Halted)
            shown = tr("%1, angehalten").arg(shown);
        else if (m_state == State::Finished)
            shown = tr("%1, fertig").arg(shown);
        else if (m_state == State::Stopped)
            shown = tr("%1, abgebrochen").arg(shown);
    }
    if (!m_reading.isEmpty())
        shown = tr("%1. Messpunkt: %2").arg(shown, m_reading);
    return shown;
}

// The widget's setter tells assistive technology nothing in the Qt this program is built with, so
// the change is told here, which a reader announces.
void CanvasDescription::publish()
{
    if (!m_canvas)
        return;
    const QString description = compose();
    if (description == m_canvas->accessibleDescription())
        return;
    m_canvas->setAccessibleDescription(description);
    QAccessibleEvent event(m_canvas.data(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    emit told(description);
}

void CanvasDescription::closeGate()
{
    m_gateClosed = true;
    m_due = false;
    const quint64 generation = ++m_gateGeneration;
    gui::startTimer(this, UpdateMilliseconds, true, [this, generation] { gateOpened(generation); });
}

void CanvasDescription::gateOpened(quint64 generation)
{
    if (generation != m_gateGeneration)
        return;
    m_gateClosed = false;
    if (m_due && m_drawings > 0) {
        publish();
        closeGate();
    }
}
