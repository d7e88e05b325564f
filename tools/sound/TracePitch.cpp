// SPDX-License-Identifier: GPL-3.0-or-later
#include "TracePitch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Turns a point's place into pitch and speaker gains; both go through share(), so even an infinite
// coordinate sounds as the middle, 440 Hz in height.
double TracePitch::share(double value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.5;
}

double TracePitch::frequency(double y)
{
    return LowestHz * std::pow(HighestHz / LowestHz, share(y));
}

TracePitch::Gains TracePitch::gains(double x)
{
    const double angle = share(x) * std::numbers::pi / 2.0;
    // The squares sum to 1, which keeps the total power constant.
    return { std::cos(angle), std::sin(angle) };
}
