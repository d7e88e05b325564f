// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMutex>
#include <QSemaphore>
#include <atomic>
#include <cstdint>
#include <memory>

class SoundSource;

// Between a sound's source and the player's thread: the frames the device asks for, faded in over a
// few milliseconds at the start and out at the stop, so that neither clicks. The player's thread
// fills; the GUI thread begins and asks for the fade-out, after which the filling lets the source
// go once faded, or releases the source at once. A source let go is never asked again, even while
// the player's thread still fills (with silence).
class SoundFeed {
public:
    // Five milliseconds at 44,100 frames a second.
    static constexpr int FadeFrames = 220;

    // Plays `source` from silence up.
    void begin(std::shared_ptr<SoundSource> source);
    // From the player's thread: the next frames, faded where a fade is under way, silence once faded
    // out or released.
    void fill(int16_t *samples, int frames);
    // The fade-out starts with the next frames filled.
    void fadeOut();
    // Waits until the fade-out has been filled, at most `milliseconds`; answers whether it has.
    bool waitFadedOut(int milliseconds);
    // No frame is asked of the source from now on.
    void release();
    // Whether frames are still taken from the source (begun, and neither faded out nor released).
    bool sounding() const { return m_sounding.load(); }

private:
    // The gain of the frame in hand, in frames of the fade: 0 silent, FadeFrames full.
    int m_level = 0;
    bool m_falling = false;
    std::atomic<bool> m_fadeAsked { false };
    std::atomic<bool> m_sounding { false };
    std::shared_ptr<SoundSource> m_source;
    QMutex m_mutex;
    QSemaphore m_fadedOut;
};
