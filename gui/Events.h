// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegion>

namespace gui {

class Control;

// What a window hears from its controls. Each event names the control that raised it.
class ControlEvent {
public:
    explicit ControlEvent(gui::Control *control)
        : m_control(control)
    {
    }
    gui::Control *Control() const { return m_control; }
    QString NameSym() const;

private:
    gui::Control *m_control;
};

// A slider moved by the user; setting a slider from code raises none.
class SliderEvent : public ControlEvent {
public:
    SliderEvent(gui::Control *slider, int position)
        : ControlEvent(slider)
        , m_position(position)
    {
    }
    int Position() const { return m_position; }

private:
    int m_position;
};

// A spinner stepped by the user.
using SpinnerEvent = SliderEvent;

// The part of a custom control that is to be painted anew.
class ExposeEvent {
public:
    explicit ExposeEvent(const QRegion &region)
        : m_region(region)
    {
    }
    QRegion region() const { return m_region; }

private:
    QRegion m_region;
};

} // namespace gui
