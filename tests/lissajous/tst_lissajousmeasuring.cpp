// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasuringTestCase.h"

#include <canvas/ccOszillograph.h>

#include <QTest>
#include <memory>

// What the shell's status bar shows for the mouse over the Lissajous canvas: pixels from the centre
// cross, up positive.
class LissajousMeasuringTest : public MeasuringTestCase {
    Q_OBJECT
private slots:
    void statusBarShowsThePlace_data();
    void statusBarShowsThePlace();
};

void LissajousMeasuringTest::statusBarShowsThePlace_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("shown");
    QTest::newRow("left and up") << QPoint(150, 50) << "x = -50   y = 150";
}

void LissajousMeasuringTest::statusBarShowsThePlace()
{
    QFETCH(QPoint, pixel);
    QFETCH(QString, shown);
    measuring->expectShown(measuring->openTool(QStringLiteral("Lissajous")), pixel, shown);
}

QTEST_MAIN(LissajousMeasuringTest)
#include "tst_lissajousmeasuring.moc"
