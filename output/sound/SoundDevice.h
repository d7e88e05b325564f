// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <output/SoundPlayback.h>

#include <QElapsedTimer>
#include <QObject>
#include <atomic>
#include <vector>

class QAudioSink;
class QIODevice;
class QTimer;
class SoundFeed;

// The system's sound output, on the player's thread: an audio sink fed from the feed every few
// milliseconds with as many frames as it has room for, some tens of milliseconds ahead. It is
// opened once; asked to finish, it feeds on until the feed has faded out, lets the sink play what it
// holds, closes it and ends its thread.
class SoundDevice : public QObject {
    Q_OBJECT
public:
    explicit SoundDevice(SoundFeed &feed);
    ~SoundDevice() override;

    // On the player's thread: opens the default output and starts feeding.
    SoundPlayback::Problem open();
    // On the player's thread, once the feed has been asked to fade out: ends the thread after the
    // fade and what the sink still holds have played.
    void finish();

    int underruns() const { return m_underruns.load(); }
    // The sound server or the device went away while it played.
    bool failed() const { return m_failed.load(); }
    qint64 framesWritten() const { return m_framesWritten.load(); }

private:
    void feed();
    // Closes the sink and ends the thread.
    void end();

    SoundFeed &m_feed;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_io = nullptr;
    QTimer *m_timer = nullptr;
    // Ends the thread once the sink has played what it holds, or once finishing has taken too long.
    QTimer *m_ending = nullptr;
    bool m_finishing = false;
    bool m_playingOut = false;
    std::vector<int16_t> m_samples;
    QElapsedTimer m_sinceFed;
    qint64 m_bufferMs = 0;
    std::atomic<int> m_underruns { 0 };
    std::atomic<qint64> m_framesWritten { 0 };
    std::atomic<bool> m_failed { false };
};
