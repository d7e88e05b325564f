#include "MeasuringShell.h"

#include <canvas/ccOszillograph.h>

#include <QTest>
#include <memory>

// What the shell's status bar shows for the mouse over the Lissajous canvas: pixels from the centre
// cross, up positive.
class LissajousMeasuringTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void statusBarShowsThePlace_data();
    void statusBarShowsThePlace();

private:
    std::unique_ptr<MeasuringShell> measuring;
};

void LissajousMeasuringTest::init()
{
    measuring = std::make_unique<MeasuringShell>();
    QVERIFY(QTest::qWaitForWindowExposed(measuring->shell()));
}

void LissajousMeasuringTest::cleanup()
{
    measuring.reset();
}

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
