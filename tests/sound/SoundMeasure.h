// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <tools/SoundSource.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

// What the sound tests read from rendered frames: a channel's frequency from its rising zero
// crossings, its phase against a sine at a known frequency, its peak and the largest jump from one
// sample to the next.
namespace SoundMeasure {

using Samples = std::vector<std::int16_t>;

inline double sample(const Samples &samples, int channel, std::int64_t frame)
{
    return samples[std::size_t(2 * frame + channel)];
}

// Hz, from the first to the last rising zero crossing between the frames `from` and `to`.
inline double frequency(const Samples &samples, int channel, std::int64_t from, std::int64_t to)
{
    double first = -1.0;
    double last = -1.0;
    int crossings = 0;
    for (std::int64_t n = from + 1; n < to; ++n) {
        const double a = sample(samples, channel, n - 1);
        const double b = sample(samples, channel, n);
        if (a < 0.0 && b >= 0.0) {
            const double at = double(n - 1) + a / (a - b);
            if (first < 0.0)
                first = at;
            last = at;
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0.0;
    return (crossings - 1) * SoundSource::SampleRate / (last - first);
}

// The phase in degrees of sin(2π f n / rate + phase) that the channel holds between the frames, from
// 0 to 360.
inline double phase(const Samples &samples, int channel, double hz, std::int64_t from, std::int64_t to)
{
    double s = 0.0;
    double c = 0.0;
    for (std::int64_t n = from; n < to; ++n) {
        const double angle = 2.0 * std::numbers::pi * hz * double(n) / SoundSource::SampleRate;
        s += sample(samples, channel, n) * std::sin(angle);
        c += sample(samples, channel, n) * std::cos(angle);
    }
    const double degrees = std::atan2(c, s) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// The difference of two angles in degrees, from 0 to 180.
inline double angleApart(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

inline int peak(const Samples &samples, int channel, std::int64_t from, std::int64_t to)
{
    int most = 0;
    for (std::int64_t n = from; n < to; ++n)
        most = std::max(most, std::abs(int(sample(samples, channel, n))));
    return most;
}

inline int largestJump(const Samples &samples, int channel, std::int64_t from, std::int64_t to)
{
    int most = 0;
    for (std::int64_t n = std::max<std::int64_t>(from, 1); n < to; ++n)
        most = std::max(most, std::abs(int(sample(samples, channel, n) - sample(samples, channel, n - 1))));
    return most;
}

} // namespace SoundMeasure
