// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How the cos-phi window's sliders become the numbers of a run and the text of its phase display.
// The phase slider runs from -100 to 100 (hundredths of a quarter period), the resistance slider
// from 50 to 100.
class CosPhiSettings {
public:
    // Phase angle in degrees: position / 100 * 90, rounded to the nearest degree (halves away from
    // zero, so that the angles of opposite positions stay opposite).
    static int phaseDegrees(int phasePosition);
    // Current amplitude in percent of the voltage's: a low resistance gives a large current.
    static int currentAmplitude(int resistancePosition);
    // The phase slider's position / 100 with two decimals: "0.35", "-0.05", "-1.00".
    static QString phaseText(int phasePosition);
};
