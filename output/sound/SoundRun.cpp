// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundRun.h"

#include "SoundDevice.h"

// Ties a feed, a device and a thread together; calls reach the device through its thread's event
// loop. open() waits there for the device's answer, while finish() only queues its request.
SoundRun::SoundRun()
    : m_device(new SoundDevice(m_feed))
{
    m_thread.setObjectName(QStringLiteral("kurvix sound"));
    // Works only because the device has no parent; its timers and sink are then made on this
    // thread.
    m_device->moveToThread(&m_thread);
    m_thread.start(QThread::TimeCriticalPriority);
}

SoundRun::~SoundRun()
{
    // Without this request the thread's event loop would go on and join() would wait for ever.
    finish();
    join();
    // Its thread has ended: nothing of it runs any more.
    delete m_device;
}

SoundPlayback::Problem SoundRun::open(std::shared_ptr<SoundSource> source)
{
    m_feed.begin(std::move(source));
    SoundPlayback::Problem problem = SoundPlayback::Problem::None;
    // Blocks until the device has answered, so `problem` is set when it is read. Called on the
    // device's own thread, it would deadlock.
    QMetaObject::invokeMethod(m_device, &SoundDevice::open, Qt::BlockingQueuedConnection, &problem);
    if (problem != SoundPlayback::Problem::None) {
        m_feed.release();
        finish();
    }
    return problem;
}

void SoundRun::finish()
{
    if (m_finishAsked)
        return;
    m_finishAsked = true;
    m_feed.fadeOut();
    QMetaObject::invokeMethod(m_device, &SoundDevice::finish, Qt::QueuedConnection);
}

void SoundRun::join()
{
    m_thread.wait();
}
