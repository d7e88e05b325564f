// SPDX-License-Identifier: GPL-3.0-or-later
#include "DashTrail.h"

#include <QLineF>
#include <cstdlib>

namespace gui {

// Places each line along its role's dash pattern from that role's previous end, so calls must come
// in drawing order.
DashTrail::Step DashTrail::advance(PenRole role, const QLine &line)
{
    Track &track = m_tracks[static_cast<std::uint8_t>(role)];
    const QPoint hop = line.p1() - track.end;
    const bool goesOn = track.started && std::abs(hop.x()) <= 1 && std::abs(hop.y()) <= 1;
    // After (0,0) to (3,0), a line from (4,0) gets lead 1 and start 4.
    const qreal lead = goesOn ? QLineF(track.end, line.p1()).length() : 0;
    const Step step { goesOn ? track.travelled + lead : 0, lead };
    track.end = line.p2();
    track.travelled = step.start + QLineF(line).length();
    track.started = true;
    return step;
}

void DashTrail::clear()
{
    // The old end and distance go unread while started is false.
    for (Track &track : m_tracks)
        track.started = false;
}

} // namespace gui
