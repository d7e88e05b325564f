#include "StartUp.h"

#include "Clocks.h"
#include "ResultTable.h"
#include "Statistics.h"

#include <QProcess>
#include <cstdio>

namespace {

constexpr double Limit = 1.3;
constexpr int Timeout = 30'000;

struct StartFigures {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

// The value of a "name value" line of the program's report, or 0.
qint64 reported(const QByteArray &output, const QByteArray &name)
{
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words[0] == name)
            return words[1].toLongLong();
    }
    return 0;
}

// Starts the program and waits for its report; the clock runs from just before the start.
StartFigures startProgram(const QString &path)
{
    QProcess process;
    process.setProgram(path);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 started = monotonicNanoseconds();
    process.start();
    if (!process.waitForFinished(Timeout)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    const QByteArray output = process.readAllStandardOutput();
    const qint64 frame = reported(output, "frame_ns");
    // Qt's warnings on the offscreen platform are noise; they are shown only when the start failed.
    if (frame == 0) {
        std::fprintf(stderr, "%s did not report its first frame:\n%s\n", qPrintable(path),
            process.readAllStandardError().constData());
        return {};
    }
    return { static_cast<double>(frame - started) / 1e6,
        static_cast<double>(reported(output, "peak_kb")) / 1024 };
}

} // namespace

void measureStartUp(int rounds, ResultTable &table)
{
    const QString kurvix = QStringLiteral(KURVIX_BENCH_LAUNCHER);
    const QString bare = QStringLiteral(KURVIX_BENCH_BARE_WINDOW);
    // Once each first, so that both find the libraries and fonts in the page cache.
    startProgram(kurvix);
    startProgram(bare);

    QList<double> kurvixTimes, bareTimes, kurvixMemory, bareMemory, timeRatios, memoryRatios;
    for (int round = 0; round < rounds; ++round) {
        // The order alternates, so that neither side always runs on a warmer machine.
        StartFigures ours, theirs;
        if (round % 2 == 0) {
            ours = startProgram(kurvix);
            theirs = startProgram(bare);
        } else {
            theirs = startProgram(bare);
            ours = startProgram(kurvix);
        }
        if (ours.milliseconds <= 0 || theirs.milliseconds <= 0)
            continue;
        kurvixTimes.append(ours.milliseconds);
        bareTimes.append(theirs.milliseconds);
        kurvixMemory.append(ours.peakMegabytes);
        bareMemory.append(theirs.peakMegabytes);
        timeRatios.append(ours.milliseconds / theirs.milliseconds);
        memoryRatios.append(ours.peakMegabytes / theirs.peakMegabytes);
    }
    table.addRatio(QStringLiteral("start-up to the shell's first painted frame"), median(kurvixTimes),
        median(bareTimes), median(timeRatios), QStringLiteral("ms"), Limit);
    table.addRatio(QStringLiteral("peak resident memory at that frame"), median(kurvixMemory),
        median(bareMemory), median(memoryRatios), QStringLiteral("MB"), Limit);
}
