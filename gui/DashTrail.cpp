#include "DashTrail.h"

#include <QLineF>
#include <cmath>
#include <cstdlib>

namespace gui {

qreal DashTrail::advance(PenRole role, const QLine &line)
{
    Track &track = m_tracks[static_cast<std::uint8_t>(role)];
    const QPoint hop = line.p1() - track.end;
    const bool goesOn = track.started && std::abs(hop.x()) <= 1 && std::abs(hop.y()) <= 1;
    const qreal start = goesOn ? track.travelled + std::hypot(hop.x(), hop.y()) : 0;
    track.end = line.p2();
    track.travelled = start + QLineF(line).length();
    track.started = true;
    return start;
}

void DashTrail::clear()
{
    for (Track &track : m_tracks)
        track.started = false;
}

} // namespace gui
