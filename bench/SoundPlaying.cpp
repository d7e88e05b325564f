// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlaying.h"

#include "Clocks.h"
#include "DrawingCases.h"
#include "LoadedLibraries.h"
#include "NullSink.h"
#include "ResultTable.h"
#include "ToolWindows.h"

#include <output/SoundEntries.h>
#include <output/SoundOutput.h>
#include <output/SoundPlayback.h>
#include <output/SoundSupport.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr double MostStartMilliseconds = 100;
constexpr double MostCorePercent = 2;
// Long enough for the player to have fed the device some hundred times.
constexpr qint64 DrawingNanoseconds = 3'000'000'000;
// Well above the recording's noise (there is none: the sink plays into nothing) and reached within a
// fraction of the fade in.
constexpr int Loud = 200;
// The player's thread, as the sound module names it.
constexpr auto PlayerThread = "kurvix sound";

// The processor time the thread of that name has used so far, in nanoseconds, or -1.
qint64 threadCpuNanoseconds(const char *name)
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name)
            continue;
        // The scheduler's own account, in nanoseconds; else the clock ticks of user and system time.
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            return schedstat.readAll().split(' ').value(0).toLongLong();
        QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        const qint64 ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong();
        return ticks * 1'000'000'000 / sysconf(_SC_CLK_TCK);
    }
    return -1;
}

ToolWindow *activeToolWindow(AppShell *shell)
{
    const QMdiSubWindow *frame = shell->mdiArea()->activeSubWindow();
    return frame ? qobject_cast<ToolWindow *>(frame->widget()) : nullptr;
}

struct Heard {
    QString problem;
    double startMilliseconds = -1;
    int underruns = -1;
    double corePercent = -1;
    // How long "Ton" off keeps the GUI thread.
    double offMilliseconds = -1;
    // From "Ton" off until the player's thread has faded out, played what its device held, ended
    // and been joined, with the GUI thread free meanwhile.
    double endedMilliseconds = -1;
};

// "Ton" on, then the drawing again and again for a few seconds, then "Ton" off. The sound's start is
// the first loud frame the sink's monitor gives after the frames it had given when "Ton" was
// chosen.
Heard hear(const DrawingCase &drawing, ToolWindow *window, NullSink &sink)
{
    Heard heard;
    SoundEntries *sound = window ? SoundEntries::of(window->canvas()) : nullptr;
    if (!sound)
        return { QStringLiteral("no \"Ton\" in the window") };
    if (!sink.startRecording())
        return { QStringLiteral("parec does not start") };
    const QDeadlineTimer recording(5000);
    while (sink.framesRecorded() < NullSink::SampleRate / 10 && !recording.hasExpired()) { }
    const qint64 before = sink.framesRecorded();
    if (!sound->setSoundOn(true)) {
        sink.finishRecording(0);
        return { QStringLiteral("\"Ton\" did not play") };
    }
    const qint64 cpuAtStart = threadCpuNanoseconds(PlayerThread);
    const qint64 started = monotonicNanoseconds();
    do
        drawing.drawInProgram();
    while (monotonicNanoseconds() - started < DrawingNanoseconds);
    const qint64 cpu = threadCpuNanoseconds(PlayerThread) - cpuAtStart;
    const qint64 wall = monotonicNanoseconds() - started;
    heard.underruns = sound->playback()->underruns();
    const qint64 switchedOff = monotonicNanoseconds();
    sound->setSoundOn(false);
    heard.offMilliseconds = double(monotonicNanoseconds() - switchedOff) / 1e6;
    const SoundOutput *output = SoundSupport::output();
    const QDeadlineTimer ending(5000);
    while (output && output->playersRunning() > 0 && !ending.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    if (output && output->playersRunning() == 0)
        heard.endedMilliseconds = double(monotonicNanoseconds() - switchedOff) / 1e6;
    if (cpuAtStart >= 0)
        heard.corePercent = 100.0 * double(cpu) / double(wall);
    // What the recorder held back while the drawing ran covers the start.
    const std::vector<int16_t> samples = sink.finishRecording(int(before) + NullSink::SampleRate / 4);
    for (std::size_t i = std::size_t(before) * 2; i < samples.size(); ++i) {
        if (std::abs(samples[i]) >= Loud) {
            heard.startMilliseconds = double(i / 2 - std::size_t(before)) * 1000.0 / NullSink::SampleRate;
            break;
        }
    }
    return heard;
}

void addRows(const QString &name, const QString &start, const Heard &heard, ResultTable &table)
{
    if (!heard.problem.isEmpty()) {
        table.add({ QStringLiteral("\"Ton\", %1").arg(name), heard.problem, QString(), QString(),
            QStringLiteral("plays"), false });
        return;
    }
    const bool started = heard.startMilliseconds >= 0;
    table.add({ QStringLiteral("sound at the sink after \"Ton\" (%1), %2").arg(start, name),
        started ? ResultTable::figure(heard.startMilliseconds, QStringLiteral("ms")) : QStringLiteral("none"),
        QString(), started ? ResultTable::figure(heard.startMilliseconds, QStringLiteral("ms")) : QString(),
        QStringLiteral("≤ %1 ms").arg(MostStartMilliseconds),
        started && heard.startMilliseconds <= MostStartMilliseconds });
    table.add({ QStringLiteral("device run dry while the drawing runs at pause 0 with \"Ton\", %1").arg(name),
        QString::number(heard.underruns), QString(), QString::number(heard.underruns), QStringLiteral("0"),
        heard.underruns == 0 });
    const QString share = heard.corePercent >= 0 ? QStringLiteral("%1 %").arg(heard.corePercent, 0, 'f', 2)
                                                 : QStringLiteral("?");
    table.add({ QStringLiteral("the player's thread meanwhile, of one core, %1").arg(name), share, QString(),
        share, QStringLiteral("≤ %1 %").arg(MostCorePercent),
        heard.corePercent >= 0 && heard.corePercent <= MostCorePercent });
    const QString off = ResultTable::figure(heard.offMilliseconds, QStringLiteral("ms"));
    table.add({ QStringLiteral("\"Ton\" off: the GUI thread waits, %1").arg(name), off, QString(), off,
        QString(), true, true });
    const bool ended = heard.endedMilliseconds >= 0;
    const QString end = ended ? ResultTable::figure(heard.endedMilliseconds, QStringLiteral("ms"))
                              : QStringLiteral("not within 5 s");
    table.add({ QStringLiteral("\"Ton\" off: the player's thread faded out, ended and joined, %1").arg(name),
        end, QString(), end, QString(), ended, true });
}

} // namespace

void measureSoundPlaying(AppShell *shell, ResultTable &table)
{
    NullSink sink;
    if (!sink.running()) {
        table.add({ QStringLiteral("\"Ton\" on a sound server of the benchmark's own"), sink.problem(),
            QString(), QString(), QStringLiteral("plays"), false });
        return;
    }
    // Before anything asks for a sound server.
    sink.useInThisProcess();
    const int librariesBefore = audioLibrariesLoaded();
    bool first = true;
    for (const char *filter : { "epicycloid", "Lissajous" }) {
        forEachDrawingCase(shell, QLatin1String(filter), [&](const DrawingCase &drawing) {
            const Heard heard = hear(drawing, activeToolWindow(shell), sink);
            addRows(drawing.name,
                first ? QStringLiteral("the first time, the sound module loaded then")
                      : QStringLiteral("the sound module loaded"),
                heard, table);
            first = false;
        });
    }
    const int librariesAfter = audioLibrariesLoaded();
    const QString counts = QStringLiteral("%1 before, %2 after").arg(librariesBefore).arg(librariesAfter);
    table.add({ QStringLiteral("audio libraries in this process before and after the first \"Ton\""), counts,
        QString(), counts, QStringLiteral("none before"), librariesBefore == 0 && librariesAfter > 0 });
}
