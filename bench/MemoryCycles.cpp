// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryCycles.h"

#include "ProcessMemory.h"
#include "ResultTable.h"
#include "ToolWindows.h"

#include <gui/Sleep.h>

#include <functional>

namespace {

// Runs the registered tools in rotation and compares the resident memory before and after. Each
// tool becomes one closure, and the same list serves the warm-up and the measured cycles. The
// replaced sleep function has to be in place before the first cycle and is given up after the
// second reading.
constexpr double LimitMegabytes = 2;
constexpr int WarmUpCycles = 20;

// Opens the tool, draws with its start values and closes it.
std::function<void()> cycleOf(AppShell *shell, const ToolEntry &tool)
{
    return [shell, &tool] {
        ToolWindow *window = shell->openTool(tool);
        // The slot is called by name through the common window type; the direct connection returns
        // only when it has run, so closing comes after the drawing.
        QMetaObject::invokeMethod(window, "PBZeichnen", Qt::DirectConnection);
        closeTool(window);
    };
}

void runCycles(const QList<std::function<void()>> &tools, int cycles)
{
    for (int cycle = 0; cycle < cycles; ++cycle)
        tools[cycle % tools.size()]();
}

} // namespace

void measureMemoryCycles(AppShell *shell, int cycles, ResultTable &table)
{
    // The pauses are skipped: what is measured is memory, not time.
    gui::setSleepFunction([](int) {});
    QList<std::function<void()>> tools;
    for (const ToolEntry &tool : ToolRegistry::all())
        tools.append(cycleOf(shell, tool));
    runCycles(tools, WarmUpCycles);
    const double before = static_cast<double>(residentKilobytes()) / 1024;
    runCycles(tools, cycles);
    const double after = static_cast<double>(residentKilobytes()) / 1024;
    gui::setSleepFunction({});

    const double growth = after - before;
    table.add({ QStringLiteral("resident memory growth over %1 open-draw-close cycles").arg(cycles),
        QStringLiteral("%1 → %2").arg(ResultTable::figure(before, QStringLiteral("MB")),
            ResultTable::figure(after, QStringLiteral("MB"))),
        QStringLiteral("—"), ResultTable::figure(growth, QStringLiteral("MB")),
        QStringLiteral("≤ %1 MB").arg(LimitMegabytes), growth <= LimitMegabytes });
}
