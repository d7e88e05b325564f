// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourVision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace gui {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0.
constexpr Matrix Protanopia { { { 0.152286, 1.052583, -0.204868 }, { 0.114503, 0.786281, 0.099216 },
    { -0.003882, -0.048116, 1.051998 } } };
// Each row adds up to 1 within rounding, here 0.367322 + 0.860646 - 0.227968, so white and greys
// keep their colour.
constexpr Matrix Deuteranopia { { { 0.367322, 0.860646, -0.227968 }, { 0.280085, 0.672501, 0.047413 },
    { -0.011820, 0.042940, 0.968881 } } };
constexpr Matrix Tritanopia { { { 1.255528, -0.076749, -0.178779 }, { -0.078411, 0.930809, 0.147602 },
    { 0.004733, 0.691367, 0.303900 } } };

const Matrix &matrixOf(ColourVision::Deficiency deficiency)
{
    switch (deficiency) {
    case ColourVision::Deficiency::Protanopia:
        return Protanopia;
    case ColourVision::Deficiency::Deuteranopia:
        return Deuteranopia;
    case ColourVision::Deficiency::Tritanopia:
        break;
    }
    return Tritanopia;
}

double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The hue angle in degrees, 0 to 360; 0 where the colour has none.
double hue(double b, double a)
{
    if (a == 0 && b == 0)
        return 0;
    const double h = degrees(std::atan2(b, a));
    // atan2 answers from -180 to 180 degrees; b = -1 with a = 0 gives -90, which becomes 270.
    return h < 0 ? h + 360 : h;
}

// A cube root with a straight line near zero. Both pieces give 6/29 at Epsilon, so the curve has
// no jump there; changing one constant alone would make one.
double labF(double t)
{
    constexpr double Epsilon = 216.0 / 24389.0;
    constexpr double Kappa = 24389.0 / 27.0;
    return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16.0) / 116.0;
}

} // namespace

double ColourVision::linear(int channel)
{
    const double c = std::clamp(channel, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int ColourVision::encoded(double linear)
{
    // The matrices can leave the range: pure green under protanopia gives a red of 1.052583, which
    // is cut to 1 and encoded as 255.
    const double l = std::clamp(linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(c * 255.0));
}

double ColourVision::luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double ColourVision::contrast(const QColor &first, const QColor &second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    // The 0.05 keeps the divisor above zero for black and sets the upper end: 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ColourVision::simulated(const QColor &colour, Deficiency deficiency)
{
    const Matrix &m = matrixOf(deficiency);
    const std::array<double, 3> rgb { linear(colour.red()), linear(colour.green()), linear(colour.blue()) };
    std::array<int, 3> out {};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = encoded(m[row][0] * rgb[0] + m[row][1] * rgb[1] + m[row][2] * rgb[2]);
    // The result is opaque, whatever alpha the given colour had.
    return QColor(out[0], out[1], out[2]);
}

ColourVision::Lab ColourVision::lab(const QColor &colour)
{
    const double r = linear(colour.red());
    const double g = linear(colour.green());
    const double b = linear(colour.blue());
    // sRGB to XYZ (D65), then relative to the white point.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    // White already has y = 1 here, so this line needs no division. With x and z also at 1, white
    // comes out as l = 100 and a and b near 0.
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = labF(x);
    const double fy = labF(y);
    const double fz = labF(z);
    return { 116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz) };
}

// Sharma, Wu and Dalal (2005), "The CIEDE2000 color-difference formula: implementation notes".
double ColourVision::deltaE2000(const Lab &first, const Lab &second)
{
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double meanC = (c1 + c2) / 2.0;
    const double meanC7 = std::pow(meanC, 7);
    // The factor stretches the a axis for weak colours: g is 0.5 for two greys, about 0.15 at a
    // mean chroma of 25, and nears 0 for strong colours. Chroma and hue must be computed from the
    // stretched a1 and a2.
    const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b);
    const double cp2 = std::hypot(a2, second.b);
    const double hp1 = hue(first.b, a1);
    const double hp2 = hue(second.b, a2);

    const double dL = second.l - first.l;
    const double dC = cp2 - cp1;
    double dh = 0;
    // A grey has no hue, so the difference stays 0 if either chroma is 0. Otherwise the shorter
    // way round the circle counts: from 350 to 10 degrees is -340, which becomes 20.
    if (cp1 * cp2 != 0) {
        dh = hp2 - hp1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    // Turns the angle into a length on the scale of dC, so the same angle counts for less between
    // pale colours.
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2.0));

    const double meanL = (first.l + second.l) / 2.0;
    const double meanCp = (cp1 + cp2) / 2.0;
    double meanH = hp1 + hp2;
    // The mean hue must lie on the shorter arc too: 300 and 20 give (320 + 360) / 2 = 340, not
    // 160, and 350 and 10 give 0. With a grey, whose hue is 0, the plain sum is simply the other
    // colour's hue.
    if (cp1 * cp2 != 0) {
        if (std::abs(hp1 - hp2) <= 180)
            meanH = (hp1 + hp2) / 2.0;
        else if (hp1 + hp2 < 360)
            meanH = (hp1 + hp2 + 360) / 2.0;
        else
            meanH = (hp1 + hp2 - 360) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(radians(meanH - 30)) + 0.24 * std::cos(radians(2 * meanH))
        + 0.32 * std::cos(radians(3 * meanH + 6)) - 0.20 * std::cos(radians(4 * meanH - 63));
    // A bell curve around hue 275, at most 30 degrees high; with rc, which grows with chroma, it
    // confines the rotation term rt mainly to strong blues.
    const double dTheta = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2));
    const double meanCp7 = std::pow(meanCp, 7);
    const double rc = 2.0 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7)));
    // The lightness weight is 1 at a mean of 50 and grows towards both ends, to about 1.75 at 100,
    // so the same step counts for less there.
    const double sl = 1.0 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1.0 + 0.045 * meanCp;
    const double sh = 1.0 + 0.015 * meanCp * t;
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    // The last term can be negative. Swapping the colours flips the signs of dL, dC and dH
    // together, so the result stays the same.
    return std::sqrt(
        std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

double ColourVision::deltaE2000(const QColor &first, const QColor &second)
{
    return deltaE2000(lab(first), lab(second));
}

} // namespace gui
