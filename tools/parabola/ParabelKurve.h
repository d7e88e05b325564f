// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// The graph y = A·x^z + B·x + C in canvas pixels, without any widget. x counts whole pixels from the
// vertical line of the centre cross, y counts pixels below the horizontal one (rows grow downwards).
//
// The coefficients a and c of the window are scaled so that their slider ranges fill the canvas:
// a by 1/-60 for the parabola and by 1/-8000 for the cubic, c by -40; b keeps its size. Every factor
// is negative because rows grow downwards: the curve drawn is the labelled y = ax^z + bx + c with y
// upwards, so a positive a opens it upwards, a positive b makes it rise to the right and a positive
// c lifts it. An exponent other than 2 or 3 gives the centre line.
class ParabelKurve {
public:
    ParabelKurve(std::int32_t nA, std::int32_t nB, std::int32_t nC, std::int32_t nZ);

    // The equation in the window's coefficients, as a reader says it: "y = x² + 1", "y = −2x³ − x",
    // "y = 0". Terms of coefficient 0 are left out, a coefficient 1 is not written; an exponent other
    // than 2 or 3 gives the centre line, "y = 0".
    static QString equation(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t exponent);

    double A() const { return m_A; }
    double B() const { return m_B; }
    double C() const { return m_C; }

    // The row offset from the centre at column distance x, in double precision.
    double y(int x) const;
    // The curve's height at x as the user reads it off the canvas: pixels above the horizontal line
    // of the centre cross, x in pixels right of its vertical line.
    double height(int x) const { return -y(x); }

    // x runs from the left edge to the right edge of a canvas of the given width, both included:
    // width + 1 columns, the last one just outside the drawing area.
    static int xStart(int width) { return -(width / 2); }
    static int xEnd(int width) { return width / 2; }

private:
    double m_A = 0.0;
    double m_B = 0.0;
    double m_C = 0.0;
    int m_nZ = 0;
};
