// SPDX-License-Identifier: GPL-3.0-or-later
// Kurvix's benchmark: measures the program against bare references in one run and prints one table.
// Usage: kurvix_bench [--rounds N]
//        [--only cost|timed|pacing|abort|zoom|profile|lesson|sound|memory|animation|sizes|display|startup]
//        [--case NAME]
// With --on-display it measures the wall-time rows on the display it is given and writes them to
// standard output: the benchmark starts itself so on an X server of its own.
#include "AbortLatency.h"
#include "AnimationSpeed.h"
#include "Bounds.h"
#include "DisplayWallTime.h"
#include "LessonOpening.h"
#include "MemoryCycles.h"
#include "OnXServer.h"
#include "OutputSizes.h"
#include "Pacing.h"
#include "ProfileSwitch.h"
#include "ResultTable.h"
#include "SegmentCost.h"
#include "SoundPlaying.h"
#include "StartUp.h"
#include "TimedCases.h"
#include "ToolCases.h"
#include "ToolWindows.h"
#include "ZoomRedraw.h"

#include <app/App.h>

#include <QDate>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int DefaultRounds = 11;
constexpr int PacingRounds = 3;
// Every round of the drawings on the X server draws them three times; a few are enough for the
// wall time, which varies more than the processor time anyway.
constexpr int DisplayRounds = 5;
constexpr int MemoryCycleCount = 500;
// Each export draws the epicycloid twice and writes a file of a few hundred frames.
constexpr int AnimationRounds = 3;
constexpr int BoundsRounds = 3;

QString argumentAfter(const QStringList &arguments, const QString &option)
{
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

int roundsArgument(const QStringList &arguments)
{
    const int rounds = argumentAfter(arguments, QStringLiteral("--rounds")).toInt();
    return rounds > 0 ? rounds : DefaultRounds;
}

// Whether the part of the given name is to run, and if so says so on the terminal.
bool runs(const QString &only, const char *part, const char *what)
{
    if (!only.isEmpty() && only != QLatin1String(part))
        return false;
    std::fprintf(stderr, "%s\n", what);
    return true;
}

// The offscreen platform warns each time a window's size limits change; between the parts of the
// benchmark that is only noise. Every other message goes on as before.
QtMessageHandler otherMessages = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (otherMessages)
        otherMessages(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The child's part: the drawings on the display the parent started, the rows to standard output.
int measureOnThisDisplay(int argc, char **argv)
{
    App app(argc, argv);
    const QString drawing = argumentAfter(QCoreApplication::arguments(), QStringLiteral("--case"));
    // A tool without its cases would be missing from the table without a word.
    if (const QStringList missing = toolsWithoutCases(); !missing.isEmpty()) {
        for (const QString &problem : missing)
            std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }

    ResultTable table;
    {
        const std::unique_ptr<AppShell> shell = openShell();
        measureWallTimeOnDisplay(shell.get(), roundsArgument(QCoreApplication::arguments()), table, drawing);
    }
    table.writeRows(stdout);
    return 0;
}

bool onDisplay(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--on-display") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (onDisplay(argc, argv))
        return measureOnThisDisplay(argc, argv);
    otherMessages = qInstallMessageHandler(dropSizeHintWarnings);
    // Every figure is taken on Qt's offscreen platform, the same on every machine; the start-up
    // programs inherit it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    const int rounds = roundsArgument(QCoreApplication::arguments());
    const QString only = argumentAfter(QCoreApplication::arguments(), QStringLiteral("--only"));
    const QString drawing = argumentAfter(QCoreApplication::arguments(), QStringLiteral("--case"));

    ResultTable table;
    {
        const std::unique_ptr<AppShell> shell = openShell();
        // First, while the heap holds nothing of the other parts, so that growth shows.
        if (runs(only, "memory", "memory over open-draw-close cycles"))
            measureMemoryCycles(shell.get(), MemoryCycleCount, table);
        if (runs(only, "cost", "cost per step at pause 0"))
            measureSegmentCosts(shell.get(), rounds, table, drawing);
        if (runs(only, "timed", "the tools' timed cases"))
            measureTimedCases(shell.get(), rounds, table, drawing);
        if (runs(only, "pacing", "pacing, with real pauses"))
            measurePacing(shell.get(), PacingRounds, table);
        if (runs(only, "abort", "abort latency"))
            measureAbortLatency(shell.get(), table);
        if (runs(only, "zoom", "zoom switch with a drawn picture"))
            measureZoomRedraw(shell.get(), rounds, table);
        if (runs(only, "profile", "display profile switch with a drawn picture"))
            measureProfileSwitch(shell.get(), rounds, table);
        if (runs(only, "lesson", "lesson files"))
            measureLessonOpening(shell.get(), rounds, table);
        if (runs(only, "sound", "\"Ton\" while the tools draw"))
            measureSoundPlaying(shell.get(), table);
    }
    if (runs(only, "sizes", "the sizes of SVG and GIF files"))
        measureOutputSizes(table);
    if (runs(only, "bounds", "bounds on outside input"))
        measureBounds(std::min(rounds, BoundsRounds), table);
    if (runs(only, "animation", "a drawing saved as an animation"))
        measureAnimationSpeed(std::min(rounds, AnimationRounds), table);
    if (runs(only, "display", "wall time on an X server"))
        measureOnXServer(std::min(rounds, DisplayRounds), table, drawing);
    if (runs(only, "startup", "start-up"))
        measureStartUp(rounds, table);

    std::printf("\nKurvix benchmark, %s, %d cores, %d rounds (median)\n\n",
        qPrintable(QDate::currentDate().toString(Qt::ISODate)), QThread::idealThreadCount(), rounds);
    table.print(stdout);
    return table.allMet() ? 0 : 1;
}
