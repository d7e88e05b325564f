// SPDX-License-Identifier: GPL-3.0-or-later
#include "RlcResonanceCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How far the axis reaches on either side of f0, as a factor, and how much shorter it may become at
// an end of the range.
constexpr double AxisReach = 10.0;
// Room above the peak before the next round number.
constexpr double Headroom = 1.05;
// About this many labelled steps up the value axis.
constexpr double ValueSteps = 5.0;
// The cap over an unbounded peak, as a multiple of the curve at the axis's ends.
constexpr double UnboundedCap = 20.0;
// Up to this many decades the frequency axis is labelled at 2 and 5 as well.
constexpr double LabelledSpan = 2.5;

// The least of 1, 2, 2.5 and 5 times a power of ten that is at least the value.
double roundStep(double value)
{
    // The value must be greater than zero for the logarithm. For 4.83 the power is 1 and the
    // factors 1, 2 and 2.5 are too small, so the result is 5; for 6 none is enough and it becomes
    // 10.
    const double magnitude = std::pow(10.0, std::floor(std::log10(value)));
    for (const double factor : { 1.0, 2.0, 2.5, 5.0 }) {
        // The tolerance keeps a value that rounding has put a hair above 5 from jumping to 10.
        if (factor * magnitude >= value * (1 - 1e-12))
            return factor * magnitude;
    }
    return 10.0 * magnitude;
}

// A number with as few decimals as the step between the numbers written needs.
QString numberText(double value, double step, const QLocale &locale)
{
    // Counts up until the step times that power of ten is whole: 0.25 becomes 2.5, then 25, so two
    // decimals. Three is the most, also for steps that would need more.
    int decimals = 0;
    while (decimals < 3
        && std::abs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', decimals);
}

// The text points to a string literal, so nothing is owned or freed.
struct Prefix {
    double factor;
    const char16_t *text;
};

// The unit's prefix for values up to the largest.
Prefix prefixFor(double largest)
{
    // Runs from large to small, so the first factor that fits is the largest: 0.5 passes M, k and
    // the bare unit and gets m. Values below a thousandth fall through to µ.
    static constexpr Prefix prefixes[] = { { 1e6, u"M" }, { 1e3, u"k" }, { 1.0, u"" }, { 1e-3, u"m" } };
    for (const Prefix &prefix : prefixes) {
        if (largest >= prefix.factor)
            return prefix;
    }
    return { 1e-6, u"µ" };
}

} // namespace

RlcResonanceCurve::RlcResonanceCurve(const RlcCircuit &circuit)
    : m_circuit(circuit)
    , m_quantity(circuit.parameters().connection == RlcCircuit::Connection::Series ? Quantity::Current
                                                                                   : Quantity::Impedance)
{
    // Each step needs the one before: the samples are spread over the axis, and the top is found
    // from the samples' values.
    chooseAxis();
    sample();
    chooseTop();
}

void RlcResonanceCurve::setFrequency(double frequency)
{
    // Axis, samples and top are left as they are, so that the mark for the present frequency moves
    // along a curve that stands still.
    m_circuit = m_circuit.atFrequency(frequency);
}

void RlcResonanceCurve::chooseAxis()
{
    const std::optional<double> f0 = m_circuit.resonanceFrequency();
    // Without a resonance there is nothing to centre on, and the axis keeps the ends it already
    // has.
    if (!f0)
        return;
    // Each end is held a factor of AxisReach away from the opposite limit. Even with f0 at or
    // beyond a limit the axis therefore spans a full decade, and the logarithms below never divide
    // by zero. An f0 of 50 Hz gives 5 to 500 Hz where the limits allow it.
    m_lowest = std::clamp(*f0 / AxisReach, LowestFrequency, HighestFrequency / AxisReach);
    m_highest = std::clamp(*f0 * AxisReach, LowestFrequency * AxisReach, HighestFrequency);
}

double RlcResonanceCurve::valueAt(double frequency) const
{
    // The result can be infinite, which chooseTop and polylines handle.
    return m_quantity == Quantity::Current ? m_circuit.currentAt(frequency)
                                           : m_circuit.impedanceMagnitudeAt(frequency);
}

void RlcResonanceCurve::sample()
{
    m_samples.reserve(SampleCount);
    // Neighbouring samples have the same ratio, not the same distance, so they are evenly spaced
    // on the logarithmic axis: from 5 to 500 Hz the middle lies at 50 Hz.
    const double span = std::log(m_highest / m_lowest);
    for (int k = 0; k < SampleCount; ++k)
        m_samples.append({ m_lowest * std::exp(span * k / (SampleCount - 1)), 0.0 });
    // A narrow peak could fall between two samples and be drawn too low, so f0 and the band's
    // edges get samples of their own. The code relies on bandEdges having a value whenever there
    // is a resonance.
    if (const std::optional<double> f0 = m_circuit.resonanceFrequency()) {
        const RlcCircuit::Band band = *m_circuit.bandEdges();
        QList<qsizetype> placed;
        for (const double frequency : { *f0, band.lower, band.upper })
            placeAtSample(frequency, placed);
    }
    // Only now, after the samples have been moved, or a moved one would keep the value of its old
    // frequency.
    for (Sample &sample : m_samples)
        sample.value = valueAt(sample.frequency);
}

// The sample nearest to the frequency moves onto it, unless it is an end of the axis or holds a
// frequency placed before (f0 comes first).
void RlcResonanceCurve::placeAtSample(double frequency, QList<qsizetype> &placed)
{
    // The place along the axis, 0 at the lowest and 1 at the highest frequency.
    const double position = std::log(frequency / m_lowest) / std::log(m_highest / m_lowest);
    const qsizetype k = std::lround(position * (SampleCount - 1));
    // This also turns away frequencies beyond the axis. With a very narrow band an edge can round
    // to f0's sample and is then left out. As a sample moves by no more than half a step, the
    // frequencies stay in rising order.
    if (k <= 0 || k >= SampleCount - 1 || placed.contains(k))
        return;
    m_samples[k].frequency = frequency;
    placed.append(k);
}

void RlcResonanceCurve::chooseTop()
{
    double peak = 0.0;
    for (const Sample &sample : m_samples) {
        // An infinite value only sets the flag; as the peak it would leave no usable scale.
        if (std::isinf(sample.value))
            m_capped = true;
        else
            peak = std::max(peak, sample.value);
    }
    // Near an unbounded peak the finite samples can still be huge and would flatten the rest of
    // the curve. With 0.5 A at the ends the peak counts as 10 A at most, which gives steps of 2.5
    // A and a top of 12.5 A.
    if (m_capped) {
        const double ends = std::max(m_samples.first().value, m_samples.last().value);
        if (std::isfinite(ends) && ends > 0)
            peak = std::min(peak, UnboundedCap * ends);
    }
    // A curve that is zero throughout gets an axis from 0 to 1, since roundStep cannot take zero.
    if (!(peak > 0)) {
        m_step = 0.2;
        m_top = 1.0;
        return;
    }
    // A peak of 22.98 A becomes 24.13 with the headroom, a fifth of that is 4.83, so the step is 5
    // and the top 25.
    m_step = roundStep(peak * Headroom / ValueSteps);
    // The small subtraction keeps a quotient that is whole but for rounding from adding an empty
    // step.
    m_top = std::ceil(peak * Headroom / m_step - 1e-9) * m_step;
}

double RlcResonanceCurve::xAt(double frequency, const QRectF &area) const
{
    return area.left() + area.width() * std::log(frequency / m_lowest) / std::log(m_highest / m_lowest);
}

double RlcResonanceCurve::yAt(double value, const QRectF &area) const
{
    // Values above the top, infinity included, are held at the area's upper edge.
    return area.bottom() - area.height() * std::min(value, m_top) / m_top;
}

// The inverse of xAt: the left edge gives the lowest frequency and the right edge the highest. The
// area must have a width.
double RlcResonanceCurve::frequencyAt(double x, const QRectF &area) const
{
    return m_lowest * std::exp(std::log(m_highest / m_lowest) * (x - area.left()) / area.width());
}

// Walks the samples once and starts a new line wherever the curve comes back from above the top,
// so that no stroke runs along the upper edge. A single infinite sample splits the curve into two
// lines that meet at the same point on that edge.
QList<QList<QPointF>> RlcResonanceCurve::polylines(const QRectF &area) const
{
    QList<QList<QPointF>> lines;
    QList<QPointF> line;
    const auto point
        = [&](const Sample &sample) { return QPointF(xAt(sample.frequency, area), yAt(sample.value, area)); };
    // Where the line from a to b crosses the top: straight above an unbounded end, else where the
    // values between them reach it.
    const auto crossing = [&](const Sample &a, const Sample &b) {
        if (std::isinf(b.value))
            return QPointF(xAt(b.frequency, area), area.top());
        if (std::isinf(a.value))
            return QPointF(xAt(a.frequency, area), area.top());
        // One end is above the top and the other is not, so the divisor is never zero. With a top
        // of 12.5 and values of 10 and 20, t is 0.25.
        const double t = (m_top - a.value) / (b.value - a.value);
        const double x = xAt(a.frequency, area) + t * (xAt(b.frequency, area) - xAt(a.frequency, area));
        return QPointF(x, area.top());
    };
    for (qsizetype k = 0; k < m_samples.size(); ++k) {
        const Sample &sample = m_samples[k];
        const bool inside = sample.value <= m_top;
        const bool wasInside = k > 0 && m_samples[k - 1].value <= m_top;
        // Coming back down, the new line starts on the edge, before the sample itself is added.
        if (inside && k > 0 && !wasInside)
            line.append(crossing(m_samples[k - 1], sample));
        if (inside)
            line.append(point(sample));
        if (!inside && wasInside) {
            line.append(crossing(m_samples[k - 1], sample));
            lines.append(line);
            line.clear();
        }
    }
    // What is left when the curve ends below the top; a lone point makes no line.
    if (line.size() > 1)
        lines.append(line);
    return lines;
}

RlcResonanceCurve::Marks RlcResonanceCurve::marks(const QRectF &area) const
{
    Marks marks;
    // The tolerance keeps a frequency on an end of the axis from being lost to rounding.
    const auto onAxis = [&](double frequency) -> std::optional<double> {
        if (frequency < m_lowest * (1 - 1e-12) || frequency > m_highest * (1 + 1e-12))
            return std::nullopt;
        return xAt(frequency, area);
    };
    if (const std::optional<double> f0 = m_circuit.resonanceFrequency()) {
        marks.resonance = onAxis(*f0);
        const RlcCircuit::Band band = *m_circuit.bandEdges();
        marks.lower = onAxis(band.lower);
        marks.upper = onAxis(band.upper);
    }
    // Read from the circuit, so it follows setFrequency. Off the axis there is no point, only the
    // side on which the frequency lies: −1 below, 1 above.
    const double present = m_circuit.parameters().frequency;
    if (const std::optional<double> x = onAxis(present))
        marks.present = QPointF(*x, yAt(valueAt(present), area));
    else
        marks.presentBeyond = present < m_lowest ? -1 : 1;
    return marks;
}

QList<RlcResonanceCurve::Tick> RlcResonanceCurve::frequencyTicks(const QLocale &locale) const
{
    QList<Tick> ticks;
    // An axis of two decades is labelled finely. From 5.03 to 503 Hz the labels are 10, 20, 50,
    // 100, 200 and 500, with bare ticks between them.
    const bool fine = std::log10(m_highest / m_lowest) <= LabelledSpan + 1e-9;
    // The small addition keeps a power of ten whose logarithm comes out just short from being
    // counted to the decade below.
    const int first = static_cast<int>(std::floor(std::log10(m_lowest) + 1e-9));
    const int last = static_cast<int>(std::floor(std::log10(m_highest) + 1e-9));
    for (int decade = first; decade <= last; ++decade) {
        const double power = std::pow(10.0, decade);
        for (int m = 1; m <= 9; ++m) {
            const double frequency = m * power;
            if (frequency < m_lowest * (1 - 1e-9) || frequency > m_highest * (1 + 1e-9))
                continue;
            const bool labelled = m == 1 || (fine && (m == 2 || m == 5));
            ticks.append({ frequency, labelled ? frequencyText(frequency, locale) : QString() });
        }
    }
    return ticks;
}

QList<RlcResonanceCurve::Tick> RlcResonanceCurve::valueTicks(const QLocale &locale) const
{
    QList<Tick> ticks;
    // The top is a whole multiple of the step, but the quotient may come out slightly less;
    // cutting it off would lose the topmost tick.
    const int count = static_cast<int>(std::round(m_top / m_step));
    for (int k = 0; k <= count; ++k)
        ticks.append({ k * m_step, valueText(k * m_step, locale) });
    return ticks;
}

QString RlcResonanceCurve::valueText(double value, const QLocale &locale) const
{
    // Chosen by the top and not by the value, so that all ticks share one unit: with a top of 0.5
    // A the tick at 0.1 A reads "100 mA".
    const Prefix prefix = prefixFor(m_top);
    const QString unit = m_quantity == Quantity::Current ? QStringLiteral("A") : QStringLiteral("Ω");
    return QStringLiteral("%1 %2%3").arg(numberText(value / prefix.factor, m_step / prefix.factor, locale),
        QString::fromUtf16(prefix.text), unit);
}

QString RlcResonanceCurve::valueReading(double value, const QLocale &locale) const
{
    const Prefix prefix = prefixFor(m_top);
    const QString unit = m_quantity == Quantity::Current ? QStringLiteral("A") : QStringLiteral("Ω");
    // A hundredth of the step gives a reading finer than the ticks: with steps of 5 A it has two
    // decimals, such as 22.98 A.
    return QStringLiteral("%1 %2%3").arg(
        numberText(value / prefix.factor, m_step / prefix.factor / 100, locale),
        QString::fromUtf16(prefix.text), unit);
}

QString RlcResonanceCurve::frequencyReading(double frequency, const QLocale &locale)
{
    const bool kilo = frequency >= 1000.0;
    const double value = kilo ? frequency / 1000.0 : frequency;
    // Fewer decimals as the number grows: 50.329 Hz is written with 50.33, 1591.5 Hz as 1.59 kHz.
    const int decimals = value < 100 ? 2 : value < 1000 ? 1 : 0;
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', decimals) + (kilo ? QStringLiteral(" kHz") : QStringLiteral(" Hz"));
}

QString RlcResonanceCurve::frequencyText(double frequency, const QLocale &locale)
{
    // The number serves as its own step, so it gets just the decimals it needs: 2000 Hz becomes "2
    // kHz".
    if (frequency >= 1000.0)
        return QStringLiteral("%1 kHz").arg(numberText(frequency / 1000.0, frequency / 1000.0, locale));
    return QStringLiteral("%1 Hz").arg(numberText(frequency, frequency, locale));
}
