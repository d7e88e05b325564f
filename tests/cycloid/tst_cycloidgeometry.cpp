// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/cycloid/CycloidGeometry.h>

#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

// The arithmetic of the cycloid curves on a 600 x 400 canvas (centre 300, 200), checked against
// points that follow from the geometry of rolling circles rather than from the formulas.
namespace {
constexpr int W = 600;
constexpr int H = 400;
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// Takes degrees and returns radians, as std::cos and std::sin expect them: deg(180) is pi.
double deg(double degrees)
{
    return degrees / 180.0 * std::numbers::pi;
}

// The point at the given distance from the canvas centre, in the given direction (screen angle,
// y downwards).
QPointF polar(double distance, double degrees)
{
    // With y pointing down, angles grow clockwise on the screen: polar(120, 90) is (300, 320),
    // below the centre, and polar(120, 270) is (300, 80), above it.
    return { W / 2 + distance * std::cos(deg(degrees)), H / 2 + distance * std::sin(deg(degrees)) };
}

// Each coordinate may be off by 1e-9, because rounding keeps sines and cosines from being exact:
// cos(deg(90)) is about 6e-17, not 0.
bool close(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}
} // namespace

// Kinds are passed as plain numbers: 1 is the plane, 2 outside, 3 inside. A geometry is built from
// the rolling radius r, the fixed radius R, the pen distance d and the canvas size, in this order;
// r and R are both ints, so swapping them compiles without a word.
class CycloidGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void curvePoints_data();
    void curvePoints();
    void startPoints_data();
    void startPoints();
    void runsStartAtWholeTurns_data();
    void runsStartAtWholeTurns();
    void circlePoints_data();
    void circlePoints();
    void whatEachKindDraws_data();
    void whatEachKindDraws();
    void finitenessOfPoints_data();
    void finitenessOfPoints();
};

void CycloidGeometryTest::curvePoints_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("d");
    QTest::addColumn<double>("a");
    QTest::addColumn<QPointF>("expected");

    // r = 20, R = 120 throughout.
    QTest::newRow("plane: cusp on the centre line at t = 0") << 1 << 20 << 0.0 << QPointF(20, 200);
    // The rolling centre starts at (20, 180) and moves on by r times the angle in radians. After
    // half a turn it is at x = 20 + 20 pi, with the pen 20 above it at y = 160.
    QTest::newRow("plane: top after half a turn")
        << 1 << 20 << 180.0 << QPointF(20 + 20 * std::numbers::pi, 160);
    QTest::newRow("plane: next cusp after a whole turn")
        << 1 << 20 << 360.0 << QPointF(20 + 40 * std::numbers::pi, 200);
    // At -270 degrees the centre is at x = 20 - 30 pi and the pen 20 to the left of it, which
    // leaves -30 pi; the pen is level with the centre, at y = 180.
    QTest::newRow("plane: first pass, left of the canvas")
        << 1 << 20 << -270.0 << QPointF(-30 * std::numbers::pi, 180);
    QTest::newRow("plane: pen at the centre rides the centre")
        << 1 << 0 << 90.0 << QPointF(20 + 10 * std::numbers::pi, 180);
    // R / r = 6 gives six cusps on the fixed circle, one every 60 degrees. Halfway between two of
    // them the curve is farthest out, at R + 2r = 160.
    QTest::newRow("outside: cusp on the fixed circle at 0") << 2 << 20 << 0.0 << polar(120, 0);
    QTest::newRow("outside: cusp at 60") << 2 << 20 << 60.0 << polar(120, 60);
    QTest::newRow("outside: cusp at 300") << 2 << 20 << 300.0 << polar(120, 300);
    QTest::newRow("outside: farthest, 160 out at 30") << 2 << 20 << 30.0 << polar(160, 30);
    QTest::newRow("outside: farthest, 160 out at 90") << 2 << 20 << 90.0 << polar(160, 90);
    // Inside, the curve goes round the other way: the direction on the screen is 270 - a, so -60
    // gives 330 and 60 gives 210. Halfway between two cusps it comes nearest to the centre, at R -
    // 2r = 80.
    QTest::newRow("inside: first pass, 80 right of the centre") << 3 << 20 << -90.0 << QPointF(380, 200);
    QTest::newRow("inside: cusp straight above at 0") << 3 << 20 << 0.0 << polar(120, 270);
    QTest::newRow("inside: cusp at -60") << 3 << 20 << -60.0 << polar(120, 330);
    QTest::newRow("inside: cusp at 60") << 3 << 20 << 60.0 << polar(120, 210);
    QTest::newRow("inside: nearest, 80 from the centre at -30") << 3 << 20 << -30.0 << polar(80, 300);
}

void CycloidGeometryTest::curvePoints()
{
    QFETCH(int, kind);
    QFETCH(int, d);
    QFETCH(double, a);
    QFETCH(QPointF, expected);
    const QPointF point = CycloidGeometry(20, 120, d, W, H).curvePoint(kind, a);
    // Seventeen significant digits show a double without loss, so even a miss just above 1e-9 can
    // be read from the message.
    QVERIFY2(std::abs(point.x() - expected.x()) < 1e-9 && std::abs(point.y() - expected.y()) < 1e-9,
        qPrintable(QStringLiteral("(%1, %2)").arg(point.x(), 0, 'g', 17).arg(point.y(), 0, 'g', 17)));
}

void CycloidGeometryTest::startPoints_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<double>("firstAngle");

    QTest::newRow("plane") << 1 << QPointF(-40, 180) << -270.0;
    QTest::newRow("outside: where the first pass draws to") << 2 << QPointF(420, 200) << 0.0;
    QTest::newRow("inside: where the first pass draws to") << 3 << QPointF(380, 200) << -90.0;
}

void CycloidGeometryTest::startPoints()
{
    QFETCH(int, kind);
    QFETCH(QPointF, start);
    QFETCH(double, firstAngle);
    const CycloidGeometry geometry(20, 120, 20, W, H);
    QCOMPARE(geometry.curveStart(kind), start);
    QCOMPARE(CycloidGeometry::firstAngle(kind), firstAngle);
    // The plane is left out because its start is not a point of the curve: it starts at (-40,
    // 180), while the curve at -270 degrees is at x = -30 pi, about -94. Both lie left of the
    // canvas.
    if (kind != CycloidPlane)
        QVERIFY(close(geometry.curvePoint(kind, firstAngle), start));
}

void CycloidGeometryTest::runsStartAtWholeTurns_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<bool>("starts");

    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("360") << 360.0 << true;
    QTest::newRow("720") << 720.0 << true;
    QTest::newRow("-360") << -360.0 << true;
    // 360.0 is a double, so the product, 773094112920, does not overflow an int. It is far below
    // 2^53 and thus exact, which is why the row with one more can still be told from it.
    QTest::newRow("last bound of the largest run count") << 360.0 * IntMax << true;
    // The first angles on the plane and inside, -270 and -90, start no run: the part of the curve
    // before 0 is a lead-in.
    QTest::newRow("-270") << -270.0 << false;
    QTest::newRow("-90") << -90.0 << false;
    QTest::newRow("1") << 1.0 << false;
    QTest::newRow("180") << 180.0 << false;
    QTest::newRow("359") << 359.0 << false;
    QTest::newRow("one past the largest bound") << 360.0 * IntMax + 1 << false;
}

void CycloidGeometryTest::runsStartAtWholeTurns()
{
    QFETCH(double, a);
    QFETCH(bool, starts);
    // Both ends of a run count as a start. For one run outside, tst_cycloidwindow expects 361
    // segments, 0 to 360 degrees, and the display at 2.
    QCOMPARE(CycloidGeometry::startsRun(a), starts);
}

void CycloidGeometryTest::circlePoints_data()
{
    QTest::addColumn<QString>("circle");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("r");
    QTest::addColumn<double>("a");
    QTest::addColumn<QPointF>("expected");

    // R = 120 throughout.
    QTest::newRow("rolling, plane: start") << "roll" << 1 << 20 << 0.0 << QPointF(40, 180);
    // The circle's centre is (r, H/2 - r) = (20, 180), so the circle touches the centre line y =
    // 200 at 90 degrees and the left border x = 0 at 180.
    QTest::newRow("rolling, plane: touches the centre line") << "roll" << 1 << 20 << 90.0 << QPointF(20, 200);
    QTest::newRow("rolling, plane: touches the left border") << "roll" << 1 << 20 << 180.0 << QPointF(0, 180);
    QTest::newRow("rolling, plane: top") << "roll" << 1 << 20 << 270.0 << QPointF(20, 160);
    QTest::newRow("rolling, outside: start") << "roll" << 2 << 20 << 0.0 << QPointF(460, 200);
    QTest::newRow("rolling, outside: touches the fixed circle")
        << "roll" << 2 << 20 << 180.0 << QPointF(420, 200);
    // The rolling centre lies R - r = 100 right of the canvas centre inside, but R + r = 140
    // outside. Both circles touch the fixed one at (420, 200), which is their angle 0 inside and
    // 180 outside.
    QTest::newRow("rolling, inside: touches the fixed circle")
        << "roll" << 3 << 20 << 0.0 << QPointF(420, 200);
    QTest::newRow("rolling, inside: left") << "roll" << 3 << 20 << 180.0 << QPointF(380, 200);
    // Offsets are whole pixels: 3 + 3 cos 45 = 5.12 and 3 sin 45 = 2.12 become 5 and 2.
    QTest::newRow("rolling, plane: offsets rounded") << "roll" << 1 << 3 << 45.0 << QPointF(5, 199);
    // 123 + 3 cos 135 = 120.88 and 3 sin 135 = 2.12 become 121 and 2. Rounding applies to the
    // offset from the canvas centre, with the centre distance included.
    QTest::newRow("rolling, outside: offsets rounded")
        << "roll" << 2 << 3 << 135.0 << QPointF(300 + 121, 202);
    // festkreisPoint() takes no kind, so the 0 in these rows is only a filler.
    QTest::newRow("fixed: start") << "fixed" << 0 << 20 << 0.0 << QPointF(420, 200);
    QTest::newRow("fixed: bottom") << "fixed" << 0 << 20 << 90.0 << QPointF(300, 320);
    QTest::newRow("fixed: top") << "fixed" << 0 << 20 << 270.0 << QPointF(300, 80);
}

void CycloidGeometryTest::circlePoints()
{
    QFETCH(QString, circle);
    QFETCH(int, kind);
    QFETCH(int, r);
    QFETCH(double, a);
    QFETCH(QPointF, expected);
    const CycloidGeometry geometry(r, 120, 0, W, H);
    const QPointF point = circle == "roll" ? geometry.rollkreisPoint(kind, a) : geometry.festkreisPoint(a);
    QVERIFY2(close(point, expected), qPrintable(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y())));
    // The rows at angle 0 also check the start functions, so that a circle's first line begins on
    // the circle and not somewhere beside it.
    if (a == 0.0) {
        const QPointF start = circle == "roll" ? geometry.rollkreisStart(kind) : geometry.festkreisStart();
        QVERIFY(close(start, expected));
    }
}

void CycloidGeometryTest::whatEachKindDraws_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("curve");
    QTest::addColumn<bool>("rolling");
    QTest::addColumn<bool>("fixed");

    QTest::newRow("none: the fixed circle only") << 0 << false << false << true;
    QTest::newRow("plane: no fixed circle") << 1 << true << true << false;
    QTest::newRow("outside") << 2 << true << true << true;
    QTest::newRow("inside") << 3 << true << true << true;
    // A number outside 1 to 3 acts like 0: no curve and no rolling circle, but a fixed one, since
    // the plane is the one kind here without it.
    QTest::newRow("unknown kind 4") << 4 << false << false << true;
    QTest::newRow("unknown kind -1") << -1 << false << false << true;
}

void CycloidGeometryTest::whatEachKindDraws()
{
    QFETCH(int, kind);
    QFETCH(bool, curve);
    QFETCH(bool, rolling);
    QFETCH(bool, fixed);
    QCOMPARE(CycloidGeometry::hasCurve(kind), curve);
    QCOMPARE(CycloidGeometry::hasRollkreis(kind), rolling);
    QCOMPARE(CycloidGeometry::hasFestkreis(kind), fixed);
}

void CycloidGeometryTest::finitenessOfPoints_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("R");
    QTest::addColumn<int>("d");
    QTest::addColumn<bool>("finite");

    // Dividing by zero in floating point does not trap but gives infinity or NaN, which then
    // spreads to the point. Whoever draws the curve has to expect such points.
    QTest::newRow("r = 0 outside: no ratio, no points") << 2 << 0 << 120 << 20 << false;
    QTest::newRow("r = 0 outside, R = 0") << 2 << 0 << 0 << 0 << false;
    QTest::newRow("r = 0 inside") << 3 << 0 << 120 << 20 << false;
    QTest::newRow("r = 0 plane: a pen circling the line") << 1 << 0 << 120 << 20 << true;
    QTest::newRow("largest values, plane") << 1 << IntMax << IntMax << IntMax << true;
    // R + r is 4294967294 here, more than an int holds, so the radii must be combined as doubles.
    QTest::newRow("largest values, outside") << 2 << IntMax << IntMax << IntMax << true;
    QTest::newRow("largest values, inside") << 3 << IntMax << IntMax << IntMax << true;
    QTest::newRow("smallest values, plane") << 1 << IntMin << IntMin << IntMin << true;
    QTest::newRow("smallest values, outside") << 2 << IntMin << IntMin << IntMin << true;
    QTest::newRow("smallest values, inside") << 3 << IntMin << IntMin << IntMin << true;
    QTest::newRow("mixed ends, outside") << 2 << IntMin << IntMax << IntMin << true;
    // The widest difference: R - r is -4294967295, again outside the range of int.
    QTest::newRow("mixed ends, inside") << 3 << IntMax << IntMin << IntMax << true;
}

void CycloidGeometryTest::finitenessOfPoints()
{
    QFETCH(int, kind);
    QFETCH(int, r);
    QFETCH(int, R);
    QFETCH(int, d);
    QFETCH(bool, finite);
    const CycloidGeometry geometry(r, R, d, W, H);
    const QPointF start = geometry.curveStart(kind);
    // The start point must be finite in every row, even for r = 0, where the curve's own points
    // are not.
    QVERIFY(std::isfinite(start.x()) && std::isfinite(start.y()));
    // The angles run from the kind's first one to the last bound of the largest run count, so the
    // extreme radii also meet the extreme angle.
    for (double a : { CycloidGeometry::firstAngle(kind), 0.0, 1.0, 45.0, 360.0, 360.0 * IntMax }) {
        const QPointF point = geometry.curvePoint(kind, a);
        // In the rows that expect false, one coordinate that is not finite is enough.
        QCOMPARE(std::isfinite(point.x()) && std::isfinite(point.y()), finite);
    }
    // The circles have no ratio to divide by.
    for (double a : { 0.0, 90.0, 360.0 }) {
        const QPointF rolling = geometry.rollkreisPoint(kind, a);
        const QPointF fixed = geometry.festkreisPoint(a);
        QVERIFY(std::isfinite(rolling.x()) && std::isfinite(rolling.y()));
        QVERIFY(std::isfinite(fixed.x()) && std::isfinite(fixed.y()));
    }
}

// No application object is created: the tests use arithmetic and QPointF only, without widgets or
// an event loop.
QTEST_APPLESS_MAIN(CycloidGeometryTest)
#include "tst_cycloidgeometry.moc"
