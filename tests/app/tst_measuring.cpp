// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasuringTestCase.h"

#include <canvas/CanvasPoint.h>
#include <canvas/ccOszillograph.h>
#include <tools/registry/ToolRegistry.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

// What the shell's status bar shows for the mouse over every tool's canvas, and what Ctrl+C copies.
// What each canvas reads at a place is tested with its tool.
class MeasuringTest : public MeasuringTestCase {
    Q_OBJECT
private slots:

    void pixelsFromTheCentreCross_data();
    void pixelsFromTheCentreCross();
    void statusBarShowsTheCanvasReading_data();
    void statusBarShowsTheCanvasReading();
    void ctrlCCopiesTheLine_data();
    void ctrlCCopiesTheLine();
};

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

void MeasuringTest::statusBarShowsTheCanvasReading_data()
{
    QTest::addColumn<QString>("command");
    for (const ToolEntry &tool : ToolRegistry::all())
        QTest::newRow(qPrintable(tool.id)) << tool.command;
}

// The mouse is moved over the canvas as the user moves it: the status bar shows the canvas's reading
// of that place; the line goes when the mouse leaves.
void MeasuringTest::statusBarShowsTheCanvasReading()
{
    QFETCH(QString, command);
    ccOszillograph *canvas = measuring->openTool(command);
    const QPoint pixel(150, 50);
    const QString reading = canvas->measurement(pixel);
    QVERIFY(!reading.isEmpty());
    measuring->expectShown(canvas, pixel, reading);
}

void MeasuringTest::ctrlCCopiesTheLine_data()
{
    statusBarShowsTheCanvasReading_data();
}

// With the focus on a button of the window and the mouse over the canvas. (An edit field with the
// focus keeps Ctrl+C for its own text.)
void MeasuringTest::ctrlCCopiesTheLine()
{
    QFETCH(QString, command);
    ccOszillograph *canvas = measuring->openTool(command);
    QWidget *window = canvas->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *button = measuring->shell()->ownedWindows().last()->client()->findChild<QPushButton *>();
    QVERIFY(button);
    button->setFocus();
    QGuiApplication::clipboard()->clear();
    const QPoint pixel(310, 190);
    const QString reading = canvas->measurement(pixel);
    QVERIFY(!reading.isEmpty());
    QTest::mouseMove(canvas, pixel);
    QTRY_COMPARE(canvas->shownMeasurement(), reading);
    QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), reading);
}

QTEST_MAIN(MeasuringTest)
#include "tst_measuring.moc"
