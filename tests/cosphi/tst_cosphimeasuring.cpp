// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasuringTestCase.h"
#include "SleepRecorder.h"

#include <app/Language.h>
#include <tools/cosphi/CosPhiWaves.h>
#include <tools/cosphi/ccCosPhi.h>

#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

using Drawing = std::function<void(ccCosPhi *)>;
Q_DECLARE_METATYPE(Drawing)

// What the shell's status bar shows for the mouse over the cos-phi canvas: the column's angle and
// time, and the values of the waves there in the AC panel's units.
class CosPhiMeasuringTest : public MeasuringTestCase {
    Q_OBJECT
private slots:
    void cosPhiInPanelUnits_data();
    void cosPhiInPanelUnits();
    void statusBarShowsThePlace_data();
    void statusBarShowsThePlace();
    void cosPhiAngleIsOmegaTInEnglish();
};

void CosPhiMeasuringTest::cosPhiInPanelUnits_data()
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
void CosPhiMeasuringTest::cosPhiInPanelUnits()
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

void CosPhiMeasuringTest::statusBarShowsThePlace_data()
{
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("shown");

    QTest::newRow("nothing drawn") << Drawing() << QPoint(90, 10) << "ωt = 90°   t = 5,00 ms   u = 325,3 V";
    QTest::newRow("in phase at 45°") << Drawing([](ccCosPhi *c) { c->DrawCurve(0, 100, true, true, 0); })
                                     << QPoint(45, 300)
                                     << "ωt = 45°   t = 2,50 ms   u = 230,0 V   i = 10,61 A   p = 2.440 W";
    QTest::newRow("voltage only") << Drawing([](ccCosPhi *c) { c->DrawCurve(-90, 100, false, false, 0); })
                                  << QPoint(180, 10) << "ωt = 180°   t = 10,00 ms   u = 0,0 V";
    // 45° inductive at 45 %, compensated in full by 46.7 µF: the line current is P / U = 3.375 A in
    // phase with the voltage, its peak 4.77 A.
    QTest::newRow("line current after compensation") << Drawing([](ccCosPhi *c) {
        c->setLineCurrent([](int phase, int amplitude) {
            return std::optional(CosPhiCompensation(CosPhiQuantities(phase, amplitude), 46.7));
        });
        c->DrawCurve(-45, 45, false, false, 0);
    }) << QPoint(90, 10) << "ωt = 90°   t = 5,00 ms   u = 325,3 V   i Netz = 4,77 A";
}

void CosPhiMeasuringTest::statusBarShowsThePlace()
{
    QFETCH(Drawing, drawing);
    QFETCH(QPoint, pixel);
    QFETCH(QString, shown);

    auto *canvas = static_cast<ccCosPhi *>(measuring->openTool(QStringLiteral("CosPhi")));
    if (drawing) {
        SleepRecorder noSleep;
        drawing(canvas);
    }
    measuring->expectShown(canvas, pixel, shown);
}

// The column's angle is the angle of the waves, ωt, in either language; φ is the phase difference
// the panel shows.
void CosPhiMeasuringTest::cosPhiAngleIsOmegaTInEnglish()
{
    Language::apply(QStringLiteral("en"));
    ccOszillograph *canvas = measuring->openTool(QStringLiteral("CosPhi"));
    const QString shown = canvas->measurement(QPoint(90, 10));
    Language::apply(QStringLiteral("de"));
    QCOMPARE(shown, QStringLiteral("ωt = 90°   t = 5.00 ms   u = 325.3 V"));
}

QTEST_MAIN(CosPhiMeasuringTest)
#include "tst_cosphimeasuring.moc"
