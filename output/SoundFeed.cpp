// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundFeed.h"

#include <tools/SoundSource.h>

#include <algorithm>

// Passes a source's stereo frames on to the device under an integer gain that moves one step a
// frame. A fade-out is only a flag, which the next fill takes up; the fill that reaches gain 0
// drops the source and releases the semaphore a waiting caller blocks on.
void SoundFeed::begin(std::shared_ptr<SoundSource> source)
{
    const QMutexLocker lock(&m_mutex);
    m_source = std::move(source);
    m_level = 0;
    m_falling = false;
    m_fadeAsked = false;
    // Takes back a permit left by an earlier fade nobody waited for; otherwise the next wait would
    // end at once.
    m_fadedOut.acquire(m_fadedOut.available());
    m_sounding = m_source != nullptr;
}

void SoundFeed::fadeOut()
{
    m_fadeAsked = true;
}

bool SoundFeed::waitFadedOut(int milliseconds)
{
    if (!m_sounding)
        return true;
    return m_fadedOut.tryAcquire(1, milliseconds);
}

void SoundFeed::release()
{
    const QMutexLocker lock(&m_mutex);
    m_source.reset();
    m_sounding = false;
}

void SoundFeed::fill(int16_t *samples, int frames)
{
    const QMutexLocker lock(&m_mutex);
    if (!m_source || frames <= 0) {
        std::fill(samples, samples + 2 * std::max(frames, 0), int16_t(0));
        return;
    }
    m_source->render(samples, frames);
    if (m_fadeAsked.exchange(false))
        m_falling = true;
    for (int frame = 0; frame < frames; ++frame) {
        if (m_falling) {
            // Falls from the gain reached: a stop at 100 during the fade-in is silent after 100
            // frames.
            m_level = std::max(m_level - 1, 0);
        } else if (m_level < FadeFrames) {
            ++m_level;
        } else {
            continue;
        }
        for (int channel = 0; channel < 2; ++channel) {
            int16_t &sample = samples[2 * frame + channel];
            sample = static_cast<int16_t>(sample * m_level / FadeFrames);
        }
    }
    if (m_falling && m_level == 0) {
        // Faded out: what follows is silence, and the source is done with.
        m_source.reset();
        m_sounding = false;
        m_fadedOut.release();
    }
}
