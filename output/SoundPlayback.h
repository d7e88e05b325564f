// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <memory>

class SoundSource;

// One sound playing on the system's sound output. It runs on a thread of its own, which asks the
// source for the frames a few tens of milliseconds ahead of what is heard, so that a drawing busy
// in the GUI thread never leaves the device without sound. It fades in at its start and out at its
// stop, over a few milliseconds; a stop only asks for the fade and returns at once, and the
// player's thread ends by itself once the fade and what the device held have played.
class SoundPlayback {
public:
    // Stopped as by stop().
    virtual ~SoundPlayback() = default;

    enum class Problem {
        None,
        // The system has no sound output (no sound server, no device).
        NoDevice,
        // The output is there but would not play.
        DeviceFailed,
    };
    // Plays the source from now on, or answers why it cannot. The source is asked from the player's
    // thread, which holds it until it has faded out after a stop (a few milliseconds of the
    // source's frames), and then lets it go. A start after a stop plays at once, while the sound
    // before it may still fade.
    virtual Problem start(std::shared_ptr<SoundSource> source) = 0;
    // Asks for the fade-out and returns at once; the source is let go on the player's thread.
    virtual void stop() = 0;
    // False also once the output has gone away under it (the sound server ended).
    virtual bool playing() const = 0;
    // How often since the start the device found nothing left to play.
    virtual int underruns() const = 0;
    // The frames handed to the device since the start.
    virtual qint64 framesWritten() const = 0;
};
