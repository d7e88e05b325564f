// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QSize>
#include <cstdint>

// One Lissajous figure on a canvas of the given size in pixels. For the angle u and the phase offset
// phi, both in whole degrees, the point is
//     column = W/2 + sin(fx · u) · nAmpX
//     row    = H/2 − 6 + sin(fy · (u + phi)) · nAmpY
// so the figure sits on the vertical line of the centre cross, 6 pixels above its horizontal line.
// Rows grow downwards: a positive sine moves the point down.
class LissajousFigure {
public:
    LissajousFigure(
        QSize canvas, std::int32_t nAmpX, std::int32_t nAmpY, std::int32_t nFreqX, std::int32_t nFreqY);

    QPointF point(std::int64_t u, std::int64_t phase) const;

    // The sine of factor × angle degrees. The angle is a whole number of degrees, so it is reduced to
    // one turn exactly before it becomes radians: huge phases and frequencies give the true figure
    // instead of the rounding noise of a sine of 10^20 radians.
    static double sineOfDegrees(std::int64_t factor, std::int64_t angle);

    // The amplitude in pixels for a percentage of half the canvas extent: percent × extent / 200, the
    // fraction dropped, saturated at the ends of the 32-bit range.
    static std::int32_t amplitude(std::int32_t percent, int extent);

private:
    double m_centreX;
    double m_centreY;
    std::int32_t m_nAmpX;
    std::int32_t m_nAmpY;
    std::int32_t m_nFreqX;
    std::int32_t m_nFreqY;
};
