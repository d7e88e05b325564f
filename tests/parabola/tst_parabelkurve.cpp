// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/parabola/ParabelKurve.h>

#include <QTest>
#include <cmath>
#include <limits>

namespace {
// Checks the arithmetic behind the curves without a window: how the whole numbers a, b, c and the
// exponent become factors, which row offset these give at a column, and where the columns begin
// and end. For the exponents 2 and 3 the offset is A * x^z + B * x + C, counted downwards, so the
// factors have the opposite sign of the arguments. With another exponent the three factors are 0
// and the curve is the centre line. The limits of the 32-bit range serve as extreme arguments.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
} // namespace

// Each test builds its curve from the data row alone, so rows can be added or moved freely.
class ParabelKurveTest : public QObject {
    Q_OBJECT
private slots:
    void scalingPerExponent_data();
    void scalingPerExponent();
    void rowOffsets_data();
    void rowOffsets();
    void valuesAtTheEndsOfTheRangeStayFinite_data();
    void valuesAtTheEndsOfTheRangeStayFinite();
    void columnsSpanTheWholeWidth_data();
    void columnsSpanTheWholeWidth();
};

void ParabelKurveTest::scalingPerExponent_data()
{
    QTest::addColumn<int>("nA");
    QTest::addColumn<int>("nB");
    QTest::addColumn<int>("nC");
    QTest::addColumn<int>("nZ");
    QTest::addColumn<double>("A");
    QTest::addColumn<double>("B");
    QTest::addColumn<double>("C");

    // Exponent 2 divides a by 60, b keeps its size and c counts 40 pixels: 3, -2 and 5 give -3 /
    // 60 = -0.05, 2 and -200.
    QTest::newRow("parabola") << 3 << -2 << 5 << 2 << -0.05 << 2.0 << -200.0;
    QTest::newRow("parabola, negative a and c") << -6 << 4 << -1 << 2 << 0.1 << -4.0 << 40.0;
    // Exponent 3 divides a by 8000 instead, so 8 gives -0.001; b and c are scaled as before.
    QTest::newRow("cubic") << 8 << 1 << -5 << 3 << -0.001 << -1.0 << 200.0;
    QTest::newRow("cubic, b keeps its size") << -4 << -5 << 2 << 3 << 0.0005 << 5.0 << -80.0;
    // An exponent other than 2 and 3 clears b and c as well, not just a.
    QTest::newRow("exponent 0") << 5 << 3 << 2 << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("exponent 1") << 5 << 3 << 2 << 1 << 0.0 << 0.0 << 0.0;
    QTest::newRow("exponent 4") << 5 << 3 << 2 << 4 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative exponent") << 5 << 3 << 2 << -2 << 0.0 << 0.0 << 0.0;
    // The products must be formed in double: 40 times the smallest int is far outside the int
    // range, and so is its negation.
    QTest::newRow("ends of the range")
        << Min << Max << Min << 2 << 35791394.133333333 << -double(Max) << 85899345920.0;
}

void ParabelKurveTest::scalingPerExponent()
{
    QFETCH(int, nA);
    QFETCH(int, nB);
    QFETCH(int, nC);
    QFETCH(int, nZ);
    QFETCH(double, A);
    QFETCH(double, B);
    QFETCH(double, C);

    const ParabelKurve curve(nA, nB, nC, nZ);
    // QCOMPARE allows doubles a small relative difference, so the rounded decimals in the table
    // are enough. An expected 0 has to be met exactly.
    QCOMPARE(curve.A(), A);
    QCOMPARE(curve.B(), B);
    QCOMPARE(curve.C(), C);
}

// Offsets in pixels below the centre line (negative = above).
void ParabelKurveTest::rowOffsets_data()
{
    QTest::addColumn<int>("nA");
    QTest::addColumn<int>("nB");
    QTest::addColumn<int>("nC");
    QTest::addColumn<int>("nZ");
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("start values, parabola") << 0 << 0 << 0 << 2 << -137 << 0.0;
    QTest::newRow("start values, cubic") << 0 << 0 << 0 << 3 << 200 << 0.0;
    QTest::newRow("parabola at the vertex") << 1 << 0 << 0 << 2 << 0 << 0.0;
    // 60 * 60 / 60 = 60 pixels above the centre, on both sides of the axis.
    QTest::newRow("parabola, x = 60") << 1 << 0 << 0 << 2 << 60 << -60.0;
    QTest::newRow("parabola, x = -60") << 1 << 0 << 0 << 2 << -60 << -60.0;
    QTest::newRow("parabola, a = -10, x = 30") << -10 << 0 << 0 << 2 << 30 << 150.0;
    // 100 * 100 * 100 / 8000 = 125; unlike the parabola, the cubic changes sign with x.
    QTest::newRow("cubic, x = 100") << 1 << 0 << 0 << 3 << 100 << -125.0;
    QTest::newRow("cubic, x = -100") << 1 << 0 << 0 << 3 << -100 << 125.0;
    QTest::newRow("cubic, a = 10, x = -40") << 10 << 0 << 0 << 3 << -40 << 80.0;
    QTest::newRow("b = 1 rises to the right") << 0 << 1 << 0 << 2 << 150 << -150.0;
    QTest::newRow("b = 1 left of the centre") << 0 << 1 << 0 << 3 << -150 << 150.0;
    QTest::newRow("b = -5") << 0 << -5 << 0 << 2 << 10 << 50.0;
    QTest::newRow("c = 1 lifts by 40") << 0 << 0 << 1 << 2 << 77 << -40.0;
    QTest::newRow("c = -5 lowers by 200") << 0 << 0 << -5 << 3 << -77 << 200.0;
    // The sums are written out as the shares of a, b and c: 2 * 900 / 60 = 30 upwards, 3 * 30 = 90
    // downwards and 40 upwards, together 20 below the centre.
    QTest::newRow("all three, parabola") << 2 << -3 << 1 << 2 << 30 << -30.0 + 90.0 - 40.0;
    QTest::newRow("all three, cubic") << -4 << 2 << -2 << 3 << -20 << -4.0 + 40.0 + 80.0;
    QTest::newRow("exponent 0, whatever the rest") << 9 << 5 << -5 << 0 << 123 << 0.0;
    // Zero to a negative power is infinite, and multiplied by the factor 0 it would not be a
    // number; the result must still be 0.
    QTest::newRow("negative exponent at x = 0") << 9 << 5 << -5 << -1 << 0 << 0.0;
    QTest::newRow("smallest exponent at x = 0") << 9 << 5 << -5 << Min << 0 << 0.0;
    QTest::newRow("beyond the slider range") << 50 << 0 << 0 << 2 << 6 << -30.0;
}

void ParabelKurveTest::rowOffsets()
{
    QFETCH(int, nA);
    QFETCH(int, nB);
    QFETCH(int, nC);
    QFETCH(int, nZ);
    QFETCH(int, x);
    QFETCH(double, y);

    QCOMPARE(ParabelKurve(nA, nB, nC, nZ).y(x), y);
}

// Whatever the arguments, every column gives a finite number, which the canvas saturates and clips.
void ParabelKurveTest::valuesAtTheEndsOfTheRangeStayFinite_data()
{
    QTest::addColumn<int>("nA");
    QTest::addColumn<int>("nB");
    QTest::addColumn<int>("nC");
    QTest::addColumn<int>("nZ");

    QTest::newRow("largest, parabola") << Max << Max << Max << 2;
    // Even the cube of the largest int times its factor stays near 3e33, well inside the range of
    // a double.
    QTest::newRow("largest, cubic") << Max << Max << Max << 3;
    QTest::newRow("smallest, parabola") << Min << Min << Min << 2;
    QTest::newRow("smallest, cubic") << Min << Min << Min << 3;
    QTest::newRow("mixed, cubic") << Min << Max << Min << 3;
    // A power such as 200 to this exponent overflows to infinity, so a factor of 0 alone would not
    // keep the result finite.
    QTest::newRow("largest exponent") << Max << Max << Max << Max;
    QTest::newRow("smallest exponent") << Min << Min << Min << Min;
}

void ParabelKurveTest::valuesAtTheEndsOfTheRangeStayFinite()
{
    QFETCH(int, nA);
    QFETCH(int, nB);
    QFETCH(int, nC);
    QFETCH(int, nZ);

    const ParabelKurve curve(nA, nB, nC, nZ);
    // Both ends of the int range are included because squaring or negating x as an int would
    // overflow there; -200 and 200 are the edges of a canvas 400 wide.
    for (int x : { Min, -100000, -200, -1, 0, 1, 200, 100000, Max })
        QVERIFY2(std::isfinite(curve.y(x)), qPrintable(QStringLiteral("x = %1").arg(x)));
}

void ParabelKurveTest::columnsSpanTheWholeWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    // The columns run from minus half the width to plus half the width, with x = 0 on the axis.
    QTest::newRow("the window's canvas") << 400 << -200 << 200;
    QTest::newRow("wide") << 1000 << -500 << 500;
    QTest::newRow("narrowest") << 10 << -5 << 5;
}

void ParabelKurveTest::columnsSpanTheWholeWidth()
{
    QFETCH(int, width);
    QFETCH(int, first);
    QFETCH(int, last);

    QCOMPARE(ParabelKurve::xStart(width), first);
    QCOMPARE(ParabelKurve::xEnd(width), last);
    // Both ends count, so a width of 400 gives 401 values of x, one more than there are pixel
    // columns.
    QCOMPARE(last - first + 1, width + 1);
}

// The curve is plain arithmetic, so no application object is created.
QTEST_APPLESS_MAIN(ParabelKurveTest)
#include "tst_parabelkurve.moc"
