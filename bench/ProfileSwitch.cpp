#include "ProfileSwitch.h"

#include "Clocks.h"
#include "ResultTable.h"
#include "Statistics.h"
#include "ToolWindows.h"

#include <algorithm>
#include <gui/ProfileChoice.h>
#include <tools/cycloid/CycloidGeometry.h>
#include <tools/cycloid/ccCycloide.h>
#include <tools/cycloid/dtaCycloide.h>

namespace {

constexpr double LimitMilliseconds = 100;
// 200 runs of 360 one-degree segments, and the first: 72,001 segments.
constexpr int Runs = 200;

// Processor time in milliseconds of one switch and the event processing after it.
double switchTo(const gui::DisplayProfile &profile)
{
    const std::int64_t start = threadCpuNanoseconds();
    gui::ProfileChoice::instance().choose(profile);
    settle();
    return static_cast<double>(threadCpuNanoseconds() - start) / 1e6;
}

} // namespace

void measureProfileSwitch(AppShell *shell, int rounds, ResultTable &table)
{
    auto *window = openTool<dtaCycloide>(shell, "cycloid");
    auto *canvas = window->findChild<ccCycloide *>();
    // The new window's first repaint wipes the canvas; it comes before the drawing.
    settle();
    canvas->DrawCycloide(20, 120, 20, Runs, 0, CycloidOutside);
    settle();
    const auto lines = canvas->drawingRecord().lineCount();

    using Kind = gui::DisplayProfile::Kind;
    const QList<gui::DisplayProfile> profiles { gui::DisplayProfile(Kind::Beamer),
        gui::DisplayProfile(Kind::ColourBlindSafe, 2), gui::DisplayProfile(Kind::HighContrast),
        gui::DisplayProfile(Kind::Standard, 4) };
    QList<double> times;
    switchTo(profiles.first());
    switchTo(gui::DisplayProfile());
    for (int round = 0; round < rounds; ++round) {
        times.append(switchTo(profiles[round % profiles.size()]));
        times.append(switchTo(gui::DisplayProfile()));
    }
    closeTool(window);

    const double worst = *std::max_element(times.cbegin(), times.cend());
    table.add(
        { QStringLiteral("display profile switch, epicycloid redrawn from its %1 recorded lines").arg(lines),
            ResultTable::figure(median(times), QStringLiteral("ms")), QStringLiteral("—"),
            QStringLiteral("worst %1").arg(ResultTable::figure(worst, QStringLiteral("ms"))),
            QStringLiteral("< %1 ms").arg(LimitMilliseconds), worst < LimitMilliseconds });
}
