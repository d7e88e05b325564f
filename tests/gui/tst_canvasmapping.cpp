// SPDX-License-Identifier: GPL-3.0-or-later
#include <tools/CanvasMapping.h>

#include <QTest>
#include <cmath>
#include <limits>

// The one way between a curve's coordinates, the canvas's pixels and the zoomed control on the
// screen, without a widget. What the status bar reads through it is tested with the shell.
class CanvasMappingTest : public QObject {
    Q_OBJECT
private slots:
    void curveAndCanvas_data();
    void curveAndCanvas();
    void noFactorReadsTheControlAsItIs_data();
    void noFactorReadsTheControlAsItIs();
    void degreesAndRadians_data();
    void degreesAndRadians();
};

void CanvasMappingTest::curveAndCanvas_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("curve");
    QTest::addColumn<QPointF>("pixel");

    QTest::newRow("origin on the cross") << QPointF(300, 200) << 1.0 << QPointF(0, 0) << QPointF(300, 200);
    QTest::newRow("y upwards") << QPointF(300, 200) << 1.0 << QPointF(10, 20) << QPointF(310, 180);
    QTest::newRow("below and left") << QPointF(300, 200) << 1.0 << QPointF(-5, -7.5) << QPointF(295, 207.5);
    QTest::newRow("a unit of 10 pixels")
        << QPointF(300, 200) << 10.0 << QPointF(1.5, -2) << QPointF(315, 220);
    QTest::newRow("a centre of its own") << QPointF(0, 200) << 1.0 << QPointF(90, 100) << QPointF(90, 100);
}

// Drawing and reading are each other's inverse, whatever the centre and the unit.
void CanvasMappingTest::curveAndCanvas()
{
    QFETCH(QPointF, centre);
    QFETCH(double, scale);
    QFETCH(QPointF, curve);
    QFETCH(QPointF, pixel);
    const CanvasMapping mapping(QSize(600, 400), 1.0, centre, scale);
    QCOMPARE(mapping.toCanvas(curve), pixel);
    QCOMPARE(mapping.fromCanvas(pixel), curve);
}

void CanvasMappingTest::noFactorReadsTheControlAsItIs_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -2.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void CanvasMappingTest::noFactorReadsTheControlAsItIs()
{
    QFETCH(double, zoom);
    const CanvasMapping mapping(QSize(400, 400), zoom);
    QCOMPARE(mapping.zoom(), 1.0);
    QCOMPARE(mapping.canvasPixelAt(QPointF(123.5, 7)), QPoint(123, 7));
}

// The curves' angles: whole quarter turns and the odd degrees, as angle / 180 × π.
void CanvasMappingTest::degreesAndRadians_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("radians");
    QTest::newRow("none") << 0.0 << 0.0;
    QTest::newRow("half a turn") << 180.0 << 3.141592653589793;
    QTest::newRow("a quarter back") << -90.0 << -1.5707963267948966;
    QTest::newRow("plane cycloid's start") << -270.0 << -4.71238898038469;
    QTest::newRow("one degree") << 1.0 << 0.017453292519943295;
}

void CanvasMappingTest::degreesAndRadians()
{
    QFETCH(double, degrees);
    QFETCH(double, radians);
    QCOMPARE(CanvasMapping::radians(degrees), radians);
    QVERIFY(std::abs(CanvasMapping::degrees(radians) - degrees) < 1e-12);
}

QTEST_APPLESS_MAIN(CanvasMappingTest)
#include "tst_canvasmapping.moc"
