// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <canvas/ccOszillograph.h>
#include <tools/cosphi/CosPhiCompensation.h>

#include <functional>
#include <optional>

// The canvas of the cos-phi window. DrawCurve plots about 1.8 periods of an AC voltage and, on
// request, the current, shifted against it by a phase angle, and the instantaneous power, column by
// column straight onto the screen. The three pens are made once and live as long as the control.
class ccCosPhi : public ccOszillograph {
    Q_OBJECT
public:
    explicit ccCosPhi(QWidget *parent = nullptr);
    ~ccCosPhi() override;

    // One run: nPhase in degrees (positive: the current leads), nAmplitude the current's amplitude in
    // percent of the voltage's, nSpeed the pause after every tenth column in negative milliseconds.
    // The caller raises lWeiter first; the run ends after the last column or after the column in
    // whose event processing lWeiter went down.
    void DrawCurve(int nPhase, int nAmplitude, bool lStrom, bool lLeistung, int nSpeed);

    // Asked at the end of every run that was not stopped: when it answers true, a dashed line in the
    // power's colour shows the mean of the power over whole periods across the canvas. Without it
    // no line is drawn.
    void setDrawsMeanPower(std::function<bool()> drawsMeanPower);

    // Asked at the start of every run with its phase and amplitude: where it answers with a
    // compensation, the run also draws the line current (the load's and the element's together),
    // dashed in its own colour on the current's scale.
    void setLineCurrent(
        std::function<std::optional<CosPhiCompensation>(int nPhase, int nAmplitude)> lineCurrent);

    // Which readings under the mouse show "?" while the class is to guess the values behind them.
    struct CoveredReadings {
        bool voltage = false;
        bool current = false;
        bool power = false;
        bool lineCurrent = false;
    };
    void setCoveredReadings(std::function<CoveredReadings()> covered);

    // The column's angle and time and, on the columns of a run, the voltage there and the current
    // and the power (and the line current) where the last run drew them, in the units of the AC panel.
    QString measurement(QPoint pixel) const override;

signals:
    // A run with these settings has drawn its curves at column x, before the program's events run.
    void columnDrawn(int x, int nPhase, int nAmplitude);
    // A run has left its loop, whether after its last column or stopped.
    void runEnded();

private:
    struct Run {
        int nPhase;
        int nAmplitude;
        bool lStrom;
        bool lLeistung;
        std::optional<CosPhiCompensation> line;
    };
    std::optional<Run> m_lastRun;

    void drawMeanPower(gui::HDC dc, double row);

    std::function<bool()> m_drawsMeanPower;
    std::function<CoveredReadings()> m_coveredReadings;
    std::function<std::optional<CosPhiCompensation>(int, int)> m_lineCurrent;
    gui::HPEN hPenSpannung;
    gui::HPEN hPenStrom;
    gui::HPEN hPenLeistung;
};
