// SPDX-License-Identifier: GPL-3.0-or-later
#include "LissajousSound.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

double level(std::int32_t amplitude, int extent)
{
    return extent > 0 ? std::clamp(std::abs(double(amplitude)) / (extent / 2.0), 0.0, 1.0) : 0.0;
}

// A turn of half a cycle for a sine turned over (a negative amplitude or factor).
double flip(bool over)
{
    return over ? 0.5 : 0.0;
}

} // namespace

SoundFigure LissajousSound::figure(QSize canvas, std::int32_t nAmpX, std::int32_t nAmpY, std::int32_t nFreqX,
    std::int32_t nFreqY, std::int64_t phase)
{
    const double fx = std::abs(double(nFreqX));
    const double fy = std::abs(double(nFreqY));
    const double lower = fx == 0.0 ? fy : (fy == 0.0 ? fx : std::min(fx, fy));
    const double higher = std::max(fx, fy);
    SoundFigure figure;
    if (lower == 0.0)
        return figure;
    figure.baseHz = std::min(LowerHz / lower, HighestHz / higher);
    figure.leftCycles = fx;
    figure.rightCycles = fy;
    // y = sin(fy · (u + phi)) with rows downwards: the upward y is its negative. The phase counts
    // whole degrees; its whole turns are dropped before it becomes a share of a turn.
    const std::int64_t degrees = (std::abs(std::int64_t(nFreqY)) % 360) * ((phase % 360 + 360) % 360) % 360;
    const double rightPhase = double(degrees) / 360.0;
    figure.leftPhase = flip((nFreqX < 0) != (nAmpX < 0));
    figure.rightPhase = rightPhase + flip((nFreqY < 0) == (nAmpY < 0));
    figure.rightPhase -= std::floor(figure.rightPhase);
    figure.leftLevel = fx > 0.0 ? level(nAmpX, canvas.width()) : 0.0;
    figure.rightLevel = fy > 0.0 ? level(nAmpY, canvas.height()) : 0.0;
    return figure;
}
