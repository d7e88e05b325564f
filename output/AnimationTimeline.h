// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <cstdint>

// Which moment of a drawing each frame of its animation shows, and how long each frame stays.
//
// A drawing's moments are the canvas before it starts (moment 0), each of its steps and pauses in
// the order taken, and the picture it leaves at its end (the last moment); each moment has the pause
// that follows it, in milliseconds. Spread over a length in seconds, the frames take moments at
// even steps from the first to the last. As drawn, frame k shows the last moment reached k / fps
// seconds into the drawing, counting its pauses only (the drawing itself takes no time).
class AnimationTimeline {
public:
    // The frames of a length in seconds: at least one.
    static int frameCount(double seconds, int fps);
    // The moment each frame shows, for `frames` frames spread over the moments.
    static QList<int> spread(int moments, int frames);
    // The moment each frame shows when the drawing plays as drawn, from the pause after each moment.
    static QList<int> asDrawn(const QList<int> &pauses, int fps);
    // The drawing's length with its own pauses, in milliseconds.
    static std::int64_t drawnMilliseconds(const QList<int> &pauses);
    // How long frame k stays, in hundredths of a second as a GIF counts: the frames' starts are
    // rounded to hundredths, so that a film of 30 or 60 frames per second keeps its pace.
    static int delayCentiseconds(int frame, int fps);
    // When frame `frame` starts, in whole centiseconds from the clip's start (rounded, so that the
    // delays add up to the clip's length).
    static std::int64_t frameStartCentiseconds(std::int64_t frame, int fps);
};
