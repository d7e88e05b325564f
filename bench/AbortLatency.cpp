#include "AbortLatency.h"

#include "ResultTable.h"
#include "ToolWindows.h"

#include <gui/PushButton.h>
#include <gui/Sleep.h>
#include <tools/cosphi/ccCosPhi.h>
#include <tools/cosphi/dtaCosPhi.h>
#include <tools/cycloid/dtaCycloide.h>
#include <tools/lissajous/dtaLissajous.h>

#include <QCoreApplication>
#include <canvas/CanvasColours.h>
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

// The rightmost column of the image that has a pixel of the colour, or -1.
int lastColumnWith(const QImage &image, QRgb colour)
{
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) == colour)
                return x;
        }
    }
    return -1;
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

template <class W> AbortCase drawingOf(AppShell *shell, void (AppShell::*command)())
{
    W *window = openTool<W>(shell, command);
    return { {}, {}, window, [window] { window->PBZeichnen(); }, [](int pauses) { return pauses; }, 0 };
}

// The cycloid and the Lissajous window pause once per step; the cos-phi canvas only every tenth
// column, so its progress is read from the voltage wave on the canvas.
QList<AbortCase> abortCases(AppShell *shell)
{
    AbortCase cycloid = drawingOf<dtaCycloide>(shell, &AppShell::Cycloide);
    cycloid.name = QStringLiteral("cycloid: segments drawn after \"Abbruch\"");
    cycloid.unit = QStringLiteral("segment");
    cycloid.clickAt = 500;

    AbortCase lissajous = drawingOf<dtaLissajous>(shell, &AppShell::Lissajous);
    lissajous.name = QStringLiteral("Lissajous: figures drawn after \"Abbruch\"");
    lissajous.unit = QStringLiteral("figure");
    lissajous.clickAt = 20;

    AbortCase cosPhi = drawingOf<dtaCosPhi>(shell, &AppShell::CosPhi);
    cosPhi.name = QStringLiteral("cos-phi: columns drawn after \"Abbruch\"");
    cosPhi.unit = QStringLiteral("column");
    cosPhi.clickAt = 30;
    const ccCosPhi *canvas = cosPhi.window->client()->findChild<ccCosPhi *>();
    cosPhi.progress
        = [canvas](int) { return lastColumnWith(canvas->surface(), CanvasColours::Voltage.rgb()); };
    return { cycloid, lissajous, cosPhi };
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
