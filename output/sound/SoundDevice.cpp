// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundDevice.h"

#include <output/SoundFeed.h>
#include <tools/SoundSource.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace {

constexpr int FrameBytes = SoundSource::Channels * int(sizeof(int16_t));
// What the device holds ahead of what is heard: room enough for the feeding to be late by a few
// rounds, short enough for the sound to follow "Ton" and the drawing at once.
constexpr int BufferMs = 40;
constexpr int FeedEveryMs = 10;
// Longer than a fade and a few rounds of feeding; a device that takes no more frames (its server
// gone) ends after it all the same.
constexpr int MostFinishingMs = 250;

} // namespace

SoundDevice::SoundDevice(SoundFeed &feed)
    : m_feed(feed)
{
}

SoundDevice::~SoundDevice()
{
    delete m_sink;
}

SoundPlayback::Problem SoundDevice::open()
{
    m_underruns = 0;
    m_framesWritten = 0;
    m_failed = false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return SoundPlayback::Problem::NoDevice;
    QAudioFormat format;
    format.setSampleRate(SoundSource::SampleRate);
    format.setChannelCount(SoundSource::Channels);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return SoundPlayback::Problem::DeviceFailed;
    m_sink = new QAudioSink(device, format, this);
    m_sink->setBufferSize(qsizetype(SoundSource::SampleRate) * BufferMs / 1000 * FrameBytes);
    m_io = m_sink->start();
    if (!m_io || m_sink->error() != QAudio::NoError) {
        delete m_sink;
        m_sink = nullptr;
        m_io = nullptr;
        return SoundPlayback::Problem::DeviceFailed;
    }
    m_bufferMs = m_sink->bufferSize() * 1000 / (qsizetype(SoundSource::SampleRate) * FrameBytes);
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(FeedEveryMs);
    connect(m_timer, &QTimer::timeout, this, &SoundDevice::feed);
    m_timer->start();
    m_sinceFed.start();
    feed();
    return SoundPlayback::Problem::None;
}

// A round that finds the device empty, or comes later than the device's buffer lasts, has let it run
// dry.
void SoundDevice::feed()
{
    if (m_playingOut)
        return;
    if (m_sink && m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError)
        m_failed = true;
    if (!m_sink || !m_io || m_failed) {
        // Nothing to play out: a device that never opened or went away ends at once.
        if (m_finishing)
            end();
        return;
    }
    const qsizetype room = m_sink->bytesFree();
    const bool wrote = m_framesWritten.load() > 0;
    if (wrote && (room >= m_sink->bufferSize() || m_sinceFed.elapsed() > m_bufferMs))
        ++m_underruns;
    m_sinceFed.start();
    const int frames = int(room / FrameBytes);
    if (frames <= 0)
        return;
    m_samples.resize(std::size_t(frames) * SoundSource::Channels);
    m_feed.fill(m_samples.data(), frames);
    const qint64 written
        = m_io->write(reinterpret_cast<const char *>(m_samples.data()), qint64(frames) * FrameBytes);
    if (written > 0)
        m_framesWritten += written / FrameBytes;
    if (m_finishing && !m_feed.sounding()) {
        // The fade has been written and silence after it: once the sink has played what it holds,
        // it closes.
        m_playingOut = true;
        m_timer->stop();
        m_ending->start(int(m_bufferMs) + FeedEveryMs);
    }
}

void SoundDevice::finish()
{
    if (m_finishing)
        return;
    m_finishing = true;
    m_ending = new QTimer(this);
    m_ending->setSingleShot(true);
    connect(m_ending, &QTimer::timeout, this, &SoundDevice::end);
    m_ending->start(MostFinishingMs);
    feed();
}

void SoundDevice::end()
{
    // The timers go with the device, stopped here on its thread.
    if (m_ending)
        m_ending->stop();
    if (m_timer)
        m_timer->stop();
    if (m_sink)
        m_sink->stop();
    delete m_sink;
    m_sink = nullptr;
    m_io = nullptr;
    thread()->quit();
}
