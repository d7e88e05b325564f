// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomRedraw.h"

#include "Clocks.h"
#include "ResultTable.h"
#include "Statistics.h"
#include "ToolWindows.h"

#include <algorithm>
#include <gui/Zoom.h>
#include <tools/cycloid/CycloidGeometry.h>
#include <tools/cycloid/ccCycloide.h>
#include <tools/cycloid/dtaCycloide.h>

namespace {

constexpr double LimitMilliseconds = 100;
// 200 runs of 360 one-degree segments, and the first: 72,001 segments.
constexpr int Runs = 200;

// Processor time in milliseconds of one switch to the given percentage and the event processing
// after it (where the window's new layout is handled).
double switchTo(int percent)
{
    const std::int64_t start = threadCpuNanoseconds();
    gui::Zoom::instance().setPercent(percent);
    settle();
    return static_cast<double>(threadCpuNanoseconds() - start) / 1e6;
}

} // namespace

void measureZoomRedraw(AppShell *shell, int rounds, ResultTable &table)
{
    auto *window = openTool<dtaCycloide>(shell, "cycloid");
    auto *canvas = window->findChild<ccCycloide *>();
    // The new window's first repaint wipes the canvas; it comes before the drawing.
    settle();
    canvas->DrawCycloide(20, 120, 20, Runs, 0, CycloidOutside);
    settle();
    const auto lines = canvas->drawingRecord().lineCount();

    QList<double> times;
    switchTo(200);
    switchTo(100);
    for (int round = 0; round < rounds; ++round) {
        times.append(switchTo(round % 2 ? 150 : 200));
        times.append(switchTo(100));
    }
    gui::Zoom::instance().normal();
    closeTool(window);

    const double worst = *std::max_element(times.cbegin(), times.cend());
    table.add({ QStringLiteral("zoom switch, epicycloid redrawn from its %1 recorded lines").arg(lines),
        ResultTable::figure(median(times), QStringLiteral("ms")), QStringLiteral("—"),
        QStringLiteral("worst %1").arg(ResultTable::figure(worst, QStringLiteral("ms"))),
        QStringLiteral("< %1 ms").arg(LimitMilliseconds), worst < LimitMilliseconds });
}
