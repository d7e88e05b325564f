// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the audio trace of a drawing tells where its point is: the height gives the pitch, from 220 Hz
// at the bottom of the canvas to 880 Hz at the top, two octaves on a logarithmic scale (each quarter
// of the height a fifth and a bit more, half the height one octave); the place from left to right
// gives the balance between the speakers, at the same loudness everywhere (the left speaker alone at
// the left edge, both at 71 % in the middle). A point beyond the canvas counts as on its edge.
class TracePitch {
public:
    static constexpr double LowestHz = 220.0;
    static constexpr double HighestHz = 880.0;

    // y from 0 at the bottom to 1 at the top.
    static double frequency(double y);
    struct Gains {
        double left;
        double right;
    };
    // x from 0 at the left to 1 at the right.
    static Gains gains(double x);
    // The share of the canvas, 0 to 1, that a value stands for: clamped, and the middle for a value
    // that is no number.
    static double share(double value);
};
