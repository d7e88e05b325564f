// SPDX-License-Identifier: GPL-3.0-or-later
#include "SegmentCost.h"

#include "Clocks.h"
#include "DrawingCases.h"
#include "NestedFrame.h"
#include "ReferenceCanvas.h"
#include "ResultTable.h"
#include "Statistics.h"
#include "ToolWindows.h"

#include <array>

namespace {

constexpr double Limit = 1.25;

// Microseconds of processor time per step of one run. Nothing in a drawing at pause 0 waits, so its
// processor time is its cost, and other work on the machine does not count against it.
double timePerStep(const std::function<void()> &run, qsizetype steps)
{
    settle();
    const std::int64_t start = threadCpuNanoseconds();
    run();
    return static_cast<double>(threadCpuNanoseconds() - start) / 1000.0 / static_cast<double>(steps);
}

// The program's drawing and the bare loop, on a window of its own and nested in a frame as deep,
// in the same rounds.
struct Contestants {
    std::array<std::function<void()>, 3> runs;
    std::array<QList<double>, 3> times {};
};

void measureCase(const DrawingCase &drawing, int rounds, ResultTable &table)
{
    ReferenceCanvas reference(drawing.canvas);
    reference.show();
    // The same loop on a canvas nested in the shell as deep as a tool's: what Qt's repainting of a
    // widget in a sub-window costs shows as the difference between the two references.
    NestedFrame nested(drawing.canvas);

    Contestants contestants { { drawing.drawInProgram, [&] { reference.draw(drawing); },
        [&] { nested.canvas()->draw(drawing); } } };
    const qsizetype steps = drawing.steps.size();
    // One round of each first, so that caches and lazily made objects are in place for all.
    for (const auto &run : contestants.runs)
        timePerStep(run, steps);

    QList<double> ratios, nestedRatios;
    for (int round = 0; round < rounds; ++round) {
        // The order turns, so that none of them always runs on a warmer machine.
        std::array<double, 3> time {};
        for (int i = 0; i < 3; ++i) {
            const int which = (round + i) % 3;
            time[which] = timePerStep(contestants.runs[which], steps);
        }
        for (int which = 0; which < 3; ++which)
            contestants.times[which].append(time[which]);
        ratios.append(time[0] / time[1]);
        nestedRatios.append(time[0] / time[2]);
    }
    const double program = median(contestants.times[0]);
    table.addRatio(
        drawing.name, program, median(contestants.times[1]), median(ratios), QStringLiteral("µs"), Limit);
    table.addContextRatio(QStringLiteral("%1, the loop in a sub-window").arg(drawing.name), program,
        median(contestants.times[2]), median(nestedRatios), QStringLiteral("µs"));
}

} // namespace

void measureSegmentCosts(AppShell *shell, int rounds, ResultTable &table, const QString &filter)
{
    forEachDrawingCase(
        shell, filter, [&](const DrawingCase &drawing) { measureCase(drawing, rounds, table); });
}
