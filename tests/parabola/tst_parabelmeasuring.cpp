// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasuringTestCase.h"
#include "SleepRecorder.h"

#include <tools/parabola/ParabelKurve.h>
#include <tools/parabola/ccParabel.h>

#include <QTest>
#include <functional>
#include <memory>

using Drawing = std::function<void(ccParabel *)>;
// Checks the height that a curve reports and the text shown for a mouse position over the canvas.
// The first test asks ParabelKurve directly; the second opens the tool, runs the data row's
// Drawing on its canvas and compares the text for one pixel. The declaration lets such a function
// travel in a test data column.
Q_DECLARE_METATYPE(Drawing)

// What the shell's status bar shows for the mouse over the parabola's canvas: the place, and the
// height of the curve drawn last above it.
class ParabelMeasuringTest : public MeasuringTestCase {
    Q_OBJECT
private slots:
    void parabolaHeight_data();
    void parabolaHeight();
    void statusBarShowsThePlace_data();
    void statusBarShowsThePlace();
};

void ParabelMeasuringTest::parabolaHeight_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("height");

    // Heights count upwards, against the row offsets of the curve: 60 * 60 / 60 = 60 above the
    // centre line.
    QTest::newRow("normal parabola") << 1 << 0 << 0 << 2 << 60 << 60.0;
    QTest::newRow("lifted by c") << 1 << 0 << 1 << 2 << -60 << 100.0;
    QTest::newRow("b = 2 rises to the right") << 0 << 2 << 0 << 2 << 10 << 20.0;
    // 90 * 90 / 60 = 135, less 3 * 90 = 270 and less 80 for c, gives -215. On the right side b
    // adds its 270 instead, which gives 325.
    QTest::newRow("a = 1, b = 3, c = -2: the vertex left of the axis") << 1 << 3 << -2 << 2 << -90 << -215.0;
    QTest::newRow("a = 1, b = 3, c = -2: right of the axis higher") << 1 << 3 << -2 << 2 << 90 << 325.0;
    QTest::newRow("cubic") << 1 << 0 << 0 << 3 << -100 << -125.0;
    QTest::newRow("no exponent: the centre line") << 5 << 5 << 5 << 4 << 100 << 0.0;
}

void ParabelMeasuringTest::parabolaHeight()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, z);
    QFETCH(int, x);
    QFETCH(double, height);
    // Adding 0.0 turns a negative zero into a plain one and leaves other values as they are.
    QCOMPARE(ParabelKurve(a, b, c, z).height(x) + 0.0, height);
}

void ParabelMeasuringTest::statusBarShowsThePlace_data()
{
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("shown");

    // Pixel (260, 150) is 60 right of the centre column 200 and 50 above the centre row 200.
    // Without a curve the text ends after the place.
    QTest::newRow("nothing drawn") << Drawing() << QPoint(260, 150) << "x = 60   y = 50";
    // The curve's height belongs to the mouse's column, not to its row: 60 at x = 60 plus 40 for
    // c, shown with a decimal comma.
    QTest::newRow("y = x²/60 + 40 drawn") << Drawing([](ccParabel *c) { c->DrawParabel(1, 0, 1, 2); })
                                          << QPoint(260, 150) << "x = 60   y = 50   Kurve: y = 100,0";
    QTest::newRow("y = x²/60 + 3x - 80 drawn") << Drawing([](ccParabel *c) { c->DrawParabel(1, 3, -2, 2); })
                                               << QPoint(110, 150) << "x = -90   y = 50   Kurve: y = -215,0";
}

void ParabelMeasuringTest::statusBarShowsThePlace()
{
    QFETCH(Drawing, drawing);
    QFETCH(QPoint, pixel);
    QFETCH(QString, shown);

    // The cast is unchecked, so the name has to be that of the tool whose canvas is a ccParabel.
    auto *canvas = static_cast<ccParabel *>(measuring->openTool(QStringLiteral("Parabel")));
    // Calling an empty std::function would throw; the row without a curve skips the drawing.
    if (drawing) {
        // Lives only for the drawing and is gone before the status bar is checked.
        SleepRecorder noSleep;
        drawing(canvas);
    }
    measuring->expectShown(canvas, pixel, shown);
}

QTEST_MAIN(ParabelMeasuringTest)
#include "tst_parabelmeasuring.moc"
