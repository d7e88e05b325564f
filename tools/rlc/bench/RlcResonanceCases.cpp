// SPDX-License-Identifier: GPL-3.0-or-later
#include <bench/ToolCases.h>
#include <bench/ToolWindows.h>

#include <tools/rlc/RlcResonanceView.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <memory>

namespace {

// The panel's room for the curve at 100 %.
constexpr QSize ViewSize(360, 220);
constexpr int ExposeMilliseconds = 5000;

// The start circuit's resonance curve, made anew each round (the resistor alternates between 10 and
// 12 ohms, so that the view keeps nothing of the round before) and painted on the screen at once.
TimedCase resonanceCurve()
{
    return { QStringLiteral("rlc: resonance curve of %1 frequencies, computed and painted")
                 .arg(RlcResonanceCurve::SampleCount),
        20.0, [](AppShell *) {
            auto view = std::make_shared<RlcResonanceView>();
            view->resize(ViewSize);
            view->show();
            const QDeadlineTimer deadline(ExposeMilliseconds);
            while (!(view->windowHandle() && view->windowHandle()->isExposed()) && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            settle();
            auto round = std::make_shared<int>(0);
            return std::function<void()>([view, round] {
                RlcCircuit::Parameters parameters;
                parameters.resistance = ++*round % 2 == 0 ? 10.0 : 12.0;
                view->showCircuit(RlcCircuit(parameters));
                view->repaint();
            });
        } };
}

const ToolCasesEntry cases("rlc", { {}, {}, { resonanceCurve() } });

} // namespace
