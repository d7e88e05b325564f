// SPDX-License-Identifier: GPL-3.0-or-later
#include "LissajousExample.h"

namespace {

ToolExample example(const char *name, int ampX, int ampY, int freqX, int freqY, int phaseStep, int kreise)
{
    return { "LissajousExample", name,
        { { QStringLiteral("SLEX"), QString::number(ampX) },
            { QStringLiteral("SLEY"), QString::number(ampY) },
            { QStringLiteral("SLEFreqX"), QString::number(freqX) },
            { QStringLiteral("SLEFreqY"), QString::number(freqY) },
            { QStringLiteral("SLEPhase"), QString::number(phaseStep) },
            { QStringLiteral("SLEKreise"), QString::number(kreise) } } };
}

} // namespace

// Equal amplitudes on the square canvas and equal frequencies make the circle at the phases 90° and
// 270°; the others touch the sides of their rectangle as often as their frequencies say.
QList<ToolExample> LissajousExample::all()
{
    return {
        example(QT_TRANSLATE_NOOP("LissajousExample", "Kreis"), 80, 80, 1, 1, 15, 1),
        example(QT_TRANSLATE_NOOP("LissajousExample", "1 : 2"), 80, 80, 1, 2, 15, 1),
        example(QT_TRANSLATE_NOOP("LissajousExample", "2 : 3"), 80, 80, 2, 3, 15, 1),
        example(QT_TRANSLATE_NOOP("LissajousExample", "3 : 4"), 80, 80, 3, 4, 15, 1),
    };
}
