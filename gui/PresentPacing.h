// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <cstdint>

class QWidget;

namespace gui {

class CustomControl;

// When a control's drawn pixels reach the screen. A screen shows one picture per refresh, so
// presenting a drawing's every step would be work no one sees: the drawing calls only note what they
// changed (markPainted), and the pixels are put on the screen once the oldest of them would otherwise
// wait a refresh interval of the control's screen. Sleep and App::ApplicationExec, at every step of a
// drawing that blocks the event loop, present what is due (presentDue), and always before a pause
// longer than that interval; the event loop presents everything before it waits for the next event,
// which is also where every drawing ends.
//
// Each control has one; the controls with changed pixels not yet on the screen form a short list,
// looked at after every step of a drawing.
class PresentPacing {
public:
    explicit PresentPacing(CustomControl *control);
    ~PresentPacing();
    PresentPacing(const PresentPacing &) = delete;
    PresentPacing &operator=(const PresentPacing &) = delete;

    // Notes that drawing changed these pixels of the control's surface (in its own pixels).
    void markPainted(const QRect &rect);
    // Puts the changed pixels on the screen now, without waiting for the event loop.
    void present();
    // Forgets the changed pixels, for a control that is shown again whole anyway.
    void forget();

    static void presentAll();
    // Presents the controls whose oldest changed pixels would be on the surface for a refresh
    // interval of their screen or longer by `ahead` nanoseconds from now (the pause coming next);
    // the others wait. Times are those of the sleep's clock (Sleep.h).
    static void presentDue(std::int64_t ahead);

    // The time between two pictures of a screen with this refresh rate, in nanoseconds; a rate that
    // is unknown (0) or makes no sense counts as 60 Hz.
    static std::int64_t refreshInterval(qreal refreshRate);
    // The refresh interval of the screen this widget is on.
    static std::int64_t refreshInterval(const QWidget *widget);

    // For the benchmark only: with presenting off, drawings change the surface alone and nothing of
    // them reaches the screen until it is switched on again, which measures what drawing costs
    // without the window system.
    static void setPresenting(bool on);

private:
    CustomControl *m_control;
    QRect m_unpresented;
    // When the changed pixels are to be on the screen at the latest.
    std::int64_t m_presentBy = 0;
};

} // namespace gui
