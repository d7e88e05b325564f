// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlugin.h"

#include "SoundPlayer.h"
#include "SoundRuns.h"

// Each call makes a new player; the count below also includes stopped runs not joined yet.
std::unique_ptr<SoundPlayback> SoundPlugin::playback() const
{
    return std::make_unique<SoundPlayer>();
}

int SoundPlugin::playersRunning() const
{
    return SoundRuns::running();
}
