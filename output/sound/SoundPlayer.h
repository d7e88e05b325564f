// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <output/SoundPlayback.h>

#include <memory>

class SoundRun;

// A player whose every start is a run of its own (SoundRun), with a thread on which its device asks
// the feed for frames ahead of what is heard, whatever the GUI thread is busy with. A stop, and the
// player's end, only ask the run to fade out: it ends by itself meanwhile.
class SoundPlayer : public SoundPlayback {
public:
    SoundPlayer() = default;
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;

    Problem start(std::shared_ptr<SoundSource> source) override;
    void stop() override;
    bool playing() const override;
    int underruns() const override;
    qint64 framesWritten() const override;

private:
    // The run in hand, or the last one (for its counts) once stopped.
    std::shared_ptr<SoundRun> m_run;
    bool m_playing = false;
};
