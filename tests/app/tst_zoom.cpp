#include "SleepRecorder.h"
#include "SurfacePixels.h"
#include "TestWindow.h"
#include "ToolWindows.h"

#include <app/AppShell.h>
#include <app/Info.h>
#include <canvas/CanvasColours.h>
#include <gui/DataWindow.h>
#include <gui/Gdi.h>
#include <gui/Zoom.h>
#include <tools/cycloid/CycloidGeometry.h>

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

namespace {

struct Look {
    QSize window;
    QList<QRect> geometries;
    QList<qreal> fontSizes;
};

// The form's controls; the cos-phi window's AC panel is not one of them, its window places it in the
// room right of them.
QList<QWidget *> controlsOf(const gui::Window *window)
{
    QList<QWidget *> controls;
    for (QWidget *child : window->client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->objectName() != QLatin1String("CosPhiPanel"))
            controls.append(child);
    }
    return controls;
}

Look lookOf(const gui::Window *window)
{
    Look look { window->client()->size(), {}, {} };
    for (const QWidget *control : controlsOf(window)) {
        look.geometries.append(control->geometry());
        look.fontSizes.append(control->font().pointSizeF());
    }
    return look;
}

QImage pixelsOf(const gui::CustomControl *canvas)
{
    QImage pixels = canvas->surface().convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

// Where the colour is in `a` but nowhere within one pixel in `b`, and the number of such pixels.
int pixelsWithoutPartner(const QImage &a, const QImage &b, const QList<QColor> &colours)
{
    auto isOne = [&](const QImage &image, int x, int y) {
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
            return false;
        const QColor colour = image.pixelColor(x, y);
        return colours.contains(colour);
    };
    int alone = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!isOne(a, x, y))
                continue;
            bool partner = false;
            for (int dy = -1; dy <= 1 && !partner; ++dy)
                for (int dx = -1; dx <= 1 && !partner; ++dx)
                    partner = isOne(b, x + dx, y + dy);
            alone += partner ? 0 : 1;
        }
    }
    return alone;
}

// The default cycloid drawing (a plane cycloid of ten runs with r = 20, d = 20 and its rolling
// circle) made on a canvas of twice the size with every length and pen twice as large.
void drawCycloidAtTwiceTheGeometry(ccOszillograph *canvas)
{
    const int kind = CycloidPlane;
    const CycloidGeometry circle(40, 240, 0, 1200, 800);
    const CycloidGeometry curve(40, 240, 40, 1200, 800);
    gui::HDC dc = gui::GetDC(canvas->Handle());
    gui::HPEN pen = gui::CreatePen(gui::PS_SOLID, 2 * CanvasColours::CurvePenWidth, CanvasColours::Circle);
    gui::HPEN previous = gui::SelectObject(dc, pen);
    gui::MoveToEx(dc, circle.rollkreisStart(kind).x(), circle.rollkreisStart(kind).y());
    for (int a = 0; a <= 360; ++a)
        gui::LineTo(dc, circle.rollkreisPoint(kind, a).x(), circle.rollkreisPoint(kind, a).y());
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
    pen = gui::CreatePen(gui::PS_SOLID, 2 * CanvasColours::CurvePenWidth, CanvasColours::Curve);
    previous = gui::SelectObject(dc, pen);
    gui::MoveToEx(dc, curve.curveStart(kind).x(), curve.curveStart(kind).y());
    const double step = CycloidGeometry::angleStep(kind);
    for (double a = CycloidGeometry::firstAngle(kind); a <= CycloidGeometry::lastAngle(10); a += step)
        gui::LineTo(dc, curve.curvePoint(kind, a).x(), curve.curvePoint(kind, a).y());
    gui::SelectObject(dc, previous);
    gui::DeleteObject(pen);
    gui::ReleaseDC(canvas->Handle(), dc);
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void viewMenuHoldsZoomAndFullScreen();
    void keysStepTheZoom_data();
    void keysStepTheZoom();
    void zoomScalesEveryToolWindow_data();
    void zoomScalesEveryToolWindow();
    void windowOpenedWhileZoomedOpensZoomed();
    void dialogOpensAtTheZoom();
    void cycloidAt200MatchesADrawingAtTwiceTheGeometry();
    void zoomWhileADrawingRunsLetsItGoOn();
    void fullScreenGoesOnAndOffWithF11();

private:
    gui::Window *open(const QString &command);
    QPointer<AppShell> shell;
};

void ZoomTest::init()
{
    gui::Zoom::instance().normal();
    shell = gui::Window::create<AppShell>();
    shell->Size(QSize(1000, 800));
    shell->show();
    QVERIFY(QTest::qWaitForWindowExposed(shell));
    shell->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shell));
}

void ZoomTest::cleanup()
{
    gui::Zoom::instance().normal();
    delete shell.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

gui::Window *ZoomTest::open(const QString &command)
{
    QMetaObject::invokeMethod(shell, command.toLatin1().constData(), Qt::DirectConnection);
    QCoreApplication::processEvents();
    const QList<gui::Window *> windows = shell->ownedWindows();
    return windows.isEmpty() ? nullptr : windows.last();
}

void ZoomTest::viewMenuHoldsZoomAndFullScreen()
{
    auto *view = shell->findChild<QMenu *>(QStringLiteral("_Ansicht"));
    QVERIFY(view);
    QStringList texts;
    QStringList names;
    for (const QAction *action : view->actions()) {
        texts.append(action->text());
        names.append(action->objectName());
    }
    QCOMPARE(texts,
        QStringList({ QStringLiteral("Größer\tStrg++"), QStringLiteral("Kleiner\tStrg+-"),
            QStringLiteral("Normalgröße\tStrg+0"), QStringLiteral("Vollbild\tF11") }));
    QCOMPARE(names, QStringList({ "Groesser", "Kleiner", "Normalgroesse", "Vollbild" }));
    QVERIFY(view->actions().last()->isCheckable());
}

void ZoomTest::keysStepTheZoom_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("percent");
    QTest::newRow("one larger") << QStringList { "Ctrl++" } << 125;
    QTest::newRow("three larger") << QStringList { "Ctrl++", "Ctrl++", "Ctrl++" } << 200;
    QTest::newRow("beyond the largest") << QStringList(7, "Ctrl++") << 300;
    QTest::newRow("Ctrl+= for keyboards without a plus key") << QStringList { "Ctrl+=" } << 125;
    QTest::newRow("smaller than 100") << QStringList { "Ctrl+-" } << 100;
    QTest::newRow("up and down") << QStringList { "Ctrl++", "Ctrl++", "Ctrl+-" } << 125;
    QTest::newRow("back to normal") << QStringList { "Ctrl++", "Ctrl++", "Ctrl++", "Ctrl++", "Ctrl+0" }
                                    << 100;
}

void ZoomTest::keysStepTheZoom()
{
    QFETCH(QStringList, keys);
    QFETCH(int, percent);
    for (const QString &key : keys)
        QTest::keySequence(shell, QKeySequence(key));
    QCOMPARE(gui::Zoom::instance().percent(), percent);
}

void ZoomTest::zoomScalesEveryToolWindow_data()
{
    QTest::addColumn<QString>("command");
    for (const char *command : { "Cycloide", "Parabel", "Lissajous", "CosPhi" })
        QTest::newRow(command) << QString::fromLatin1(command);
}

// Twice as large at 200 %: the window, every control and its font, and the canvas on the screen, while
// the canvas keeps its own size. Back at 100 % everything is as it was, the canvas's pixels too.
void ZoomTest::zoomScalesEveryToolWindow()
{
    QFETCH(QString, command);
    gui::Window *window = open(command);
    QVERIFY(window);
    toolwindows::drawDefault(window);
    ccOszillograph *canvas = toolwindows::canvasOf(window);
    const QSize canvasSize = canvas->Size();
    const QImage pixels = pixelsOf(canvas);
    const Look before = lookOf(window);
    const bool maximised = window->frame()->isMaximized();

    gui::Zoom::instance().setPercent(200);
    QCoreApplication::processEvents();
    const Look zoomed = lookOf(window);
    QCOMPARE(zoomed.geometries.size(), before.geometries.size());
    for (qsizetype i = 0; i < before.geometries.size(); ++i) {
        const QRect was = before.geometries[i];
        QCOMPARE(zoomed.geometries[i], QRect(was.topLeft() * 2, was.size() * 2));
        QCOMPARE(zoomed.fontSizes[i], before.fontSizes[i] * 2);
    }
    if (!maximised)
        QCOMPARE(zoomed.window, before.window * 2);
    QCOMPARE(canvas->Size(), canvasSize);
    QCOMPARE(canvas->size(), canvasSize * 2);
    QCOMPARE(canvas->surface().size(), canvasSize * 2);

    gui::Zoom::instance().normal();
    QCoreApplication::processEvents();
    const Look after = lookOf(window);
    QCOMPARE(after.geometries, before.geometries);
    QCOMPARE(after.fontSizes, before.fontSizes);
    QCOMPARE(after.window, before.window);
    QCOMPARE(pixelsOf(canvas), pixels);
}

void ZoomTest::windowOpenedWhileZoomedOpensZoomed()
{
    const Look normal = lookOf(open(QStringLiteral("Parabel")));
    gui::Zoom::instance().setPercent(150);
    gui::Window *window = open(QStringLiteral("Parabel"));
    const Look zoomed = lookOf(window);
    QCOMPARE(zoomed.window, (QSizeF(normal.window) * 1.5).toSize());
    QCOMPARE(zoomed.fontSizes.first(), normal.fontSizes.first() * 1.5);
    QCOMPARE(toolwindows::canvasOf(window)->zoom(), 1.5);
}

void ZoomTest::dialogOpensAtTheZoom()
{
    auto *normal = gui::Window::create<Info>(nullptr);
    const Look atHundred = lookOf(normal);
    delete normal;
    gui::Zoom::instance().setPercent(200);
    auto *zoomed = gui::Window::create<Info>(nullptr);
    const Look atTwoHundred = lookOf(zoomed);
    delete zoomed;
    QCOMPARE(atTwoHundred.window, atHundred.window * 2);
    QCOMPARE(atTwoHundred.geometries.size(), atHundred.geometries.size());
    for (qsizetype i = 0; i < atHundred.geometries.size(); ++i) {
        QCOMPARE(atTwoHundred.geometries[i].size(), atHundred.geometries[i].size() * 2);
        QCOMPARE(atTwoHundred.fontSizes[i], atHundred.fontSizes[i] * 2);
    }
}

void ZoomTest::cycloidAt200MatchesADrawingAtTwiceTheGeometry()
{
    gui::Window *window = open(QStringLiteral("Cycloide"));
    const QSize normalSize = window->frame()->size();
    gui::Zoom::instance().setPercent(200);
    QCoreApplication::processEvents();
    // Twice as large on the screen (the frame's title bar and border do not grow).
    QVERIFY(window->frame()->width() > 2 * normalSize.width() - 30);
    QVERIFY(window->frame()->height() > 2 * normalSize.height() - 60);
    toolwindows::drawDefault(window);
    const QImage zoomed = pixelsOf(toolwindows::canvasOf(window));
    QCOMPARE(zoomed.size(), QSize(1200, 800));

    // A window of its own at 100 %, with a canvas of twice the size.
    auto *reference = gui::Window::create<TestWindow>();
    reference->canvas->setZoom(1.0);
    reference->canvas->Size(QSize(1200, 800));
    reference->show();
    QVERIFY(QTest::qWaitForWindowExposed(reference));
    QCoreApplication::processEvents();
    drawCycloidAtTwiceTheGeometry(reference->canvas);
    const QImage twice = pixelsOf(reference->canvas);
    delete reference;

    // The curve lies on top: its pixels agree within one pixel both ways, and so do those of curve
    // and circle together.
    const QList<QColor> curve { CanvasColours::Curve };
    const QList<QColor> drawn { CanvasColours::Curve, CanvasColours::Circle };
    QVERIFY(SurfacePixels::count(zoomed, CanvasColours::Curve) > 3000);
    QVERIFY(SurfacePixels::count(zoomed, CanvasColours::Circle) > 300);
    QCOMPARE(pixelsWithoutPartner(zoomed, twice, curve), 0);
    QCOMPARE(pixelsWithoutPartner(twice, zoomed, curve), 0);
    QCOMPARE(pixelsWithoutPartner(zoomed, twice, drawn), 0);
    QCOMPARE(pixelsWithoutPartner(twice, zoomed, drawn), 0);
}

// The zoom changes three times in the pauses of a running drawing (as the keys do while it runs); the
// drawing goes on at its places and ends as a drawing made wholly at 200 %.
void ZoomTest::zoomWhileADrawingRunsLetsItGoOn()
{
    gui::Window *running = open(QStringLiteral("Cycloide"));
    {
        int pauses = 0;
        SleepRecorder sleeps([&](int) {
            ++pauses;
            if (pauses == 200)
                gui::Zoom::instance().setPercent(200);
            if (pauses == 900)
                gui::Zoom::instance().setPercent(125);
            if (pauses == 1500)
                gui::Zoom::instance().setPercent(200);
        });
        QMetaObject::invokeMethod(running->client(), "PBZeichnen", Qt::DirectConnection);
        QCoreApplication::processEvents();
        QVERIFY(pauses > 1500);
    }
    gui::Window *reference = open(QStringLiteral("Cycloide"));
    toolwindows::drawDefault(reference);
    QCOMPARE(pixelsOf(toolwindows::canvasOf(running)), pixelsOf(toolwindows::canvasOf(reference)));
}

void ZoomTest::fullScreenGoesOnAndOffWithF11()
{
    auto *action = shell->findChild<QAction *>(QStringLiteral("Vollbild"));
    QVERIFY(action);
    QTest::keySequence(shell, QKeySequence(Qt::Key_F11));
    QTRY_VERIFY(shell->isFullScreen());
    QVERIFY(action->isChecked());
    action->trigger();
    QTRY_VERIFY(!shell->isFullScreen());
    QVERIFY(!action->isChecked());
}

QTEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
