// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundPlayback.h"

#include <QtPlugin>
#include <memory>

// What the sound module offers: players on the system's sound output. The program loads the module
// the first time a sound is switched on (SoundSupport), so that a start that plays nothing never
// loads the audio library.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual std::unique_ptr<SoundPlayback> playback() const = 0;
    // The players' threads that have not ended and been joined yet: one for each sound playing or
    // still fading out after its stop. None for an output that plays on no thread of its own.
    virtual int playersRunning() const { return 0; }
};

#define SoundOutput_iid "org.kurvix.Kurvix.SoundOutput/1"
Q_DECLARE_INTERFACE(SoundOutput, SoundOutput_iid)
