// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <cstdint>

// The head of a WAV file of the program's sound: RIFF, 16-bit PCM, stereo, 44,100 Hz, little-endian,
// followed by the frames' samples (left first). A file longer than its 32-bit sizes can say is not
// made: maxFrames() is the most frames a head can name.
class WavFormat {
public:
    static constexpr int HeaderBytes = 44;
    static constexpr int BytesPerFrame = 4;

    static std::int64_t maxFrames();
    // The head for a file of `frames` frames (at most maxFrames()).
    static QByteArray header(std::int64_t frames);
    // The samples as the file holds them: 16 bits each, little-endian.
    static QByteArray samples(const std::int16_t *samples, int frames);
};
