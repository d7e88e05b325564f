// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

// A sound server of the test's own (PulseAudio) with one sink that plays into nothing, its default,
// and its recorder (parec) on what that sink plays. It lives in a folder of its own, with its own
// socket and no other configuration, so that it never meets a sound server of the machine's, and
// ends with the object.
class NullSink {
public:
    static constexpr int SampleRate = 44100;

    NullSink();
    ~NullSink();
    NullSink(const NullSink &) = delete;
    NullSink &operator=(const NullSink &) = delete;

    // Whether the server answers; else why not.
    bool running() const { return m_problem.isEmpty(); }
    const QString &problem() const { return m_problem; }
    // For PULSE_SERVER: "unix:" and the socket.
    QString address() const;
    // This process's sound goes to this server from now on (before anything speaks to a server).
    void useInThisProcess() const;

    // Starts recording what the sink plays, as 16-bit stereo frames at 44,100 Hz.
    bool startRecording();
    // The frames recorded so far, as far as the recorder has handed them over, without waiting.
    qint64 framesRecorded();
    // Waits until the recording holds `frames` frames from its start on (at most `timeoutMs`), ends
    // it and answers them, left sample first.
    std::vector<int16_t> finishRecording(int frames, int timeoutMs = 10000);

private:
    QProcessEnvironment environment() const;

    QTemporaryDir m_folder;
    QProcess m_server;
    QProcess m_recorder;
    QString m_problem;
    QByteArray m_recorded;
};
