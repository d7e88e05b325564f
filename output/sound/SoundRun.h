// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <output/SoundFeed.h>
#include <output/SoundPlayback.h>

#include <QThread>
#include <memory>

class SoundDevice;
class SoundSource;

// One sound from its start to its end: a thread of its own, on which its device (SoundDevice) lives
// and asks the feed for frames ahead of what is heard. Asked to finish, it fades out, lets the
// device play what it holds, closes it and ends its thread by itself, while the GUI thread goes on.
// SoundRuns keeps every run until its thread has ended and joins it.
class SoundRun {
public:
    SoundRun();
    // Joins the thread; a run that has not finished is finished first (its fade and the device's
    // play-out are waited for).
    ~SoundRun();
    SoundRun(const SoundRun &) = delete;
    SoundRun &operator=(const SoundRun &) = delete;

    // Plays the source from now on, or answers why it cannot (and then ends at once).
    SoundPlayback::Problem open(std::shared_ptr<SoundSource> source);
    // Asks for the fade-out and the end; returns at once.
    void finish();
    // Waits until the thread has ended.
    void join();
    bool ended() const { return m_thread.isFinished(); }

    const SoundDevice &device() const { return *m_device; }
    const QThread &thread() const { return m_thread; }

private:
    SoundFeed m_feed;
    QThread m_thread;
    SoundDevice *m_device;
    bool m_finishAsked = false;
};
