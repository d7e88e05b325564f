// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundRecording.h"

#include <algorithm>
#include <cmath>

namespace {
// Turns a drawing's events into blocks of samples for the sink, on a clock that moves only through
// advance(). Each event is queued at the current time before the frames up to it are rendered, so
// a trace already knows the point it glides to. finish() adds the tail, and a sink that answers
// false ends all further rendering.
constexpr int BlockFrames = 4096;
} // namespace

SoundRecording::SoundRecording(Sink sink)
    : m_sink(std::move(sink))
    , m_block(std::size_t(BlockFrames) * SoundSource::Channels)
{
}

void SoundRecording::advance(double milliseconds)
{
    if (std::isfinite(milliseconds) && milliseconds > 0.0)
        m_milliseconds += milliseconds;
    // Rounded from the running total, so that fractions of a frame are not lost: ten steps of 1 ms
    // reach frame 441, while rounding each step to 44 would reach 440.
    m_time = std::llround(m_milliseconds * SoundSource::SampleRate / 1000.0);
}

// Each event renders the frames before it: the trace between two points needs the later one.
void SoundRecording::point(double x, double y)
{
    m_sound.point(m_time, x, y);
    renderTo(m_time);
}

void SoundRecording::newRun()
{
    m_sound.newRun(m_time);
    renderTo(m_time);
}

void SoundRecording::figure(const SoundFigure &figure)
{
    m_sound.figure(m_time, figure);
    renderTo(m_time);
}

void SoundRecording::quiet()
{
    m_sound.quiet(m_time);
    renderTo(m_time);
}

std::int64_t SoundRecording::finish()
{
    m_sound.quiet(m_time);
    renderTo(m_time);
    // The tail frame by frame, so that the file ends where the fade does.
    const std::int64_t end = m_time + MostTailFrames;
    int filled = 0;
    while (!m_stopped && !m_sound.silent() && m_sound.position() < end) {
        m_sound.render(m_block.data() + 2 * filled, 1);
        if (++filled == BlockFrames || m_sound.silent()) {
            m_stopped = !m_sink(m_block.data(), filled);
            filled = 0;
        }
    }
    // Frames are left here only if the time limit ended the loop, as silence and a full block are
    // handed over inside it.
    if (filled > 0 && !m_stopped)
        m_stopped = !m_sink(m_block.data(), filled);
    return m_sound.position();
}

void SoundRecording::renderTo(std::int64_t frame)
{
    // A gap of 10,000 frames goes out as 4096, 4096 and 1808.
    while (!m_stopped && m_sound.position() < frame) {
        const int frames = static_cast<int>(std::min<std::int64_t>(BlockFrames, frame - m_sound.position()));
        m_sound.render(m_block.data(), frames);
        if (!m_sink(m_block.data(), frames))
            m_stopped = true;
    }
}
