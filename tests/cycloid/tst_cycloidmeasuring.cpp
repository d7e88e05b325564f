// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasuringTestCase.h"

#include <canvas/ccOszillograph.h>

#include <QTest>
#include <memory>

// What the shell's status bar shows for the mouse over the cycloid's canvas: pixels from the centre
// cross, up positive.
class CycloidMeasuringTest : public MeasuringTestCase {
    Q_OBJECT
private slots:
    void statusBarShowsThePlace_data();
    void statusBarShowsThePlace();
};

void CycloidMeasuringTest::statusBarShowsThePlace_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("shown");
    QTest::newRow("right and down") << QPoint(337, 212) << "x = 37   y = -12";
    QTest::newRow("right and up") << QPoint(310, 190) << "x = 10   y = 10";
}

void CycloidMeasuringTest::statusBarShowsThePlace()
{
    QFETCH(QPoint, pixel);
    QFETCH(QString, shown);
    measuring->expectShown(measuring->openTool(QStringLiteral("Cycloide")), pixel, shown);
}

QTEST_MAIN(CycloidMeasuringTest)
#include "tst_cycloidmeasuring.moc"
