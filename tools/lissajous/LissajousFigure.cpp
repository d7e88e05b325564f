// SPDX-License-Identifier: GPL-3.0-or-later
#include "LissajousFigure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
// The figure is lifted above the centre cross by this many pixels.
constexpr double Lift = 6.0;

// The sine of every whole degree from -359 to 359, each computed as the figure's formula computes it.
// A figure of 361 points asks for 722 sines; looking them up costs a fraction of computing them.
const std::array<double, 719> &sineOfWholeDegrees()
{
    static const std::array<double, 719> table = [] {
        std::array<double, 719> sines {};
        for (int degrees = -359; degrees <= 359; ++degrees)
            sines[degrees + 359] = std::sin(static_cast<double>(degrees) / 180.0 * std::numbers::pi);
        return sines;
    }();
    return table;
}
} // namespace

LissajousFigure::LissajousFigure(
    QSize canvas, std::int32_t nAmpX, std::int32_t nAmpY, std::int32_t nFreqX, std::int32_t nFreqY)
    : m_centreX(canvas.width() / 2.0)
    , m_centreY(canvas.height() / 2.0 - Lift)
    , m_nAmpX(nAmpX)
    , m_nAmpY(nAmpY)
    , m_nFreqX(nFreqX)
    , m_nFreqY(nFreqY)
{
}

QPointF LissajousFigure::point(std::int64_t u, std::int64_t phase) const
{
    return { m_centreX + sineOfDegrees(m_nFreqX, u) * m_nAmpX,
        m_centreY + sineOfDegrees(m_nFreqY, u + phase) * m_nAmpY };
}

double LissajousFigure::sineOfDegrees(std::int64_t factor, std::int64_t angle)
{
    // Both remainders lie within ±359, so their product cannot overflow.
    const std::int64_t degrees = (factor % 360) * (angle % 360) % 360;
    return sineOfWholeDegrees()[static_cast<std::size_t>(degrees + 359)];
}

std::int32_t LissajousFigure::amplitude(std::int32_t percent, int extent)
{
    const std::int64_t pixels = static_cast<std::int64_t>(percent) * extent / 200;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        pixels, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
