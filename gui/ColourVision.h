// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace gui {

// The colour arithmetic by which the display profiles are judged, free of widgets: the light of an
// sRGB colour, the contrast of two colours as the web's accessibility guidelines (WCAG 2) measure
// it, how a colour looks to someone with one of the three kinds of dichromacy (the matrices of
// Machado, Oliveira and Fernandes, 2009, at full severity, applied to linear light), and how far
// apart two colours look (CIEDE2000, in CIELAB under daylight D65).
class ColourVision {
public:
    enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };

    struct Lab {
        double l;
        double a;
        double b;
    };

    // An sRGB channel (0 to 255) as linear light (0 to 1), and back (rounded, within 0 to 255).
    static double linear(int channel);
    static int encoded(double linear);

    // The relative luminance (0 black, 1 white).
    static double luminance(const QColor &colour);
    // WCAG 2's contrast ratio, from 1 (the same light) to 21 (black on white), whichever is lighter.
    static double contrast(const QColor &first, const QColor &second);

    // The colour as it looks with the deficiency.
    static QColor simulated(const QColor &colour, Deficiency deficiency);

    static Lab lab(const QColor &colour);
    // CIEDE2000's colour difference, with the weights kL = kC = kH = 1.
    static double deltaE2000(const Lab &first, const Lab &second);
    static double deltaE2000(const QColor &first, const QColor &second);
};

} // namespace gui
