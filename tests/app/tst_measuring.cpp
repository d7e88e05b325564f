#include "SleepRecorder.h"

#include <app/AppShell.h>
#include <app/Language.h>
#include <canvas/CanvasPoint.h>
#include <canvas/ccOszillograph.h>
#include <tools/cosphi/CosPhiWaves.h>
#include <tools/cosphi/ccCosPhi.h>
#include <tools/parabola/ParabelKurve.h>
#include <tools/parabola/ccParabel.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <cmath>
#include <functional>

// What the shell's status bar shows for the mouse over each tool's canvas, and what Ctrl+C copies.
class MeasuringTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pixelsFromTheCentreCross_data();
    void pixelsFromTheCentreCross();
    void parabolaHeight_data();
    void parabolaHeight();
    void cosPhiInPanelUnits_data();
    void cosPhiInPanelUnits();

    void statusBarShowsThePlace_data();
    void statusBarShowsThePlace();
    void cosPhiAngleIsOmegaTInEnglish();
    void ctrlCCopiesTheLine();

private:
    ccOszillograph *openTool(const char *command);

    QPointer<AppShell> shell;
};

void MeasuringTest::init()
{
    shell = gui::Window::create<AppShell>();
    shell->resize(1200, 900);
    shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
}

void MeasuringTest::cleanup()
{
    delete shell.data();
}

ccOszillograph *MeasuringTest::openTool(const char *command)
{
    shell->runCommand(QLatin1String(command));
    gui::Window *window = shell->ownedWindows().last();
    auto *canvas = window->client()->findChild<ccOszillograph *>();
    canvas->setLocale(QLocale(QLocale::German));
    QCoreApplication::processEvents();
    return canvas;
}

void MeasuringTest::pixelsFromTheCentreCross_data()
{
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("read");

    QTest::newRow("on the cross") << QSize(600, 400) << QPoint(300, 200) << QPoint(0, 0);
    QTest::newRow("right and up") << QSize(600, 400) << QPoint(337, 188) << QPoint(37, 12);
    QTest::newRow("left and down") << QSize(600, 400) << QPoint(263, 212) << QPoint(-37, -12);
    QTest::newRow("top left corner") << QSize(400, 400) << QPoint(0, 0) << QPoint(-200, 200);
    QTest::newRow("bottom right pixel") << QSize(400, 400) << QPoint(399, 399) << QPoint(199, -199);
}

void MeasuringTest::pixelsFromTheCentreCross()
{
    QFETCH(QSize, canvas);
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, read);
    QCOMPARE(CanvasPoint::fromCentre(pixel, canvas), read);
}

void MeasuringTest::parabolaHeight_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("height");

    QTest::newRow("normal parabola") << 1 << 0 << 0 << 2 << 60 << 60.0;
    QTest::newRow("lifted by c") << 1 << 0 << 1 << 2 << -60 << 100.0;
    QTest::newRow("b tilts it down to the right") << 0 << 2 << 0 << 2 << 10 << -20.0;
    QTest::newRow("cubic") << 1 << 0 << 0 << 3 << -100 << -125.0;
    QTest::newRow("no exponent: the centre line") << 5 << 5 << 5 << 4 << 100 << 0.0;
}

void MeasuringTest::parabolaHeight()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, z);
    QFETCH(int, x);
    QFETCH(double, height);
    QCOMPARE(ParabelKurve(a, b, c, z).height(x) + 0.0, height);
}

void MeasuringTest::cosPhiInPanelUnits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("phase");
    QTest::addColumn<double>("ms");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("i");
    QTest::addColumn<double>("p");

    const double peak = 230 * std::sqrt(2.0);
    QTest::newRow("start") << 0 << 0 << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("voltage peak, current in phase") << 90 << 0 << 5.0 << peak << 15.0 << peak * 15;
    QTest::newRow("voltage peak, coil") << 90 << -90 << 5.0 << peak << 0.0 << 0.0;
    QTest::newRow("one period") << 360 << 0 << 20.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("effective values at 45°") << 45 << 0 << 2.5 << 230.0 << 15 / std::sqrt(2.0) << 2439.52;
}

// At 100 % amplitude: the voltage's peak is that of 230 V, the current's 15 A (the AC panel's scale);
// the period 20 ms.
void MeasuringTest::cosPhiInPanelUnits()
{
    QFETCH(int, column);
    QFETCH(int, phase);
    QFETCH(double, ms);
    QFETCH(double, u);
    QFETCH(double, i);
    QFETCH(double, p);
    const CosPhiWaves::Values v = CosPhiWaves::inPanelUnits(CosPhiWaves(phase, 100).at(column));
    QCOMPARE(CosPhiWaves::milliseconds(column), ms);
    QVERIFY2(std::abs(v.u - u) < 0.01, qPrintable(QString::number(v.u)));
    QVERIFY2(std::abs(v.i - i) < 0.001, qPrintable(QString::number(v.i)));
    QVERIFY2(std::abs(v.p - p) < 0.01, qPrintable(QString::number(v.p)));
}

using Drawing = std::function<void(ccOszillograph *)>;
Q_DECLARE_METATYPE(Drawing)

void MeasuringTest::statusBarShowsThePlace_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("shown");

    const Drawing none;
    QTest::newRow("cycloid") << "Cycloide" << none << QPoint(337, 212) << "x = 37   y = -12";
    QTest::newRow("Lissajous") << "Lissajous" << none << QPoint(150, 50) << "x = -50   y = 150";
    QTest::newRow("parabola, nothing drawn") << "Parabel" << none << QPoint(260, 150) << "x = 60   y = 50";
    QTest::newRow("parabola, y = x²/60 + 40 drawn") << "Parabel" << Drawing([](ccOszillograph *c) {
        static_cast<ccParabel *>(c)->DrawParabel(1, 0, 1, 2);
    }) << QPoint(260, 150) << "x = 60   y = 50   Kurve: y = 100,0";
    QTest::newRow("cos-phi, nothing drawn")
        << "CosPhi" << none << QPoint(90, 10) << "ωt = 90°   t = 5,00 ms   u = 325,3 V";
    const Drawing inPhase
        = [](ccOszillograph *c) { static_cast<ccCosPhi *>(c)->DrawCurve(0, 100, true, true, 0); };
    QTest::newRow("cos-phi, in phase at 45°")
        << "CosPhi" << inPhase << QPoint(45, 300)
        << "ωt = 45°   t = 2,50 ms   u = 230,0 V   i = 10,61 A   p = 2.440 W";
    QTest::newRow("cos-phi, voltage only") << "CosPhi" << Drawing([](ccOszillograph *c) {
        static_cast<ccCosPhi *>(c)->DrawCurve(-90, 100, false, false, 0);
    }) << QPoint(180, 10) << "ωt = 180°   t = 10,00 ms   u = 0,0 V";
}

// The mouse is moved over the canvas as the user moves it; the line goes when it leaves.
void MeasuringTest::statusBarShowsThePlace()
{
    QFETCH(QString, command);
    QFETCH(Drawing, drawing);
    QFETCH(QPoint, pixel);
    QFETCH(QString, shown);

    ccOszillograph *canvas = openTool(qPrintable(command));
    if (drawing) {
        SleepRecorder noSleep;
        drawing(canvas);
    }
    QTest::mouseMove(canvas, pixel);
    QTRY_COMPARE(shell->statusBar()->currentMessage(), shown);
    QCOMPARE(canvas->shownMeasurement(), shown);

    QTest::mouseMove(shell->menuBar(), QPoint(5, 5));
    QTRY_COMPARE(shell->statusBar()->currentMessage(), QString());
}

// The column's angle is the angle of the waves, ωt, in either language; φ is the phase difference
// the panel shows.
void MeasuringTest::cosPhiAngleIsOmegaTInEnglish()
{
    Language::apply(QStringLiteral("en"));
    ccOszillograph *canvas = openTool("CosPhi");
    const QString shown = canvas->measurement(QPoint(90, 10));
    Language::apply(QStringLiteral("de"));
    QCOMPARE(shown, QStringLiteral("ωt = 90°   t = 5.00 ms   u = 325.3 V"));
}

// With the focus on a button of the window and the mouse over the canvas. (An edit field with the
// focus keeps Ctrl+C for its own text.)
void MeasuringTest::ctrlCCopiesTheLine()
{
    ccOszillograph *canvas = openTool("Cycloide");
    QWidget *window = canvas->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *field = shell->ownedWindows().last()->client()->findChild<QWidget *>(QStringLiteral("PBZeichnen"));
    field->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::mouseMove(canvas, QPoint(310, 190));
    QTRY_COMPARE(canvas->shownMeasurement(), QStringLiteral("x = 10   y = 10"));
    QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x = 10   y = 10"));
}

QTEST_MAIN(MeasuringTest)
#include "tst_measuring.moc"
