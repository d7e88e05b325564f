#include "MemoryCycles.h"

#include "ProcessMemory.h"
#include "ResultTable.h"
#include "ToolWindows.h"

#include <gui/Sleep.h>
#include <tools/cosphi/dtaCosPhi.h>
#include <tools/cycloid/dtaCycloide.h>
#include <tools/lissajous/dtaLissajous.h>
#include <tools/parabola/dtaParabel.h>

#include <functional>

namespace {

constexpr double LimitMegabytes = 2;
constexpr int WarmUpCycles = 20;

template <class W> std::function<void()> cycleOf(AppShell *shell, void (AppShell::*command)())
{
    return [shell, command] {
        W *window = openTool<W>(shell, command);
        window->PBZeichnen();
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
    const QList<std::function<void()>> tools { cycleOf<dtaCycloide>(shell, &AppShell::Cycloide),
        cycleOf<dtaParabel>(shell, &AppShell::Parabel), cycleOf<dtaLissajous>(shell, &AppShell::Lissajous),
        cycleOf<dtaCosPhi>(shell, &AppShell::CosPhi) };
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
