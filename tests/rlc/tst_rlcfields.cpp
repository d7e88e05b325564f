// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/rlc/RlcFields.h>

#include <QTest>
#include <cmath>

// The RLC window's values as texts, without a window: what a typed text is worth in its field's
// unit, how a value is written back, why one out of range is refused, and the panel's numbers.
class RlcFieldsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest pairs each slot with the one of the same name plus _data and runs it once per row
    // that this one adds; a slot without such a partner runs once. Renaming one of a pair without
    // the other leaves the test without its rows.
    void fieldsHaveTheirRangesAndStarts_data();
    void fieldsHaveTheirRangesAndStarts();
    void parse_data();
    void parse();
    void text_data();
    void text();
    void textReadsBackAsItsValue();
    void rangeProblemNamesTheRange();
    void number_data();
    void number();
};

namespace {

// Language and territory are both fixed, so the expected commas and points don't depend on the
// locale of the machine that runs the test.
QLocale german()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// The name must be that of an existing field: Q_ASSERT vanishes in a build without debug checks,
// and the pointer is then dereferenced unchecked.
const RlcFields::Field &field(const char *name)
{
    const RlcFields::Field *f = RlcFields::byName(QLatin1String(name));
    Q_ASSERT(f);
    return *f;
}

} // namespace

// The numbers are in the unit the field shows, not in henry or farad: L starts at 100 mH, and its
// maximum of 10 H stands here as 10000.
void RlcFieldsTest::fieldsHaveTheirRangesAndStarts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("start");
    // R 0,1 Ω–10 kΩ, L 0,1 mH–10 H, C 0,01 µF–10 mF, U 1–400 V, f 1 Hz–20 kHz, each in its field's unit.
    QTest::newRow("R") << "spinR" << 0.1 << 10000.0 << 10.0;
    QTest::newRow("L") << "spinL" << 0.1 << 10000.0 << 100.0;
    QTest::newRow("C") << "spinC" << 0.01 << 10000.0 << 100.0;
    QTest::newRow("U") << "spinU" << 1.0 << 400.0 << 230.0;
    QTest::newRow("f") << "spinF" << 1.0 << 20000.0 << 50.0;
}

void RlcFieldsTest::fieldsHaveTheirRangesAndStarts()
{
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, start);
    const RlcFields::Field *f = RlcFields::byName(name);
    QVERIFY(f);
    QCOMPARE(f->minimum, minimum);
    QCOMPARE(f->maximum, maximum);
    QCOMPARE(f->start, start);
    // Both ends belong to the range.
    QVERIFY(RlcFields::inRange(f->minimum, *f));
    QVERIFY(RlcFields::inRange(f->maximum, *f));
    // The minimum is positive, so nextafter towards 0 gives the next smaller double, and towards
    // 1e30 the next larger one above the maximum. One such step must already be refused, so
    // inRange may not allow a tolerance.
    QVERIFY(!RlcFields::inRange(std::nextafter(f->minimum, 0.0), *f));
    QVERIFY(!RlcFields::inRange(std::nextafter(f->maximum, 1e30), *f));
    // The start value is written with the field's decimals and no more.
    QCOMPARE(RlcFields::parse(RlcFields::text(f->start, *f, german()), *f, german()), start);
}

// "number" tells whether parse is to give a value at all; where it is false, the 0.0 in "value" is
// a filler that parse() doesn't compare. "value" is in the field's own unit, whatever prefix was
// typed.
void RlcFieldsTest::parse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inGerman");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("value");

    QTest::newRow("plain") << "spinR"
                           << "10" << true << true << 10.0;
    QTest::newRow("decimal comma") << "spinR"
                                   << "0,5" << true << true << 0.5;
    QTest::newRow("decimal point in German too") << "spinR"
                                                 << "0.5" << true << true << 0.5;
    QTest::newRow("decimal point in English") << "spinR"
                                              << "0.5" << false << true << 0.5;
    QTest::newRow("with the unit") << "spinR"
                                   << "10 Ω" << true << true << 10.0;
    QTest::newRow("ohm as a word") << "spinR"
                                   << "47 Ohm" << true << true << 47.0;
    QTest::newRow("the ohm sign") << "spinR"
                                  << "22 kΩ" << true << true << 22000.0;
    QTest::newRow("kilo without the unit") << "spinR"
                                           << "4,7k" << true << true << 4700.0;
    QTest::newRow("kilo with the unit") << "spinR"
                                        << "4,7 kΩ" << true << true << 4700.0;
    // The result is converted to the field's unit: 0.1 H are 100 mH, so 100 is expected and not
    // 0.1.
    QTest::newRow("henry in millihenry") << "spinL"
                                         << "0,1 H" << true << true << 100.0;
    QTest::newRow("millihenry as shown") << "spinL"
                                         << "250 mH" << true << true << 250.0;
    QTest::newRow("no unit: the field's own") << "spinL"
                                              << "250" << true << true << 250.0;
    // The conversion goes downwards as well: 470 nF are 0.47 µF.
    QTest::newRow("nanofarad") << "spinC"
                               << "470 nF" << true << true << 0.47;
    QTest::newRow("micro sign") << "spinC"
                                << "22 µF" << true << true << 22.0;
    // This mu and the micro sign of the row before look alike but are different characters.
    // Keyboards and copied texts supply either, so both must be kept apart here and both be read.
    QTest::newRow("Greek mu") << "spinC"
                              << "22 μF" << true << true << 22.0;
    QTest::newRow("u for micro") << "spinC"
                                 << "22uF" << true << true << 22.0;
    QTest::newRow("millifarad") << "spinC"
                                << "1 mF" << true << true << 1000.0;
    QTest::newRow("kilohertz") << "spinF"
                               << "1,5 kHz" << true << true << 1500.0;
    QTest::newRow("exponent") << "spinF"
                              << "2e3" << true << true << 2000.0;
    QTest::newRow("spaces round it") << "spinU"
                                     << "  230 V " << true << true << 230.0;
    // U ends at 400 V, yet 1000 is read. Parsing and the range check are separate steps, which
    // lets rangeProblem name the value that was refused.
    QTest::newRow("out of range is still a number") << "spinU"
                                                    << "1000" << true << true << 1000.0;
    QTest::newRow("another kind of unit") << "spinR"
                                          << "10 V" << true << false << 0.0;
    // A known unit isn't enough, it must be the one of this field; otherwise 1 H would be taken
    // for a capacitance.
    QTest::newRow("henry in the capacitor's field") << "spinC"
                                                    << "1 H" << true << false << 0.0;
    QTest::newRow("no number") << "spinR"
                               << "zehn" << true << false << 0.0;
    QTest::newRow("empty") << "spinR"
                           << "" << true << false << 0.0;
    QTest::newRow("unknown prefix") << "spinR"
                                    << "3 xΩ" << true << false << 0.0;
    // As a point also counts as a decimal sign in German, a text with both signs is refused rather
    // than read as 1000.5.
    QTest::newRow("group separator is no decimal") << "spinR"
                                                   << "1.000,5" << true << false << 0.0;
}

void RlcFieldsTest::parse()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, inGerman);
    QFETCH(bool, number);
    QFETCH(double, value);
    const std::optional<double> read
        = RlcFields::parse(text, *RlcFields::byName(name), inGerman ? german() : english());
    // This comes before the value is used: QCOMPARE leaves the method when it fails, so below,
    // with number true, the optional surely holds a value.
    QCOMPARE(read.has_value(), number);
    // The tolerance is relative because scaling by a prefix may round: for 0.47 it is 4.7e-10, for
    // 22000 it is 2.2e-5.
    if (number)
        QVERIFY2(std::abs(*read - value) <= 1e-9 * std::abs(value), qPrintable(QString::number(*read)));
}

void RlcFieldsTest::text_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("inGerman");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << "spinR" << 10.0 << true << "10 Ω";
    QTest::newRow("decimal comma") << "spinR" << 0.1 << true << "0,1 Ω";
    QTest::newRow("decimal point") << "spinR" << 0.1 << false << "0.1 Ω";
    // German would group this as 10.000, which could be read back as ten, since a point is also
    // accepted as a decimal sign.
    QTest::newRow("no group separator") << "spinR" << 10000.0 << true << "10000 Ω";
    QTest::newRow("trailing zeros go") << "spinC" << 0.5 << true << "0,5 µF";
    QTest::newRow("as many decimals as the field keeps") << "spinC" << 0.01 << true << "0,01 µF";
    QTest::newRow("rounded to them") << "spinF" << 50.333333 << true << "50,33 Hz";
    QTest::newRow("millihenry") << "spinL" << 100.0 << true << "100 mH";
}

void RlcFieldsTest::text()
{
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(bool, inGerman);
    QFETCH(QString, text);
    QCOMPARE(RlcFields::text(value, *RlcFields::byName(name), inGerman ? german() : english()), text);
}

// What the field shows is what it reads: a value goes round the field without a change.
void RlcFieldsTest::textReadsBackAsItsValue()
{
    for (const RlcFields::Field &f : RlcFields::all()) {
        // The last value is neither an end nor the start and usually has endless decimals: for U
        // it is 401 / 3 = 133.666...
        for (const double value : { f.minimum, f.start, f.maximum, (f.minimum + f.maximum) / 3.0 }) {
            // The text keeps only the field's decimals, so the value is rounded to them first; the
            // unrounded one could not come back. With two decimals 133.666... becomes 133.67.
            const double kept = std::round(value * std::pow(10.0, f.decimals)) / std::pow(10.0, f.decimals);
            for (const QLocale &l : { german(), english() }) {
                const std::optional<double> back = RlcFields::parse(RlcFields::text(kept, f, l), f, l);
                // The test of back comes first, so an unread text fails here instead of being
                // dereferenced. kept is positive for all fields, so it can scale the tolerance
                // without std::abs.
                QVERIFY2(back && std::abs(*back - kept) <= 1e-9 * kept,
                    qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(f.name)).arg(kept)));
            }
        }
    }
}

// The locale decides only how the three numbers are written; the sentence is German with either
// one. Each number carries its unit.
void RlcFieldsTest::rangeProblemNamesTheRange()
{
    QCOMPARE(RlcFields::rangeProblem(20000.0, field("spinR"), german()),
        QStringLiteral("20000 Ω liegt nicht zwischen 0,1 Ω und 10000 Ω"));
    QCOMPARE(RlcFields::rangeProblem(0.5, field("spinF"), english()),
        QStringLiteral("0.5 Hz liegt nicht zwischen 1 Hz und 20000 Hz"));
}

// "significant" counts the digits from the first one that isn't zero, and the decimals are what is
// left of it: 22.9814 with 4 has two digits before the point and so gets two after it.
void RlcFieldsTest::number_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("significant");
    QTest::addColumn<QString>("text");

    QTest::newRow("two before the point") << 22.9814 << 4 << "22,98";
    QTest::newRow("three before the point") << 721.93 << 4 << "721,9";
    QTest::newRow("four: no decimals") << 5281.4 << 4 << "5281";
    // The count limits only the decimals. Whole digits are kept, so this isn't shortened to
    // 123500.
    QTest::newRow("more than four: no decimals, no separator") << 123456.7 << 4 << "123457";
    QTest::newRow("below one") << 0.031623 << 3 << "0,0316";
    QTest::newRow("three significant") << 15.9155 << 3 << "15,9";
    QTest::newRow("negative") << -219.2 << 4 << "-219,2";
    // Zero has no first significant digit; its one 0 before the comma counts as a digit, which
    // leaves three decimals of four.
    QTest::newRow("zero") << 0.0 << 4 << "0,000";
    // A remainder of the arithmetic, such as u at its zero crossing, is zero, of either sign.
    QTest::newRow("remainder") << 4.0e-14 << 4 << "0,000";
    // The minus sign must go together with the digits, so that no "-0,000" appears.
    QTest::newRow("negative remainder") << -3.9e-14 << 4 << "0,000";
    // Four significant digits would take twelve decimals here; the text ends after nine.
    QTest::newRow("smallest shown") << 1.234e-9 << 4 << "0,000000001";
    // Rounding that carries into a new digit keeps the number of digits.
    QTest::newRow("rounds up to a hundred") << 99.997 << 4 << "100,0";
    // With the three decimals that 9.99998 has by its own size, this would become 10,000 with five
    // digits. The decimals must follow from the rounded value.
    QTest::newRow("rounds up to ten") << 9.99998 << 4 << "10,00";
    QTest::newRow("rounds up to one") << 0.99996 << 4 << "1,000";
    QTest::newRow("rounds up to ten thousand") << 9999.7 << 4 << "10000";
    // The counterpart to 99.997: this one rounds to 99.99 without a carry and keeps both decimals.
    QTest::newRow("just below the carry") << 99.994 << 4 << "99,99";
    QTest::newRow("unbounded") << std::numeric_limits<double>::infinity() << 4 << "∞";
}

void RlcFieldsTest::number()
{
    QFETCH(double, value);
    QFETCH(int, significant);
    QFETCH(QString, text);
    QCOMPARE(RlcFields::number(value, significant, german()), text);
}

// This main creates no GUI application, so the test runs without a display. The moc file is
// included below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(RlcFieldsTest)
#include "tst_rlcfields.moc"
