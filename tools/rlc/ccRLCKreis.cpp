// SPDX-License-Identifier: GPL-3.0-or-later
#include "ccRLCKreis.h"

#include <canvas/CurvePen.h>
#include <canvas/DrawingFrame.h>
#include <gui/NumberLocale.h>
#include <tools/rlc/RlcFields.h>
#include <tools/rlc/RlcPens.h>

#include <cmath>

namespace {

constexpr int VoltageTrace = 0;
constexpr int CurrentTrace = 1;
constexpr int FirstPartTrace = 2;

} // namespace

ccRLCKreis::ccRLCKreis(QWidget *parent)
    : ccOszillograph(parent)
    , hPenSpannung(CurvePen::create(RlcPens::Voltage))
    , hPenStrom(CurvePen::create(RlcPens::Current))
    , m_partPens { CurvePen::create(RlcPens::Resistor), CurvePen::create(RlcPens::Coil),
        CurvePen::create(RlcPens::Capacitor) }
{
}

ccRLCKreis::~ccRLCKreis()
{
    for (gui::HPEN pen : m_partPens)
        gui::DeleteObject(pen);
    gui::DeleteObject(hPenStrom);
    gui::DeleteObject(hPenSpannung);
}

// Every wave comes into column 0 from where it would be a column before, so that the first column
// draws a piece of the curve as every other does.
std::array<ccRLCKreis::Trace, 5> ccRLCKreis::startTraces(const RlcWaves &waves) const
{
    const RlcWaves::Values rows = waves.rowsAt(-1);
    return { Trace { hPenSpannung, rows.u }, Trace { hPenStrom, rows.i },
        Trace { m_partPens[0], rows.parts[0] }, Trace { m_partPens[1], rows.parts[1] },
        Trace { m_partPens[2], rows.parts[2] } };
}

// One vertical segment per wave at column x, from the wave's row at the column before to its row
// here: with pens of three pixels the columns' segments join into the curve. The parts lie on the
// voltage and under the current: at resonance one of them is the source's own wave (the resistor's
// voltage in series, its current in parallel), and the current stays in sight. A part that is off
// has no share and no wave; an unbounded current has no row and is left out.
void ccRLCKreis::drawColumn(DrawingFrame &frame, const RlcWaves &waves, int x, std::array<Trace, 5> &traces)
{
    const RlcWaves::Values rows = waves.rowsAt(x);
    const RlcCircuit::Parameters &circuit = waves.circuit().parameters();
    const std::array<bool, 3> partOn { circuit.resistor, circuit.coil, circuit.capacitor };
    const auto draw = [&](int trace, double row) {
        Trace &t = traces[trace];
        if (std::isfinite(t.row) && std::isfinite(row)) {
            frame.usePen(t.pen);
            frame.moveTo(QPointF(x, t.row));
            frame.lineTo(QPointF(x, row));
        }
        t.row = row;
    };
    draw(VoltageTrace, rows.u);
    if (waves.showsParts()) {
        for (int part = 0; part < 3; ++part) {
            if (partOn[part])
                draw(FirstPartTrace + part, rows.parts[part]);
        }
    }
    draw(CurrentTrace, rows.i);
}

void ccRLCKreis::drawWhole(DrawingFrame &frame, const RlcWaves &waves)
{
    std::array<Trace, 5> traces = startTraces(waves);
    for (int x = 0; x <= waves.lastColumn(); ++x)
        drawColumn(frame, waves, x, traces);
}

void ccRLCKreis::DrawWaves(const RlcWaves &waves, int nSpeed)
{
    DrawingFrame frame(this, DrawingFrame::ShowsDrawingPointer, hPenSpannung);
    m_lastWaves = waves;
    const int pause = RlcWaves::pause(nSpeed);
    std::array<Trace, 5> traces = startTraces(waves);
    for (int x = 0; x <= waves.lastColumn(); ++x) {
        drawColumn(frame, waves, x, traces);
        // "Abbruch" ends the drawing after this column, a second "Zeichnen" runs a whole drawing
        // before this one goes on, closing the window ends it too.
        if (!frame.step())
            break;
        if (RlcWaves::pausesAfter(x))
            frame.pause(pause);
    }
    frame.usePen(hPenSpannung);
    emit runEnded();
}

void ccRLCKreis::DrawSweep(const QList<RlcWaves> &steps, int nPause)
{
    DrawingFrame frame(this, DrawingFrame::ShowsDrawingPointer, hPenSpannung);
    int shown = 0;
    // Each picture's own step wipes it; a halt shows it again for as long as it lasts.
    frame.setHaltedPicture([&] { drawWhole(frame, steps.at(shown)); });
    for (; shown < steps.size(); ++shown) {
        // The wipe is only asked for here; it happens in the event processing after the pause, so
        // the picture drawn now stays on the screen until then. The last one stays.
        const RlcWaves &waves = steps.at(shown);
        m_lastWaves = waves;
        drawWhole(frame, waves);
        emit sweepStepShown(shown);
        const bool last = shown + 1 == steps.size();
        if (!last)
            gui::InvalidateRect(Handle(), nullptr, true);
        if (!frame.step(last ? 0 : nPause))
            break;
    }
    frame.usePen(hPenSpannung);
    emit runEnded();
}

void ccRLCKreis::setCoveredReadings(std::function<bool()> covered)
{
    m_covered = std::move(covered);
}

// Off the drawing's columns, x and y from the centre cross. The time says where the mouse is, not what the
// circuit does: it stays in sight.
QString ccRLCKreis::measurement(QPoint pixel) const
{
    const int x = pixel.x();
    const QLocale number = gui::NumberLocale::orOwn(locale());
    const std::optional<RlcWaves> &shown = m_lastWaves ? m_lastWaves : m_wavesBeforeDrawing;
    if (!shown || x < 0 || x > shown->lastColumn())
        return ccOszillograph::measurement(pixel);
    const RlcWaves &waves = *shown;
    QString text = tr("t = %1 ms").arg(RlcFields::number(waves.seconds(x) * 1000.0, 3, number));
    const bool covered = m_covered && m_covered();
    const auto reading
        = [&](double value) { return covered ? QStringLiteral("?") : RlcFields::number(value, 4, number); };
    const RlcCircuit::Instant instant = waves.at(x);
    text += tr("   u = %1 V").arg(reading(instant.voltage));
    if (std::isfinite(instant.current))
        text += tr("   i = %1 A").arg(reading(instant.current));
    if (waves.showsParts()) {
        const RlcCircuit::Parameters &circuit = waves.circuit().parameters();
        const QString unit = waves.partsAreVoltages() ? QStringLiteral("V") : QStringLiteral("A");
        const QString name = waves.partsAreVoltages() ? QStringLiteral("u") : QStringLiteral("i");
        const std::array<std::pair<bool, double>, 3> parts { std::pair {
                                                                 circuit.resistor, instant.parts.resistor },
            std::pair { circuit.coil, instant.parts.coil },
            std::pair { circuit.capacitor, instant.parts.capacitor } };
        const std::array<QString, 3> index { QStringLiteral("R"), QStringLiteral("L"), QStringLiteral("C") };
        for (int part = 0; part < 3; ++part) {
            if (parts[part].first && std::isfinite(parts[part].second))
                text += QStringLiteral("   %1_%2 = %3 %4")
                            .arg(name, index[part], reading(parts[part].second), unit);
        }
    }
    return text;
}
