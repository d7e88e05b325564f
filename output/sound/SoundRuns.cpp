// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundRuns.h"

#include "SoundRun.h"

#include <QCoreApplication>
#include <QMutex>
#include <algorithm>
#include <vector>

namespace {

struct Kept {
    QMutex mutex;
    std::vector<std::shared_ptr<SoundRun>> runs;
    // Should the program end without an application object, the runs are finished and joined as
    // they go with this list.
    bool endsWithApplication = false;
};

Kept &kept()
{
    static Kept runs;
    return runs;
}

} // namespace

std::shared_ptr<SoundRun> SoundRuns::make()
{
    auto run = std::make_shared<SoundRun>();
    Kept &all = kept();
    {
        const QMutexLocker lock(&all.mutex);
        all.runs.push_back(run);
        if (!all.endsWithApplication && QCoreApplication::instance()) {
            all.endsWithApplication = true;
            qAddPostRoutine(&SoundRuns::endAll);
        }
    }
    // The thread's end is told to the application's thread, which joins it there.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        const std::weak_ptr<SoundRun> which = run;
        QObject::connect(
            &run->thread(), &QThread::finished, application, [which] { joined(which); },
            Qt::QueuedConnection);
    }
    return run;
}

int SoundRuns::running()
{
    Kept &all = kept();
    const QMutexLocker lock(&all.mutex);
    return int(all.runs.size());
}

void SoundRuns::joined(const std::weak_ptr<SoundRun> &ended)
{
    // A run joined meanwhile (at the program's end) is gone.
    const std::shared_ptr<SoundRun> run = ended.lock();
    if (!run)
        return;
    std::shared_ptr<SoundRun> done;
    {
        Kept &all = kept();
        const QMutexLocker lock(&all.mutex);
        const auto found = std::find_if(all.runs.begin(), all.runs.end(),
            [&run](const std::shared_ptr<SoundRun> &each) { return each == run; });
        if (found == all.runs.end())
            return;
        done = std::move(*found);
        all.runs.erase(found);
    }
    done->join();
    // `done` goes here unless its player still holds it (a stopped one, for its counts).
}

void SoundRuns::endAll()
{
    std::vector<std::shared_ptr<SoundRun>> runs;
    {
        Kept &all = kept();
        const QMutexLocker lock(&all.mutex);
        runs.swap(all.runs);
        all.endsWithApplication = false;
    }
    // A player may still hold its run: the thread ends here all the same.
    for (const std::shared_ptr<SoundRun> &run : runs) {
        run->finish();
        run->join();
    }
}
