// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A steady figure of two sines, one on each channel, that turn together: in one turn of the base the
// left sine runs leftCycles times and the right one rightCycles times, each shifted by its phase (in
// turns of its own sine). The levels are shares of the program's peak, from 0 to 1.
struct SoundFigure {
    double baseHz = 0.0;
    double leftCycles = 0.0;
    double rightCycles = 0.0;
    double leftPhase = 0.0;
    double rightPhase = 0.0;
    double leftLevel = 0.0;
    double rightLevel = 0.0;

    // The same figure with both sines at the full level, for an oscilloscope that draws it.
    SoundFigure unscaled() const
    {
        SoundFigure plain = *this;
        plain.leftLevel = leftCycles > 0.0 ? 1.0 : 0.0;
        plain.rightLevel = rightCycles > 0.0 ? 1.0 : 0.0;
        return plain;
    }
    bool operator==(const SoundFigure &) const = default;
};
