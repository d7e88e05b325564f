// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayer.h"

#include "SoundDevice.h"

namespace {

// Longer than a fade and a few rounds of the device's feeding; the fade is normally filled within
// one round.
constexpr int FadeWaitMs = 250;

} // namespace

SoundPlayer::SoundPlayer()
    : m_device(new SoundDevice(m_feed))
{
    m_thread.setObjectName(QStringLiteral("kurvix sound"));
    m_device->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_device, &QObject::deleteLater);
    m_thread.start(QThread::TimeCriticalPriority);
}

SoundPlayer::~SoundPlayer()
{
    stop();
    QMetaObject::invokeMethod(m_device, &SoundDevice::close, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

SoundPlayback::Problem SoundPlayer::start(std::shared_ptr<SoundSource> source)
{
    stop();
    m_feed.begin(std::move(source));
    Problem problem = Problem::None;
    QMetaObject::invokeMethod(m_device, &SoundDevice::open, Qt::BlockingQueuedConnection, &problem);
    if (problem != Problem::None) {
        m_feed.release();
        return problem;
    }
    m_playing = true;
    return Problem::None;
}

void SoundPlayer::stop()
{
    if (!m_playing)
        return;
    m_feed.fadeOut();
    m_feed.waitFadedOut(FadeWaitMs);
    // Should the device's thread not have come round (a system under load), the source is left all
    // the same: what follows is silence at once.
    m_feed.release();
    m_playing = false;
}

bool SoundPlayer::playing() const
{
    return m_playing && !m_device->failed();
}

int SoundPlayer::underruns() const
{
    return m_device->underruns();
}

qint64 SoundPlayer::framesWritten() const
{
    return m_device->framesWritten();
}
