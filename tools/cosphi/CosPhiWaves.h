// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The voltage, current and power of one run of the cos-phi canvas, column by column. A column is at
// the same time the voltage's angle in degrees, so 360 columns make one period; the current is
// shifted against the voltage by the phase angle (positive: the current leads) and its amplitude is
// given in percent of the voltage's. Values count pixels above the baseline, the canvas's horizontal
// centre line; rows count pixels from the top, as the canvas draws.
class CosPhiWaves {
public:
    struct Values {
        double u;
        double i;
        double p;
    };

    static constexpr double U0 = 120.0;
    // The power is drawn u * i / PowerDivisor pixels high, so that the power of the largest current
    // still fits a canvas of about 400 rows.
    static constexpr double PowerDivisor = 50.0;
    // Columns 0 to 650 whatever the canvas's width: about 1.8 periods.
    static constexpr int LastColumn = 650;

    CosPhiWaves(int nPhase, int nAmplitude);

    double I0() const { return m_i0; }
    Values at(int x) const;
    // The same values as rows of a canvas of the given height.
    Values rowsAt(int x, int height) const;
    // The mean of the power over whole periods, in pixels above the baseline.
    double meanPower() const;

    static double baseline(int height);

    // The waves as the AC panel states them: a column's angle of the voltage in degrees and its time
    // in milliseconds at 50 Hz, and u, i, p in volts, amperes and watts. The whole scale lies in
    // inPanelUnits, which takes it from the panel's arithmetic (CosPhiQuantities): the voltage's
    // amplitude is the peak of 230 V, the current's amplitude at 100 % a peak of 15 A.
    static double degrees(int x) { return x; }
    static double milliseconds(int x);
    static Values inPanelUnits(const Values &pixels);
    // A run pauses after every tenth column, starting with the first.
    static bool pausesAfter(int x);
    static int pause(int nSpeed);

private:
    int m_phase;
    double m_i0;
};
