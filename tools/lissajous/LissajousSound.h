// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/sound/SoundFigure.h>

#include <QSize>
#include <cstdint>

// The Lissajous figure as a sound: the left channel is its x, the right one its y as the screen
// shows it (upwards), so that an oscilloscope in XY mode fed from the line-out draws the same figure.
// The lower of the two frequencies sounds at 220 Hz and the other one by the window's ratio (1 : 2
// an octave, 2 : 3 a fifth); the right sine is ahead by fy × the phase, as in the figure. A frequency
// factor of 0 keeps its channel silent, a negative one turns its sine over; should the higher
// frequency pass 4,400 Hz (factors beyond the window's range), both are lowered together. The
// levels are the amplitudes' shares of half the canvas.
class LissajousSound {
public:
    static constexpr double LowerHz = 220.0;
    static constexpr double HighestHz = 4400.0;

    static SoundFigure figure(QSize canvas, std::int32_t nAmpX, std::int32_t nAmpY, std::int32_t nFreqX,
        std::int32_t nFreqY, std::int64_t phase);
};
