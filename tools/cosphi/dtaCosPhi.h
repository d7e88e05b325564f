// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dtaCosPhi_vo.h"

class CosPhiPanel;

// The cos-phi window: pick a circuit or set the phase angle freely, set the resistance (which scales
// the current) and the speed, choose current and power besides the voltage, and start a run on the
// canvas. Nothing is disabled while a run goes on: every handler may run in the middle of one.
// Right of the canvas where the window has room for it, else below it, the panel shows the phasors,
// the values and the powers of the settings, and of a run while it draws.
class dtaCosPhi : public dtaCosPhi_vo {
    Q_OBJECT
public:
    explicit dtaCosPhi(gui::Window *owner = nullptr);

    void PostInit() override;
    void HorizontalSlide(gui::SliderEvent *event) override;
    void ButtonClick(gui::ControlEvent *event) override;

    Q_INVOKABLE void PBZeichnen();
    Q_INVOKABLE void PBAbbruch();
    Q_INVOKABLE void PBLoeschen();
    Q_INVOKABLE void PBReset();
    Q_INVOKABLE void PBSchliessen();

    CosPhiPanel *panel() const { return m_panel; }
    QString fieldLabel(const QString &name) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void zoomed() override;
    // The phase display and the panel follow the sliders.
    void settingsApplied() override;
    // The panel's: compensation, covered values, the mean power.
    gui::Settings ownSettings() const override;
    QList<gui::SettingProblem> applyOwnSettings(const gui::Settings &settings) override;
    QString canvasDescription() const override;
    QVariantMap drawingExtras() const override;
    void applyDrawingExtras(const QVariantMap &extras) override;

private:
    void showPhase(int position);
    void followPhaseSlider();
    void showSettingsInPanel();
    void placePanel();

    CosPhiPanel *m_panel;
    // What the latest run draws: phi in degrees, and whether current and power are among its waves.
    int m_drawnPhi = 0;
    bool m_drawnCurrent = false;
    bool m_drawnPower = false;
};
