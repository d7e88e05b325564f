// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayer.h"

#include "SoundDevice.h"
#include "SoundRun.h"
#include "SoundRuns.h"

// Each start makes a run of its own and a stop only asks it to fade out, so an old sound may still
// be ending while the next one begins. The run stays held after a stop, so that its counts can
// still be read.
SoundPlayer::~SoundPlayer()
{
    stop();
}

SoundPlayback::Problem SoundPlayer::start(std::shared_ptr<SoundSource> source)
{
    stop();
    m_run = SoundRuns::make();
    const Problem problem = m_run->open(std::move(source));
    // A run that could not open has already finished itself, so stop() has nothing left to do for
    // it.
    m_playing = problem == Problem::None;
    return problem;
}

void SoundPlayer::stop()
{
    if (!m_playing)
        return;
    m_run->finish();
    m_playing = false;
}

bool SoundPlayer::playing() const
{
    return m_playing && !m_run->device().failed();
}

int SoundPlayer::underruns() const
{
    return m_run ? m_run->device().underruns() : 0;
}

qint64 SoundPlayer::framesWritten() const
{
    return m_run ? m_run->device().framesWritten() : 0;
}
