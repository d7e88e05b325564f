// SPDX-License-Identifier: GPL-3.0-or-later
#include "CycloidGeometry.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The rolling circle's offsets are made whole pixels before the centre terms are added, halves away
// from zero as everywhere else in the program.
double wholePixels(double value)
{
    return std::round(value);
}

} // namespace

// The centre keeps its half pixel on an odd canvas size: a width of 401 gives 200.5. With the
// radii held as double, sums such as R + r cannot overflow an int.
CycloidGeometry::CycloidGeometry(int r, int R, int d, int width, int height)
    : m_r(r)
    , m_R(R)
    , m_d(d)
    , m_centreX(width / 2.0)
    , m_centreY(height / 2.0)
{
}

double CycloidGeometry::radians(double degrees)
{
    return degrees / 180.0 * std::numbers::pi;
}

bool CycloidGeometry::hasCurve(int kind)
{
    return kind == CycloidPlane || kind == CycloidOutside || kind == CycloidInside;
}

double CycloidGeometry::firstAngle(int kind)
{
    switch (kind) {
    case CycloidPlane:
        // Three quarters of a turn before angle 0, so that the curve comes in from beyond the left
        // edge: r = d = 20 puts the first point near x = -94. The steps of 2 degrees still meet 0
        // and 360 exactly, which startsRun relies on.
        return -270.0;
    case CycloidInside:
        return -90.0;
    default:
        return 0.0;
    }
}

double CycloidGeometry::angleStep(int kind)
{
    return kind == CycloidPlane ? 2.0 : 1.0;
}

QPointF CycloidGeometry::curveStart(int kind) const
{
    switch (kind) {
    case CycloidPlane:
        return { -m_r - m_d, m_centreY - m_r };
    case CycloidOutside:
        return { m_centreX + m_R + m_r - m_d, m_centreY };
    case CycloidInside:
        return { m_centreX + m_R - m_r - m_d, m_centreY };
    default:
        return { m_centreX, m_centreY };
    }
}

// A rolling circle of radius 0 has no ratio of turning; its points come out not finite, and the
// drawing skips them.
double CycloidGeometry::rollingRatio(double numerator) const
{
    return m_r != 0.0 ? numerator / m_r : std::numeric_limits<double>::quiet_NaN();
}

QPointF CycloidGeometry::curvePoint(int kind, double a) const
{
    const double t = radians(a);
    switch (kind) {
    case CycloidPlane: {
        // At a = 0 the rolling circle's centre is at x = r, so the circle touches the left edge; a
        // full turn moves it on by 2 pi r, about 126 pixels for r = 20.
        const double x = m_r * t - m_d * std::sin(t) + m_r;
        const double y = m_r - m_d * std::cos(t);
        return { x, m_centreY - y };
    }
    case CycloidOutside: {
        // The pen turns k times while the centre goes round once: r = 40 and R = 80 give k = 3
        // and, with d = r, two cusps.
        const double k = rollingRatio(m_R + m_r);
        const double x = (m_R + m_r) * std::cos(t) - m_d * std::cos(k * t);
        const double y = (m_R + m_r) * std::sin(t) - m_d * std::sin(k * t);
        return { m_centreX + x, m_centreY + y };
    }
    case CycloidInside: {
        // Sine for x and cosine for y: at a = -90 the rolling circle's centre lies right of the
        // canvas centre, and the curve turns counter-clockwise on the screen.
        const double k = rollingRatio(m_r - m_R);
        // With R > r, k is negative and the pen turns against the centre's way round: r = 40 and R
        // = 160 give k = -3.
        const double x = (m_r - m_R) * std::sin(t) - m_d * std::sin(k * t);
        const double y = (m_r - m_R) * std::cos(t) - m_d * std::cos(k * t);
        return { m_centreX + x, m_centreY + y };
    }
    default:
        return curveStart(kind);
    }
}

double CycloidGeometry::lastAngle(int n)
{
    // For n = 0 the passes up to and including angle 0 are still drawn; a negative n allows none.
    return 360.0 * n;
}

bool CycloidGeometry::startsRun(double a)
{
    // The exact comparison works because the passes use whole degrees, which double adds without
    // rounding.
    return std::fmod(a, 360.0) == 0.0;
}

bool CycloidGeometry::hasRollkreis(int kind)
{
    return hasCurve(kind);
}

bool CycloidGeometry::hasFestkreis(int kind)
{
    // This holds for CycloidNone too, so the fixed circle can appear without a curve.
    return kind != CycloidPlane;
}

QPointF CycloidGeometry::rollkreisStart(int kind) const
{
    switch (kind) {
    case CycloidPlane:
        return { 2 * m_r, m_centreY - m_r };
    case CycloidOutside:
        return { m_centreX + m_R + 2 * m_r, m_centreY };
    case CycloidInside:
        return { m_centreX + m_R, m_centreY };
    default:
        return { m_centreX, m_centreY };
    }
}

QPointF CycloidGeometry::rollkreisPoint(int kind, double a) const
{
    const double t = radians(a);
    const double iy = wholePixels(m_r * std::sin(t));
    switch (kind) {
    case CycloidPlane:
        // Only the offset is rounded: r = 20 at 45 degrees gives 34, and iy is 14.
        return { wholePixels(m_r + m_r * std::cos(t)), m_centreY + iy - m_r };
    case CycloidOutside:
        return { m_centreX + wholePixels(m_r * std::cos(t) + m_R + m_r), m_centreY + iy };
    case CycloidInside:
        return { m_centreX + wholePixels(m_r * std::cos(t) + m_R - m_r), m_centreY + iy };
    default:
        return rollkreisStart(kind);
    }
}

QPointF CycloidGeometry::festkreisStart() const
{
    return { m_centreX + m_R, m_centreY };
}

QPointF CycloidGeometry::festkreisPoint(double a) const
{
    const double t = radians(a);
    return { m_centreX + m_R * std::cos(t), m_centreY + m_R * std::sin(t) };
}
