// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <output/SoundFeed.h>
#include <output/SoundPlayback.h>

#include <QThread>

class SoundDevice;

// A player with a thread of its own, on which its device (SoundDevice) lives and asks the feed for
// frames ahead of what is heard, whatever the GUI thread is busy with.
class SoundPlayer : public SoundPlayback {
public:
    SoundPlayer();
    // Fades out, lets the device play what it holds and closes it.
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;

    Problem start(std::shared_ptr<SoundSource> source) override;
    void stop() override;
    bool playing() const override;
    int underruns() const override;
    qint64 framesWritten() const override;

private:
    SoundFeed m_feed;
    QThread m_thread;
    SoundDevice *m_device;
    bool m_playing = false;
};
