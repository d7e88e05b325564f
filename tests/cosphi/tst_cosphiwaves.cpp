// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/cosphi/CosPhiSettings.h>
#include <tools/cosphi/CosPhiWaves.h>

#include <QTest>

// The arithmetic of the cos-phi tool without any window: the three waves of a run, their rows on a
// canvas, the pacing of a run, and how the window's sliders become the numbers of a run.
class CosPhiWavesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot once for each row of the slot with the same name plus _data, so the two
    // names must stay paired. pacing() has no such partner and runs once.
    void values_data();
    void values();
    void rows_data();
    void rows();
    void pacing();
    void pause_data();
    void pause();

    void phaseDegrees_data();
    void phaseDegrees();
    void currentAmplitude_data();
    void currentAmplitude();
    void phaseText_data();
    void phaseText();
};

namespace {
// An absolute bound, because several expected values are 0 and the sine of a multiple of 180
// degrees is not exactly 0 in floating point; a relative comparison would fail there.
constexpr double Tolerance = 1e-9;
}

// The rows fit u = 120 sin(x) and i = 120 * amplitude / 100 * sin(x + phase), with x and phase in
// degrees, and p = u * i / 50. For x = 90, phase 0 and amplitude 45 that gives u = 120, i = 54 and
// p = 6480 / 50 = 129.6.
void CosPhiWavesTest::values_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("amplitude");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("i");
    QTest::addColumn<double>("p");

    // Values are streamed in the order of the columns and must have the column's exact type, hence
    // 0.0 and not 0 for the doubles.
    QTest::newRow("peak, in phase") << 90 << 0 << 45 << 120.0 << 54.0 << 129.6;
    QTest::newRow("largest current") << 90 << 0 << 70 << 120.0 << 84.0 << 201.6;
    QTest::newRow("second period") << 450 << 0 << 70 << 120.0 << 84.0 << 201.6;
    QTest::newRow("smallest current, negative half") << 270 << 0 << 20 << -120.0 << -24.0 << 57.6;
    QTest::newRow("zero crossing") << 180 << 0 << 45 << 0.0 << 0.0 << 0.0;
    QTest::newRow("current leads a quarter") << 0 << 90 << 45 << 0.0 << 54.0 << 0.0;
    QTest::newRow("current lags a quarter") << 0 << -90 << 45 << 0.0 << -54.0 << 0.0;
    // With a quarter period between u and i the power changes sign every 90 columns: at 45 both
    // are positive, at 135 the current is already negative, so the same amount appears as +72 and
    // -72.
    QTest::newRow("reactive power above") << 45 << 90 << 50 << 84.85281374238569 << 42.42640687119285 << 72.0;
    QTest::newRow("reactive power below")
        << 135 << 90 << 50 << 84.85281374238569 << -42.42640687119285 << -72.0;
    QTest::newRow("last column") << 650 << 0 << 45 << -112.76311449430904 << -50.743401522439065
                                 << 114.43967991410983;
}

void CosPhiWavesTest::values()
{
    QFETCH(int, x);
    QFETCH(int, phase);
    QFETCH(int, amplitude);
    QFETCH(double, u);
    QFETCH(double, i);
    QFETCH(double, p);

    const CosPhiWaves::Values v = CosPhiWaves(phase, amplitude).at(x);
    // Seventeen significant digits identify a double uniquely, so a failure message shows even a
    // deviation in the last digits.
    QVERIFY2(qAbs(v.u - u) < Tolerance, qPrintable(QString::number(v.u, 'g', 17)));
    QVERIFY2(qAbs(v.i - i) < Tolerance, qPrintable(QString::number(v.i, 'g', 17)));
    QVERIFY2(qAbs(v.p - p) < Tolerance, qPrintable(QString::number(v.p, 'g', 17)));
}

void CosPhiWavesTest::rows_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("amplitude");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("yU");
    QTest::addColumn<double>("yI");
    QTest::addColumn<double>("yP");

    // Positive values lie above the baseline, half the canvas's height down.
    QTest::newRow("start on the baseline") << 0 << 0 << 45 << 400 << 200.0 << 200.0 << 200.0;
    // The row is height / 2 minus the value, without clamping: 200 - 201.6 = -1.6 lies just
    // outside the canvas and is expected as such.
    QTest::newRow("power above the top edge") << 90 << 0 << 70 << 400 << 80.0 << 116.0 << -1.6;
    // The height moves only the baseline and does not scale the waves: 500 / 2 - 54 = 196.
    QTest::newRow("current at its peak at once") << 0 << 90 << 45 << 500 << 250.0 << 196.0 << 250.0;
    QTest::newRow("negative half") << 270 << 0 << 45 << 400 << 320.0 << 254.0 << 70.4;
}

void CosPhiWavesTest::rows()
{
    QFETCH(int, x);
    QFETCH(int, phase);
    QFETCH(int, amplitude);
    QFETCH(int, height);
    QFETCH(double, yU);
    QFETCH(double, yI);
    QFETCH(double, yP);

    const CosPhiWaves::Values r = CosPhiWaves(phase, amplitude).rowsAt(x, height);
    QVERIFY2(qAbs(r.u - yU) < Tolerance, qPrintable(QString::number(r.u, 'g', 17)));
    QVERIFY2(qAbs(r.i - yI) < Tolerance, qPrintable(QString::number(r.i, 'g', 17)));
    QVERIFY2(qAbs(r.p - yP) < Tolerance, qPrintable(QString::number(r.p, 'g', 17)));
}

// 651 columns whatever the canvas, a pause after the first and after every tenth: 66 in all.
void CosPhiWavesTest::pacing()
{
    QList<int> pausing;
    int columns = 0;
    for (int x = 0; x <= CosPhiWaves::LastColumn; ++x) {
        ++columns;
        if (CosPhiWaves::pausesAfter(x))
            pausing.append(x);
    }
    // Column 0 is itself a multiple of ten, so one step of 10 covers both the first pause and the
    // later ones, up to and including the last column. The literal 650 is independent of
    // LastColumn, so a changed constant makes the test fail.
    QList<int> expected;
    for (int x = 0; x <= 650; x += 10)
        expected.append(x);
    QCOMPARE(columns, 651);
    QCOMPARE(pausing, expected);
    QCOMPARE(pausing.size(), 66);
}

// The pause is the negated speed: values nearer to 0 mean a shorter wait, and 0 means none.
void CosPhiWavesTest::pause_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("slowest") << -40 << 40;
    QTest::newRow("start value") << -20 << 20;
    QTest::newRow("fastest") << 0 << 0;
}

void CosPhiWavesTest::pause()
{
    QFETCH(int, speed);
    QFETCH(int, milliseconds);
    QCOMPARE(CosPhiWaves::pause(speed), milliseconds);
}

// Degrees are position * 0.9, rounded to the nearest integer with halves away from zero. The rows
// at 5 and -5 pin this down: rounding halves to even would turn 4.5 into 4, and rounding halves
// upwards would turn -4.5 into -4.
void CosPhiWavesTest::phaseDegrees_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("degrees");
    QTest::newRow("middle") << 0 << 0;
    QTest::newRow("capacitor") << 100 << 90;
    QTest::newRow("coil") << -100 << -90;
    QTest::newRow("31.5 rounds up") << 35 << 32;
    QTest::newRow("-31.5 rounds down") << -35 << -32;
    QTest::newRow("4.5 rounds up") << 5 << 5;
    QTest::newRow("-4.5 rounds down") << -5 << -5;
    QTest::newRow("0.9") << 1 << 1;
    QTest::newRow("9.9") << 11 << 10;
    QTest::newRow("44.1") << 49 << 44;
    QTest::newRow("45") << 50 << 45;
}

void CosPhiWavesTest::phaseDegrees()
{
    QFETCH(int, position);
    QFETCH(int, degrees);
    QCOMPARE(CosPhiSettings::phaseDegrees(position), degrees);
}

// The scale runs backwards: percent is 120 - position, so the lowest position, 50, gives the
// largest current, 70.
void CosPhiWavesTest::currentAmplitude_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("percent");
    QTest::newRow("niedrig") << 50 << 70;
    QTest::newRow("start value") << 75 << 45;
    QTest::newRow("hoch") << 100 << 20;
}

void CosPhiWavesTest::currentAmplitude()
{
    QFETCH(int, position);
    QFETCH(int, percent);
    QCOMPARE(CosPhiSettings::currentAmplitude(position), percent);
}

// The text is position / 100 with a point and always two decimals. Positions from -99 to -1 are
// the delicate ones: an integer division yields 0 there and loses the sign, which "-0.05" and
// "-0.99" would reveal.
void CosPhiWavesTest::phaseText_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0.00";
    QTest::newRow("35") << 35 << "0.35";
    QTest::newRow("-5") << -5 << "-0.05";
    QTest::newRow("50") << 50 << "0.50";
    QTest::newRow("-100") << -100 << "-1.00";
    QTest::newRow("100") << 100 << "1.00";
    QTest::newRow("1") << 1 << "0.01";
    QTest::newRow("-1") << -1 << "-0.01";
    QTest::newRow("-99") << -99 << "-0.99";
    QTest::newRow("10") << 10 << "0.10";
    QTest::newRow("29") << 29 << "0.29";
}

void CosPhiWavesTest::phaseText()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QCOMPARE(CosPhiSettings::phaseText(position), text);
}

// Creates no application object, which suffices as the tests only compute numbers and strings. The
// moc include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(CosPhiWavesTest)
#include "tst_cosphiwaves.moc"
