// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Where a sound comes from: stereo frames of 16-bit samples at 44,100 Hz, the left sample of each
// frame first. Whatever plays it (a sound device, a WAV file) asks for the next frames with
// render(); a player on a thread of its own calls it from there, ahead of what is heard, so an
// implementation keeps what it shares with the GUI thread safe.
class SoundSource {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    virtual ~SoundSource() = default;
    // Fills `frames` frames, that is 2 × frames samples from `samples` on.
    virtual void render(int16_t *samples, int frames) = 0;
};
