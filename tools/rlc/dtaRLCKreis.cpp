// SPDX-License-Identifier: GPL-3.0-or-later
#include "dtaRLCKreis.h"

#include "RlcPanel.h"
#include "RlcWaves.h"

#include <canvas/CanvasDescription.h>
#include <gui/Events.h>
#include <gui/FormZoom.h>
#include <gui/NumberLocale.h>
#include <gui/Zoom.h>
#include <tools/rlc/RlcFields.h>
#include <tools/rlc/RlcResonanceView.h>
#include <tools/rlc/RlcSweep.h>
#include <tools/rlc/RlcValueField.h>

#include <QLayout>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace {
constexpr int StartSpeed = -20;
// A sweep shows each of its frequencies this long.
constexpr int SweepPause = 80;
// The panel stands beside the canvas only where it has at least this width there (at 100 %).
constexpr int PanelMinimumWidth = 240;
const QString Sweep = QStringLiteral("sweep");

} // namespace

dtaRLCKreis::dtaRLCKreis(gui::Window *owner)
    : dtaRLCKreis_vo(owner)
    , m_panel(new RlcPanel(this))
{
    // Drawings nest in one another; a drawing locks nothing.
    setButtons({ .draw = ui.PBZeichnen,
        .stop = ui.PBAbbruch,
        .wipe = ui.PBLoeschen,
        .close = ui.PBSchliessen,
        .lockedWhileDrawing = {},
        .locksSystemMenu = false });
    m_panel->setProperty(gui::FormZoom::PlacedByWindow, true);
    for (RlcValueField *field : valueFields()) {
        connect(field, &QDoubleSpinBox::valueChanged, this, &dtaRLCKreis::followSettings);
        connect(field, &RlcValueField::refused, this,
            [this, field](const QString &reason) { refuse(field->objectName(), reason); });
    }
    ui.ccRLCKreis->setCoveredReadings([this] { return m_panel->valuesCovered(); });
    connect(m_panel, &RlcPanel::coveringChanged, this, [this] {
        ui.ccRLCKreis->description()->refresh();
        ui.viewResonanz->setValuesCovered(m_panel->valuesCovered());
    });
    connect(ui.ccRLCKreis, &ccRLCKreis::sweepStepShown, this, [this](int) {
        const std::optional<RlcWaves> &waves = ui.ccRLCKreis->lastWaves();
        if (!waves)
            return;
        const QSignalBlocker quiet(ui.spinF);
        ui.spinF->setValue(waves->circuit().parameters().frequency);
        m_drawn = waves->circuit();
        m_panel->showCircuit(waves->circuit(), waves->scale());
        ui.viewResonanz->showCircuit(waves->circuit());
    });
    placePanel();
}

void dtaRLCKreis::PostInit()
{
    ui.rbReihe->Pressed(true);
    ui.chkR->Checked(true);
    ui.chkL->Checked(true);
    ui.chkC->Checked(true);
    ui.hslSpeed->ThumbPosition(StartSpeed);
    followSettings();
}

void dtaRLCKreis::ButtonClick(gui::ControlEvent *event)
{
    dtaRLCKreis_vo::ButtonClick(event);
    followSettings();
}

RlcCircuit dtaRLCKreis::circuit() const
{
    RlcCircuit::Parameters p;
    p.connection
        = ui.rbParallel->Pressed() ? RlcCircuit::Connection::Parallel : RlcCircuit::Connection::Series;
    p.resistor = ui.chkR->Checked();
    p.coil = ui.chkL->Checked();
    p.capacitor = ui.chkC->Checked();
    p.resistance = ui.spinR->value();
    p.inductance = ui.spinL->value() * 1e-3;
    p.capacitance = ui.spinC->value() * 1e-6;
    p.voltage = ui.spinU->value();
    p.frequency = ui.spinF->value();
    return RlcCircuit(p);
}

// Runs one drawing with the settings of this moment; a drawing keeps them even if the fields change
// while it goes on.
void dtaRLCKreis::PBZeichnen()
{
    if (std::exchange(m_nextDrawingSweeps, false)) {
        PBDurchfahren();
        return;
    }
    runDrawing([this] {
        const RlcWaves waves(circuit(), ui.ccRLCKreis->Size(), ui.chkTeile->Checked());
        m_drawn = waves.circuit();
        m_drawnSweep = false;
        m_panel->showCircuit(waves.circuit(), waves.scale());
        ui.ccRLCKreis->DrawWaves(waves, ui.hslSpeed->ThumbPosition());
    });
}

void dtaRLCKreis::PBDurchfahren()
{
    runDrawing([this] { sweep(); });
}

// Across the resonance curve's axis, one picture each on one scale: that of the largest voltages and
// currents among them.
void dtaRLCKreis::sweep()
{
    const QList<RlcCircuit> circuits = RlcSweep(RlcResonanceCurve(circuit())).circuits();
    if (circuits.isEmpty())
        return;
    const bool parts = ui.chkTeile->Checked();
    const RlcWaves::Scale scale = RlcWaves::fitting(circuits, parts);
    QList<RlcWaves> steps;
    for (const RlcCircuit &c : circuits)
        steps.append(RlcWaves(c, ui.ccRLCKreis->Size(), parts, scale));
    m_drawnSweep = true;
    ui.ccRLCKreis->DrawSweep(steps, SweepPause);
}

void dtaRLCKreis::PBAbbruch()
{
    stopDrawing();
}

void dtaRLCKreis::PBLoeschen()
{
    wipeCanvas();
}

void dtaRLCKreis::PBSchliessen()
{
    closeWindow();
}

void dtaRLCKreis::settingsApplied()
{
    followSettings();
}

gui::Settings dtaRLCKreis::ownSettings() const
{
    return m_panel->settings();
}

QList<gui::SettingProblem> dtaRLCKreis::applyOwnSettings(const gui::Settings &settings)
{
    return m_panel->applySettings(settings);
}

QVariantMap dtaRLCKreis::drawingExtras() const
{
    return { { Sweep, m_drawnSweep } };
}

void dtaRLCKreis::applyDrawingExtras(const QVariantMap &extras)
{
    m_nextDrawingSweeps = extras.value(Sweep).toBool();
}

// Whatever changed the fields (a hand, an example, a lesson), the fields of parts that are off are
// greyed, the parts' waves are named after the connection, the refusal's message goes and the panel
// shows the circuit.
void dtaRLCKreis::followSettings()
{
    ui.spinR->setEnabled(ui.chkR->Checked());
    ui.spinL->setEnabled(ui.chkL->Checked());
    ui.spinC->setEnabled(ui.chkC->Checked());
    ui.chkTeile->setText(ui.rbParallel->Pressed() ? tr("Teilströme") : tr("Teilspannungen"));
    ui.txtMeldung->Caption(QString());
    showInPanel(circuit());
}

void dtaRLCKreis::showInPanel(const RlcCircuit &circuit)
{
    const RlcWaves waves(circuit, ui.ccRLCKreis->Size(), ui.chkTeile->Checked());
    ui.viewResonanz->showCircuit(circuit);
    ui.ccRLCKreis->setWavesBeforeDrawing(waves);
    m_panel->showCircuit(circuit, waves.scale());
}

// "Widerstand R: 20000 Ω liegt nicht zwischen 0,1 Ω und 10000 Ω"; the field kept its value.
void dtaRLCKreis::refuse(const QString &field, const QString &reason)
{
    ui.txtMeldung->Caption(gui::SettingProblem { fieldLabel(field), reason }.message());
}

void dtaRLCKreis::resizeEvent(QResizeEvent *event)
{
    dtaRLCKreis_vo::resizeEvent(event);
    placePanel();
}

void dtaRLCKreis::zoomed()
{
    m_panel->zoomed(gui::Zoom::instance().factor());
    ui.viewResonanz->zoomed(gui::Zoom::instance().factor());
    placePanel();
}

// The panel beside the canvas where the window is wide enough, otherwise below the form.
void dtaRLCKreis::placePanel()
{
    ToolWindow::placePanel(
        m_panel, ui.ccRLCKreis, PanelMinimumWidth,
        [this](bool beside) {
            // Below, its rows' heights follow the zoomed font: the layout measures them anew.
            QLayout *rows = m_panel->layout();
            if (!beside && rows) {
                rows->invalidate();
                rows->activate();
            }
        },
        [this](int) { return std::max(m_panel->sizeHint().height(), m_panel->minimumSizeHint().height()); });
}

// "Reihenschaltung aus R, L und C, 230 V, 50 Hz: φ = −2,38°": the circuit of the latest drawing,
// whose phi a reader hears as "?" while the panel covers its values.
QString dtaRLCKreis::canvasDescription() const
{
    if (!m_drawn)
        return {};
    const RlcCircuit::Parameters &p = m_drawn->parameters();
    QStringList parts;
    if (p.resistor)
        parts.append(QStringLiteral("R"));
    if (p.coil)
        parts.append(QStringLiteral("L"));
    if (p.capacitor)
        parts.append(QStringLiteral("C"));
    const QLocale l = gui::NumberLocale::orOwn(locale());
    const QString connection
        = p.connection == RlcCircuit::Connection::Series ? tr("Reihenschaltung") : tr("Parallelschaltung");
    const QString phi = m_panel->valuesCovered() ? QStringLiteral("?")
                                                 : l.toString(m_drawn->phi(), 'f', 2) + QStringLiteral("°");
    return tr("%1 aus %2, %3 V, %4 Hz: φ = %5")
        .arg(connection, parts.join(QStringLiteral(", ")), RlcFields::number(p.voltage, 4, l),
            RlcFields::number(p.frequency, 4, l), phi);
}
