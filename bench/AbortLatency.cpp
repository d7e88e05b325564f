// SPDX-License-Identifier: GPL-3.0-or-later
#include "AbortLatency.h"

#include "ResultTable.h"
#include "ToolCases.h"
#include "ToolWindows.h"

#include <gui/PushButton.h>
#include <gui/Sleep.h>

#include <QCoreApplication>
#include <functional>

namespace {

constexpr int Limit = 1;

// A drawing started by the window's "Zeichnen", with the pauses it has slept so far as its clock:
// progress tells how many steps are drawn, clickAt after how many pauses "Abbruch" is clicked.
struct AbortCase {
    QString name;
    QString unit;
    gui::Window *window;
    std::function<void()> draw;
    std::function<int(int pauses)> progress;
    int clickAt;
};

// Posts a call that runs in the drawing's next event processing, notes the progress and queues the
// click there, as a click that comes in while the program is busy.
void clickDuringEvents(QAbstractButton *button, std::function<void()> noteMoment)
{
    QMetaObject::invokeMethod(
        qApp,
        [button, noteMoment] {
            noteMoment();
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// Steps drawn after the click, or -1 when the click never arrived.
int stepsAfterClick(const AbortCase &abort)
{
    auto *button = abort.window->client()->findChild<gui::PushButton *>(QStringLiteral("PBAbbruch"));
    int pauses = 0;
    int atClick = -1;
    gui::setSleepFunction([&](int) {
        if (++pauses == abort.clickAt)
            clickDuringEvents(button, [&] { atClick = abort.progress(pauses); });
    });
    abort.draw();
    gui::setSleepFunction({});
    return atClick < 0 ? -1 : abort.progress(pauses) - atClick;
}

// Every tool with an "Abbruch" case, each in a window of its own, in the order of the registry.
QList<AbortCase> abortCases(AppShell *shell)
{
    QList<AbortCase> cases;
    for (const ToolEntry &tool : ToolRegistry::all()) {
        for (const AbortSetup &setup : toolCases(tool.id).aborts) {
            ToolWindow *window = shell->openTool(tool);
            const auto progress = setup.progress;
            cases.append({ setup.name, setup.unit, window,
                [window] { QMetaObject::invokeMethod(window, "PBZeichnen", Qt::DirectConnection); },
                progress ? std::function<int(int)>(
                    [progress, window](int pauses) { return progress(pauses, window); })
                         : std::function<int(int)>([](int pauses) { return pauses; }),
                setup.clickAt });
        }
    }
    return cases;
}

} // namespace

void measureAbortLatency(AppShell *shell, ResultTable &table)
{
    for (const AbortCase &abort : abortCases(shell)) {
        const int after = stepsAfterClick(abort);
        closeTool(abort.window);
        table.add({ abort.name,
            after < 0 ? QStringLiteral("no click")
                      : QStringLiteral("%1 %2%3").arg(after).arg(
                          abort.unit, after == 1 ? QString() : QStringLiteral("s")),
            QStringLiteral("—"), QString::number(after), QStringLiteral("≤ %1").arg(Limit),
            after >= 0 && after <= Limit });
    }
}
