// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/SoundSource.h>

#include <cstdint>

// How loud the program's sound may be and how it starts and stops, the same for the speakers and a
// file: the peak stays 12 dB below full scale, and every start and stop fades over 5 ms, so that
// nothing clicks and nothing is loud in a classroom whatever a drawing does.
struct SoundLevel {
    // −12 dBFS: 32767 × 10^(−12/20).
    static constexpr std::int16_t Peak = 8231;
    static constexpr int FadeFrames = SoundSource::SampleRate * 5 / 1000;
    // How long a change of a figure's phase, ratio or level glides: 10 ms.
    static constexpr int GlideFrames = SoundSource::SampleRate / 100;

    static constexpr std::int64_t framesOf(std::int64_t milliseconds)
    {
        return milliseconds * SoundSource::SampleRate / 1000;
    }
};
