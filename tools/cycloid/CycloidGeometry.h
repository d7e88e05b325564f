// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

// The kinds of roulette the cycloid window draws, as its radio buttons decide them: on the plane,
// around the outside of the fixed circle, around its inside, or none.
enum CycloidKind { CycloidNone = 0, CycloidPlane = 1, CycloidOutside = 2, CycloidInside = 3 };

// Where the points of the cycloid curves and of their two circles lie on a canvas of width x height
// pixels (y downwards), for a rolling circle of radius r, a fixed circle of radius R and a pen point
// at distance d from the centre of the rolling circle. Angles a count degrees. Everything is double
// precision; a point becomes whole pixels only when the drawing hands it to MoveToEx or LineTo.
class CycloidGeometry {
public:
    CycloidGeometry(int r, int R, int d, int width, int height);

    static double radians(double degrees);

    // The curve: where the pen starts, the angle of the first pass and the step from pass to pass, and
    // the point the pass with angle a draws to. Only kinds 1 to 3 have a curve.
    static bool hasCurve(int kind);
    static double firstAngle(int kind);
    static double angleStep(int kind);
    QPointF curveStart(int kind) const;
    QPointF curvePoint(int kind, double a) const;

    // The passes run while a <= 360 n, the bound included. 360 n is kept in double, where it is exact
    // for every 32-bit n and cannot overflow.
    static double lastAngle(int n);
    // A new run starts in every pass whose angle is a whole multiple of 360, 0 included.
    static bool startsRun(double a);

    // The rolling circle in its starting position and the fixed circle around the canvas centre, each
    // drawn from a = 0 to 360. The plane kind has no fixed circle, kind 0 no rolling circle.
    static bool hasRollkreis(int kind);
    static bool hasFestkreis(int kind);
    QPointF rollkreisStart(int kind) const;
    QPointF rollkreisPoint(int kind, double a) const;
    QPointF festkreisStart() const;
    QPointF festkreisPoint(double a) const;

private:
    double rollingRatio(double numerator) const;

    double m_r;
    double m_R;
    double m_d;
    double m_centreX;
    double m_centreY;
};
