// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileSwitch.h"

#include "Clocks.h"
#include "ResultTable.h"
#include "Statistics.h"
#include "ToolWindows.h"

#include <algorithm>
#include <cmath>
#include <gui/Gdi.h>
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

// A spiral of as many lines, none drawn twice, with the pen of a second curve (dashed where the
// profile dashes): the replay can skip none of them.
void drawDashedSpiral(ccCycloide *canvas, int lines)
{
    gui::HDC dc = gui::GetDC(canvas);
    gui::HPEN pen = gui::CreatePen(gui::PS_SOLID, 2, QColor(254, 254, 30), gui::curveRole(1));
    gui::HPEN previous = gui::SelectObject(dc, pen);
    const QPointF centre(canvas->Size().width() / 2.0, canvas->Size().height() / 2.0);
    const double reach = std::min(centre.x(), centre.y()) - 4;
    gui::MoveToEx(dc, centre.x(), centre.y());
    for (int i = 1; i <= lines; ++i) {
        const double angle = i * 0.05;
        const double radius = reach * i / lines;
        gui::LineTo(dc, centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
    gui::ReleaseDC(canvas, dc);
}

QList<double> switchTimes(int rounds)
{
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
    return times;
}

// The target holds for a picture as the tools draw it; the picture of distinct lines is shown beside
// it, without one, for what a switch costs where the replay can leave out nothing.
void addRow(ResultTable &table, const QString &what, const QList<double> &times, bool withTarget)
{
    const double worst = *std::max_element(times.cbegin(), times.cend());
    table.add({ what, ResultTable::figure(median(times), QStringLiteral("ms")), QStringLiteral("—"),
        QStringLiteral("worst %1").arg(ResultTable::figure(worst, QStringLiteral("ms"))),
        withTarget ? QStringLiteral("< %1 ms").arg(LimitMilliseconds) : QStringLiteral("—"),
        !withTarget || worst < LimitMilliseconds });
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
    addRow(table,
        QStringLiteral("display profile switch, epicycloid redrawn from its %1 recorded lines").arg(lines),
        switchTimes(rounds), true);

    canvas->wipeForNewDrawing();
    settle();
    drawDashedSpiral(canvas, 72'001);
    settle();
    addRow(table,
        QStringLiteral("display profile switch, %1 distinct lines of a second curve (dashed)")
            .arg(canvas->drawingRecord().lineCount()),
        switchTimes(rounds), false);
    closeTool(window);
}
