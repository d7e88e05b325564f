// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurvePixels.h"

#include <tools/parabola/dtaParabel.h>

#include <gui/App.h>
#include <gui/CheckBox.h>

#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <limits>

using namespace CurvePixels;

namespace {
constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();

// The window's canvas is 400 x 400 pixels: x = 0 is column 200, the centre line is row 200.
constexpr int Mid = 200;
} // namespace

// Points of a curve: x from the centre, y in pixels below the centre line (negative = above).
using CurvePoints = QList<QPoint>;

class ccParabelTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void canvasIsSquareAroundItsCentre();
    void curvePassesItsPoints_data();
    void curvePassesItsPoints();
    void startValuesDrawOnTheCentreLineFromEdgeToEdge();
    void secondCurveKeepsOrWipesTheFirst_data();
    void secondCurveKeepsOrWipesTheFirst();
    void wipeHappensInTheFirstEventProcessing();
    void eventsAreProcessedBeforeEveryColumn();
    void valuesAtTheEndsOfTheRange_data();
    void valuesAtTheEndsOfTheRange();
    void flagIsOnlyRead();
    void closingWhileDrawingOutsideAHandler();

private:
    QPointer<dtaParabel> window;
    ccParabel *canvas = nullptr;
};

void ccParabelTest::init()
{
    window = gui::Window::create<dtaParabel>();
    canvas = window->ui.CUS1;
    gui::App::ApplicationExec(1);
}

void ccParabelTest::cleanup()
{
    delete window.data();
}

void ccParabelTest::canvasIsSquareAroundItsCentre()
{
    QCOMPARE(canvas->Size(), QSize(400, 400));
    QVERIFY(cyanBounds(canvas).isEmpty());
    QCOMPARE(canvas->surface().pixelColor(Mid, 17), Yellow);
    QCOMPARE(canvas->surface().pixelColor(17, Mid), Yellow);
}

void ccParabelTest::curvePassesItsPoints_data()
{
    QTest::addColumn<int>("nA");
    QTest::addColumn<int>("nB");
    QTest::addColumn<int>("nC");
    QTest::addColumn<int>("nZ");
    QTest::addColumn<CurvePoints>("points");

    const CurvePoints centreLine { { -190, 0 }, { -60, 0 }, { 0, 0 }, { 60, 0 }, { 190, 0 } };
    QTest::newRow("start values, parabola") << 0 << 0 << 0 << 2 << centreLine;
    QTest::newRow("start values, cubic") << 0 << 0 << 0 << 3 << centreLine;
    QTest::newRow("parabola: 60 above at x = +-60")
        << 1 << 0 << 0 << 2 << CurvePoints { { -60, -60 }, { 0, 0 }, { 60, -60 }, { 30, -15 } };
    QTest::newRow("parabola opening downwards")
        << -1 << 0 << 0 << 2 << CurvePoints { { -60, 60 }, { 60, 60 } };
    QTest::newRow("cubic: 125 above at x = 100, 125 below at x = -100")
        << 1 << 0 << 0 << 3 << CurvePoints { { 100, -125 }, { -100, 125 }, { 0, 0 }, { 40, -8 } };
    QTest::newRow("b = 1 rises one pixel per pixel")
        << 0 << 1 << 0 << 2 << CurvePoints { { -150, 150 }, { -1, 1 }, { 0, 0 }, { 1, -1 }, { 150, -150 } };
    QTest::newRow("b = -1 falls") << 0 << -1 << 0 << 3 << CurvePoints { { -150, -150 }, { 150, 150 } };
    // y = x²/60 + 3x - 80: symmetric about x = -90, so the vertex lies left of the axis.
    QTest::newRow("a = 1, b = 3, c = -2: vertex left of the axis")
        << 1 << 3 << -2 << 2 << CurvePoints { { -150, 155 }, { -30, 155 }, { 0, 80 }, { 30, -25 } };
    QTest::newRow("c = 1 lifts the line by 40")
        << 0 << 0 << 1 << 2 << CurvePoints { { -190, -40 }, { 190, -40 } };
    QTest::newRow("c = 1 lifts the parabola by 40")
        << 1 << 0 << 1 << 2 << CurvePoints { { -60, -100 }, { 0, -40 }, { 60, -100 } };
    QTest::newRow("c = -5 lowers the parabola by 200")
        << 1 << 0 << -5 << 2 << CurvePoints { { -120, -40 }, { -60, 140 }, { 60, 140 }, { 120, -40 } };
    QTest::newRow("c = -5 lowers the cubic by 200")
        << 1 << 0 << -5 << 3 << CurvePoints { { 100, 75 }, { 40, 192 } };
    QTest::newRow("a beyond the slider range")
        << 12 << 0 << 0 << 2 << CurvePoints { { -10, -20 }, { 0, 0 }, { 10, -20 } };
    QTest::newRow("exponent 0") << 5 << 3 << 2 << 0 << centreLine;
    QTest::newRow("exponent 1") << 5 << 3 << 2 << 1 << centreLine;
    QTest::newRow("negative exponent") << 5 << 3 << 2 << -1 << centreLine;
    QTest::newRow("smallest exponent") << 5 << 3 << 2 << Min << centreLine;
}

void ccParabelTest::curvePassesItsPoints()
{
    QFETCH(int, nA);
    QFETCH(int, nB);
    QFETCH(int, nC);
    QFETCH(int, nZ);
    QFETCH(CurvePoints, points);

    canvas->DrawParabel(nA, nB, nC, nZ);
    for (const QPoint &p : points) {
        QStringList rows;
        for (int row : cyanRows(canvas, Mid + p.x()))
            rows.append(QString::number(row));
        QVERIFY2(passes(canvas, Mid + p.x(), Mid + p.y()),
            qPrintable(QStringLiteral("x = %1: expected row %2, cyan rows: %3")
                           .arg(p.x())
                           .arg(Mid + p.y())
                           .arg(rows.join(QLatin1Char(' ')))));
    }
}

// The curve covers every column, the first as well as the last, and nothing else.
void ccParabelTest::startValuesDrawOnTheCentreLineFromEdgeToEdge()
{
    canvas->DrawParabel(0, 0, 0, 2);
    for (int column = 0; column < 400; ++column)
        QVERIFY2(passes(canvas, column, Mid, 1), qPrintable(QString::number(column)));
    QCOMPARE(cyanBounds(canvas), QRect(0, Mid - 1, 400, 2));
}

void ccParabelTest::secondCurveKeepsOrWipesTheFirst_data()
{
    QTest::addColumn<bool>("automatisch");
    QTest::newRow("box not checked: two curves") << false;
    QTest::newRow("box checked: only the second") << true;
}

void ccParabelTest::secondCurveKeepsOrWipesTheFirst()
{
    QFETCH(bool, automatisch);
    window->ui.chkAutomat->Checked(automatisch);

    canvas->DrawParabel(1, 0, 0, 2);
    QVERIFY(passes(canvas, Mid + 60, Mid - 60));
    canvas->DrawParabel(0, 0, -1, 3);
    gui::App::ApplicationExec(1);

    QVERIFY(passes(canvas, Mid + 120, Mid + 40, 1));
    QCOMPARE(isCyan(canvas, Mid + 60, Mid - 60), !automatisch);
    QCOMPARE(isCyan(canvas, Mid - 60, Mid - 60), !automatisch);
    // The wipe repaints grid and cross.
    if (automatisch)
        QCOMPARE(canvas->surface().pixelColor(Mid, Mid - 60), Yellow);
}

// With the box checked the canvas is only marked for repainting before the first column; it is
// wiped in the event processing before that column, so the new curve keeps its first pixels.
void ccParabelTest::wipeHappensInTheFirstEventProcessing()
{
    canvas->DrawParabel(0, -1, 0, 2); // a diagonal through the centre
    QVERIFY(isCyan(canvas, 50, 50));
    window->ui.chkAutomat->Checked(true);

    QList<bool> oldCurveSeen;
    QTimer::singleShot(0, canvas, [&] {
        oldCurveSeen.append(isCyan(canvas, 50, 50));
        QTimer::singleShot(0, canvas, [&] { oldCurveSeen.append(isCyan(canvas, 50, 50)); });
    });
    canvas->DrawParabel(0, 0, 1, 2); // the line 40 above the centre

    // The first event processing ran the check before the repaint; by the second it was wiped.
    QCOMPARE(oldCurveSeen, (QList<bool> { true, false }));
    QVERIFY(!isCyan(canvas, 50, 50));
    for (int column : { 0, 1, 2, 200, 399 })
        QVERIFY2(passes(canvas, column, Mid - 40, 1), qPrintable(QString::number(column)));
}

namespace {
// Counts the event processings from now on: each one runs the count once and posts it anew.
void countProcessings(QObject *context, int *count)
{
    QTimer::singleShot(0, context, [context, count] {
        ++*count;
        countProcessings(context, count);
    });
}
} // namespace

// One event processing per column, W + 1 in all, and none before the first column: the wipe that
// the box asks for happens in the first one.
void ccParabelTest::eventsAreProcessedBeforeEveryColumn()
{
    window->ui.chkAutomat->Checked(true);
    QObject context;
    int processings = 0;
    countProcessings(&context, &processings);
    canvas->DrawParabel(1, 0, 0, 3);
    QCOMPARE(processings, 401);
}

// Far off the canvas the rows saturate and the lines are clipped: the drawing finishes at once and
// leaves only what lies on the canvas.
void ccParabelTest::valuesAtTheEndsOfTheRange_data()
{
    QTest::addColumn<int>("nA");
    QTest::addColumn<int>("nB");
    QTest::addColumn<int>("nC");
    QTest::addColumn<int>("nZ");
    QTest::addColumn<QRect>("bounds");

    const QRect nothing;
    const QRect nearVertical(Mid - 2, 0, 5, 400);
    QTest::newRow("c largest: far above") << 0 << 0 << Max << 2 << nothing;
    QTest::newRow("c smallest: far below") << 0 << 0 << Min << 3 << nothing;
    QTest::newRow("all largest, parabola: above everywhere") << Max << Max << Max << 2 << nothing;
    QTest::newRow("all smallest, parabola: below everywhere") << Min << Min << Min << 2 << nothing;
    QTest::newRow("b largest: vertical through the centre") << 0 << Max << 0 << 2 << nearVertical;
    QTest::newRow("b smallest") << 0 << Min << 0 << 3 << nearVertical;
    QTest::newRow("a smallest, cubic") << Min << 0 << 0 << 3 << nearVertical;
    QTest::newRow("a largest: vertex at the centre, arms above")
        << Max << 0 << 0 << 2 << QRect(Mid - 2, 0, 5, Mid + 2);
    QTest::newRow("a smallest: vertex at the centre, arms below")
        << Min << 0 << 0 << 2 << QRect(Mid - 2, Mid - 2, 5, Mid + 2);
}

void ccParabelTest::valuesAtTheEndsOfTheRange()
{
    QFETCH(int, nA);
    QFETCH(int, nB);
    QFETCH(int, nC);
    QFETCH(int, nZ);
    QFETCH(QRect, bounds);

    canvas->DrawParabel(nA, nB, nC, nZ);
    const QRect drawn = cyanBounds(canvas);
    if (bounds.isNull()) {
        QVERIFY(drawn.isEmpty());
        return;
    }
    QVERIFY2(bounds.contains(drawn),
        qPrintable(QStringLiteral("drawn %1,%2 %3x%4")
                       .arg(drawn.x())
                       .arg(drawn.y())
                       .arg(drawn.width())
                       .arg(drawn.height())));
    // The steep lines reach the edge of the canvas they leave through.
    QVERIFY(drawn.top() <= 1 || drawn.bottom() >= 398);
}

// The parabola never lowers the continue flag, and a drawing leaves it as it found it.
void ccParabelTest::flagIsOnlyRead()
{
    canvas->DrawParabel(1, 0, 0, 2);
    QVERIFY(canvas->lWeiter());

    // A flag lowered by someone else stops the drawing before its first column and stays lowered.
    canvas->lWeiter(false);
    canvas->DrawParabel(0, 0, -1, 2);
    QVERIFY(!canvas->lWeiter());
    QVERIFY(cyanRows(canvas, 100).size() > 0);
    QVERIFY(!isCyan(canvas, 100, Mid + 40));
}

// Also when the drawing was not started by a handler of the window (here by a timer, inside the
// event loop), closing the window stops it and the window outlives the drawing.
void ccParabelTest::closingWhileDrawingOutsideAHandler()
{
    bool aliveAfterDrawing = false;
    whenCyan(canvas, { 150, Mid }, [&] { window->EndWindow(); });
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        canvas->DrawParabel(0, 0, 0, 2);
        aliveAfterDrawing = !window.isNull() && !window->frame()->isVisible();
        QVERIFY(isCyan(canvas, 140, Mid));
        QVERIFY(!isCyan(canvas, 160, Mid));
        loop.quit();
    });
    loop.exec();

    QVERIFY(aliveAfterDrawing);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

QTEST_MAIN(ccParabelTest)
#include "tst_ccparabel.moc"
