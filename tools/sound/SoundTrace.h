// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct SoundFigure;

// What a drawing tells the sound as it runs, in the order it happens; the time is the listener's
// (the clock for the speakers, the drawing's pauses for a file).
class SoundTrace {
public:
    virtual ~SoundTrace() = default;
    // The drawn point now: x from 0 at the left edge to 1 at the right, y from 0 at the bottom to 1
    // at the top.
    virtual void point(double x, double y) = 0;
    // A new run or period of the drawing begins.
    virtual void newRun() = 0;
    // The drawing shows a figure that sounds as two sines until the next figure or point.
    virtual void figure(const SoundFigure &figure) = 0;
    // Nothing new comes for now (the drawing ended or is halted): the sound fades out, after the
    // last point has sounded for a short while, so that a single step is heard.
    virtual void quiet() = 0;
};
