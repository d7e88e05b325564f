// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <canvas/ccOszillograph.h>

#include <cstdint>

// The Lissajous window's canvas. DrawCurve animates a Lissajous figure over a turning phase offset:
// each figure is drawn in one burst, stays for the pause and is wiped while the next one is prepared.
class ccLissajous : public ccOszillograph {
    Q_OBJECT
public:
    explicit ccLissajous(QWidget *parent = nullptr);

    // Runs the whole animation and returns when the phase has turned through nKreise circles, when
    // "Abbruch" has lowered the continue flag, or when the window has been closed. Amplitudes are in
    // pixels, the phase step in degrees, the pause in milliseconds.
    void DrawCurve(std::int32_t nAmpX, std::int32_t nAmpY, std::int32_t nKreise, std::int32_t nPhaseStep,
        std::int32_t nFreqX, std::int32_t nFreqY, std::int32_t nPause);

    // The phase offset of the figure drawn last, in degrees.
    std::int64_t shownPhase() const { return m_shownPhase; }

private:
    std::int64_t m_shownPhase = 0;
};
