// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dtaRLCKreis_vo.h"

#include <tools/rlc/RlcCircuit.h>

class RlcPanel;

// The RLC window: choose series or parallel, switch the resistor, the coil and the capacitor on or
// off, set their values and the source's voltage and frequency, and draw two periods of the
// voltage and the current, with the parts' share on request. "Frequenz durchfahren" moves the
// frequency across the resonance curve step by step, the waves, phasors and values following, as a
// drawing that halts and stops as every drawing does. Nothing is locked while a drawing runs.
// Right of the canvas where the window has room for it, else below it, the panel shows the
// phasors and the values of the settings, and of a sweep's step while it shows.
class dtaRLCKreis : public dtaRLCKreis_vo {
    Q_OBJECT
public:
    explicit dtaRLCKreis(gui::Window *owner = nullptr);

    void PostInit() override;
    void ButtonClick(gui::ControlEvent *event) override;

    Q_INVOKABLE void PBZeichnen();
    Q_INVOKABLE void PBAbbruch();
    Q_INVOKABLE void PBLoeschen();
    Q_INVOKABLE void PBDurchfahren();
    Q_INVOKABLE void PBSchliessen();

    RlcPanel *panel() const { return m_panel; }
    // The circuit the fields describe now.
    RlcCircuit circuit() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void zoomed() override;
    void settingsApplied() override;
    // The panel's: covered values.
    gui::Settings ownSettings() const override;
    QList<gui::SettingProblem> applyOwnSettings(const gui::Settings &settings) override;
    QString canvasDescription() const override;
    // Whether the drawing is a sweep, so that an animation makes the sweep again.
    QVariantMap drawingExtras() const override;
    void applyDrawingExtras(const QVariantMap &extras) override;

private:
    void followSettings();
    void showInPanel(const RlcCircuit &circuit);
    void refuse(const QString &field, const QString &reason);
    void placePanel();
    void sweep();

    RlcPanel *m_panel;
    // What the latest drawing shows, and whether it is a sweep.
    std::optional<RlcCircuit> m_drawn;
    bool m_drawnSweep = false;
    // For a window that makes a drawing again: its next "Zeichnen" sweeps.
    bool m_nextDrawingSweeps = false;
};
