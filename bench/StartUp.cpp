// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartUp.h"

#include "Clocks.h"
#include "ResultTable.h"
#include "Statistics.h"
#include "XServer.h"

#include <QProcess>
#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

// Against a window with the shell's menu bar: a menu bar needs Qt's font set-up first, which an empty
// window never does, so that one is only the context.
constexpr double Limit = 1.2;
constexpr int Timeout = 30'000;

struct StartFigures {
    double milliseconds = 0;
    double peakMegabytes = 0;
    // What the program did after its first frame, where it was asked to (by_hand_ns).
    double afterFrameMilliseconds = 0;
    qint64 audioLibraries = 0;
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

// Starts the program and waits for its report; the clock runs from just before the start. On the
// display given (an X server) where there is one, else on the offscreen platform; with the variables
// given added to its environment.
StartFigures startProgram(const QString &path, const QStringList &arguments = {}, const QString &display = {},
    const QList<std::pair<QString, QString>> &variables = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!display.isEmpty()) {
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    process.setProgram(path);
    process.setArguments(arguments);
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
        static_cast<double>(reported(output, "peak_kb")) / 1024,
        static_cast<double>(reported(output, "by_hand_ns")) / 1e6, reported(output, "audio_libraries") };
}

} // namespace

// A program to start and what each round measured of it.
struct Starter {
    QString path;
    QStringList arguments;
    QString display;
    QList<double> milliseconds;
    QList<double> megabytes;

    StartFigures start() const { return startProgram(path, arguments, display); }
};

double startUpMilliseconds(const QStringList &arguments)
{
    return startProgram(QStringLiteral(KURVIX_BENCH_LAUNCHER), arguments).milliseconds;
}

double startUpAndByHandMilliseconds(const QString &lessonFile)
{
    const StartFigures figures = startProgram(QStringLiteral(KURVIX_BENCH_LAUNCHER), {}, {},
        { { QStringLiteral("KURVIX_BENCH_BY_HAND"), lessonFile } });
    return figures.afterFrameMilliseconds > 0 ? figures.milliseconds + figures.afterFrameMilliseconds : 0;
}

namespace {

void measureOn(const QString &display, const QString &where, int rounds, ResultTable &table)
{
    const QString bare = QStringLiteral(KURVIX_BENCH_BARE_WINDOW);
    std::array<Starter, 3> starters { Starter { QStringLiteral(KURVIX_BENCH_LAUNCHER), {}, display, {}, {} },
        Starter { bare, {}, display, {}, {} },
        Starter { bare, { QStringLiteral("--menu") }, display, {}, {} } };
    // Once each first, so that all find the libraries and fonts in the page cache.
    for (const Starter &starter : starters)
        starter.start();

    QList<double> timeRatios, memoryRatios, menuTimeRatios, menuMemoryRatios;
    qint64 audioLibraries = 0;
    for (int round = 0; round < rounds; ++round) {
        // The order turns, so that none of them always runs on a warmer machine.
        std::array<StartFigures, 3> figures;
        for (std::size_t i = 0; i < starters.size(); ++i) {
            const std::size_t which = (round + i) % starters.size();
            figures[which] = starters[which].start();
        }
        if (std::any_of(
                figures.begin(), figures.end(), [](const StartFigures &f) { return f.milliseconds <= 0; }))
            continue;
        for (std::size_t which = 0; which < starters.size(); ++which) {
            starters[which].milliseconds.append(figures[which].milliseconds);
            starters[which].megabytes.append(figures[which].peakMegabytes);
        }
        audioLibraries = std::max(audioLibraries, figures[0].audioLibraries);
        timeRatios.append(figures[0].milliseconds / figures[1].milliseconds);
        memoryRatios.append(figures[0].peakMegabytes / figures[1].peakMegabytes);
        menuTimeRatios.append(figures[0].milliseconds / figures[2].milliseconds);
        menuMemoryRatios.append(figures[0].peakMegabytes / figures[2].peakMegabytes);
    }
    const auto &[kurvix, empty, menu] = starters;
    if (kurvix.milliseconds.isEmpty()) {
        table.add({ QStringLiteral("start-up%1").arg(where), QStringLiteral("did not start"), QString(),
            QString(), QStringLiteral("≤ %1×").arg(Limit), false });
        return;
    }
    table.addRatio(QStringLiteral("start-up to the shell's first painted frame%1, against the window with "
                                  "the shell's menu bar")
                       .arg(where),
        median(kurvix.milliseconds), median(menu.milliseconds), median(menuTimeRatios), QStringLiteral("ms"),
        Limit);
    table.addContextRatio(QStringLiteral("start-up%1, against an empty window").arg(where),
        median(kurvix.milliseconds), median(empty.milliseconds), median(timeRatios), QStringLiteral("ms"));
    table.addRatio(QStringLiteral("peak resident memory at that frame%1, against the window with the shell's "
                                  "menu bar")
                       .arg(where),
        median(kurvix.megabytes), median(menu.megabytes), median(menuMemoryRatios), QStringLiteral("MB"),
        Limit);
    table.addContextRatio(QStringLiteral("peak resident memory%1, against an empty window").arg(where),
        median(kurvix.megabytes), median(empty.megabytes), median(memoryRatios), QStringLiteral("MB"));
    // The sound module brings its libraries when "Ton" is first switched on, never before.
    table.add({ QStringLiteral("audio libraries loaded at that frame%1 (the most of any round)").arg(where),
        QString::number(audioLibraries), QString(), QString::number(audioLibraries), QStringLiteral("0"),
        audioLibraries == 0 });
}

} // namespace

void measureStartUp(int rounds, ResultTable &table)
{
    measureOn({}, QString(), rounds, table);
    const XServer server;
    if (server.display().isEmpty()) {
        table.add({ QStringLiteral("start-up on an X server"), server.problem(), QString(), QString(),
            QStringLiteral("≤ %1×").arg(Limit), false });
        return;
    }
    measureOn(server.display(), QStringLiteral(" on an X server"), rounds, table);
}
