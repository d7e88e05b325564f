// SPDX-License-Identifier: GPL-3.0-or-later
#include <gui/DialogUnits.h>
#include <gui/PixelGeometry.h>

#include <QTest>
#include <cmath>
#include <limits>

// Checks three pure calculations against fixed results: dialog units to pixels, doubles to whole
// pixels, and lines clipped to a rectangle. Qt Test runs the private slots in order and calls a
// slot ending in _data before the test of the same name, which then runs once for each row.
// Columns are fetched by name, so a name in addColumn must match its QFETCH. The last test has no
// rows: it feeds extreme coordinates to the clipping and checks only that the ends stay inside.
class GeometryTest : public QObject {
    Q_OBJECT
private slots:
    void dialogUnitsBecomePixels_data();
    void dialogUnitsBecomePixels();
    void doublesBecomeWholePixels_data();
    void doublesBecomeWholePixels();
    void linesAreClippedToTheBounds_data();
    void linesAreClippedToTheBounds();
    void clippedLineNeverLeavesTheBounds();
};

void GeometryTest::dialogUnitsBecomePixels_data()
{
    QTest::addColumn<QSize>("units");
    QTest::addColumn<QSize>("pixels");
    // Widths grow by 3/2 and heights by 13/8: 406 * 1.5 = 609, and 246 * 1.625 = 399.75, which
    // rounds to 400.
    QTest::newRow("cycloid canvas") << QSize(406, 246) << QSize(609, 400);
    QTest::newRow("parabola canvas") << QSize(267, 246) << QSize(401, 400);
    QTest::newRow("half away from zero") << QSize(1, 4) << QSize(2, 7);
    QTest::newRow("zero") << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("negative rounds away from zero") << QSize(-1, -4) << QSize(-2, -7);
}

void GeometryTest::dialogUnitsBecomePixels()
{
    QFETCH(QSize, units);
    QFETCH(QSize, pixels);
    QCOMPARE(gui::dialogUnitsToPixels(units), pixels);
    // The size must not depend on the position. Rounding the edges instead would break the row
    // with height 4: top 11 gives 17.875 -> 18, bottom 15 gives 24.375 -> 24, so 6 pixels instead
    // of 7.
    QCOMPARE(gui::dialogUnitsToPixels(QRect(QPoint(156, 11), units)).size(), pixels);
}

void GeometryTest::doublesBecomeWholePixels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pixel");
    constexpr int maxInt = std::numeric_limits<int>::max();
    constexpr int minInt = std::numeric_limits<int>::min();
    QTest::newRow("rounds down") << 2.4 << 2;
    QTest::newRow("rounds half up") << 2.5 << 3;
    QTest::newRow("rounds negative half away") << -2.5 << -3;
    QTest::newRow("largest int") << 2147483647.0 << maxInt;
    // Converting a double outside the range of int is undefined in C++, so the limit has to apply
    // before the conversion.
    QTest::newRow("beyond largest saturates") << 1e12 << maxInt;
    QTest::newRow("beyond smallest saturates") << -1e12 << minInt;
    QTest::newRow("infinity saturates") << std::numeric_limits<double>::infinity() << maxInt;
    // A NaN fails every ordered comparison, so a range check alone does not catch it.
    QTest::newRow("nan gives 0") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void GeometryTest::doublesBecomeWholePixels()
{
    QFETCH(double, value);
    QFETCH(int, pixel);
    QCOMPARE(gui::toPixel(value), pixel);
}

void GeometryTest::linesAreClippedToTheBounds_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QLineF>("clipped");
    const double big = 2147483647.0;
    QTest::newRow("inside stays as it is") << QLineF(10, 10, 50, 30) << true << QLineF(10, 10, 50, 30);
    QTest::newRow("horizontal through") << QLineF(-100, 20, 700, 20) << true << QLineF(-10, 20, 610, 20);
    QTest::newRow("int range end to end")
        << QLineF(-big - 1, 0, big, 400) << true << QLineF(-10, 199.99999911524355, 610, 200.00005685724318);
    QTest::newRow("entirely left") << QLineF(-500, 0, -400, 400) << false << QLineF();
    // Here x + y is -50 all along the line, while no point of the bounds has less than -20.
    // Neither end alone shows the miss: they lie beyond different sides.
    QTest::newRow("misses a corner") << QLineF(-100, 50, 50, -100) << false << QLineF();
    QTest::newRow("single point inside") << QLineF(5, 5, 5, 5) << true << QLineF(5, 5, 5, 5);
}

void GeometryTest::linesAreClippedToTheBounds()
{
    QFETCH(QLineF, line);
    QFETCH(bool, visible);
    QFETCH(QLineF, clipped);
    // Left, top, width and height: the bounds reach to x = 610 and y = 410.
    const QRectF bounds(-10, -10, 620, 420);
    const auto result = gui::clipLine(line, bounds);
    QCOMPARE(result.has_value(), visible);
    // An empty result has no line to compare, and reading it would be undefined.
    if (!visible)
        return;
    QVERIFY(std::abs(result->x1() - clipped.x1()) < 1e-6);
    QVERIFY(std::abs(result->y1() - clipped.y1()) < 1e-6);
    QVERIFY(std::abs(result->x2() - clipped.x2()) < 1e-6);
    QVERIFY(std::abs(result->y2() - clipped.y2()) < 1e-6);
}

// Found by fuzzing: with coordinates near the limits of a double, rounding put clipped ends far outside.
void GeometryTest::clippedLineNeverLeavesTheBounds()
{
    const QRectF bounds(-10, -10, 620, 420);
    for (const QLineF &line :
        { QLineF(1e300, -1e300, -1e300, 1e300), QLineF(-1e200, 5, 1e200, 7), QLineF(3e17, 1, -3e17, 399) }) {
        const auto clipped = gui::clipLine(line, bounds);
        QVERIFY(clipped.has_value());
        // QRectF::contains counts the edges as inside, so an end exactly at 610 passes, but
        // nothing beyond it does. Near 3e17 neighbouring doubles are already 64 apart.
        for (const QPointF p : { clipped->p1(), clipped->p2() })
            QVERIFY2(bounds.contains(p), qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
    }
}

QTEST_APPLESS_MAIN(GeometryTest)
#include "tst_geometry.moc"
