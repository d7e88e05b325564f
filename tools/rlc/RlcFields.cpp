// SPDX-License-Identifier: GPL-3.0-or-later
#include "RlcFields.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

struct Prefix {
    const char16_t *symbol;
    double factor;
};

// Micro has three spellings: the micro sign, the Greek mu and the letter u a keyboard offers.
constexpr Prefix Prefixes[] = {
    { u"p", 1e-12 },
    { u"n", 1e-9 },
    { u"µ", 1e-6 },
    { u"μ", 1e-6 },
    { u"u", 1e-6 },
    { u"m", 1e-3 },
    { u"", 1.0 },
    { u"k", 1e3 },
    { u"M", 1e6 },
};

std::optional<double> prefixFactor(const QString &prefix)
{
    for (const Prefix &p : Prefixes) {
        if (prefix == QString::fromUtf16(p.symbol))
            return p.factor;
    }
    return std::nullopt;
}

// The unit's other spellings: the ohm as a word, and the ohm sign.
QStringList unitSpellings(const QString &unit)
{
    if (unit == QStringLiteral("Ω"))
        // The ohm sign some keyboards and character tables give is a character of its own.
        return { unit, QStringLiteral("Ohm"), QStringLiteral("ohm"), QStringLiteral("\u2126") };
    return { unit };
}

std::optional<double> numberIn(const QString &text, const QLocale &locale)
{
    bool ok = false;
    QLocale reading = locale;
    reading.setNumberOptions(QLocale::RejectGroupSeparator);
    double value = reading.toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

const QList<RlcFields::Field> &RlcFields::all()
{
    static const QList<Field> fields {
        { "spinR", "Ω", "Ω", 1.0, 0.1, 10000.0, 10.0, 2 },
        { "spinL", "mH", "H", 1e-3, 0.1, 10000.0, 100.0, 2 },
        { "spinC", "µF", "F", 1e-6, 0.01, 10000.0, 100.0, 3 },
        { "spinU", "V", "V", 1.0, 1.0, 400.0, 230.0, 1 },
        { "spinF", "Hz", "Hz", 1.0, 1.0, 20000.0, 50.0, 2 },
    };
    return fields;
}

const RlcFields::Field *RlcFields::byName(const QString &name)
{
    const auto &fields = all();
    const auto found = std::find_if(
        fields.begin(), fields.end(), [&](const Field &field) { return name == QLatin1String(field.name); });
    return found == fields.end() ? nullptr : &*found;
}

std::optional<double> RlcFields::parse(const QString &text, const Field &field, const QLocale &locale)
{
    static const QRegularExpression split(
        QStringLiteral("^\\s*([-+]?[0-9.,]*[0-9.,](?:[eE][-+]?[0-9]+)?)\\s*(\\S*)\\s*$"));
    const QRegularExpressionMatch match = split.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<double> number = numberIn(match.captured(1), locale);
    if (!number)
        return std::nullopt;
    QString prefix = match.captured(2);
    for (const QString &unit : unitSpellings(QString::fromUtf8(field.baseUnit))) {
        if (prefix.endsWith(unit)) {
            prefix.chop(unit.size());
            break;
        }
    }
    // Without a unit the field's own counts, prefix and all.
    const std::optional<double> factor
        = match.captured(2).isEmpty() ? std::optional<double>(field.prefixFactor) : prefixFactor(prefix);
    if (!factor)
        return std::nullopt;
    return *number * *factor / field.prefixFactor;
}

QString RlcFields::text(double value, const Field &field, const QLocale &locale)
{
    QLocale writing = locale;
    writing.setNumberOptions(QLocale::OmitGroupSeparator);
    QString figure = writing.toString(value, 'f', field.decimals);
    const QString point = writing.decimalPoint();
    if (figure.contains(point)) {
        while (figure.endsWith(QLatin1Char('0')))
            figure.chop(1);
        if (figure.endsWith(point))
            figure.chop(point.size());
    }
    return figure + QLatin1Char(' ') + QString::fromUtf8(field.unit);
}

bool RlcFields::inRange(double value, const Field &field)
{
    return value >= field.minimum && value <= field.maximum;
}

QString RlcFields::rangeProblem(double value, const Field &field, const QLocale &locale)
{
    return QCoreApplication::translate("gui::Control", "%1 liegt nicht zwischen %2 und %3")
        .arg(text(value, field, locale), text(field.minimum, field, locale),
            text(field.maximum, field, locale));
}

QString RlcFields::number(double value, int significant, const QLocale &locale)
{
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("∞") : QStringLiteral("−∞");
    QLocale writing = locale;
    writing.setNumberOptions(QLocale::OmitGroupSeparator);
    // Nothing is written with more than this many decimals: what rounds to zero there is zero, such
    // as the sine's remainder of a voltage read where it crosses zero.
    constexpr int MostDecimals = 9;
    const double size = std::abs(value);
    if (std::round(size * std::pow(10.0, MostDecimals)) == 0.0)
        return writing.toString(0.0, 'f', std::max(0, significant - 1));
    // The power of ten of the leading digit once the value is rounded: 99,997 to four digits is
    // 100,0, not 100,00.
    int exponent = static_cast<int>(std::floor(std::log10(size)));
    const double unit = std::pow(10.0, exponent - significant + 1);
    if (std::round(size / unit) * unit >= std::pow(10.0, exponent + 1))
        ++exponent;
    const int decimals = std::clamp(significant - 1 - exponent, 0, MostDecimals);
    return writing.toString(value, 'f', decimals);
}
