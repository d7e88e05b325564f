// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolSettings.h"

// Holds a fixed table that pairs each tool's id with the control names of its settings, and looks
// up one tool's names in it. The table is the only data here, and the lookup by id reads it
// through the same accessor as callers who want the whole list. Names are unique only within a
// tool: RBG1 stands under cycloid, parabola and rlc, so a name means nothing without its id.
const QList<std::pair<QString, QStringList>> &ToolSettings::all()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The names are plain strings that the compiler can't check against their other uses,
    // such as spinR in RlcFields and RlcExample.
    static const QList<std::pair<QString, QStringList>> settings {
        { QStringLiteral("cycloid"),
            { QStringLiteral("SLEFest"), QStringLiteral("SLERoll"), QStringLiteral("SLEAbstand"),
                QStringLiteral("SLEPause"), QStringLiteral("SLEDurchlauf"), QStringLiteral("chkRollkreis"),
                QStringLiteral("chkFestkreis"), QStringLiteral("RBG1") } },
        { QStringLiteral("parabola"),
            { QStringLiteral("SLEA"), QStringLiteral("SLEB"), QStringLiteral("SLEC"), QStringLiteral("vslA"),
                QStringLiteral("vslB"), QStringLiteral("vslC"), QStringLiteral("chkAutomat"),
                QStringLiteral("RBG1") } },
        { QStringLiteral("lissajous"),
            { QStringLiteral("SLEX"), QStringLiteral("SLEY"), QStringLiteral("SLEPhase"),
                QStringLiteral("SLEKreise"), QStringLiteral("SLEFreqX"), QStringLiteral("SLEFreqY"),
                QStringLiteral("SLEPause"), QStringLiteral("hslPause") } },
        { QStringLiteral("cosphi"),
            { QStringLiteral("chkSpannung"), QStringLiteral("chkStrom"), QStringLiteral("chkLeistung"),
                QStringLiteral("rbOhm"), QStringLiteral("rbSpule"), QStringLiteral("rbKondensator"),
                QStringLiteral("hslPhase"), QStringLiteral("hslWiderstand"), QStringLiteral("hslSpeed"),
                // The panel's own.
                QStringLiteral("chkKompensation"), QStringLiteral("spinElement"),
                QStringLiteral("spinTarget"), QStringLiteral("chkNetzstrom"), QStringLiteral("chkVerdecken"),
                QStringLiteral("chkMittelwert") } },
        { QStringLiteral("rlc"),
            { QStringLiteral("RBG1"), QStringLiteral("chkR"), QStringLiteral("chkL"), QStringLiteral("chkC"),
                QStringLiteral("spinR"), QStringLiteral("spinL"), QStringLiteral("spinC"),
                QStringLiteral("spinU"), QStringLiteral("spinF"), QStringLiteral("chkTeile"),
                QStringLiteral("hslSpeed"),
                // The panel's own.
                QStringLiteral("chkVerdecken") } },
    };
    return settings;
}

// Scans the table from the top and compares ids exactly, case included: "rlc" gives twelve names,
// "RLC" an empty list.
QStringList ToolSettings::of(const QString &id)
{
    for (const auto &[tool, names] : all()) {
        if (tool == id)
            return names;
    }
    return {};
}
