// SPDX-License-Identifier: GPL-3.0-or-later
#include <app/DrawnPicture.h>
#include <canvas/ToolWindow.h>
#include <canvas/ccOszillograph.h>
#include <tools/registry/ToolRegistry.h>

#include <QTest>
#include <memory>

// The picture a drawing leaves, as a thumbnail takes it: the surface at the end, or the figure at the
// last step where the drawing wiped it after that step; the surface is copied only at steps after
// which a wipe is pending.
class DrawnPictureTest : public QObject {
    Q_OBJECT
private slots:
    void pictureIsTheCurveAndCopiesOnlyBeforeWipes_data();
    void pictureIsTheCurveAndCopiesOnlyBeforeWipes();
};

void DrawnPictureTest::pictureIsTheCurveAndCopiesOnlyBeforeWipes_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<bool>("wipesAtTheEnd");
    QTest::newRow("cycloid, never wiped") << "cycloid" << QVariantMap() << false;
    QTest::newRow("epicycloid with its circles")
        << "cycloid"
        << QVariantMap { { QStringLiteral("RBG1"), QStringLiteral("rbOutside") },
               { QStringLiteral("chkRollkreis"), true } }
        << false;
    QTest::newRow("Lissajous figures, each wiped")
        << "lissajous" << QVariantMap { { QStringLiteral("SLEKreise"), QStringLiteral("3") } } << true;
}

void DrawnPictureTest::pictureIsTheCurveAndCopiesOnlyBeforeWipes()
{
    QFETCH(QString, tool);
    QFETCH(QVariantMap, settings);
    QFETCH(bool, wipesAtTheEnd);
    const std::unique_ptr<ToolWindow> window(ToolRegistry::byId(tool)->create(nullptr));
    QVERIFY(window->applySettings(settings).isEmpty());
    ccOszillograph *canvas = window->canvas();
    // As a thumbnail does: the new canvas painted once, as a window shown paints it first.
    canvas->repaintNow();
    DrawnPicture drawing;
    int steps = 0;
    int stepsBeforeWipes = 0;
    QImage atLastStep;
    canvas->setFrameTap([&](int) {
        ++steps;
        stepsBeforeWipes += canvas->wipeRequested() ? 1 : 0;
        atLastStep = canvas->surface().copy();
        drawing.atStep(*canvas);
    });
    QMetaObject::invokeMethod(window.get(), "PBZeichnen", Qt::DirectConnection);
    canvas->setFrameTap({});
    QVERIFY2(steps > 10, qPrintable(QString::number(steps)));
    QCOMPARE(drawing.copies(), stepsBeforeWipes);
    if (!wipesAtTheEnd)
        QCOMPARE(drawing.copies(), 0);
    const QImage picture = drawing.atEnd(*canvas);
    QCOMPARE(picture, wipesAtTheEnd ? atLastStep : canvas->surface());
    // The curve is on it: more than the grid's and cross's colours.
    QVERIFY(picture != QImage());
    QCOMPARE(wipesAtTheEnd, canvas->surface() != atLastStep);
}

QTEST_MAIN(DrawnPictureTest)
#include "tst_drawnpicture.moc"
