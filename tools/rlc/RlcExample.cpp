// SPDX-License-Identifier: GPL-3.0-or-later
#include "RlcExample.h"

namespace {

struct Circuit {
    bool series;
    bool resistor;
    bool coil;
    bool capacitor;
    double ohms;
    double millihenries;
    double microfarads;
    double volts;
    double hertz;
};

ToolExample example(const char *name, const Circuit &c)
{
    return { "RlcExample", name,
        { { QStringLiteral("RBG1"), c.series ? QStringLiteral("rbReihe") : QStringLiteral("rbParallel") },
            { QStringLiteral("chkR"), c.resistor }, { QStringLiteral("chkL"), c.coil },
            { QStringLiteral("chkC"), c.capacitor }, { QStringLiteral("spinR"), c.ohms },
            { QStringLiteral("spinL"), c.millihenries }, { QStringLiteral("spinC"), c.microfarads },
            { QStringLiteral("spinU"), c.volts }, { QStringLiteral("spinF"), c.hertz },
            { QStringLiteral("chkTeile"), true } } };
}

} // namespace

// Each circuit is set near its own resonance or corner frequency, which its values make a round
// number of hertz or close to one: 1 / (2π √(100 mH · 100 µF)) = 50,33 Hz, 1 / (2π √(100 mH ·
// 10 µF)) = 159,15 Hz, 1 / (2π · 1 kΩ · 1 µF) = 159,15 Hz.
QList<ToolExample> RlcExample::all()
{
    return {
        example(QT_TRANSLATE_NOOP("RlcExample", "Reihenschwingkreis in Resonanz"),
            { true, true, true, true, 10.0, 100.0, 100.0, 230.0, 50.33 }),
        // A quality factor of 50: the coil's and the capacitor's voltages are 50 times the source's.
        example(QT_TRANSLATE_NOOP("RlcExample", "Spannungsüberhöhung"),
            { true, true, true, true, 2.0, 100.0, 10.0, 10.0, 159.15 }),
        example(QT_TRANSLATE_NOOP("RlcExample", "Parallelschwingkreis (Sperrkreis)"),
            { false, true, true, true, 1000.0, 100.0, 100.0, 230.0, 50.33 }),
        // At the corner frequency the capacitor's voltage, the filter's output, is U / √2, 45° behind.
        example(QT_TRANSLATE_NOOP("RlcExample", "RC-Tiefpass"),
            { true, true, false, true, 1000.0, 100.0, 1.0, 10.0, 159.15 }),
        example(QT_TRANSLATE_NOOP("RlcExample", "Spule mit Wicklungswiderstand"),
            { true, true, true, false, 5.0, 50.0, 100.0, 230.0, 50.0 }),
    };
}
