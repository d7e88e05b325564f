// SPDX-License-Identifier: GPL-3.0-or-later
#include "dtaCosPhi.h"

#include "CosPhiCompensationGroup.h"
#include "CosPhiPanel.h"
#include "CosPhiQuantities.h"
#include "CosPhiSettings.h"

#include <canvas/CanvasDescription.h>
#include <gui/Events.h>
#include <gui/FormZoom.h>
#include <gui/Gdi.h>
#include <gui/Zoom.h>

#include <QResizeEvent>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {
constexpr int StartResistance = 75;
constexpr int StartSpeed = -20;
// The panel stands beside the canvas only where it has at least this width there (at 100 %).
constexpr int PanelMinimumWidth = 220;
} // namespace

dtaCosPhi::dtaCosPhi(gui::Window *owner)
    : dtaCosPhi_vo(owner)
    , m_panel(new CosPhiPanel(this))
{
    // Runs nest in one another; a drawing locks nothing.
    setButtons({ .draw = ui.PBZeichnen,
        .stop = ui.PBAbbruch,
        .wipe = ui.PBLoeschen,
        .close = ui.PBSchliessen,
        .lockedWhileDrawing = {},
        .locksSystemMenu = false });
    m_panel->setProperty(gui::FormZoom::PlacedByWindow, true);
    m_panel->setGridSquare(
        static_cast<int>(ui.ccCosPhi->nRasterX()), static_cast<int>(ui.ccCosPhi->nRasterY()));
    connect(ui.ccCosPhi, &::ccCosPhi::columnDrawn, m_panel, &CosPhiPanel::followColumn);
    connect(ui.ccCosPhi, &::ccCosPhi::runEnded, m_panel, &CosPhiPanel::endRun);
    ui.ccCosPhi->setDrawsMeanPower([this] { return m_panel->meanPowerShown(); });
    ui.ccCosPhi->setLineCurrent(
        [this](int nPhase, int nAmplitude) { return m_panel->lineCurrentFor(nPhase, nAmplitude); });
    connect(m_panel, &CosPhiPanel::sectionsChanged, this, &dtaCosPhi::placePanel);
    // What the panel covers stays covered in the phase field and under the mouse.
    ui.ccCosPhi->setCoveredReadings([this] {
        return ::ccCosPhi::CoveredReadings { m_panel->valueCovered(QStringLiteral("Ueff")),
            m_panel->valueCovered(QStringLiteral("Ieff")), m_panel->valueCovered(QStringLiteral("P")),
            m_panel->valueCovered(QStringLiteral("IeffAfter")) };
    });
    connect(m_panel, &CosPhiPanel::coveringChanged, this, [this] {
        showPhase(ui.hslPhase->ThumbPosition());
        ui.ccCosPhi->description()->refresh();
    });
    placePanel();
}

// The phase slider starts in the middle of its range; only the values that differ from a fresh
// control are set.
void dtaCosPhi::PostInit()
{
    showPhase(0);
    ui.hslPhase->BlockSize(1);
    ui.rbOhm->Pressed(true);
    ui.chkSpannung->Checked(true);
    ui.hslWiderstand->BlockSize(1);
    ui.hslWiderstand->ThumbPosition(StartResistance);
    ui.hslSpeed->ThumbPosition(StartSpeed);
    showSettingsInPanel();
}

// Any slider moved by hand leaves the presets: the display follows the phase slider and no circuit
// stays pressed, whichever slider it was.
void dtaCosPhi::HorizontalSlide(gui::SliderEvent *event)
{
    dtaCosPhi_vo::HorizontalSlide(event);
    ui.rbOhm->Pressed(false);
    ui.rbKondensator->Pressed(false);
    ui.rbSpule->Pressed(false);
    followPhaseSlider();
}

// The circuits are presets of the phase slider. Setting the slider from here raises no slide, so
// the button just pressed stays pressed.
void dtaCosPhi::ButtonClick(gui::ControlEvent *event)
{
    dtaCosPhi_vo::ButtonClick(event);
    const QString name = event->NameSym();
    int position = 0;
    if (name == QLatin1String("rbOhm"))
        position = 0;
    else if (name == QLatin1String("rbSpule"))
        position = -100;
    else if (name == QLatin1String("rbKondensator"))
        position = 100;
    else
        return;
    ui.hslPhase->ThumbPosition(position);
    followPhaseSlider();
}

// Runs one drawing with the settings of this moment; a run keeps them even if the controls change
// while it goes on.
void dtaCosPhi::PBZeichnen()
{
    runDrawing([this] {
        const int nPhase = CosPhiSettings::phaseDegrees(ui.hslPhase->ThumbPosition());
        const int nAmplitude = CosPhiSettings::currentAmplitude(ui.hslWiderstand->ThumbPosition());
        m_drawnPhi = CosPhiQuantities(nPhase, nAmplitude).phi();
        m_drawnCurrent = ui.chkStrom->Checked();
        m_drawnPower = ui.chkLeistung->Checked();
        ui.ccCosPhi->DrawCurve(nPhase, nAmplitude, ui.chkStrom->Checked(), ui.chkLeistung->Checked(),
            ui.hslSpeed->ThumbPosition());
    });
}

// Every run on this canvas ends after the column it is drawing, nested ones too.
void dtaCosPhi::PBAbbruch()
{
    stopDrawing();
}

// The canvas repaints background, grid and cross; a run in progress goes on on the clean canvas.
void dtaCosPhi::PBLoeschen()
{
    wipeCanvas();
    m_panel->canvasWiped();
}

// The check boxes and what is drawn stay as they are.
void dtaCosPhi::PBReset()
{
    ui.hslPhase->ThumbPosition(0);
    showPhase(0);
    ui.hslWiderstand->ThumbPosition(StartResistance);
    ui.hslSpeed->ThumbPosition(StartSpeed);
    ui.rbOhm->Pressed(true);
    ui.rbKondensator->Pressed(false);
    ui.rbSpule->Pressed(false);
    showSettingsInPanel();
}

void dtaCosPhi::PBSchliessen()
{
    closeWindow();
}

void dtaCosPhi::settingsApplied()
{
    followPhaseSlider();
}

QVariantMap dtaCosPhi::drawingExtras() const
{
    return m_panel->drawingState();
}

void dtaCosPhi::applyDrawingExtras(const QVariantMap &extras)
{
    m_panel->takeDrawingState(extras);
}

// Whatever put the phase slider where it is (a hand, a circuit, settings from a lesson or the
// command line), the display, the circuits and the panel say the same: a circuit stays pressed only
// where its preset is the slider's position.
void dtaCosPhi::followPhaseSlider()
{
    const int position = ui.hslPhase->ThumbPosition();
    showPhase(position);
    for (const auto &[circuit, preset] :
        { std::pair { ui.rbOhm, 0 }, std::pair { ui.rbSpule, -100 }, std::pair { ui.rbKondensator, 100 } }) {
        if (circuit->Pressed() && preset != position)
            circuit->Pressed(false);
    }
    showSettingsInPanel();
}

// Compensation is switched on by its group's own check, which the group's title names.
QString dtaCosPhi::fieldLabel(const QString &name) const
{
    if (name == QLatin1String("chkKompensation"))
        return m_panel->compensationGroup()->title();
    return dtaCosPhi_vo::fieldLabel(name);
}

gui::Settings dtaCosPhi::ownSettings() const
{
    return m_panel->settings();
}

QList<gui::SettingProblem> dtaCosPhi::applyOwnSettings(const gui::Settings &settings)
{
    return m_panel->applySettings(settings);
}

// The field stands for phi: while the panel covers phi, it shows no more than the panel does.
void dtaCosPhi::showPhase(int position)
{
    ui.SLEPhase->TextValue(m_panel->valueCovered(QStringLiteral("phi"))
            ? QStringLiteral("?")
            : CosPhiSettings::phaseText(position));
}

// The panel shows what the next run would draw.
void dtaCosPhi::showSettingsInPanel()
{
    m_panel->showSettings(CosPhiSettings::phaseDegrees(ui.hslPhase->ThumbPosition()),
        CosPhiSettings::currentAmplitude(ui.hslWiderstand->ThumbPosition()));
}

void dtaCosPhi::resizeEvent(QResizeEvent *event)
{
    dtaCosPhi_vo::resizeEvent(event);
    placePanel();
}

void dtaCosPhi::zoomed()
{
    m_panel->zoomed(gui::Zoom::instance().factor());
    placePanel();
}

// The panel beside the canvas, its sections one above the other, where the window is wide enough;
// otherwise below the form, its sections side by side.
void dtaCosPhi::placePanel()
{
    ToolWindow::placePanel(
        m_panel, ui.ccCosPhi, PanelMinimumWidth,
        [this](bool beside) { m_panel->setArrangement(beside ? Qt::Vertical : Qt::Horizontal); },
        [this](int width) {
            return std::max(
                m_panel->hasHeightForWidth() ? m_panel->heightForWidth(width) : m_panel->sizeHint().height(),
                m_panel->minimumSizeHint().height());
        });
}

// "Spannung und Strom an der idealen Spule, φ = +90°": the waves of the latest run, the load they
// belong to and its phase angle, which a reader hears as "?" while the panel covers it.
QString dtaCosPhi::canvasDescription() const
{
    QString waves;
    if (m_drawnCurrent && m_drawnPower)
        waves = tr("Spannung, Strom und Leistung");
    else if (m_drawnCurrent)
        waves = tr("Spannung und Strom");
    else if (m_drawnPower)
        waves = tr("Spannung und Leistung");
    else
        waves = tr("Spannung");
    QString load;
    if (m_drawnPhi == 0)
        load = tr("am Ohm'schen Widerstand");
    else if (m_drawnPhi == 90)
        load = tr("an der idealen Spule");
    else if (m_drawnPhi == -90)
        load = tr("am idealen Kondensator");
    else if (m_drawnPhi > 0)
        load = tr("an einer induktiven Last");
    else
        load = tr("an einer kapazitiven Last");
    QString phi = QStringLiteral("?");
    if (!m_panel->valueCovered(QStringLiteral("phi"))) {
        const QString sign = m_drawnPhi > 0 ? QStringLiteral("+")
            : m_drawnPhi < 0                ? QStringLiteral("−")
                                            : QString();
        phi = QStringLiteral("%1%2°").arg(sign).arg(std::abs(m_drawnPhi));
    }
    return tr("%1 %2, φ = %3").arg(waves, load, phi);
}
