#pragma once

#include <canvas/ccOszillograph.h>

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

    // The column's angle and time and, on the columns of a run, the voltage there and the current
    // and the power where the last run drew them, in the units of the AC panel.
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
    };
    std::optional<Run> m_lastRun;

    void drawMeanPower(gui::HDC dc, double row);

    std::function<bool()> m_drawsMeanPower;
    gui::HPEN hPenSpannung;
    gui::HPEN hPenStrom;
    gui::HPEN hPenLeistung;
};
