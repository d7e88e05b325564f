// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/rlc/RlcResonanceCurve.h>

#include <QTest>
#include <cmath>
#include <numbers>

using Connection = RlcCircuit::Connection;
using Parameters = RlcCircuit::Parameters;
using Quantity = RlcResonanceCurve::Quantity;
// QtTest keeps the cells of a data table by their metatype, so a type used in addColumn and QFETCH
// must be declared before the tests that use it.
Q_DECLARE_METATYPE(Parameters)
Q_DECLARE_METATYPE(Quantity)

// The resonance curve without a window: which axis it takes, that its samples and lines stay in
// the picture (also where the ideal circuit's peak is unbounded), that a narrow peak is drawn at its
// true height, where its marks stand, and its axes' labels.
class RlcResonanceCurveTest : public QObject {
    Q_OBJECT
private slots:
    void axes_data();
    void axes();
    void staysInThePicture_data();
    void staysInThePicture();
    void marks();
    void frequencyLabels_data();
    void frequencyLabels();
    void valueLabels_data();
    void valueLabels();
    void everyCornerOfTheFieldsStaysInThePicture();
};

namespace {

// The area doesn't start at the origin, so a mapping that forgets its left or top edge fails. x
// runs from 40 to 440 with the centre at 240; y grows downwards, from 10 at the top of the curve's
// axis to 210 at its zero.
const QRectF Area(40, 10, 400, 200);

// Each letter in parts switches that part on. The values are in ohm, henry, farad and hertz, not
// in the units of the window's fields, and are also passed for parts that are off. The voltage is
// 230 V throughout.
Parameters circuit(Connection connection, const char *parts, double r = 10.0, double l = 0.1,
    double c = 100e-6, double f = 50.0)
{
    const QByteArray on(parts);
    return { connection, on.contains('R'), on.contains('L'), on.contains('C'), r, l, c, 230.0, f };
}

// f0 of 100 mH and 100 uF.
const double StartF0 = 1 / (2 * std::numbers::pi * std::sqrt(0.1 * 100e-6));

// The tolerance is relative for large values but never falls below `relative` itself, so that an
// expected 0 can be met. Two infinite values don't count as near: their difference is NaN, and the
// comparison is false.
bool near(double actual, double expected, double relative = 1e-9)
{
    return std::abs(actual - expected) <= relative * std::max(1.0, std::abs(expected));
}

// Ticks without a text are marks only and are left out, so the result can be compared with the
// labels that are seen.
QStringList labelled(const QList<RlcResonanceCurve::Tick> &ticks)
{
    QStringList texts;
    for (const RlcResonanceCurve::Tick &tick : ticks) {
        if (!tick.text.isEmpty())
            texts.append(tick.text);
    }
    return texts;
}

} // namespace

// A peak of 0 stands for "not given exactly" and makes axes() skip the comparison of both peak and
// top. It is used for unbounded peaks and also where f0 lies outside the axis, whose largest
// sample is finite but not worked out here.
void RlcResonanceCurveTest::axes_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("peak"); // the largest sample, 0 where it is unbounded
    QTest::addColumn<double>("top");

    // At f0 the reactances cancel and only R is left: 230 V / 10 Ω = 23 A. The top is the next
    // round value above, 25 A.
    QTest::newRow("series R-L-C") << circuit(Connection::Series, "RLC") << Quantity::Current << StartF0 / 10
                                  << StartF0 * 10 << 23.0 << 25.0;
    // In parallel the quantity is the impedance, which peaks at f0 with R itself. The top is 125
    // and not 100, so a peak on a round value still gets a step of room above it.
    QTest::newRow("parallel R-L-C") << circuit(Connection::Parallel, "RLC", 100) << Quantity::Impedance
                                    << StartF0 / 10 << StartF0 * 10 << 100.0 << 125.0;
    // Without coil or capacitor: the whole range.
    QTest::newRow("resistor alone") << circuit(Connection::Series, "R") << Quantity::Current << 1.0 << 20000.0
                                    << 23.0 << 25.0;
    // An ideal coil's current falls with f: its peak is at 1 Hz.
    QTest::newRow("R-L series") << circuit(Connection::Series, "RL", 1000) << Quantity::Current << 1.0
                                << 20000.0 << 230 / std::hypot(1000.0, 0.2 * std::numbers::pi) << 0.25;
    // f0 159 kHz, far above the range: the axis's last decade.
    QTest::newRow("f0 above the range") << circuit(Connection::Series, "RLC", 10, 1e-4, 1e-8)
                                        << Quantity::Current << 2000.0 << 20000.0 << 0.0 << 0.0;
    // f0 0.5 Hz: the first decade.
    QTest::newRow("f0 below the range") << circuit(Connection::Parallel, "RLC", 10, 10, 0.01)
                                        << Quantity::Impedance << 1.0 << 10.0 << 0.0 << 0.0;
    // Q 316: the band is a third of a sample's step wide, and still the peak is drawn at 2300 A.
    QTest::newRow("narrow peak") << circuit(Connection::Series, "RLC", 0.1) << Quantity::Current
                                 << StartF0 / 10 << StartF0 * 10 << 2300.0 << 2500.0;
    // Without a resistor nothing limits the current at f0, so a sample there is infinite; in the
    // parallel circuit below, the same holds for the impedance.
    QTest::newRow("series L-C, unbounded") << circuit(Connection::Series, "LC") << Quantity::Current
                                           << StartF0 / 10 << StartF0 * 10 << 0.0 << 0.0;
    QTest::newRow("parallel L-C, unbounded") << circuit(Connection::Parallel, "LC") << Quantity::Impedance
                                             << StartF0 / 10 << StartF0 * 10 << 0.0 << 0.0;
}

void RlcResonanceCurveTest::axes()
{
    QFETCH(Parameters, parameters);
    QFETCH(Quantity, quantity);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, peak);
    QFETCH(double, top);

    const RlcResonanceCurve curve { RlcCircuit(parameters) };
    QCOMPARE(curve.quantity(), quantity);
    QVERIFY(near(curve.lowest(), lowest));
    QVERIFY(near(curve.highest(), highest));
    QCOMPARE(curve.samples().size(), RlcResonanceCurve::SampleCount);
    QCOMPARE(curve.samples().first().frequency, curve.lowest());
    // The samples reach from one end of the axis to the other, which staysInThePicture relies on
    // when it expects the lines to span the whole area.
    QVERIFY(near(curve.samples().last().frequency, curve.highest()));
    double largest = 0.0;
    for (qsizetype k = 0; k < curve.samples().size(); ++k) {
        const RlcResonanceCurve::Sample &sample = curve.samples()[k];
        // An infinite sample is allowed, NaN is not. It has to be caught here, as std::max below
        // would pass over it: a comparison with NaN is false, and largest would keep its old
        // value.
        QVERIFY(!std::isnan(sample.value));
        if (k > 0)
            QVERIFY2(sample.frequency > curve.samples()[k - 1].frequency, qPrintable(QString::number(k)));
        largest = std::max(largest, sample.value);
    }
    // The curve must report itself as capped exactly when one of its samples is infinite.
    const bool unbounded = std::isinf(largest);
    QCOMPARE(curve.capped(), unbounded);
    // This must hold for an infinite largest sample too, because positions in the picture are
    // computed from the top.
    QVERIFY(std::isfinite(curve.top()) && curve.top() > 0);
    if (peak > 0) {
        // A fixed grid of samples could miss a narrow peak and draw it too low. At 2300 A the
        // tolerance is 0.0023 A, so a sample has to sit practically at f0.
        QVERIFY2(near(largest, peak, 1e-6), qPrintable(QString::number(largest, 'g', 12)));
        QVERIFY(near(curve.top(), top));
    } else if (!unbounded) {
        // Without an exact value the top must still cover the largest sample and leave no more
        // than a third of the height empty.
        QVERIFY(curve.top() >= largest && curve.top() <= 1.5 * largest);
    }
    // A whole number of steps, about five of them.
    const double steps = curve.top() / curve.step();
    // Top and step are rounded doubles, so their quotient is compared with the nearest whole
    // number by tolerance: 25 / 5 and 125 / 25 both give 5.
    QVERIFY(near(steps, std::round(steps)));
    QVERIFY2(steps >= 3 && steps <= 10, qPrintable(QString::number(steps)));
}

void RlcResonanceCurveTest::staysInThePicture_data()
{
    // The same circuits serve both tests; staysInThePicture fetches only the parameters and
    // ignores the other columns. A row added to axes_data is therefore checked here as well.
    axes_data();
}

// Every line of the curve lies in the plot area, and the picture's width is the whole axis.
void RlcResonanceCurveTest::staysInThePicture()
{
    QFETCH(Parameters, parameters);
    const RlcResonanceCurve curve { RlcCircuit(parameters) };
    const QList<QList<QPointF>> lines = curve.polylines(Area);
    QVERIFY(!lines.isEmpty());
    // A point computed to lie on the edge may miss it by rounding, so the area is widened by a
    // millionth of a pixel.
    const QRectF inside = Area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    for (const QList<QPointF> &line : lines) {
        // A single point would draw nothing.
        QVERIFY(line.size() >= 2);
        for (const QPointF &point : line)
            QVERIFY2(
                inside.contains(point), qPrintable(QStringLiteral("%1, %2").arg(point.x()).arg(point.y())));
    }
    QVERIFY(near(lines.first().first().x(), Area.left()));
    QVERIFY(near(lines.last().last().x(), Area.right()));
    // An unbounded peak leaves at the top and comes back: the curve is two lines, each touching the top.
    if (curve.capped()) {
        QCOMPARE(lines.size(), 2);
        QVERIFY(near(lines[0].last().y(), Area.top()));
        QVERIFY(near(lines[1].first().y(), Area.top()));
    } else {
        QCOMPARE(lines.size(), 1);
    }
    // xAt and frequencyAt must undo each other, also outside the axis: 123 Hz lies below an axis
    // from 2 to 20 kHz and above one from 1 to 10 Hz. Clamping in either method would break this.
    QVERIFY(near(curve.frequencyAt(curve.xAt(123.0, Area), Area), 123.0));
}

// The cases are looped over here instead of being rows of a data table, so the name goes into
// every message, and the first failure ends the method with the later cases unchecked.
void RlcResonanceCurveTest::marks()
{
    struct Case {
        const char *name;
        Parameters parameters;
        bool resonance;
        int beyond; // where the present frequency lies: on the axis (0), below it (-1), above (+1)
    };
    // The start circuit's axis ends at 503 Hz, so 600 Hz lies above it. With f0 at 159 kHz the
    // axis runs from 2 to 20 kHz, so 50 Hz lies below it and 5000 Hz on it. R and C alone have no
    // f0 and take the whole range, whose very end, 20000 Hz, still counts as on the axis.
    const Case cases[] = {
        { "start circuit", circuit(Connection::Series, "RLC"), true, 0 },
        { "start circuit at 600 Hz", circuit(Connection::Series, "RLC", 10, 0.1, 100e-6, 600), true, 1 },
        { "f0 above the range", circuit(Connection::Series, "RLC", 10, 1e-4, 1e-8), false, -1 },
        { "f0 above, f in the axis", circuit(Connection::Series, "RLC", 10, 1e-4, 1e-8, 5000), false, 0 },
        { "no resonance", circuit(Connection::Parallel, "RC", 10, 0.1, 1e-4, 20000), false, 0 },
        { "unbounded, at f0", circuit(Connection::Series, "LC", 10, 0.1, 100e-6, StartF0), true, 0 },
    };
    for (const Case &c : cases) {
        const RlcResonanceCurve curve { RlcCircuit(c.parameters) };
        const RlcResonanceCurve::Marks marks = curve.marks(Area);
        // The resonance mark is missing both when the circuit has no f0 and when f0 lies off the
        // axis.
        QVERIFY2(marks.resonance.has_value() == c.resonance, c.name);
        QVERIFY2(marks.present.has_value() == (c.beyond == 0), c.name);
        QVERIFY2(marks.presentBeyond == c.beyond, c.name);
        if (marks.resonance) {
            // f0 stands in the middle of its axis, its band's edges symmetric around it.
            QVERIFY2(near(*marks.resonance, Area.center().x()), c.name);
            // The band's edges have f0 as their geometric mean, so on a logarithmic axis their
            // positions are equally far from it. lower and upper are read unchecked: they must be
            // set whenever resonance is.
            QVERIFY2(near(*marks.lower + *marks.upper, 2 * *marks.resonance), c.name);
            // Equality is allowed because the band of a circuit without a resistor has no width.
            QVERIFY2(*marks.lower <= *marks.resonance && *marks.resonance <= *marks.upper, c.name);
        }
        if (marks.present) {
            const double f = c.parameters.frequency;
            QVERIFY2(near(marks.present->x(), curve.xAt(f, Area)), c.name);
            // The mark sits on the curve itself. In the case at f0 of the ideal circuit the value
            // may be infinite, so yAt has to turn it into a finite position, which the next check
            // wants inside the area.
            QVERIFY2(near(marks.present->y(), curve.yAt(curve.valueAt(f), Area)), c.name);
            QVERIFY2(Area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(*marks.present), c.name);
        }
    }
    // The start circuit at 50 Hz: just below f0, its current 22.98 A of 25 A's height.
    const RlcResonanceCurve start { RlcCircuit(circuit(Connection::Series, "RLC")) };
    // present is dereferenced without a check; 50 Hz lies on this circuit's axis from 5.03 to 503
    // Hz, so it is set.
    const QPointF present = *start.marks(Area).present;
    // Two decades share 400 pixels, 200 for each. From 50 Hz to the 50.33 Hz in the centre it is
    // log10(50.33 / 50) * 200, about 0.57 pixels.
    QVERIFY(present.x() < Area.center().x() && present.x() > Area.center().x() - 2);
    // The height is counted up from the bottom: 210 - 200 * 22.98 / 25 = 26.16.
    QVERIFY(std::abs(present.y() - (Area.bottom() - 200 * 22.98 / 25)) < 0.01);
}

// "ticks" counts the unlabelled ones too. From 1 Hz to 20 kHz there are nine in each of four
// decades, then 10 and 20 kHz, which makes 38. From 5.03 to 503 Hz there are 6 to 9, 10 to 90 and
// 100 to 500, which makes 18; 5 Hz falls just outside and so has no label.
void RlcResonanceCurveTest::frequencyLabels_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("ticks");

    QTest::newRow("whole range") << circuit(Connection::Series, "RL")
                                 << QStringList { "1 Hz", "10 Hz", "100 Hz", "1 kHz", "10 kHz" } << 38;
    // 5.03 to 503 Hz: two decades, labelled at 2 and 5 as well.
    QTest::newRow("around 50 Hz") << circuit(Connection::Series, "RLC")
                                  << QStringList { "10 Hz", "20 Hz", "50 Hz", "100 Hz", "200 Hz", "500 Hz" }
                                  << 18;
    // Both ends of this axis are ticks themselves: eight from 2 to 9 kHz, then 10 and 20 kHz. The
    // range check in frequencyLabels allows for rounding, so that such end ticks count as inside.
    QTest::newRow("last decade") << circuit(Connection::Series, "RLC", 10, 1e-4, 1e-8)
                                 << QStringList { "2 kHz", "5 kHz", "10 kHz", "20 kHz" } << 10;
}

void RlcResonanceCurveTest::frequencyLabels()
{
    QFETCH(Parameters, parameters);
    QFETCH(QStringList, labels);
    QFETCH(int, ticks);
    const RlcResonanceCurve curve { RlcCircuit(parameters) };
    const QList<RlcResonanceCurve::Tick> all = curve.frequencyTicks(QLocale(QLocale::German));
    QCOMPARE(labelled(all), labels);
    QCOMPARE(all.size(), ticks);
    for (const RlcResonanceCurve::Tick &tick : all)
        QVERIFY(tick.at >= curve.lowest() * (1 - 1e-9) && tick.at <= curve.highest() * (1 + 1e-9));
}

void RlcResonanceCurveTest::valueLabels_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("labels");

    const QLocale german(QLocale::German);
    const QLocale english(QLocale::English);
    QTest::newRow("amperes") << circuit(Connection::Series, "RLC") << german
                             << QStringList { "0 A", "5 A", "10 A", "15 A", "20 A", "25 A" };
    // The peak is 230 / 23 = 10 A, and the axis goes one step further to 12.5 A. All labels have
    // the same number of decimals, so with steps of 2.5 even zero is written as 0,0.
    QTest::newRow("steps of 2.5, German") << circuit(Connection::Series, "R",
        23) << german << QStringList { "0,0 A", "2,5 A", "5,0 A", "7,5 A", "10,0 A", "12,5 A" };
    QTest::newRow("steps of 2.5, English") << circuit(Connection::Series, "R",
        23) << english << QStringList { "0.0 A", "2.5 A", "5.0 A", "7.5 A", "10.0 A", "12.5 A" };
    // The prefix is chosen for the axis as a whole: with a peak of 230 / 10000 = 23 mA every label
    // is in mA, including the zero.
    QTest::newRow("milliamperes") << circuit(Connection::Series, "RLC", 10000) << german
                                  << QStringList { "0 mA", "5 mA", "10 mA", "15 mA", "20 mA", "25 mA" };
    QTest::newRow("kiloohms, no group separator") << circuit(Connection::Parallel, "RLC",
        10000) << german << QStringList { "0,0 kΩ", "2,5 kΩ", "5,0 kΩ", "7,5 kΩ", "10,0 kΩ", "12,5 kΩ" };
    QTest::newRow("ohms") << circuit(Connection::Parallel, "RLC", 100) << english
                          << QStringList { "0 Ω", "25 Ω", "50 Ω", "75 Ω", "100 Ω", "125 Ω" };
}

void RlcResonanceCurveTest::valueLabels()
{
    QFETCH(Parameters, parameters);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, labels);
    const RlcResonanceCurve curve { RlcCircuit(parameters) };
    QCOMPARE(labelled(curve.valueTicks(locale)), labels);
    // The axis must end in a tick exactly at the top, so the upper edge of the picture has a
    // label.
    QCOMPARE(curve.valueTicks(locale).last().at, curve.top());
}

// At the ends of every field's range, for either connection and every choice of parts (none
// included), the curve is a picture: no NaN, a finite top above 0, lines inside the area, labelled
// axes, and the sweep's frequencies on the axis.
void RlcResonanceCurveTest::everyCornerOfTheFieldsStaysInThePicture()
{
    // The loops below build 2 connections * 8 choices of parts * 16 combinations of end values,
    // 256 circuits. The ends are those of the window's fields converted to ohm, henry and farad,
    // such as 0.1 mH as 1e-4; they are written out, so a changed field range has to be changed
    // here too.
    const QRectF inside = Area.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    const QLocale locale(QLocale::German);
    for (const Connection connection : { Connection::Series, Connection::Parallel }) {
        for (int parts = 0; parts < 8; ++parts) {
            for (const double r : { 0.1, 1e4 }) {
                for (const double l : { 1e-4, 10.0 }) {
                    for (const double c : { 1e-8, 1e-2 }) {
                        for (const double f : { 1.0, 20000.0 }) {
                            // The bits of parts switch R (1), L (2) and C (4) on, so 0 is a
                            // circuit without any part and 5 one with R and C. The voltage is only
                            // taken at its upper end of 400 V.
                            const Parameters p { connection, (parts & 1) != 0, (parts & 2) != 0,
                                (parts & 4) != 0, r, l, c, 400.0, f };
                            // There are no named rows here, so this text is all that tells which
                            // of the circuits failed.
                            const QString name = QStringLiteral("%1, parts %2, R %3, L %4, C %5, f %6")
                                                     .arg(int(connection))
                                                     .arg(parts)
                                                     .arg(r)
                                                     .arg(l)
                                                     .arg(c)
                                                     .arg(f);
                            const RlcResonanceCurve curve { RlcCircuit(p) };
                            for (const RlcResonanceCurve::Sample &sample : curve.samples())
                                QVERIFY2(!std::isnan(sample.value), qPrintable(name));
                            QVERIFY2(std::isfinite(curve.top()) && curve.top() > 0, qPrintable(name));
                            QVERIFY2(!curve.valueTicks(locale).isEmpty(), qPrintable(name));
                            QVERIFY2(!labelled(curve.frequencyTicks(locale)).isEmpty(), qPrintable(name));
                            for (const QList<QPointF> &line : curve.polylines(Area)) {
                                for (const QPointF &point : line)
                                    QVERIFY2(inside.contains(point), qPrintable(name));
                            }
                            const RlcResonanceCurve::Marks marks = curve.marks(Area);
                            // Comparing the two with != demands that exactly one holds: either the
                            // present frequency has a mark, or presentBeyond says on which side of
                            // the axis it lies.
                            QVERIFY2(
                                marks.present.has_value() != (marks.presentBeyond != 0), qPrintable(name));
                            if (marks.present)
                                QVERIFY2(inside.contains(*marks.present), qPrintable(name));
                        }
                    }
                }
            }
        }
    }
}

// The curve's positions, ticks and labels are computed without painting, so a main without a GUI
// application is enough.
QTEST_GUILESS_MAIN(RlcResonanceCurveTest)
#include "tst_rlcresonancecurve.moc"
