// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstFrameProbe.h"

#include "Clocks.h"
#include "LoadedLibraries.h"
#include "ProcessMemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <cstdio>

bool FirstFrameProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_painted && event->type() == QEvent::Paint && qobject_cast<QMainWindow *>(watched)) {
        m_painted = true;
        // The paint of the window itself comes first; its children and the copy to the screen follow
        // in the same pass. The report waits until the event loop has the control back.
        QMetaObject::invokeMethod(this, &FirstFrameProbe::report, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameProbe::report()
{
    const long long frame = monotonicNanoseconds();
    std::printf("frame_ns %lld\npeak_kb %lld\naudio_libraries %d\n", frame,
        static_cast<long long>(peakResidentKilobytes()), audioLibrariesLoaded());
    std::fflush(stdout);
    if (m_afterFrame)
        m_afterFrame();
    QCoreApplication::exit(0);
}
