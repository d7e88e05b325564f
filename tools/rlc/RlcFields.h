// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

// The values the RLC window is set with: each field's name, its unit, its range and its start value,
// and the texts of such values. A field's value counts in its own unit (the coil in millihenries,
// the capacitor in microfarads); a text may carry the unit, with or without another prefix, so
// that "0,1 H" in the coil's field is 100 mH and "4,7k" in the resistor's is 4700 Ω.
class RlcFields {
public:
    struct Field {
        const char *name;
        // The unit as shown ("mH"), and the unit without its prefix ("H").
        const char *unit;
        const char *baseUnit;
        // The prefix's factor: 1e-3 for milli.
        double prefixFactor;
        double minimum;
        double maximum;
        double start;
        int decimals;
    };

    static const QList<Field> &all();
    static const Field *byName(const QString &name);

    // The value of a text in the field's unit, or none where it is no number or has a unit of
    // another kind. Numbers are read in the locale given, and with a decimal point also.
    static std::optional<double> parse(const QString &text, const Field &field, const QLocale &locale);
    // "4700 Ω": as many decimals as the field keeps and no more than the value needs.
    static QString text(double value, const Field &field, const QLocale &locale);
    static bool inRange(double value, const Field &field);
    // Why a value out of range is refused: "20000 Ω liegt nicht zwischen 0,1 Ω und 10000 Ω".
    static QString rangeProblem(double value, const Field &field, const QLocale &locale);

    // A panel's number with this many significant digits and no group separators: "22,98",
    // "5281"; "∞" for an unbounded one.
    static QString number(double value, int significant, const QLocale &locale);
};
