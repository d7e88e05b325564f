// SPDX-License-Identifier: GPL-3.0-or-later
#include "NullSink.h"
#include "RandomUser.h"

#include <tests/newtool/SpiraleTool.h>

#include <gui/App.h>
#include <tools/registry/ToolRegistry.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

// Uses Kurvix at random for a number of actions per seed and fails on the first breach of what must
// always hold (see RandomUser); at the end of each seed it counts each kind of action done. Seeds and the
// number of actions come from the command line
// (--seed N, repeatable; --actions N; --verbose prints every action) or from the environment
// (KURVIX_RANDOM_SEEDS="1,2,3", KURVIX_RANDOM_ACTIONS=N); the command line wins. --fixture-tool
// adds the tests' fixture tool (tests/newtool) to the registry first: the user meets it as any
// other tool. --sound-server starts a sound server of the test's own, whose sink plays into nothing,
// so that "Ton" plays; without it the sound goes to a server nobody runs, and "Ton" must say so.
namespace {
// In this many actions every tool's window has opened and drawn many times over.
constexpr int LongEnoughForEveryTool = 500;
} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    gui::App::setUpLook();

    QList<quint64> seeds;
    for (const QString &seed : qEnvironmentVariable("KURVIX_RANDOM_SEEDS").split(u',', Qt::SkipEmptyParts))
        seeds.append(seed.trimmed().toULongLong());
    int actions = qEnvironmentVariableIntValue("KURVIX_RANDOM_ACTIONS");
    bool verbose = false;
    bool seedsGiven = false;
    bool soundServer = false;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const QString value = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (argument == QLatin1String("--seed")) {
            if (!seedsGiven)
                seeds.clear();
            seedsGiven = true;
            seeds.append(value.toULongLong());
            ++i;
        } else if (argument == QLatin1String("--actions")) {
            actions = value.toInt();
            ++i;
        } else if (argument == QLatin1String("--verbose")) {
            verbose = true;
        } else if (argument == QLatin1String("--fixture-tool")) {
            SpiraleTool::add();
        } else if (argument == QLatin1String("--sound-server")) {
            soundServer = true;
        } else {
            std::fprintf(stderr,
                "usage: tst_randomuse [--seed N]... [--actions N] [--verbose] [--fixture-tool] "
                "[--sound-server]\n");
            return 2;
        }
    }
    if (seeds.isEmpty())
        seeds.append(1);
    // Never the sound server of the session the test runs in: one of the test's own, or none.
    std::unique_ptr<NullSink> sink;
    QTemporaryDir nowhere;
    if (soundServer) {
        sink = std::make_unique<NullSink>();
        if (!sink->running()) {
            std::fprintf(stderr, "no sound server of the test's own: %s\n", qPrintable(sink->problem()));
            return 1;
        }
        sink->useInThisProcess();
    } else {
        qputenv("PULSE_SERVER",
            "unix:" + QDir(nowhere.path()).filePath(QStringLiteral("no-sound-server")).toLocal8Bit());
    }
    if (actions <= 0)
        actions = 1000;

    for (const quint64 seed : std::as_const(seeds)) {
        QElapsedTimer clock;
        clock.start();
        RandomUser user(seed, actions, verbose, soundServer);
        user.run();
        std::printf("seed %llu: %d actions in %d shells, %d windows, %d drawings (%d to their end), "
                    "up to %d nested, %lld event passes, %.1f s\n",
            static_cast<unsigned long long>(seed), user.actionsDone(), user.shells(), user.windowsOpened(),
            user.drawingsStarted(), user.drawingsFinished(), user.deepestNesting(), user.passes(),
            double(clock.elapsed()) / 1000.0);
        // Every kind of the table by name, also one that was never done.
        const QMap<QString, int> &kinds = user.kindsDone();
        QStringList undone;
        for (const QString &kind : RandomUser::kindNames()) {
            std::printf("  %-36s %d\n", qPrintable(kind), kinds.value(kind));
            if (kinds.value(kind) == 0)
                undone.append(kind);
        }
        std::printf("  drawings by tool:");
        QStringList undrawn;
        for (const ToolEntry &tool : ToolRegistry::all()) {
            const int drawings = user.drawingsByTool().value(tool.id);
            std::printf(" %s %d", qPrintable(tool.id), drawings);
            if (drawings == 0)
                undrawn.append(tool.id);
        }
        std::printf("\n");
        std::fflush(stdout);
        if (actions >= LongEnoughForEveryTool && !undone.isEmpty()) {
            std::fprintf(stderr, "seed %llu: never done: %s\n", static_cast<unsigned long long>(seed),
                qPrintable(undone.join(QStringLiteral(", "))));
            return 1;
        }
        // A run long enough to reach every tool that leaves one out did not test it.
        if (actions >= LongEnoughForEveryTool && !undrawn.isEmpty()) {
            std::fprintf(stderr, "seed %llu: no drawing ran in the windows of %s\n",
                static_cast<unsigned long long>(seed), qPrintable(undrawn.join(QStringLiteral(", "))));
            return 1;
        }
    }
    return 0;
}
