#include "SegmentCost.h"

#include "Clocks.h"
#include "DrawingCases.h"
#include "ReferenceCanvas.h"
#include "ResultTable.h"
#include "Statistics.h"
#include "ToolWindows.h"

#include <cstdio>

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

void measureCase(const DrawingCase &drawing, int rounds, ResultTable &table)
{
    ReferenceCanvas reference(drawing.canvas);
    reference.show();
    const auto runReference = [&] { reference.draw(drawing); };
    const qsizetype steps = drawing.steps.size();
    // One round of each first, so that caches and lazily made objects are in place for both.
    timePerStep(drawing.drawInProgram, steps);
    timePerStep(runReference, steps);

    QList<double> program, bare, ratios;
    for (int round = 0; round < rounds; ++round) {
        // The order alternates, so that neither side always runs on a warmer machine.
        const bool programFirst = round % 2 == 0;
        const double first = timePerStep(programFirst ? drawing.drawInProgram : runReference, steps);
        const double second = timePerStep(programFirst ? runReference : drawing.drawInProgram, steps);
        program.append(programFirst ? first : second);
        bare.append(programFirst ? second : first);
        ratios.append(program.last() / bare.last());
    }
    table.addRatio(drawing.name, median(program), median(bare), median(ratios), QStringLiteral("µs"), Limit);
}

} // namespace

void measureSegmentCosts(AppShell *shell, int rounds, ResultTable &table, const QString &filter)
{
    for (const DrawingCaseMaker &make : drawingCaseMakers()) {
        const DrawingCase drawing = make(shell);
        if (!drawing.name.startsWith(filter)) {
            drawing.close();
            continue;
        }
        std::fprintf(stderr, "  %s\n", qPrintable(drawing.name));
        measureCase(drawing, rounds, table);
        drawing.close();
    }
}
