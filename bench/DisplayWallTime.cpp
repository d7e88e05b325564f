// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayWallTime.h"

#include "Clocks.h"
#include "DrawingCases.h"
#include "ReferenceCanvas.h"
#include "ResultTable.h"
#include "Statistics.h"
#include "TimedCases.h"
#include "ToolWindows.h"

#include <gui/CheckBox.h>
#include <gui/CustomControl.h>
#include <gui/RadioButton.h>
#include <gui/SingleLineEdit.h>
#include <tools/cycloid/ccCycloide.h>
#include <tools/cycloid/dtaCycloide.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QScreen>
#include <QWindow>
#include <array>
#include <cstdio>

namespace {

constexpr double LongDrawingLimit = 2.0;
constexpr int LongDrawingRuns = 200;
constexpr int LongDrawingSegments = 360 * LongDrawingRuns + 1;
// The reference window lies beside the shell, so that neither covers the other.
const QPoint ReferencePlace(1100, 0);

// Runs the event loop until the program is about to wait for its next event, as it does when a
// drawing's handler has returned: what is left to present reaches the screen there.
void runUntilIdle()
{
    QEventLoop idle;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &idle,
        &QEventLoop::quit);
    idle.exec();
}

void waitUntilExposed(QWidget *widget)
{
    widget->show();
    const std::int64_t giveUp = monotonicNanoseconds() + 5'000'000'000;
    while (
        !(widget->windowHandle() && widget->windowHandle()->isExposed()) && monotonicNanoseconds() < giveUp)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    runUntilIdle();
}

// A drawing, or the bare loop, and whether the program presents while it runs. Without presenting
// the drawing changes its canvas's surface only, which is the least it can cost.
struct Contestant {
    std::function<void()> run;
    bool presenting = true;
};

// Seconds of wall time from the start of the run until the program is idle with everything
// presented: the time the user waits for the whole picture. A run without presenting shows its
// picture after the clock has stopped.
double wallSeconds(const Contestant &contestant)
{
    settle();
    runUntilIdle();
    gui::PresentPacing::setPresenting(contestant.presenting);
    const std::int64_t start = monotonicNanoseconds();
    contestant.run();
    runUntilIdle();
    const std::int64_t end = monotonicNanoseconds();
    gui::PresentPacing::setPresenting(true);
    runUntilIdle();
    return static_cast<double>(end - start) / 1e9;
}

// The contestants' seconds per round, in turns, and the medians of their times and of the ratios of
// the first to each other one.
template <std::size_t N> struct Race {
    std::array<Contestant, N> runs;
    std::array<QList<double>, N> seconds {};
    std::array<QList<double>, N> ratios {};

    void run(int rounds)
    {
        for (const auto &contestant : runs)
            wallSeconds(contestant);
        for (int round = 0; round < rounds; ++round) {
            std::array<double, N> time {};
            for (std::size_t i = 0; i < N; ++i) {
                const std::size_t which = (round + i) % N;
                time[which] = wallSeconds(runs[which]);
            }
            for (std::size_t which = 0; which < N; ++which) {
                seconds[which].append(time[which]);
                ratios[which].append(time[0] / time[which]);
            }
        }
    }
    double time(std::size_t which) const { return median(seconds[which]); }
    double ratio(std::size_t which) const { return median(ratios[which]); }
};

void measureDrawing(const DrawingCase &drawing, int rounds, ResultTable &table)
{
    ReferenceCanvas reference(drawing.canvas);
    reference.move(ReferencePlace);
    waitUntilExposed(&reference);

    Race<3> race { { Contestant { drawing.drawInProgram }, Contestant { [&] { reference.draw(drawing); } },
        Contestant { drawing.drawInProgram, false } } };
    race.run(rounds);
    const double perStep = 1e6 / static_cast<double>(drawing.steps.size());
    const QString name = QStringLiteral("%1, wall time on an X server").arg(drawing.name);
    table.addContextRatio(
        name, race.time(0) * perStep, race.time(1) * perStep, race.ratio(1), QStringLiteral("µs"));
    table.addContextRatio(QStringLiteral("%1, against the surface alone").arg(name), race.time(0) * perStep,
        race.time(2) * perStep, race.ratio(2), QStringLiteral("µs"));
}

// The cycloid window set as the user sets it: epicycloid, 200 runs, pause 0, no circles.
dtaCycloide *openLongEpicycloid(AppShell *shell)
{
    auto *window = openTool<dtaCycloide>(shell, "cycloid");
    window->findChild<gui::CheckBox *>(QStringLiteral("chkRollkreis"))->Checked(false);
    window->findChild<gui::CheckBox *>(QStringLiteral("chkFestkreis"))->Checked(false);
    window->findChild<gui::RadioButton *>(QStringLiteral("rbOutside"))->Pressed(true);
    window->findChild<gui::SingleLineEdit *>(QStringLiteral("SLEDurchlauf"))->Value(LongDrawingRuns);
    window->findChild<gui::SingleLineEdit *>(QStringLiteral("SLEPause"))->Value(0);
    return window;
}

// The pixels of the canvas that the X server shows otherwise than its surface holds.
qsizetype pixelsOffTheSurface(const gui::CustomControl *canvas)
{
    const QPoint at = canvas->mapTo(canvas->window(), QPoint(0, 0));
    const QImage shown
        = canvas->screen()
              ->grabWindow(canvas->window()->winId(), at.x(), at.y(), canvas->width(), canvas->height())
              .toImage()
              .convertToFormat(QImage::Format_RGB32);
    const QImage surface = canvas->surface().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != surface.size())
        return qsizetype(surface.width()) * surface.height();
    qsizetype differing = 0;
    for (int y = 0; y < surface.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(surface.constScanLine(y));
        for (int x = 0; x < surface.width(); ++x)
            differing += a[x] != b[x];
    }
    return differing;
}

void measureLongEpicycloid(AppShell *shell, int rounds, ResultTable &table)
{
    dtaCycloide *window = openLongEpicycloid(shell);
    auto *canvas = window->findChild<ccCycloide *>();
    const auto draw = [window] { window->PBZeichnen(); };
    Race<2> race { { Contestant { draw }, Contestant { draw, false } } };
    race.run(rounds);
    table.addRatio(QStringLiteral("epicycloid of 72,001 segments at pause 0 on an X server: wall time / "
                                  "the surface alone"),
        race.time(0), race.time(1), race.ratio(1), QStringLiteral("s"), LongDrawingLimit);

    // Drawn anew on a wiped canvas, so that pixels left unpresented would show as a gap in the curve.
    window->PBClear();
    runUntilIdle();
    wallSeconds(Contestant { draw });
    const qsizetype differing = pixelsOffTheSurface(canvas);
    const QString verdict = differing == 0 ? QStringLiteral("yes") : QStringLiteral("no");
    table.add({ QStringLiteral("that epicycloid: the screen at its end is the surface, pixel for pixel"),
        verdict, QStringLiteral("—"),
        differing == 0 ? QStringLiteral("identical") : QStringLiteral("%1 pixels differ").arg(differing),
        QStringLiteral("identical"), differing == 0 });
    closeTool(window);
    std::fprintf(stderr, "  %d segments, %.3f s presented, %.3f s surface alone\n", LongDrawingSegments,
        race.time(0), race.time(1));
}

} // namespace

void measureWallTimeOnDisplay(AppShell *shell, int rounds, ResultTable &table, const QString &filter)
{
    shell->move(0, 0);
    waitUntilExposed(shell);
    forEachDrawingCase(
        shell, filter, [&](const DrawingCase &drawing) { measureDrawing(drawing, rounds, table); });
    if (filter.isEmpty() || QStringLiteral("epicycloid").startsWith(filter))
        measureLongEpicycloid(shell, rounds, table);
    measureTimedCases(shell, rounds, table, filter, QStringLiteral(", on an X server"));
}
