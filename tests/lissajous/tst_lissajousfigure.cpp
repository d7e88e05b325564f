// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/lissajous/LissajousFigure.h>
#include <tools/lissajous/LissajousPhase.h>

#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {
// Checks the arithmetic behind the figures without any window: where a point of the curve lies,
// how a percentage becomes an amplitude in pixels, and through which phases a run goes.
// LissajousFigure is tested for single points and amplitudes, LissajousPhase for its limit and its
// number of figures. The tables combine everyday values with the ends of the int range, where
// products no longer fit into 32 bits. In figureCount the calculated number is also compared with
// an actual walk through goesOn and next.
constexpr std::int32_t MaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MinInt = std::numeric_limits<std::int32_t>::min();

// Expected values are built from small, already reduced angles, so that they don't depend on how
// the tested code reduces huge ones.
double sinDeg(double degrees)
{
    return std::sin(degrees / 180.0 * std::numbers::pi);
}
} // namespace

// The data tables store values by their Qt meta type; this makes the optional usable in addColumn
// and QFETCH.
Q_DECLARE_METATYPE(std::optional<qint64>)

class LissajousFigureTest : public QObject {
    Q_OBJECT
private slots:
    void point_data();
    void point();
    void amplitude_data();
    void amplitude();
    void goesOn_data();
    void goesOn();
    void figureCount_data();
    void figureCount();
};

// The rows fit x = W/2 + ampX * sin(fx * u) and y = H/2 - 6 + ampY * sin(fy * (u + phase)), with
// angles in degrees. The phase moves only y, and it is multiplied by fy together with u.
void LissajousFigureTest::point_data()
{
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<int>("ampX");
    QTest::addColumn<int>("ampY");
    QTest::addColumn<int>("fx");
    QTest::addColumn<int>("fy");
    QTest::addColumn<qint64>("u");
    QTest::addColumn<qint64>("phase");
    QTest::addColumn<QPointF>("expected");

    const QSize square(400, 400);
    // The centre of the figure is (W/2, H/2 - 6); a positive sine moves the point right and down.
    QTest::newRow("centre") << square << 140 << 100 << 1 << 1 << 0LL << 0LL << QPointF(200, 194);
    QTest::newRow("u 90: right and down")
        << square << 140 << 100 << 1 << 1 << 90LL << 0LL << QPointF(340, 294);
    QTest::newRow("u 270: left and up") << square << 140 << 100 << 1 << 1 << 270LL << 0LL << QPointF(60, 94);
    QTest::newRow("first move, u 1") << square << 140 << 100 << 3 << 2 << 1LL << 0LL
                                     << QPointF(200 + 140 * sinDeg(3), 194 + 100 * sinDeg(2));
    QTest::newRow("phase 90, u 0: bottom of ellipse")
        << square << 140 << 100 << 1 << 1 << 0LL << 90LL << QPointF(200, 294);
    QTest::newRow("phase 90, u 90: right of ellipse")
        << square << 140 << 100 << 1 << 1 << 90LL << 90LL << QPointF(340, 194);
    QTest::newRow("phase 180, u 90: right and up")
        << square << 140 << 100 << 1 << 1 << 90LL << 180LL << QPointF(340, 94);
    QTest::newRow("fx 0 keeps the column")
        << square << 140 << 100 << 0 << 1 << 90LL << 0LL << QPointF(200, 294);
    // x uses sin(45), the root of 0.5, while y uses sin(2 * 45) = 1 and so reaches its full
    // amplitude of 100.
    QTest::newRow("fy 2 at u 45") << square << 140 << 100 << 1 << 2 << 45LL << 0LL
                                  << QPointF(200 + 140 * std::sqrt(0.5), 294);
    QTest::newRow("negative amplitude mirrors")
        << square << -140 << -100 << 1 << 1 << 90LL << 0LL << QPointF(60, 94);
    QTest::newRow("negative frequency mirrors")
        << square << 140 << 100 << -1 << -1 << 90LL << 0LL << QPointF(60, 94);
    // The centre is (300, 144) here, which shows that width and height are halved separately.
    QTest::newRow("wide canvas") << QSize(600, 300) << 10 << 10 << 1 << 1 << 90LL << 0LL << QPointF(310, 154);
    // Whole turns of the phase change nothing, however many there are.
    QTest::newRow("phase of 2e9 turns")
        << square << 140 << 100 << 1 << 1 << 90LL << 360LL * 2'000'000'000 + 90 << QPointF(340, 194);
    QTest::newRow("largest phase of a run") << square << 140 << 100 << 1 << 1 << 0LL << 360LL * MaxInt + 30
                                            << QPointF(200, 194 + 100 * sinDeg(30));
    // 2147483647 = 5965232 turns + 127 degrees; -2147483648 = -5965232 turns - 128 degrees.
    QTest::newRow("fx and fy at the int range") << square << 140 << 100 << MaxInt << MinInt << 1LL << 0LL
                                                << QPointF(200 + 140 * sinDeg(127), 194 + 100 * sinDeg(-128));
    // This row shows that the phase is added before the multiplication: fy leaves 127 degrees and
    // the phase leaves 2, so the angle is 127 * 2 = 254. Adding the phase afterwards would give 2.
    QTest::newRow("fy at the int range, huge phase")
        << square << 140 << 100 << 1 << MaxInt << 0LL << 360LL * MaxInt + 2
        << QPointF(200, 194 + 100 * sinDeg(254));
    // The largest reduced angles either way: 359 * 1 and -359 * 1 degrees.
    QTest::newRow("359 degrees either way") << square << 140 << 100 << 359 << -359 << 1LL << 0LL
                                            << QPointF(200 + 140 * sinDeg(359), 194 + 100 * sinDeg(-359));
    // The sum 200 + 2147483647 does not fit into an int, so the coordinates have to be added as
    // floating point numbers.
    QTest::newRow("amplitudes at the int range")
        << square << MaxInt << MinInt << 1 << 1 << 90LL << 0LL << QPointF(200.0 + MaxInt, 194.0 + MinInt);
}

void LissajousFigureTest::point()
{
    QFETCH(QSize, canvas);
    QFETCH(int, ampX);
    QFETCH(int, ampY);
    QFETCH(int, fx);
    QFETCH(int, fy);
    QFETCH(qint64, u);
    QFETCH(qint64, phase);
    QFETCH(QPointF, expected);

    const QPointF p = LissajousFigure(canvas, ampX, ampY, fx, fy).point(u, phase);
    // For ordinary coordinates the tolerance absorbs rounding in the sine. Near 2147483647
    // neighbouring doubles lie much further apart than 1e-9, so there the result must match
    // exactly. The message prints 17 digits, enough to identify a double.
    QVERIFY2(std::abs(p.x() - expected.x()) < 1e-9 && std::abs(p.y() - expected.y()) < 1e-9,
        qPrintable(QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17)));
}

// The result is percent * extent / 200, since 100 percent means half the extent. Division cuts
// toward zero: 7 * 530 / 200 = 18.55 gives 18, and -7 gives -18. Results outside the int range
// stop at its ends.
void LissajousFigureTest::amplitude_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("extent");
    QTest::addColumn<int>("expected");

    QTest::newRow("start value") << 70 << 400 << 140;
    QTest::newRow("largest offered") << 99 << 400 << 198;
    QTest::newRow("beyond the canvas") << 150 << 400 << 300;
    QTest::newRow("zero") << 0 << 400 << 0;
    QTest::newRow("fraction dropped") << 7 << 530 << 18;
    QTest::newRow("negative, toward zero") << -7 << 530 << -18;
    QTest::newRow("saturates above") << MaxInt << 400 << MaxInt;
    QTest::newRow("saturates below") << MinInt << 400 << MinInt;
    // The product of MaxInt and 200 exceeds 32 bits although the result fits, so the
    // multiplication needs a wider type and must not saturate early.
    QTest::newRow("largest that fits") << MaxInt << 200 << MaxInt;
}

void LissajousFigureTest::amplitude()
{
    QFETCH(int, percent);
    QFETCH(int, extent);
    QFETCH(int, expected);
    QCOMPARE(LissajousFigure::amplitude(percent, extent), expected);
}

// A positive step goes on while phase <= 360 * kreise, a zero or negative step while phase >= 360
// * kreise. With 2 circles and step 5, phase 720 is still included and 725 is not; with step 0 and
// one circle, phase 0 is already below 360 and nothing runs.
void LissajousFigureTest::goesOn_data()
{
    QTest::addColumn<int>("kreise");
    QTest::addColumn<int>("step");
    QTest::addColumn<qint64>("phase");
    QTest::addColumn<bool>("expected");

    QTest::newRow("positive step, start") << 2 << 5 << 0LL << true;
    QTest::newRow("positive step, last circle included") << 2 << 5 << 720LL << true;
    QTest::newRow("positive step, past the circles") << 2 << 5 << 725LL << false;
    QTest::newRow("no circles, phase 0") << 0 << 5 << 0LL << true;
    QTest::newRow("negative circles") << -1 << 5 << 0LL << false;
    QTest::newRow("step 0, one circle") << 1 << 0 << 0LL << false;
    QTest::newRow("step 0, no circles") << 0 << 0 << 0LL << true;
    QTest::newRow("negative step, one circle") << 1 << -5 << 0LL << false;
    QTest::newRow("negative step, no circles, next phase") << 0 << -5 << -5LL << false;
    QTest::newRow("negative step, down to the circles") << -1 << -5 << -360LL << true;
    QTest::newRow("negative step, below the circles") << -1 << -5 << -365LL << false;
}

void LissajousFigureTest::goesOn()
{
    QFETCH(int, kreise);
    QFETCH(int, step);
    QFETCH(qint64, phase);
    QFETCH(bool, expected);
    QCOMPARE(LissajousPhase(kreise, step).goesOn(phase), expected);
}

void LissajousFigureTest::figureCount_data()
{
    QTest::addColumn<int>("kreise");
    QTest::addColumn<int>("step");
    QTest::addColumn<std::optional<qint64>>("expected");

    // An empty optional stands for a run without an end and differs from 0, which means that not
    // even phase 0 is shown.
    const std::optional<qint64> endless;
    QTest::newRow("start values") << 2 << 5 << std::optional<qint64>(145);
    QTest::newRow("no circles") << 0 << 5 << std::optional<qint64>(1);
    // 360 / 7 is 51 whole steps, and phase 0 makes it 52. The last phase is 357, as 364 would be
    // past the circle.
    QTest::newRow("step not dividing the circle") << 1 << 7 << std::optional<qint64>(52);
    QTest::newRow("one step per circle") << 3 << 360 << std::optional<qint64>(4);
    QTest::newRow("step beyond the circles") << 1 << 1000 << std::optional<qint64>(1);
    QTest::newRow("negative circles") << -1 << 5 << std::optional<qint64>(0);
    QTest::newRow("step 0 with circles") << 1 << 0 << std::optional<qint64>(0);
    QTest::newRow("negative step with circles") << 3 << -5 << std::optional<qint64>(0);
    QTest::newRow("step 0, no circles") << 0 << 0 << endless;
    QTest::newRow("step 0, negative circles") << -2 << 0 << endless;
    QTest::newRow("negative step, no circles") << 0 << -5 << std::optional<qint64>(1);
    QTest::newRow("negative step, negative circles") << -1 << -90 << std::optional<qint64>(5);
    // The count is about 773 billion, so it needs 64 bits.
    QTest::newRow("most circles, step 1") << MaxInt << 1 << std::optional<qint64>(360LL * MaxInt + 1);
    QTest::newRow("most circles, largest step") << MaxInt << MaxInt << std::optional<qint64>(361);
    // Both numbers are negative here and cancel: 360 steps lead down to the limit, plus phase 0
    // gives 361.
    QTest::newRow("fewest circles, smallest step") << MinInt << MinInt << std::optional<qint64>(361);
    QTest::newRow("most circles, smallest step") << MaxInt << MinInt << std::optional<qint64>(0);
}

// The count is checked against the phases the run actually goes through, wherever that is few
// enough to walk.
void LissajousFigureTest::figureCount()
{
    QFETCH(int, kreise);
    QFETCH(int, step);
    QFETCH(std::optional<qint64>, expected);

    const LissajousPhase run(kreise, step);
    QCOMPARE(run.figureCount(), expected);

    constexpr qint64 walkLimit = 100'000;
    qint64 walked = 0;
    // The bound lets the counter reach walkLimit + 1 and then stops the loop, so endless and very
    // long runs finish too.
    for (qint64 phase = 0; run.goesOn(phase) && walked <= walkLimit; phase = run.next(phase))
        ++walked;
    // A short run must be walked in exactly the expected number of phases. For an endless or
    // longer one, reaching walkLimit + 1 proves only that it was still going on at that point.
    if (expected && *expected <= walkLimit)
        QCOMPARE(walked, *expected);
    else
        QCOMPARE(walked, walkLimit + 1);
}

// Only values are calculated here, so no application object is created.
QTEST_APPLESS_MAIN(LissajousFigureTest)
#include "tst_lissajousfigure.moc"
