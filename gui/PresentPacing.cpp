// SPDX-License-Identifier: GPL-3.0-or-later
#include "PresentPacing.h"

#include "CustomControl.h"
#include "Sleep.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <cmath>

namespace gui {

namespace {

// What a screen that reports no refresh rate, or an impossible one, is taken to have: the rate of
// most screens.
constexpr qreal UsualRefreshRate = 60;
constexpr qreal SlowestRefreshRate = 10;
constexpr qreal FastestRefreshRate = 1000;

bool &presenting()
{
    static bool on = true;
    return on;
}

QList<PresentPacing *> &unpresented()
{
    static QList<PresentPacing *> pacings;
    return pacings;
}

// Pixels drawn outside the pauses and event processing of a drawing reach the screen before the
// program waits for its next event.
void presentWhenIdle()
{
    static QPointer<QAbstractEventDispatcher> connected;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == connected)
        return;
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, &PresentPacing::presentAll);
    connected = dispatcher;
}

} // namespace

PresentPacing::PresentPacing(CustomControl *control)
    : m_control(control)
{
    presentWhenIdle();
}

PresentPacing::~PresentPacing()
{
    unpresented().removeOne(this);
}

// Only noted: the next present() puts the pixels on the screen, in one repaint for all the lines
// since the last one. The clock is read once per presentation, when the first pixels after it are
// drawn.
void PresentPacing::markPainted(const QRect &rect)
{
    if (rect.isEmpty())
        return;
    if (m_unpresented.isEmpty()) {
        unpresented().append(this);
        m_presentBy = sleepClockNow() + refreshInterval(m_control);
    }
    m_unpresented |= rect;
}

void PresentPacing::present()
{
    unpresented().removeOne(this);
    if (m_unpresented.isEmpty())
        return;
    const QRect rect = m_unpresented;
    m_unpresented = QRect();
    if (m_control->isVisible() && presenting())
        m_control->repaint(m_control->widgetRect(rect));
}

void PresentPacing::forget()
{
    unpresented().removeOne(this);
    m_unpresented = QRect();
}

// Each present() takes its control off the list.
void PresentPacing::presentAll()
{
    while (!unpresented().isEmpty())
        unpresented().constFirst()->present();
}

// A repaint can run handlers that draw on other controls, so the list is walked anew after each.
void PresentPacing::presentDue(std::int64_t ahead)
{
    if (unpresented().isEmpty())
        return;
    const std::int64_t by = sleepClockNow() + ahead;
    for (bool presented = true; presented;) {
        presented = false;
        for (PresentPacing *pacing : std::as_const(unpresented())) {
            if (pacing->m_presentBy <= by) {
                pacing->present();
                presented = true;
                break;
            }
        }
    }
}

std::int64_t PresentPacing::refreshInterval(qreal refreshRate)
{
    const bool sensible = std::isfinite(refreshRate) && refreshRate >= SlowestRefreshRate
        && refreshRate <= FastestRefreshRate;
    return std::llround(1e9 / (sensible ? refreshRate : UsualRefreshRate));
}

std::int64_t PresentPacing::refreshInterval(const QWidget *widget)
{
    const QScreen *shownOn = widget->screen();
    return refreshInterval(shownOn ? shownOn->refreshRate() : 0);
}

// What was drawn while presenting was off is on the surfaces only; Qt's own repaint shows it.
void PresentPacing::setPresenting(bool on)
{
    const bool switchedOn = on && !presenting();
    presenting() = on;
    if (!switchedOn)
        return;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *control = qobject_cast<CustomControl *>(widget))
            control->update();
    }
}

} // namespace gui
