// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pacing.h"

#include "ResultTable.h"
#include "Statistics.h"
#include "ToolWindows.h"

#include <gui/CheckBox.h>
#include <gui/RadioButton.h>
#include <tools/cycloid/dtaCycloide.h>

#include <QElapsedTimer>

namespace {

// Times complete drawings in one window that stays open for all rounds and sets their median
// against the pauses alone. What exceeds a ratio of 1 is the cost of drawing and of sleeping too
// long. The choices made in the window before the first round hold for the later ones.
constexpr double Limit = 1.05;
// The window's start values: 10 runs of 360 segments and the closing one, 2 ms after each.
constexpr int Segments = 360 * 10 + 1;
constexpr double PauseSeconds = 0.002;

void chooseEpicycloidWithoutCircles(dtaCycloide *window)
{
    window->findChild<gui::CheckBox *>(QStringLiteral("chkRollkreis"))->Checked(false);
    window->findChild<gui::CheckBox *>(QStringLiteral("chkFestkreis"))->Checked(false);
    window->findChild<gui::RadioButton *>(QStringLiteral("rbOutside"))->Pressed(true);
}

} // namespace

void measurePacing(AppShell *shell, int rounds, ResultTable &table)
{
    auto *window = openTool<dtaCycloide>(shell, "cycloid");
    chooseEpicycloidWithoutCircles(window);
    QList<double> seconds;
    for (int round = 0; round < rounds; ++round) {
        // Events left over from opening the window or from the last round are handled before the
        // timer starts.
        settle();
        QElapsedTimer timer;
        timer.start();
        window->PBZeichnen();
        seconds.append(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    closeTool(window);

    // 3601 segments of 2 ms make 7.202 s, so the median may reach about 7.56 s.
    const double pauses = Segments * PauseSeconds;
    table.addRatio(QStringLiteral("default epicycloid at 2 ms: wall time / pauses"), median(seconds), pauses,
        median(seconds) / pauses, QStringLiteral("s"), Limit);
}
