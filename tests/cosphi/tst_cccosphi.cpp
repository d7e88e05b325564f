// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurvePixels.h"
#include "SleepRecorder.h"

#include <tools/cosphi/CosPhiWaves.h>
#include <tools/cosphi/ccCosPhi.h>

#include <gui/DataWindow.h>

#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace CurvePixels;

namespace {

// A window with two cos-phi canvases: a tall one (700 x 500), on which the largest power fits, and
// one of the cos-phi window's own size (600 x 400).
class CanvasHost : public gui::DataWindow {
    Q_OBJECT
public:
    CanvasHost()
        : gui::DataWindow(nullptr)
        , tall(new ccCosPhi(this))
        , usual(new ccCosPhi(this))
    {
        resize(705, 910);
        tall->setGeometry(0, 0, 700, 500);
        usual->setGeometry(0, 504, 600, 400);
        fitToForm();
    }
    ccCosPhi *tall;
    ccCosPhi *usual;
};

// Counts the rounds of event processing: a queued call that queues itself again each time it runs,
// once per round. Deleting the counter drops the call still waiting.
class DispatchCounter : public QObject {
public:
    DispatchCounter() { queue(); }
    int rounds = 0;

private:
    void queue()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                ++rounds;
                queue();
            },
            Qt::QueuedConnection);
    }
};

struct Run {
    int phase = 0;
    int amplitude = 45;
    bool strom = true;
    bool leistung = true;
    int speed = -20;
};

QList<int> draw(ccCosPhi *canvas, const Run &run)
{
    SleepRecorder sleeps;
    canvas->lWeiter(true);
    canvas->DrawCurve(run.phase, run.amplitude, run.strom, run.leistung, run.speed);
    return sleeps.pauses();
}

// Whether every pixel of the colour in each of the columns lies on the given side of the baseline,
// and the colour is there at all.
bool onOneSide(const QImage &image, QRgb colour, int first, int last, int baseline, bool above)
{
    for (int x = first; x <= last; ++x) {
        const QList<int> found = rows(image, colour, x);
        if (found.isEmpty())
            return false;
        for (int y : found) {
            if (above ? y >= baseline : y <= baseline)
                return false;
        }
    }
    return true;
}

bool nearPeak(int x, int slack)
{
    return (x + 90 + slack) % 180 <= 2 * slack;
}

} // namespace

class CosPhiCanvasTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void inPhaseCurrentCrossesWithTheVoltageAndPowerStaysAbove();
    void currentStartsAtItsPhase_data();
    void currentStartsAtItsPhase();
    void quarterPhasePowerSwingsEquallyAboveAndBelow_data();
    void quarterPhasePowerSwingsEquallyAboveAndBelow();
    void largestCurrentPowerPeaksAtNinetyDegrees();
    void onlyTheTickedCurvesAreDrawn_data();
    void onlyTheTickedCurvesAreDrawn();
    void secondRunDrawsOverTheFirst();

    void runPausesAfterEveryTenthColumnAndDispatchesAfterEach_data();
    void runPausesAfterEveryTenthColumnAndDispatchesAfterEach();
    void abortEndsTheRunAfterTheColumnInHand();
    void lineCurrentIsDashedAlongItsWave_data();
    void lineCurrentIsDashedAlongItsWave();

private:
    QPointer<CanvasHost> host;
};

void CosPhiCanvasTest::init()
{
    host = gui::Window::create<CanvasHost>();
    host->Show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    QCoreApplication::processEvents(); // the first repaint: background, grid and cross
    QCOMPARE(host->tall->Size(), QSize(700, 500));
    QCOMPARE(host->usual->Size(), QSize(600, 400));
    QVERIFY(!anyCurve(host->tall->surface(), 0, 699));
}

void CosPhiCanvasTest::cleanup()
{
    delete host.data();
}

// The voltage and the current change sides of the baseline together, at 180 and 360 degrees; the
// power touches the baseline there and never goes below it.
void CosPhiCanvasTest::inPhaseCurrentCrossesWithTheVoltageAndPowerStaysAbove()
{
    ccCosPhi *canvas = host->tall;
    draw(canvas, Run { 0, 45, true, true, -20 });
    const QImage &image = canvas->surface();
    const int b = 250;

    for (QRgb colour : { Voltage, Current }) {
        QVERIFY(onOneSide(image, colour, 168, 176, b, true));
        QVERIFY(onOneSide(image, colour, 184, 192, b, false));
        QVERIFY(onOneSide(image, colour, 348, 356, b, false));
        QVERIFY(onOneSide(image, colour, 364, 372, b, true));
    }

    const Extent power = extent(image, Power);
    QVERIFY2(power.bottom <= b + 1, qPrintable(QString::number(power.bottom))); // half the pen's width
    QVERIFY(count(image.copy(177, b - 1, 7, 3), Power, 0, 6) > 0); // touching it at 180
    // 120 * 54 / 50 = 129.6 pixels above the baseline at its peaks.
    QVERIFY2(power.top >= b - 132 && power.top <= b - 129, qPrintable(QString::number(power.top)));
}

// The current's first segment runs from the baseline to its value at 0 degrees: its peak when it
// leads a quarter, its trough when it lags one, nowhere when in phase.
void CosPhiCanvasTest::currentStartsAtItsPhase_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("endRow");
    QTest::newRow("leads 90") << 90 << 250 - 54;
    QTest::newRow("lags 90") << -90 << 250 + 54;
    QTest::newRow("in phase") << 0 << 250;
}

void CosPhiCanvasTest::currentStartsAtItsPhase()
{
    QFETCH(int, phase);
    QFETCH(int, endRow);

    ccCosPhi *canvas = host->tall;
    draw(canvas, Run { phase, 45, true, false, -20 });
    const QString fault = firstSegmentFault(canvas->surface(), Current, 250, endRow);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// With the current a quarter period ahead or behind, the power swings as far below the baseline as
// above: 120 * 54 / 2 / 50 = 64.8 pixels each way.
void CosPhiCanvasTest::quarterPhasePowerSwingsEquallyAboveAndBelow_data()
{
    QTest::addColumn<int>("phase");
    QTest::newRow("capacitor") << 90;
    QTest::newRow("coil") << -90;
}

void CosPhiCanvasTest::quarterPhasePowerSwingsEquallyAboveAndBelow()
{
    QFETCH(int, phase);

    ccCosPhi *canvas = host->tall;
    draw(canvas, Run { phase, 45, true, true, -20 });
    const Extent power = extent(canvas->surface(), Power);
    const int b = 250;
    const int above = b - power.top;
    const int below = power.bottom - b;
    QVERIFY2(
        qAbs(above - below) <= 1, qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
    QVERIFY2(above >= 65 && above <= 67, qPrintable(QString::number(above)));
}

// 120 * 84 / 50 = 201.6 pixels above the baseline at 90, 270, 450 and 630 degrees: on the tall canvas
// the whole peak shows, on one 400 pixels high it is cut off by the top edge.
void CosPhiCanvasTest::largestCurrentPowerPeaksAtNinetyDegrees()
{
    const Run run { 0, 70, false, true, -20 };
    draw(host->tall, run);
    const QImage &tall = host->tall->surface();
    const Extent power = extent(tall, Power);
    const double peakRow = 250 - 201.6;
    QVERIFY2(power.top >= peakRow - 2.5 && power.top <= peakRow, qPrintable(QString::number(power.top)));
    // The power has twice the voltage's frequency: its peaks are 180 columns apart.
    const QList<int> atPeak = columns(tall, Power, power.top);
    for (int peak : { 90, 270, 450, 630 })
        QVERIFY(std::any_of(atPeak.begin(), atPeak.end(), [peak](int x) { return qAbs(x - peak) <= 4; }));
    for (int x : atPeak)
        QVERIFY2(nearPeak(x, 4), qPrintable(QString::number(x)));

    draw(host->usual, run);
    const QImage &usual = host->usual->surface();
    QCOMPARE(extent(usual, Power).top, 0);
    const QList<int> clipped = columns(usual, Power, 0);
    for (int peak : { 90, 270, 450 })
        QVERIFY(std::any_of(clipped.begin(), clipped.end(), [peak](int x) { return qAbs(x - peak) <= 8; }));
    for (int x : clipped)
        QVERIFY2(nearPeak(x, 8), qPrintable(QString::number(x)));
}

void CosPhiCanvasTest::onlyTheTickedCurvesAreDrawn_data()
{
    QTest::addColumn<bool>("strom");
    QTest::addColumn<bool>("leistung");
    QTest::newRow("voltage alone") << false << false;
    QTest::newRow("power without current") << false << true;
    QTest::newRow("current without power") << true << false;
    QTest::newRow("all three") << true << true;
}

void CosPhiCanvasTest::onlyTheTickedCurvesAreDrawn()
{
    QFETCH(bool, strom);
    QFETCH(bool, leistung);

    ccCosPhi *canvas = host->tall;
    draw(canvas, Run { 30, 45, strom, leistung, -20 });
    const QImage &image = canvas->surface();
    QVERIFY(count(image, Voltage, 0, 699) > 0);
    QCOMPARE(count(image, Current, 0, 699) > 0, strom);
    QCOMPARE(count(image, Power, 0, 699) > 0, leistung);
    // Nothing is drawn right of the last column and its pen.
    QVERIFY(!anyCurve(image, 653, 699));
    QVERIFY(anyCurve(image, 648, 651));
}

// Runs accumulate: whatever the first run drew is still covered by a curve after the second.
void CosPhiCanvasTest::secondRunDrawsOverTheFirst()
{
    ccCosPhi *canvas = host->tall;
    draw(canvas, Run { 0, 45, true, false, -20 });
    QSet<QPoint> firstCurrent;
    {
        const QImage &image = canvas->surface();
        for (int x = 0; x < image.width(); ++x) {
            for (int y : rows(image, Current, x))
                firstCurrent.insert(QPoint(x, y));
        }
    }
    QVERIFY(firstCurrent.contains(QPoint(90, 250 - 54)));

    draw(canvas, Run { 90, 70, true, true, -20 });
    QCoreApplication::processEvents();
    const QImage &image = canvas->surface();
    for (const QPoint &p : firstCurrent) {
        const QRgb pixel = image.pixel(p);
        QVERIFY2(pixel == Current || pixel == Voltage || pixel == Power,
            qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }
    QCOMPARE(image.pixel(90, 250 - 54), Current); // the first run's current peak
    QCOMPARE(image.pixel(0, 250 - 60), Current); // the second run's first current segment
}

// 651 columns on a canvas 600 wide, events handled after every one of them, a pause after the first
// and every tenth; the drawing pointer shows for the run.
void CosPhiCanvasTest::runPausesAfterEveryTenthColumnAndDispatchesAfterEach_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("start value") << -20;
    QTest::newRow("slowest") << -40;
    QTest::newRow("fastest") << 0;
}

void CosPhiCanvasTest::runPausesAfterEveryTenthColumnAndDispatchesAfterEach()
{
    QFETCH(int, speed);

    ccCosPhi *canvas = host->usual;
    QList<int> roundsAtPause;
    QList<Qt::CursorShape> pointers;
    auto counter = std::make_unique<DispatchCounter>();
    SleepRecorder sleeps([&](int) {
        roundsAtPause.append(counter->rounds);
        pointers.append(host->cursor().shape());
    });
    canvas->lWeiter(true);
    canvas->DrawCurve(0, 45, true, true, speed);
    const int rounds = counter->rounds;
    counter.reset();

    QCOMPARE(sleeps.pauses(), QList<int>(66, -speed));
    QCOMPARE(rounds, 651);
    // The pause after column x comes after the events of columns 0 to x.
    QList<int> expected;
    for (int x = 0; x <= 650; x += 10)
        expected.append(x + 1);
    QCOMPARE(roundsAtPause, expected);
    QCOMPARE(pointers, QList<Qt::CursorShape>(66, Qt::BusyCursor));
    QCOMPARE(host->cursor().shape(), Qt::ArrowCursor);
}

// A stop requested during the events of column 41 ends the run after that column: it is drawn, the
// next ones are not, and the pointer is back to idle.
void CosPhiCanvasTest::abortEndsTheRunAfterTheColumnInHand()
{
    ccCosPhi *canvas = host->usual;
    SleepRecorder sleeps([&](int) {
        if (sleeps.pauses().size() == 5) // after column 40
            QTimer::singleShot(0, canvas, [canvas] { canvas->lWeiter(false); });
    });
    canvas->lWeiter(true);
    canvas->DrawCurve(0, 45, false, false, -20);

    QCOMPARE(sleeps.pauses().size(), 5);
    QVERIFY(!canvas->lWeiter());
    const QImage &image = canvas->surface();
    QVERIFY(!rows(image, Voltage, 41).isEmpty());
    QVERIFY(!anyCurve(image, 43, 599));
    QCOMPARE(host->cursor().shape(), Qt::ArrowCursor);
}

void CosPhiCanvasTest::lineCurrentIsDashedAlongItsWave_data()
{
    QTest::addColumn<int>("nPhase");
    QTest::addColumn<double>("microfarads"); // < 0: the line current is not asked for
    QTest::addColumn<double>("peak"); // pixels
    QTest::addColumn<double>("angle"); // degrees the line current leads the voltage
    QTest::addColumn<QString>("atNinety"); // the measuring's line current at column 90

    // 45° inductive at 45 %: a full capacitor leaves P / U = 3.375 A in phase with the voltage, a
    // peak of 4.77 A = 38.2 pixels; twice that capacitor leads by 45° with the load's 54 pixels.
    QTest::newRow("full compensation") << -45 << 46.70851590740405 << 38.18 << 0.0 << "i Netz = 4,77 A";
    QTest::newRow("over-compensated") << -45 << 93.4170318148081 << 54.0 << 45.0 << "i Netz = 6,75 A";
    QTest::newRow("not asked for") << -45 << -1.0 << 0.0 << 0.0 << QString();
}

// The line current lies on its wave and nowhere else, with gaps between its dashes; the status
// bar's measuring reads it off at the column.
void CosPhiCanvasTest::lineCurrentIsDashedAlongItsWave()
{
    QFETCH(int, nPhase);
    QFETCH(double, microfarads);
    QFETCH(double, peak);
    QFETCH(double, angle);
    QFETCH(QString, atNinety);

    ccCosPhi *canvas = host->tall;
    canvas->setLocale(QLocale(QLocale::German));
    canvas->setLineCurrent([&](int phase, int amplitude) -> std::optional<CosPhiCompensation> {
        if (microfarads < 0)
            return std::nullopt;
        return CosPhiCompensation(CosPhiQuantities(phase, amplitude), microfarads);
    });
    draw(canvas, Run { nPhase, 45, false, false, -20 });
    const QImage &image = canvas->surface();
    const QColor line = CosPhiPens::LineCurrent.pen.colour();
    if (microfarads < 0) {
        QVERIFY(!contains(image, line));
        QVERIFY(!canvas->measurement(QPoint(90, 10)).contains(QStringLiteral("Netz")));
        return;
    }
    const auto row = [&](int x) { return 250 - peak * std::sin((x + angle) / 180.0 * 3.141592653589793); };
    const QList<QPoint> pixels = pixelsOf(image, line);
    QVERIFY(!pixels.isEmpty());
    for (const QPoint &p : pixels) {
        // Like every curve, the first segment rises from the baseline.
        double low = p.x() <= 1 ? 250.0 : 1e9;
        double high = p.x() <= 1 ? 250.0 : -1e9;
        for (int x = std::max(0, p.x() - 2); x <= p.x() + 1; ++x) {
            low = std::min(low, row(x));
            high = std::max(high, row(x));
        }
        QVERIFY2(p.y() >= low - 2.5 && p.y() <= high + 2.5,
            qPrintable(QStringLiteral("(%1, %2) off the wave").arg(p.x()).arg(p.y())));
    }
    const Extent e = extent(image, line);
    QVERIFY2(std::abs(e.top - (250 - peak)) <= 2.5, qPrintable(QString::number(e.top)));
    // Dashes of 12 pixels with gaps of 6 along the wave: about a third of the columns stay empty.
    int drawn = 0;
    for (int x = 0; x <= CosPhiWaves::LastColumn; ++x)
        drawn += rows(image, line, x).isEmpty() ? 0 : 1;
    QVERIFY2(drawn > 651 * 0.5 && drawn < 651 * 0.85, qPrintable(QString::number(drawn)));
    QVERIFY2(canvas->measurement(QPoint(90 - int(angle), 10)).contains(atNinety),
        qPrintable(canvas->measurement(QPoint(90 - int(angle), 10))));
}

QTEST_MAIN(CosPhiCanvasTest)
#include "tst_cccosphi.moc"
