// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContextMenu.h"
#include "SleepRecorder.h"
#include "SurfacePixels.h"

#include <app/AppShell.h>
#include <canvas/DrawingHalt.h>
#include <canvas/ccOszillograph.h>
#include <tools/registry/ToolRegistry.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

using namespace SurfacePixels;

namespace {

// What the tests look at: the canvas's pixels during the drawing's pauses and at its end, and the
// colours the tool draws its curves in (the registry's, its main curve's first).
struct Drawn {
    QList<QImage> atPauses;
    QImage atEnd;
    QList<QColor> colours;

    QColor curve() const { return colours.value(0); }
};

using Check = std::function<void(const Drawn &)>;

QPointF polar(QPointF centre, double radius, double degrees)
{
    const double t = degrees / 180 * std::numbers::pi;
    return centre + QPointF(radius * std::cos(t), radius * std::sin(t));
}

// Curve pixels near every point of `on` and near none of `off`.
void expectCurve(
    const QImage &image, const QColor &colour, const QList<QPointF> &on, const QList<QPointF> &off)
{
    for (QPointF p : on)
        QVERIFY2(colourNear(image, p, colour),
            qPrintable(QStringLiteral("curve expected at (%1, %2)").arg(p.x()).arg(p.y())));
    for (QPointF p : off)
        QVERIFY2(!colourNear(image, p, colour, 1),
            qPrintable(QStringLiteral("no curve expected at (%1, %2)").arg(p.x()).arg(p.y())));
}

// Groups of pixels along one coordinate, apart by more than a few pixels.
int groups(QList<int> coordinates)
{
    std::sort(coordinates.begin(), coordinates.end());
    int count = 0;
    for (int i = 0; i < coordinates.size(); ++i) {
        if (i == 0 || coordinates.at(i) - coordinates.at(i - 1) > 8)
            ++count;
    }
    return count;
}

// A Lissajous figure of fx : fy touches the right side of its rectangle fx times and its top fy times.
void expectTouches(const QImage &figure, const QColor &colour, int fx, int fy)
{
    const QList<QPoint> curve = pixelsOf(figure, colour);
    QVERIFY(!curve.isEmpty());
    int top = figure.height();
    int right = 0;
    for (QPoint p : curve) {
        top = std::min(top, p.y());
        right = std::max(right, p.x());
    }
    QList<int> alongTop;
    QList<int> alongRight;
    for (QPoint p : curve) {
        if (p.y() <= top + 2)
            alongTop.append(p.x());
        if (p.x() >= right - 2)
            alongRight.append(p.y());
    }
    QCOMPARE(groups(alongRight), fx);
    QCOMPARE(groups(alongTop), fy);
}

// The column in which a wave of this colour has its highest point in its first period.
double peakColumn(const QImage &image, const QColor &colour)
{
    int top = image.height();
    QList<int> columns;
    for (QPoint p : pixelsOf(image, colour)) {
        if (p.x() > 360)
            continue;
        if (p.y() < top) {
            top = p.y();
            columns.clear();
        }
        if (p.y() == top)
            columns.append(p.x());
    }
    double sum = 0;
    for (int c : columns)
        sum += c;
    return columns.isEmpty() ? -1 : sum / static_cast<double>(columns.size());
}

} // namespace

Q_DECLARE_METATYPE(Check)

// Each example of each tool, chosen from the canvas's context menu as the user chooses it, fills the
// window's fields and draws the named curve; its defining property is checked on the pixels.
class ExamplesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void examplesDrawTheirCurves_data();
    void examplesDrawTheirCurves();
    void noExamplesWhileADrawingRuns();

private:
    ccOszillograph *openTool(const QString &command);
    bool chooseExample(ccOszillograph *canvas, const QString &title);

    QPointer<AppShell> shell;
};

void ExamplesTest::init()
{
    shell = gui::Window::create<AppShell>();
    shell->resize(1200, 900);
    shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
}

void ExamplesTest::cleanup()
{
    delete shell.data();
}

ccOszillograph *ExamplesTest::openTool(const QString &command)
{
    shell->runCommand(command);
    QCoreApplication::processEvents();
    return shell->ownedWindows().last()->client()->findChild<ccOszillograph *>();
}

// Opens the context menu as a right click does and chooses "Beispiele" → title once it is up;
// answers whether the entry was there and could be chosen.
bool ExamplesTest::chooseExample(ccOszillograph *canvas, const QString &title)
{
    return ContextMenu::use(canvas, { QStringLiteral("Beispiele"), title }, QPoint(20, 20)).chosen;
}

void ExamplesTest::examplesDrawTheirCurves_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Check>("check");

    // Cycloid canvas 600 × 400, centre (300, 200).
    const QPointF c(300, 200);
    QTest::newRow("Kardioide") << "Cycloide"
                               << "Kardioide" << Check([c](const Drawn &d) {
                                      // One cusp on the fixed circle (R = 60); elsewhere the curve stays
                                      // outside it, 3R away opposite.
                                      expectCurve(d.atEnd, d.curve(), { polar(c, 60, 0), polar(c, 180, 180) },
                                          { polar(c, 60, 90), polar(c, 60, 180), polar(c, 60, 270) });
                                  });
    QTest::newRow("Nephroide") << "Cycloide"
                               << "Nephroide" << Check([c](const Drawn &d) {
                                      // Two cusps on the fixed circle (R = 80), the farthest points 2R away
                                      // between them.
                                      expectCurve(d.atEnd, d.curve(),
                                          { polar(c, 80, 0), polar(c, 80, 180), polar(c, 160, 90),
                                              polar(c, 160, 270) },
                                          { polar(c, 80, 90), polar(c, 80, 270) });
                                  });
    QTest::newRow("Astroide") << "Cycloide"
                              << "Astroide" << Check([c](const Drawn &d) {
                                     // Four cusps on the fixed circle (R = 160), half the radius away on the
                                     // diagonals.
                                     expectCurve(d.atEnd, d.curve(),
                                         { polar(c, 160, 0), polar(c, 160, 90), polar(c, 160, 180),
                                             polar(c, 160, 270), polar(c, 80, 45), polar(c, 80, 135),
                                             polar(c, 80, 225), polar(c, 80, 315) },
                                         { polar(c, 160, 45), polar(c, 160, 135), polar(c, 120, 45),
                                             polar(c, 40, 45) });
                                 });
    QTest::newRow("Deltoide") << "Cycloide"
                              << "Deltoide" << Check([c](const Drawn &d) {
                                     // Three cusps on the fixed circle (R = 150), the first at the top; R/3
                                     // away between them.
                                     expectCurve(d.atEnd, d.curve(),
                                         { polar(c, 150, -90), polar(c, 150, 30), polar(c, 150, 150),
                                             polar(c, 50, 90), polar(c, 50, -30), polar(c, 50, 210) },
                                         { polar(c, 150, 90), polar(c, 100, 90) });
                                 });
    const auto rows = [](const Drawn &d) {
        QList<int> ys;
        for (QPoint p : pixelsOf(d.atEnd, d.curve()))
            ys.append(p.y());
        std::sort(ys.begin(), ys.end());
        return ys;
    };
    QTest::newRow("verlängerte Zykloide")
        << "Cycloide"
        << "Verlängerte Zykloide" << Check([rows](const Drawn &d) {
               // The pen outside the rim (r = 30, d = 60) loops below the line it rolls on: 30 below, 90
               // above.
               const QList<int> ys = rows(d);
               QVERIFY(!ys.isEmpty());
               QVERIFY2(std::abs(ys.first() - 110) <= 2, qPrintable(QString::number(ys.first())));
               QVERIFY2(std::abs(ys.last() - 230) <= 2, qPrintable(QString::number(ys.last())));
           });
    QTest::newRow("verkürzte Zykloide")
        << "Cycloide"
        << "Verkürzte Zykloide" << Check([rows](const Drawn &d) {
               // The pen inside the rim (r = 30, d = 15) never reaches the line: 15 to 45 above it.
               const QList<int> ys = rows(d);
               QVERIFY(!ys.isEmpty());
               QVERIFY2(std::abs(ys.first() - 155) <= 2, qPrintable(QString::number(ys.first())));
               QVERIFY2(std::abs(ys.last() - 185) <= 2, qPrintable(QString::number(ys.last())));
           });

    // Parabola canvas 400 × 400, centre (200, 200); up is a smaller row.
    QTest::newRow("Normalparabel") << "Parabel"
                                   << "Normalparabel" << Check([](const Drawn &d) {
                                          // The vertex on the centre cross, y = x²/60 on both sides.
                                          expectCurve(d.atEnd, d.curve(),
                                              { { 200, 200 }, { 260, 140 }, { 140, 140 }, { 290, 65 },
                                                  { 110, 65 } },
                                              { { 200, 190 }, { 200, 210 } });
                                      });
    QTest::newRow("verschobene Parabel")
        << "Parabel"
        << "Verschobene Parabel" << Check([](const Drawn &d) {
               // The same shape with its vertex moved to (60, -100): y = x²/60 - 2x - 40.
               expectCurve(d.atEnd, d.curve(),
                   { { 260, 300 }, { 200, 240 }, { 320, 240 }, { 140, 60 }, { 380, 60 } },
                   { { 200, 200 }, { 260, 290 }, { 260, 310 } });
           });
    QTest::newRow("kubische Parabel")
        << "Parabel"
        << "Kubische Parabel" << Check([](const Drawn &d) {
               // Through the centre and point-symmetric about it: y = x³/8000.
               expectCurve(d.atEnd, d.curve(),
                   { { 200, 200 }, { 300, 75 }, { 100, 325 }, { 250, 184.4 }, { 150, 215.6 } },
                   { { 300, 325 }, { 100, 75 } });
               for (QPoint p : pixelsOf(d.atEnd, d.curve())) {
                   if (p.y() > 40 && p.y() < 360)
                       QVERIFY2(colourNear(d.atEnd, QPointF(400, 400) - p, d.curve(), 3),
                           qPrintable(QStringLiteral("(%1, %2) has no mirror").arg(p.x()).arg(p.y())));
               }
           });

    // Lissajous canvas 400 × 400, amplitudes 80 % = 160 pixels, figure centre (200, 194); phases in
    // steps of 15°, so the figure of the seventh pause has the phase 90°.
    QTest::newRow("Kreis")
        << "Lissajous"
        << "Kreis" << Check([](const Drawn &d) {
               QVERIFY(d.atPauses.size() >= 7);
               const QList<QPoint> circle = pixelsOf(d.atPauses.at(6), d.curve());
               QVERIFY(circle.size() > 500);
               expectCurve(d.atPauses.at(6), d.curve(),
                   { { 360, 194 }, { 40, 194 }, { 200, 34 }, { 200, 354 } }, { { 200, 194 } });
               for (QPoint p : circle) {
                   // The short joint from the end of the figure before, straight above the lowest point.
                   if (std::abs(p.x() - 200) <= 1 && p.y() > 340)
                       continue;
                   const double r = std::hypot(p.x() + 0.5 - 200, p.y() + 0.5 - 194);
                   QVERIFY2(std::abs(r - 160) <= 2.5,
                       qPrintable(QStringLiteral("(%1, %2) is %3 away").arg(p.x()).arg(p.y()).arg(r)));
               }
           });
    QTest::newRow("1 : 2") << "Lissajous"
                           << "1 : 2" << Check([](const Drawn &d) {
                                  expectTouches(d.atPauses.value(0), d.curve(), 1, 2);
                              });
    QTest::newRow("2 : 3") << "Lissajous"
                           << "2 : 3" << Check([](const Drawn &d) {
                                  expectTouches(d.atPauses.value(0), d.curve(), 2, 3);
                              });
    QTest::newRow("3 : 4") << "Lissajous"
                           << "3 : 4" << Check([](const Drawn &d) {
                                  expectTouches(d.atPauses.value(0), d.curve(), 3, 4);
                              });

    // Cos-phi: a column is a degree of the voltage, whose peak lies at column 90; the voltage is drawn in
    // the tool's first colour, the current in its second.
    QTest::newRow("45° induktiv") << "CosPhi"
                                  << "45° induktiv" << Check([](const Drawn &d) {
                                         QVERIFY(std::abs(peakColumn(d.atEnd, d.colours.at(0)) - 90) <= 2);
                                         const double current = peakColumn(d.atEnd, d.colours.at(1));
                                         QVERIFY2(std::abs(current - 135) <= 2,
                                             qPrintable(QString::number(current)));
                                     });
    QTest::newRow("45° kapazitiv") << "CosPhi"
                                   << "45° kapazitiv" << Check([](const Drawn &d) {
                                          QVERIFY(std::abs(peakColumn(d.atEnd, d.colours.at(0)) - 90) <= 2);
                                          const double current = peakColumn(d.atEnd, d.colours.at(1));
                                          QVERIFY2(std::abs(current - 45) <= 2,
                                              qPrintable(QString::number(current)));
                                      });
}

void ExamplesTest::examplesDrawTheirCurves()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    QFETCH(Check, check);

    ccOszillograph *canvas = openTool(command);
    Drawn drawn;
    const ToolEntry *tool = ToolRegistry::byCommand(command);
    QVERIFY(tool);
    drawn.colours = tool->curveColours;
    SleepRecorder sleeper([&](int) { drawn.atPauses.append(canvas->surface().copy()); });
    QVERIFY(chooseExample(canvas, title));
    // The drawing runs once the menu has closed, in the next event processing, and ends in it.
    QCoreApplication::processEvents();
    QVERIFY(!canvas->halting()->drawingRuns());
    QCoreApplication::processEvents();
    drawn.atEnd = canvas->surface().copy();
    check(drawn);
}

// While a drawing runs on the canvas, its examples wait: "Zeichnen" may be disabled then.
void ExamplesTest::noExamplesWhileADrawingRuns()
{
    ccOszillograph *canvas = openTool(QStringLiteral("Cycloide"));
    bool offered = true;
    int pauses = 0;
    SleepRecorder sleeper([&](int) {
        if (++pauses == 1)
            offered = chooseExample(canvas, QStringLiteral("Astroide"));
    });
    QMetaObject::invokeMethod(shell->ownedWindows().last()->client(), "PBZeichnen");
    QVERIFY(pauses > 0);
    QVERIFY(!offered);
    QVERIFY(chooseExample(canvas, QStringLiteral("Astroide")));
}

QTEST_MAIN(ExamplesTest)
#include "tst_examples.moc"
