// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimedCases.h"

#include "Clocks.h"
#include "ResultTable.h"
#include "Statistics.h"
#include "ToolCases.h"
#include "ToolWindows.h"

#include <QCoreApplication>
#include <cstdio>

// Walks the registry's tools in order, prepares each timed case whose name begins with the filter,
// runs its work once untimed and then once per round, and enters the median in the table as a row
// of its own.
void measureTimedCases(
    AppShell *shell, int rounds, ResultTable &table, const QString &filter, const QString &where)
{
    for (const ToolEntry &tool : ToolRegistry::all()) {
        for (const TimedCase &timed : toolCases(tool.id).timings) {
            if (!timed.name.startsWith(filter))
                continue;
            std::fprintf(stderr, "  %s\n", qPrintable(timed.name));
            const std::function<void()> work = timed.prepare(shell);
            // Once before the rounds, so that fonts and caches are as they are in use.
            work();
            QList<double> milliseconds;
            for (int round = 0; round < rounds; ++round) {
                // Events left over from the previous run are handled before the clock starts, so
                // that their cost does not count in this round.
                QCoreApplication::processEvents();
                const std::int64_t start = monotonicNanoseconds();
                work();
                milliseconds.append(static_cast<double>(monotonicNanoseconds() - start) / 1e6);
            }
            const double time = median(milliseconds);
            table.add({ timed.name + where, ResultTable::figure(time, QStringLiteral("ms")),
                QStringLiteral("—"), QString(), QStringLiteral("≤ %1 ms").arg(timed.limitMilliseconds),
                time <= timed.limitMilliseconds });
        }
    }
}
