// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PenRole.h"

#include <QLine>
#include <QPoint>
#include <array>

namespace gui {

// How far each curve of a canvas has come along its dash pattern. A curve is drawn in many short
// lines, and with other curves between them (the cos-phi waves column by column), so each role keeps
// its own distance: a line that starts where the last line of its role ended, or one pixel beside it
// (the next column), goes on from there; any other line starts the pattern again.
//
// The step from the last end to a line that goes on one pixel beside counts along the pattern, and
// what of the pattern falls into it is painted at the line's start, so that no dot is lost there.
//
// Drawing and painting again from the record tell it the same lines in the same order, so that both
// give the same dashes.
class DashTrail {
public:
    struct Step {
        qreal start; // where the line starts along the pattern
        qreal lead; // the length of the step to it from the last end
    };
    // The line's step along its role's pattern; the line is noted.
    Step advance(PenRole role, const QLine &line);
    void clear();

private:
    struct Track {
        QPoint end;
        qreal travelled = 0;
        bool started = false;
    };
    std::array<Track, 256> m_tracks {};
};

} // namespace gui
